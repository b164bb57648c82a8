/*
 * Checks the text, hashing, compression and path helpers of CommonUtils and QPath against
 * hand-worked cases, a brute-force search, zlib itself and real folders on disk. The tests call
 * the helpers directly and do not depend on one another. Pure functions are compared with literal
 * results, while the random search test and the compression test compare two independent ways to
 * the same answer. Tests that touch the disk work under a TempFolder, which clears its root before
 * and after use, and read the outcome back from the file system.
 */
#include "game/core/utils/CommonUtilsData.h"
#include "game/core/utils/QPath.h"

#include "base/Random.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <string>
#include <vector>

namespace {

using CommonUtils::KMPSearch;

TEST(TextData, BadWordSearch) {
    struct Case {
        const char* text;
        const char* pattern;
        std::vector<int> found;
    };
    // Matching ignores case, takes 1 for l and 0 for o, and reports overlapping starts. After the
    // match at 0 in "aaA", the search for "aA" must go on with one character already matched,
    // since its last A also counts as its first a. Falling back to zero would start afresh at the
    // last character and lose the match at 1. An empty pattern is found in an empty text but not
    // in "abc".
    const std::vector<Case> cases = {
        {"he11o w0rld", "hello", {0}},
        {"aaaa", "aa", {0, 1, 2}},
        {"Bad BAD bAd", "bad", {0, 4, 8}},
        {"ab", "abc", {}},
        {"abc", "", {}},
        {"", "", {0}},
        {"abc", "abc", {0}},
        {"ABC", "abc", {0}},
        {"w0r1d", "WORLD", {0}},
        // A prefix table built with exact equality misses these two.
        {"aaA", "aA", {0, 1}},
        {"oo0x", "o0x", {1}},
        {"ééé", "éé", {0, 1}},  // positions count characters, not bytes
    };
    for (const Case& c : cases) EXPECT_EQ(KMPSearch(c.text, c.pattern), c.found) << c.text << " / " << c.pattern;
}

// Every start where the pattern matches under the same character classes, one by one.
std::vector<int> BruteForce(const std::string& text, const std::string& pattern) {
    std::vector<int> found;
    if (pattern.empty() || pattern.size() > text.size()) return found;
    // Adding on the left keeps the unsigned arithmetic from wrapping, which text.size() -
    // pattern.size() would do for a pattern longer than the text.
    for (std::size_t i = 0; i + pattern.size() <= text.size(); ++i) {
        bool all = true;
        // The casts keep bytes above 127 from turning negative where char is signed. The flag ends
        // the inner loop at the first mismatch.
        for (std::size_t k = 0; k < pattern.size() && all; ++k)
            all = CommonUtils::SameCharForBadWord(static_cast<unsigned char>(text[i + k]),
                                                  static_cast<unsigned char>(pattern[k]));
        if (all) found.push_back(static_cast<int>(i));
    }
    return found;
}

TEST(TextData, BadWordSearchAgreesWithBruteForce) {
    // Few letters, chosen from look-alikes and case pairs, make matches and partial matches
    // frequent. They are all ASCII, so the byte positions of BruteForce equal the character
    // positions of KMPSearch.
    const std::string alphabet = "aAoO0iIlL1x";
    base::Random random(99);
    auto word = [&](int length) {
        std::string text;
        for (int i = 0; i < length; ++i) text += alphabet[static_cast<std::size_t>(random.Range(0, static_cast<int>(alphabet.size())))];
        return text;
    };
    for (int round = 0; round < 3000; ++round) {
        std::string text = word(random.Range(0, 24));
        // The pattern has at least one character because the two searches differ on empty input:
        // for two empty strings KMPSearch gives 0 and BruteForce gives nothing.
        std::string pattern = word(random.Range(1, 5));
        ASSERT_EQ(KMPSearch(text, pattern), BruteForce(text, pattern)) << text << " / " << pattern;
    }
}

// The hash starts at 5381 and, for each UTF-16 unit from the last to the first, multiplies by 33
// and xors the unit in. The order shows in the emoji case, where the low surrogate DE00 goes in
// before D83D. A change to either would move players to other groups.
TEST(TextData, HashAndGroups) {
    EXPECT_EQ(CommonUtils::HashString(""), 5381u);
    EXPECT_EQ(CommonUtils::HashString("abc"), 193415941u);
    // 193415941 % (4 * 25) is 41, and 41 / 25 gives group 1.
    EXPECT_EQ(CommonUtils::GroupByString("abc", 4), 1);
    // One UTF-16 unit for a Chinese character, two for a character beyond the basic plane.
    EXPECT_EQ(CommonUtils::HashString("中"), (5381u * 33u) ^ 0x4E2Du);
    EXPECT_EQ(CommonUtils::HashString("😀"), (((5381u * 33u) ^ 0xDE00u) * 33u) ^ 0xD83Du);
    for (const char* id : {"player-1", "x", "abcdefghijklmnop"}) {
        int group = CommonUtils::GroupByString(id, 7);
        EXPECT_GE(group, 0);
        EXPECT_LT(group, 7);
        // 175 is 7 groups times 25, so the remainder lies in 0 to 174 and the quotient in 0 to 6.
        EXPECT_EQ(group, static_cast<int>((CommonUtils::HashString(id) % 175u) / 25u));
    }
    // Zero groups must yield 0 and not reach a division by zero.
    EXPECT_EQ(CommonUtils::GroupByString("abc", 0), 0);
    EXPECT_EQ(CommonUtils::CountChar("a,b,,c", U','), 3);
    EXPECT_EQ(CommonUtils::CountChar("中文中", U'中'), 2);
}

// Repair takes two steps: a tag cut off before its '>' is dropped, then a colour still open gets
// its closing tag. So "cd</col" first becomes "cd" and then "cd</color>". Text that is already
// balanced comes back unchanged.
TEST(TextData, RichTextRepair) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"ab<col", "ab"},
        {"ab<color=red>cd", "ab<color=red>cd</color>"},
        {"ab<color=red>cd</col", "ab<color=red>cd</color>"},
        {"ab<color=red>cd<", "ab<color=red>cd</color>"},
        {"ab<color=red>cd</color>ef", "ab<color=red>cd</color>ef"},
        {"<color=red>a</color><color=blue>b", "<color=red>a</color><color=blue>b</color>"},
        {"plain text", "plain text"},
    };
    for (auto [cut, repaired] : cases) EXPECT_EQ(CommonUtils::CheckRichTextComplete(cut), repaired) << cut;
}

