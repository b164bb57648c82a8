/*
 * Searches folder trees, reads and writes whole files, and copies single files or trees. Searches
 * and DirectoryCopy list folders through ListFolder, which sorts the names and swallows read
 * errors, so an unreadable folder looks empty. Saving makes the parent folder first and then hands
 * the content to base::WriteAtomically. Loading answers none for a missing file, whereas a folder,
 * deletion or copy that fails throws fs::filesystem_error.
 */
#include "game/playerdata/QFileUtil.h"

#include <algorithm>
#include <filesystem>
#include <string_view>

#include "base/Files.h"
#include "base/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kBom = "\xEF\xBB\xBF";

bool EndsWith(std::string_view text, std::string_view tail) {
    // The size test comes first because the unsigned subtraction would wrap for a longer tail. An
    // empty tail matches every text.
    return text.size() >= tail.size() && text.substr(text.size() - tail.size()) == tail;
}

bool EndsWithAny(const std::string& text, const QFileUtil::Paths& tails) {
    return std::any_of(tails.begin(), tails.end(),
                       [&](const std::string& tail) { return EndsWith(text, tail); });
}

bool ContainsAny(const std::string& text, const QFileUtil::Paths& parts) {
    // A plain substring test that knows nothing of folder borders: "/tmp" also matches
    // "/data/tmpfiles". An empty part matches every path.
    return std::any_of(parts.begin(), parts.end(),
                       [&](const std::string& part) { return text.find(part) != std::string::npos; });
}

// Matches the whole name. starP is the last star seen and starN the place in the name where its
// run ends; on a mismatch the star takes one more character and matching resumes behind it. For
// "a.b.c" and "*.c", the first dot fits but "b" is not "c", so the star stretches to "a.b" and the
// rest matches.
bool Glob(std::string_view name, std::string_view pattern) {
    // Backtracking over the last star keeps this linear in practice and never recursive.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // Trailing stars may stand for nothing; anything else left in the pattern means the name ended
    // too soon.
    return p == pattern.size();
}

// The folder's entries by name, files and sub-folders apart; a folder that cannot be read has none.
void ListFolder(const fs::path& folder, std::vector<fs::path>& files, std::vector<fs::path>& folders) {
    std::error_code error;
    // The error-code forms keep this from throwing on a folder it cannot open: the loop ends, and
    // the entries gathered so far remain.
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        // Links are followed, so a link to a folder counts as a folder. An entry that is neither
        // kind, or whose kind cannot be read, goes into neither list.
        if (it->is_directory(kindError)) {
            folders.push_back(it->path());
        } else if (it->is_regular_file(kindError)) {
            files.push_back(it->path());
        }
    }
    // The iterator's order is unspecified, so the sort is what makes listings repeatable.
    std::sort(files.begin(), files.end());
    std::sort(folders.begin(), folders.end());
}

void Search(const fs::path& folder, const QFileUtil::Paths& exceptPaths, const std::string& pattern,
            QFileUtil::Paths& out) {
    // Tested at each level before listing, so one match cuts off the whole subtree. The path is in
    // its generic form, with "/" between folders.
    if (ContainsAny(folder.generic_string(), exceptPaths)) return;
    std::vector<fs::path> files, folders;
    ListFolder(folder, files, folders);
    for (const fs::path& file : files) {
        if (QFileUtil::MatchesPattern(file.filename().string(), pattern))
            out.push_back(file.generic_string());
    }
    for (const fs::path& sub : folders) Search(sub, exceptPaths, pattern, out);
}

std::string Joined(const std::string& path, const std::string& fileName) {
    std::string joined = (fs::path(path) / fileName).generic_string();
    // generic_string leaves a backslash alone where it is an ordinary character, so it is replaced
    // by hand: "saves" and "a\b.dat" give "saves/a/b.dat".
    std::replace(joined.begin(), joined.end(), '\\', '/');
    return joined;
}

void MakeParent(const fs::path& file) {
    // A bare file name has no parent, and there is no folder to make for it.
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
}

