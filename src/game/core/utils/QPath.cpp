/*
 * Builds and cleans path text, then applies it to folders on disk. The text helpers pass an absent
 * path through as std::nullopt, and joining feeds the file address, so both end with forward
 * slashes. The folder helpers recurse: removal works from the deepest folder upwards, while
 * copying finishes a folder's own files before it enters the subfolders.
 */
#include "game/core/utils/QPath.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Regular(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search resumes behind the inserted text, so a replacement that contains the pattern is
    // not matched again. The pattern must not be empty.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The part of `path` after `base` and its separator.
std::string RelativeTo(const fs::path& path, const fs::path& base) { return path.lexically_relative(base).generic_string(); }

}  // namespace

std::optional<std::string> QPath::GetRegularPath(std::optional<std::string_view> path) {
    if (!path) return std::nullopt;
    return Regular(std::string(*path));
}

std::optional<std::string> QPath::GetCombinePath(std::span<const std::string> parts) {
    // Only a list without parts is absent; a list of empty parts gives an empty string.
    if (parts.empty()) return std::nullopt;
    std::string combined;
    for (const std::string& part : parts) {
        if (part.empty()) continue;
        // With "a", "", "b\c" the result is "a/b/c"; with "a", "/b", "c" it is "/b/c".
        if (part.front() == '/' || combined.empty()) {
            combined = part;
        } else {
            if (combined.back() != '/' && combined.back() != '\\') combined += '/';
            combined += part;
        }
    }
    return Regular(std::move(combined));
}

std::optional<std::string> QPath::GetRemotePath(std::span<const std::string> parts) {
    std::optional<std::string> combined = GetCombinePath(parts);
    if (!combined || combined->find("://") != std::string::npos) return combined;
    std::string remote = "file:///" + *combined;
    ReplaceAll(remote, "file:////", "file:///");
    return remote;
}

bool QPath::RemoveEmptyDirectory(std::optional<std::string_view> directory) {
    // Thrown outside the try block, so a bad name reaches the caller while file-system errors turn
    // into false.
    if (!directory || directory->empty()) throw std::invalid_argument("Directory name is invalid.");
    try {
        fs::path folder(*directory);
        if (!fs::is_directory(folder)) return false;
        std::vector<fs::path> subfolders;
        bool hasFiles = false;
        for (const auto& entry : fs::directory_iterator(folder)) {
            // A link to a folder counts as a file: it is not followed, and it keeps this folder in
            // place.
            if (entry.is_directory() && !entry.is_symlink())
                subfolders.push_back(entry.path());
            else
                hasFiles = true;
        }
        std::sort(subfolders.begin(), subfolders.end());
        std::size_t removed = 0;
        // Each subfolder is tried even when files were found here, so empty ones disappear
        // although the result is then false.
        for (const fs::path& subfolder : subfolders) removed += RemoveEmptyDirectory(subfolder.string());
        if (removed < subfolders.size() || hasFiles) return false;
        return fs::remove(folder);
    } catch (const std::exception&) {
        return false;
    }
}

void QPath::CopyFolder(const std::string& source, const std::string& target) {
    // Creating the source too means a missing one yields an empty target instead of an error from
    // the iterator below.
    fs::create_directories(source);
    fs::create_directories(target);
    CopyFile(source, target);
    std::vector<fs::path> subfolders;
    for (const auto& entry : fs::directory_iterator(source))
        if (entry.is_directory()) subfolders.push_back(entry.path());
    std::sort(subfolders.begin(), subfolders.end());
    for (const fs::path& subfolder : subfolders)
        CopyFolder(subfolder.string(), target + "/" + RelativeTo(subfolder, source));
}

void QPath::CopyFile(const std::string& source, const std::string& target) {
    if (fs::is_directory(source)) {
        for (const auto& entry : fs::directory_iterator(source)) {
            if (!entry.is_regular_file()) continue;
            fs::copy_file(entry.path(), target + "/" + RelativeTo(entry.path(), source),
                          fs::copy_options::overwrite_existing);
        }
    } else if (fs::is_regular_file(source)) {
        // Here the target is a file path whose folder must already exist, since copy_file creates
        // no folders.
        fs::copy_file(source, target, fs::copy_options::overwrite_existing);
    }
}