TEST(TextData, CarveEndNum) {
    EXPECT_EQ(CommonUtils::CarveEndNum("level12"), "level");
    EXPECT_EQ(CommonUtils::CarveEndNum("12"), "");
    // Only the trailing run of numerals goes; the 1 before the b stays.
    EXPECT_EQ(CommonUtils::CarveEndNum("a1b2"), "a1b");
    EXPECT_EQ(CommonUtils::CarveEndNum("关卡٣²Ⅻ"), "关卡");  // Arabic-Indic digit, superscript, Roman numeral
    EXPECT_EQ(CommonUtils::CarveEndNum("box"), "box");
}

TEST(TextData, IdListsAndHosts) {
    std::vector<int> ids{3, 15, 7};
    std::string text = CommonUtils::JoinIdsToString(ids, ',');
    EXPECT_EQ(text, "3,15,7");
    // The stale 99 shows that splitting replaces the contents of the list and does not append to
    // them.
    std::vector<int> back{99};
    CommonUtils::SplitStringToIds(back, text, ',');
    EXPECT_EQ(back, ids);
    CommonUtils::SplitStringToIds(back, "1,,x,2", ',');
    EXPECT_EQ(back, (std::vector<int>{1, 2}));
    // Blanks around a number and a leading plus are accepted. 2.5 is dropped as no integer and
    // 99999999999 as too large for a 32-bit int, without disturbing their neighbours.
    CommonUtils::SplitStringToIds(back, " +5 ;-3;2.5;99999999999", ';');
    EXPECT_EQ(back, (std::vector<int>{5, -3}));
    CommonUtils::SplitStringToIds(back, "", ',');
    EXPECT_TRUE(back.empty());
    EXPECT_EQ(CommonUtils::JoinIdsToString(std::vector<int>{}, ','), "");

    std::string addr;
    int port = 0;
    CommonUtils::ParseHost("time.example.org:123", addr, port);
    EXPECT_EQ(addr, "time.example.org");
    EXPECT_EQ(port, 123);
    EXPECT_THROW(CommonUtils::ParseHost("no-port", addr, port), std::invalid_argument);
    EXPECT_THROW(CommonUtils::ParseHost("host:abc", addr, port), std::invalid_argument);
}