std::string_view AsText(QFileUtil::ByteSpan bytes) {
    // Only a view: the caller's bytes must stay alive while it is in use.
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace

bool QFileUtil::MatchesPattern(const std::string& fileName, const std::string& searchPattern) {
    if (Glob(fileName, searchPattern)) return true;
    // "name.*" also takes "name": an extension may be empty.
    if (EndsWith(searchPattern, ".*") && fileName.find('.') == std::string::npos) {
        // "readme" fails "read*.*" for want of a dot; with the ".*" cut off, "read*" takes it.
        return Glob(fileName, std::string_view(searchPattern).substr(0, searchPattern.size() - 2));
    }
    return false;
}

QFileUtil::Paths QFileUtil::SearchFiles(const std::string& path, const std::string& searchPattern) {
    return SearchFiles(path, Paths{}, searchPattern);
}

QFileUtil::Paths QFileUtil::SearchFiles(const std::string& path, const Paths& exceptPaths,
                                        const std::string& searchPattern) {
    Paths out;
    Search(fs::path(path), exceptPaths, searchPattern, out);
    return out;
}

QFileUtil::Paths QFileUtil::SearchFiles(const std::string& path, const Paths& exceptPaths,
                                        const std::string& searchPattern, const Paths& exceptFiles) {
    Paths out = SearchFiles(path, exceptPaths, searchPattern);
    // The tail is compared with the full path, not the file name alone, so "a.txt" also drops
    // "data.txt"; "/a.txt" is the narrower form.
    std::erase_if(out, [&](const std::string& file) { return EndsWithAny(file, exceptFiles); });
    return out;
}

QFileUtil::Paths QFileUtil::SearchFiles(const std::string& path, const Paths& exceptFiles) {
    return SearchFiles(path, Paths{}, "*.*", exceptFiles);
}

QFileUtil::Paths QFileUtil::SearchSimilarityFiles(const std::string& path,
                                                  const std::string& similarityName) {
    std::vector<fs::path> files, folders;
    ListFolder(fs::path(path), files, folders);
    Paths out;
    for (const fs::path& file : files) {
        if (file.filename().string().find(similarityName) != std::string::npos) out.push_back(similarityName);
    }
    return out;
}

bool QFileUtil::CheckFileExits(const std::string& path) {
    std::error_code error;
    // A folder of that name, or a path that cannot be examined, counts as no file instead of
    // throwing.
    return fs::is_regular_file(path, error);
}

void QFileUtil::SaveFile(const std::string& path, const std::string& fileName, ByteSpan datas) {
    const std::string file = Joined(path, fileName);
    MakeParent(file);
    // Written beside and renamed over the old file, so that a crash leaves one of the two whole.
    base::WriteAtomically(file, AsText(datas));
}

void QFileUtil::SaveFile(const std::string& filePath, ByteSpan datas) {
    MakeParent(filePath);
    base::WriteAtomically(filePath, AsText(datas));
}

void QFileUtil::DelFile(const std::string& filePath) {
    std::error_code error;
    // A missing file or a folder is passed over quietly, but a file that is there and cannot be
    // deleted throws.
    if (fs::is_regular_file(filePath, error)) fs::remove(filePath);
}

void QFileUtil::DelFile(const std::string& path, const std::string& fileName) {
    DelFile(Joined(path, fileName));
}

std::optional<QFileUtil::Bytes> QFileUtil::LoadFile(const std::string& path, const std::string& fileName) {
    const fs::path file = fs::path(path) / fileName;
    if (!CheckFileExits(file.string())) return std::nullopt;
    auto text = base::ReadFile(file);
    if (!text) return std::nullopt;
    return Bytes(text->begin(), text->end());
}

void QFileUtil::CopyFile(const std::string& srcPath, const std::string& destPath,
                         const std::string& fileName) {
    const fs::path target = fs::path(destPath) / fileName;
    const fs::path source = fs::path(srcPath) / fileName;
    // copy_file does not make folders, so the target's must exist first. It is made even if the
    // source then proves missing and the copy throws.
    fs::create_directories(destPath);
    base::Log::Info("outPutFilePath===" + target.generic_string());
    base::Log::Info("inPutFilePath===" + source.generic_string());
    fs::copy_file(source, target, fs::copy_options::overwrite_existing);
}

void QFileUtil::DirectoryCopy(const std::string& sourceDirName, const std::string& destDirName,
                              const Paths& exceptFiles, bool overWrite) {
    std::vector<fs::path> files, folders;
    // Checked here because ListFolder would report a missing source as an empty folder and the
    // copy would seem to succeed.
    if (!fs::is_directory(sourceDirName)) {
        throw fs::filesystem_error("source folder missing", fs::path(sourceDirName),
                                   std::make_error_code(std::errc::no_such_file_or_directory));
    }
    ListFolder(fs::path(sourceDirName), files, folders);
    fs::create_directories(destDirName);
    // One of the two modes is needed: by default copy_file reports an existing target as an error.
    const auto mode = overWrite ? fs::copy_options::overwrite_existing : fs::copy_options::skip_existing;
    for (const fs::path& file : files) {
        const fs::path target = fs::path(destDirName) / file.filename();
        if (EndsWithAny(target.generic_string(), exceptFiles)) continue;
        fs::copy_file(file, target, mode);
    }
    for (const fs::path& sub : folders) {
        // exceptFiles applies to files alone, so a sub-folder is made at the target even when all
        // its files are left out.
        DirectoryCopy(sub.string(), (fs::path(destDirName) / sub.filename()).string(), exceptFiles,
                      overWrite);
    }
}

std::optional<std::string> QFileUtil::ReadString(const std::string& filePath, ENCODE_TYPE) {
    // The platform's default encoding is UTF-8 here, so all three read the same way.
    if (!CheckFileExits(filePath)) return std::nullopt;
    auto text = base::ReadFile(filePath);
    // The mark is removed whichever encoding was asked for. A file holding just the mark reads as
    // empty text, not as none.
    if (text && text->starts_with(kBom)) text->erase(0, kBom.size());
    return text;
}

void QFileUtil::WriteString(const std::string& filePath, const std::string& content, ENCODE_TYPE encodeType) {
    MakeParent(filePath);
    if (encodeType == ENCODE_TYPE::UTF8BOM) {
        base::WriteAtomically(filePath, std::string(kBom) + content);
    } else {
        base::WriteAtomically(filePath, content);
    }
}

void QFileUtil::MakeDirs(const std::string& path, bool pathIsFile) {
    // As a file, "a/b/c.json" gives "a/b", while "c.json" gives an empty path, for which nothing
    // is made.
    const fs::path folder = pathIsFile ? fs::path(path).parent_path() : fs::path(path);
    if (!folder.empty()) fs::create_directories(folder);
}
