/*
 * Checks the file helpers of QFileUtil against real files on disk. The fixture builds a small tree
 * under the system's temporary folder, and each file holds its own relative path as text, so a
 * test can tell from the contents where a copied file came from. Expected paths are built from the
 * same root string that is handed to the searches. Search results are compared as ordered lists,
 * so both the order and the spelling with forward slashes count.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/TestLog.h"
#include "game/playerdata/QFileUtil.h"

namespace playerdatatest {
namespace {

namespace fs = std::filesystem;
using Paths = QFileUtil::Paths;

// A tree of small files, made afresh for each test:
//   b.txt a.txt noext  m/c.txt  m/skip/d.txt  m/n/e.png  z/f.txt
class FileUtil : public ::testing::Test {
protected:
    FileUtil() {
        // The process id and the test name keep test programs that run side by side out of each
        // other's folders. generic_string gives forward slashes, which At and the expected search
        // results rely on.
        root = (fs::temp_directory_path() / ("pomvale-fileutil-" + std::to_string(::getpid()) + "-" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                   .generic_string();
        // An earlier run that was killed may have left a folder of this name, and its files would
        // show up in the searches.
        fs::remove_all(root);
        // b.txt is written before a.txt, so a search that returned files in the order of their
        // creation would not match the sorted lists expected below.
        for (const char* file :
             {"b.txt", "a.txt", "noext", "m/c.txt", "m/skip/d.txt", "m/n/e.png", "z/f.txt"}) {
            Write(At(file), file);
        }
    }
    ~FileUtil() override {
        // The overload with an error code does not throw on a file system error; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::string At(const std::string& relative) const { return root + "/" + relative; }
    Paths All(std::initializer_list<const char*> relative) const {
        Paths out;
        for (const char* r : relative) out.push_back(At(r));
        return out;
    }
    // Makes the parent folders first, because an ofstream does not create them. An existing file
    // is emptied before the text goes in, and binary mode keeps line ends as they are.
    static void Write(const std::string& file, const std::string& text) {
        fs::create_directories(fs::path(file).parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // A missing file gives an empty string, just like an empty file, so tests that care about the
    // difference use CheckFileExits or LoadFile.
    static std::string Read(const std::string& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::string root;
};

TEST_F(FileUtil, SearchIsDepthFirstWithAFoldersOwnFilesBeforeItsSubFolders) {
    EXPECT_EQ(QFileUtil::SearchFiles(root, "*.txt"),
              All({"a.txt", "b.txt", "m/c.txt", "m/skip/d.txt", "z/f.txt"}));
    // The pattern *.* also takes noext, which has no dot. Inside m the file c.txt comes first,
    // then the sub-folders n and skip in name order.
    EXPECT_EQ(QFileUtil::SearchFiles(root, "*.*"),
              All({"a.txt", "b.txt", "noext", "m/c.txt", "m/n/e.png", "m/skip/d.txt", "z/f.txt"}));
    EXPECT_EQ(QFileUtil::SearchFiles(root + "/missing", "*.*"), Paths{});
}

TEST_F(FileUtil, FolderExclusionsAreSubstringsAndFileExclusionsEndings) {
    EXPECT_EQ(QFileUtil::SearchFiles(root, Paths{"/sk"}, "*.txt"),
              All({"a.txt", "b.txt", "m/c.txt", "z/f.txt"}))
        << "a part of the folder's full path excludes it";
    EXPECT_EQ(QFileUtil::SearchFiles(root, Paths{"/m"}, "*.*"), All({"a.txt", "b.txt", "noext", "z/f.txt"}))
        << "an excluded folder takes its sub-folders with it";
    // The last six characters of root are part of the start folder's own path, so the exclusion
    // already applies there and nothing below it is visited.
    EXPECT_EQ(QFileUtil::SearchFiles(root, Paths{root.substr(root.size() - 6)}, "*.*"), Paths{})
        << "an excluded start folder gives none";
    // noext stays although "noex" is listed, because a file exclusion has to match the end of the
    // name and not its beginning.
    EXPECT_EQ(QFileUtil::SearchFiles(root, Paths{}, "*.*", Paths{".png", "b.txt", "noex"}),
              All({"a.txt", "noext", "m/c.txt", "m/skip/d.txt", "z/f.txt"}));
    // Without a pattern the list holds file exclusions, not folder exclusions: every .txt file
    // goes, and the two other files remain.
    EXPECT_EQ(QFileUtil::SearchFiles(root, Paths{"f.txt", ".txt"}), All({"noext", "m/n/e.png"}));
}

TEST_F(FileUtil, PatternsMatchWholeNames) {
    struct Case {
        const char* name;
        const char* pattern;
        bool matches;
    } cases[] = {
        {"a.txt", "*.txt", true},
        {"a.txt.bak", "*.txt", false},
        {"a.txt", "?.txt", true},
        {"ab.txt", "?.txt", false},
        {"noext", "*.*", true},
        {"noext", "*.txt", false},
        {"readme", "readme.*", true},
        {"readme.md", "readme.*", true},
        {"README", "readme.*", false},
        {"a.b.c", "*.c", true},
        {"x", "*", true},
        {"", "?", false},
    };
    // The rows show three rules that are easy to miss: a trailing .* also accepts a name without
    // any dot, letters are compared with their case, and ? needs exactly one character, so the
    // empty name fails.
    for (const Case& c : cases) {
        EXPECT_EQ(QFileUtil::MatchesPattern(c.name, c.pattern), c.matches)
            << c.name << " against " << c.pattern;
    }
}

TEST_F(FileUtil, SimilarityNamesTheFragmentOncePerFileOfTheFolderItself) {
    // a.txt, b.txt and noext each contain a t, so the fragment comes back three times; the result
    // holds the fragment itself and not the paths found.
    EXPECT_EQ(QFileUtil::SearchSimilarityFiles(root, "t"), (Paths{"t", "t", "t"}));
    EXPECT_EQ(QFileUtil::SearchSimilarityFiles(root, "c.txt"), Paths{}) << "sub-folders are not searched";
}

TEST_F(FileUtil, SaveLoadAndDeleteByFolderAndName) {
    // The zero byte, 0xFF and the line feed would be cut short or changed if the data were handled
    // as text.
    const QFileUtil::Bytes bytes = {0, 1, 0xFF, '\n'};
    QFileUtil::SaveFile(At("out"), "sub\\x.bin", bytes);
    ASSERT_TRUE(QFileUtil::CheckFileExits(At("out/sub/x.bin"))) << "a backslash reads as a folder separator";
    EXPECT_EQ(QFileUtil::LoadFile(At("out/sub"), "x.bin"), bytes);
    // One byte replaces four; writing over the old file without emptying it would leave three old
    // bytes at the end.
    QFileUtil::SaveFile(At("out"), "sub/x.bin", QFileUtil::Bytes{9});
    EXPECT_EQ(QFileUtil::LoadFile(At("out/sub"), "x.bin"), QFileUtil::Bytes{9})
        << "the old file is replaced whole";
    QFileUtil::DelFile(At("out"), "sub\\x.bin");
    EXPECT_FALSE(QFileUtil::CheckFileExits(At("out/sub/x.bin")));
    EXPECT_EQ(QFileUtil::LoadFile(At("out/sub"), "x.bin"), std::nullopt);
    QFileUtil::DelFile(At("out/sub/x.bin"));  // already gone: nothing happens

    QFileUtil::SaveFile(At("deep/er/y.bin"), bytes);
    EXPECT_EQ(QFileUtil::LoadFile(At("deep/er"), "y.bin"), bytes);
    EXPECT_FALSE(QFileUtil::CheckFileExits(At("deep"))) << "a folder is no file";
}

TEST_F(FileUtil, CopiesLogTheirEndsAndTreeCopiesHonourExceptionsAndOverwrite) {
    enginetest::TestLog log;
    QFileUtil::CopyFile(At("m"), At("copy"), "c.txt");
    EXPECT_EQ(Read(At("copy/c.txt")), "m/c.txt");
    EXPECT_TRUE(log.Contains("outPutFilePath===" + At("copy/c.txt")));
    EXPECT_TRUE(log.Contains("inPutFilePath===" + At("m/c.txt")));

    // The text differs from that of m/c.txt, so the contents tell whether the copy left this file
    // alone or replaced it.
    Write(At("tree/c.txt"), "kept");
    // The folder n is still made in the target although its only file is held back by the .png
    // exception.
    QFileUtil::DirectoryCopy(At("m"), At("tree"), Paths{".png"}, false);
    EXPECT_EQ(Read(At("tree/c.txt")), "kept");
    EXPECT_EQ(Read(At("tree/skip/d.txt")), "m/skip/d.txt");
    EXPECT_TRUE(fs::is_directory(At("tree/n")));
    EXPECT_FALSE(QFileUtil::CheckFileExits(At("tree/n/e.png")));
    QFileUtil::DirectoryCopy(At("m"), At("tree"), Paths{}, true);
    EXPECT_EQ(Read(At("tree/c.txt")), "m/c.txt");
    EXPECT_EQ(Read(At("tree/n/e.png")), "m/n/e.png");
    EXPECT_THROW(QFileUtil::DirectoryCopy(At("nope"), At("tree"), Paths{}, true), fs::filesystem_error);
}

TEST_F(FileUtil, OnlyUtf8WithBomWritesTheMark) {
    // The text holds characters outside ASCII, so a conversion to another encoding on the way
    // would show in the raw bytes.
    const std::string text = "Pomvale 果园\n";
    for (auto type : {ENCODE_TYPE::UTF8, ENCODE_TYPE::DEFAULT, ENCODE_TYPE::UTF8BOM}) {
        SCOPED_TRACE(base::EnumName(type));
        const std::string file = At(std::string("text/") + std::string(base::EnumName(type)) + ".txt");
        QFileUtil::WriteString(file, text, type);
        const std::string raw = Read(file);
        if (type == ENCODE_TYPE::UTF8BOM) {
            EXPECT_EQ(raw, "\xEF\xBB\xBF" + text);
        } else {
            EXPECT_EQ(raw, text);
        }
        // Reading takes the mark off again, so the caller gets the same text for each of the three
        // types.
        EXPECT_EQ(QFileUtil::ReadString(file, type), text);
    }
    EXPECT_EQ(QFileUtil::ReadString(At("text/none.txt"), ENCODE_TYPE::UTF8), std::nullopt);
}

TEST_F(FileUtil, MakeDirsMakesTheFolderOrTheFilesFolder) {
    // With true the path names a file: only its parent folder is made, and the file itself is not
    // created.
    QFileUtil::MakeDirs(At("made/file.txt"), true);
    EXPECT_TRUE(fs::is_directory(At("made")));
    EXPECT_FALSE(fs::exists(At("made/file.txt")));
    QFileUtil::MakeDirs(At("made/folder"), false);
    EXPECT_TRUE(fs::is_directory(At("made/folder")));
}

}  // namespace
}  // namespace playerdatatest