TEST(TextData, StackTraceNamesTheFrames) {
    std::string trace = CommonUtils::StackTrace();
    // With a start position of 0, rfind can only match at the very beginning, so this is a prefix
    // check.
    EXPECT_EQ(trace.rfind("\r\n FileName: ", 0), 0u);
    EXPECT_NE(trace.find(" Function: "), std::string::npos);
    EXPECT_NE(trace.find(" Line: 0"), std::string::npos);
}

// Inflates with zlib's raw mode directly, to show the format is plain raw deflate.
std::vector<std::uint8_t> ZlibInflateRaw(const std::vector<std::uint8_t>& packed, std::size_t expected) {
    // The spare byte gives inflate room to write to even when nothing is expected, and lets a
    // stream that is one byte too long show up as a size difference.
    std::vector<std::uint8_t> out(expected + 1);
    z_stream stream{};
    // Negative window bits select raw deflate, with no zlib header or checksum, and a 32 KB
    // window. The zeroed stream makes zlib use its default allocator.
    EXPECT_EQ(inflateInit2(&stream, -15), Z_OK);
    stream.next_in = const_cast<Bytef*>(packed.data());
    stream.avail_in = static_cast<uInt>(packed.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    // Z_FINISH asks for the whole stream in one call, so anything but Z_STREAM_END means it was
    // cut, damaged or larger than the buffer.
    EXPECT_EQ(inflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    inflateEnd(&stream);
    return out;
}

TEST(TextData, CompressionRoundTrips) {
    base::Random random(7);
    // 65537 lies just above the 65535 bytes that one stored deflate block can hold.
    for (std::size_t size : {std::size_t{0}, std::size_t{1}, std::size_t{1000}, std::size_t{65537}, std::size_t{1} << 20}) {
        std::vector<std::uint8_t> input(size);
        // Half random bytes, half runs, so that both stored and compressed blocks occur.
        for (std::size_t i = 0; i < size; ++i)
            input[i] = i < size / 2 ? static_cast<std::uint8_t>(random.NextUInt32()) : static_cast<std::uint8_t>(i / 300);
        std::vector<std::uint8_t> packed = CommonUtils::CompressToArray(input);
        // Even empty input must pack to something. The assertion also has to come first, as back()
        // on an empty vector is undefined.
        ASSERT_FALSE(packed.empty());
        EXPECT_EQ(packed.back(), 0x00) << size;
        EXPECT_EQ(CommonUtils::DecompressToArray(packed), input) << size;
        EXPECT_EQ(ZlibInflateRaw(packed, size), input) << size;
    }
    const std::vector<std::uint8_t> garbage{0xff, 0xff, 0xff, 0xff, 0x13};
    EXPECT_THROW(CommonUtils::DecompressToArray(garbage), std::runtime_error);
    std::vector<std::uint8_t> cut = CommonUtils::CompressToArray(std::vector<std::uint8_t>(5000, 'a'));
    // Half of the packed bytes cannot reach the end of the stream, which must throw and not return
    // a shortened result.
    cut.resize(cut.size() / 2);
    EXPECT_THROW(CommonUtils::DecompressToArray(cut), std::runtime_error);

    std::istringstream source(std::string(3000, 'z'));
    std::ostringstream destination;
    // 3000 is no multiple of 1024: copying in blocks of that size ends with 952 bytes, and only
    // those may be written.
    CommonUtils::CopyToDst(source, destination, 1024);
    EXPECT_EQ(destination.str(), std::string(3000, 'z'));
}

TEST(TextData, RemotePaths) {
    auto remote = [](std::vector<std::string> parts) { return QPath::GetRemotePath(parts).value_or("<absent>"); };
    EXPECT_EQ(remote({"/data/a.txt"}), "file:///data/a.txt");
    EXPECT_EQ(remote({"http://host/x.ab"}), "http://host/x.ab");
    // Backslashes become slashes, and a drive path gets a third slash that "/data" already brings
    // along itself.
    EXPECT_EQ(remote({"C:\\dir\\a"}), "file:///C:/dir/a");
    EXPECT_EQ(remote({"/data", "bundles", "a.ab"}), "file:///data/bundles/a.ab");
    EXPECT_EQ(remote({}), "<absent>");

    auto combine = [](std::vector<std::string> parts) { return QPath::GetCombinePath(parts).value_or("<absent>"); };
    EXPECT_EQ(combine({"a", "/b", "c"}), "/b/c");  // a rooted part replaces what came before
    EXPECT_EQ(combine({"a/", "b\\c"}), "a/b/c");
    EXPECT_EQ(QPath::GetRegularPath("a\\b\\c"), "a/b/c");
    EXPECT_EQ(QPath::GetRegularPath(std::nullopt), std::nullopt);
}

// Owns a scratch folder for the life of one test. The process id keeps parallel test processes
// apart, but two objects alive in one process would share the root and wipe each other's files.
class TempFolder {
public:
    TempFolder() : root_(std::filesystem::temp_directory_path() / ("pomvale_qpath_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() { std::filesystem::remove_all(root_); }
    const std::filesystem::path& Root() const { return root_; }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The stream is a temporary, so the file is flushed and closed when the statement ends and
        // can be read at once.
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
};

TEST(TextData, RemoveEmptyDirectory) {
    namespace fs = std::filesystem;
    TempFolder temp;
    fs::create_directories(temp.Root() / "empty/inner/deeper");
    EXPECT_TRUE(QPath::RemoveEmptyDirectory((temp.Root() / "empty").string()));
    EXPECT_FALSE(fs::exists(temp.Root() / "empty"));

    fs::create_directories(temp.Root() / "kept/hollow/a");
    fs::create_directories(temp.Root() / "kept/full");
    temp.Write("kept/full/file.txt", "x");
    // Emptying works from the inside out and goes on past a folder that has to stay: "hollow"
    // disappears although the result for "kept" is false.
    EXPECT_FALSE(QPath::RemoveEmptyDirectory((temp.Root() / "kept").string()));
    EXPECT_FALSE(fs::exists(temp.Root() / "kept/hollow"));
    EXPECT_TRUE(fs::exists(temp.Root() / "kept/full/file.txt"));

    EXPECT_FALSE(QPath::RemoveEmptyDirectory((temp.Root() / "missing").string()));
    EXPECT_THROW(QPath::RemoveEmptyDirectory(""), std::invalid_argument);
    // Written out with try and catch because the message is checked as well as the type.
    try {
        QPath::RemoveEmptyDirectory(std::nullopt);
        ADD_FAILURE() << "an absent name must throw";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Directory name is invalid.");
    }
}

TEST(TextData, CopyFolder) {
    namespace fs = std::filesystem;
    TempFolder temp;
    temp.Write("src/a.txt", "a");
    temp.Write("src/sub/b.txt", "b");
    temp.Write("src/sub/deep/c.txt", "c");
    temp.Write("dst/a.txt", "old");
    // The target already holds an older a.txt, which must be overwritten.
    QPath::CopyFolder((temp.Root() / "src").string(), (temp.Root() / "dst").string());
    auto read = [&](const char* relative) {
        std::ifstream in(temp.Root() / relative);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("dst/a.txt"), "a");
    EXPECT_EQ(read("dst/sub/b.txt"), "b");
    EXPECT_EQ(read("dst/sub/deep/c.txt"), "c");

    // A missing target folder is a file-system failure, which reaches the caller.
    EXPECT_THROW(QPath::CopyFile((temp.Root() / "src/sub").string(), (temp.Root() / "flat").string()),
                 fs::filesystem_error);
    QPath::CopyFile((temp.Root() / "nothing").string(), (temp.Root() / "flat").string());
    EXPECT_FALSE(fs::exists(temp.Root() / "flat"));
    fs::create_directories(temp.Root() / "flat");
    QPath::CopyFile((temp.Root() / "src/sub").string(), (temp.Root() / "flat").string());
    EXPECT_TRUE(fs::exists(temp.Root() / "flat/b.txt"));
    EXPECT_FALSE(fs::exists(temp.Root() / "flat/deep"));
}

}  // namespace
