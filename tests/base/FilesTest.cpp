/*
 * Checks file writing and clean-up, content digests, raw deflate and the preferences store,
 * against real files where files are involved. The file and preference tests run in a folder of
 * their own, which the fixture clears before and after. WriteAtomically creates missing parent
 * folders, so several tests begin by writing without making the folder. Preferences are checked by
 * saving with one object and reading with another, so that values must pass through the file. The
 * shared store also depends on a process-wide data folder and on environment variables, which its
 * test resets at the end.
 */
#include "base/Deflate.h"
#include "base/Files.h"
#include "base/Log.h"
#include "base/Preferences.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A fresh folder per test, removed afterwards.
struct TempFolder : ::testing::Test {
    fs::path folder;
    void SetUp() override {
        // The process id and the test's name keep parallel runs and different tests out of each
        // other's folder. SetUp only clears it; a test that lists it must first have something
        // create it.
        folder = fs::temp_directory_path() /
                 ("pomvale-base-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    // Lists the top level only, in whatever order the file system gives, so callers sort the names
    // or just count them.
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
        return names;
    }
};

using FilesTest = TempFolder;
using PreferencesTest = TempFolder;

TEST_F(FilesTest, WriteAtomicallyReplacesAndLeavesNothingBeside) {
    fs::path file = folder / "sub" / "save.json";
    base::WriteAtomically(file, "first");
    // The explicit length 6 keeps the zero byte and what follows it; a plain literal would end
    // after "sec".
    base::WriteAtomically(file, std::string("sec\0nd", 6));
    EXPECT_EQ(base::ReadFile(file), std::string("sec\0nd", 6));
    EXPECT_EQ(fs::directory_iterator(folder / "sub")->path().filename(), "save.json");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder / "sub"), fs::directory_iterator()), 1);
    EXPECT_FALSE(base::ReadFile(folder / "missing"));
    // A folder in the file's place: the write fails loudly and the folder stays.
    fs::create_directories(folder / "taken");
    EXPECT_THROW(base::WriteAtomically(folder / "taken", "x"), std::system_error);
    EXPECT_TRUE(fs::is_directory(folder / "taken"));
    // Just "sub" and "taken": the failed write left no temporary behind.
    EXPECT_EQ(Names().size(), 2u);
}

// Only names of WriteAtomically's own temporaries go: its marker and six letters or digits after
// the file's name. A file of the user's that shares the name ("save.backup") stays.
TEST_F(FilesTest, RemoveTemporariesOfTakesOnlyTheWritersLeftovers) {
    fs::create_directories(folder);
    // Ten files go in and nine stay: only "save.tmp-Ab12Cd" fits. "save.bak.tmp-Xy34Zw" is a
    // leftover of save.bak, not of save; the other near misses have a dash among the six
    // characters, a seventh character, or no marker.
    for (const char* name :
         {"save", "save.tmp-Ab12Cd", "save.bak", "save.sum", "save.bak.tmp-Xy34Zw", "save.tmp-Ab12C-",
          "other.tmp-Ab12Cd", "save.tmp-Ab12Cde", "save.backup", "save.Ab12Cd"})
        base::WriteAtomically(folder / name, "x");
    base::RemoveTemporariesOf(folder / "save");
    auto names = Names();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"other.tmp-Ab12Cd", "save", "save.Ab12Cd", "save.backup",
                                               "save.bak", "save.bak.tmp-Xy34Zw", "save.sum",
                                               "save.tmp-Ab12C-", "save.tmp-Ab12Cde"}));
    // What a write leaves while it runs is a name the clean-up takes.
    const std::string pattern = base::TemporaryPattern(folder / "save");
    EXPECT_EQ(pattern.substr(pattern.size() - 6), "XXXXXX");
    // The first nine characters are "save.tmp-"; six letters and digits in place of the X's make a
    // name like a running write's, so the count returns to nine.
    base::WriteAtomically(folder / (fs::path(pattern).filename().string().substr(0, 9) + "Zz9Yy8"), "x");
    base::RemoveTemporariesOf(folder / "save");
    EXPECT_EQ(Names().size(), names.size());
}

TEST(Files, ContentDigestChangesWithAnyByte) {
    const std::string text(4096, 'a');
    const std::string digest = base::ContentDigest(text);
    EXPECT_EQ(digest, base::ContentDigest(text));
    // First, inner and last byte, so a digest that skipped either end would be noticed.
    for (std::size_t at : {std::size_t{0}, std::size_t{1000}, text.size() - 1}) {
        std::string changed = text;
        changed[at] = 'b';
        EXPECT_NE(base::ContentDigest(changed), digest) << at;
    }
    EXPECT_NE(base::ContentDigest(text + "a"), digest);
}

TEST(Deflate, RawRoundTrip) {
    std::vector<std::vector<std::uint8_t>> inputs = {{}, {0}, std::vector<std::uint8_t>(100000, 'a')};
    std::vector<std::uint8_t> noise(70000);
    std::uint32_t x = 1;
    // A fixed seed gives the same noise on each run. The top byte is taken because the low bits of
    // such a generator repeat after a short cycle.
    for (auto& b : noise) b = static_cast<std::uint8_t>((x = x * 1664525u + 1013904223u) >> 24);
    inputs.push_back(noise);
    for (const auto& input : inputs) {
        auto packed = base::DeflateRaw(input);
        // Raw data: no zlib header (0x78 ..) in front.
        ASSERT_FALSE(packed.empty());
        // Empty input must still pack to some bytes, or reading the first one here would be out of
        // bounds; the check above stops the test in that case.
        EXPECT_NE(packed[0], 0x78);
        EXPECT_EQ(base::InflateRaw(packed), input);
        packed.push_back(0x00);  // bytes after the stream's end are ignored
        EXPECT_EQ(base::InflateRaw(packed), input);
    }
    auto packed = base::DeflateRaw(inputs[2]);
    EXPECT_LT(packed.size(), 1000u);
    // Half a stream has no end marker, so unpacking must throw and not return the part it could
    // read.
    packed.resize(packed.size() / 2);
    EXPECT_THROW(base::InflateRaw(packed), std::runtime_error);
    // The lowest three bits of 0xFF announce a final block of type 3, which deflate reserves, so
    // the data is invalid from its first byte.
    const std::uint8_t junk[] = {0xFF, 0xFF, 0xFF};
    EXPECT_THROW(base::InflateRaw(junk), std::runtime_error);
}

TEST_F(PreferencesTest, RoundTripThroughTheFile) {
    {
        base::Preferences prefs(folder);
        EXPECT_FALSE(prefs.HasKey("serverTimeOffset"));
        EXPECT_EQ(prefs.GetInt("serverTimeOffset", -1), -1);
        prefs.SetInt("serverTimeOffset", 86400);
        // The smallest int is written as a subtraction because 2147483648 alone doesn't fit an
        // int.
        prefs.SetInt("ostrel_local_time_offest", -2147483647 - 1);
        prefs.SetFloat("pomvale_music", 0.8f);
        prefs.SetFloat("whole", 2.0f);
        prefs.SetString("lang", "\u4E2D\u6587");
        prefs.SetString("gone", "x");
        prefs.DeleteKey("gone");
        EXPECT_FALSE(fs::exists(prefs.File()));  // nothing written before Save
        prefs.Save();
    }
    // A second object, made after the first is gone, can only know what was saved.
    base::Preferences prefs(folder);
    EXPECT_EQ(prefs.GetInt("serverTimeOffset"), 86400);
    EXPECT_EQ(prefs.GetInt("ostrel_local_time_offest"), -2147483647 - 1);
    EXPECT_EQ(prefs.GetFloat("pomvale_music"), 0.8f);
    EXPECT_EQ(prefs.GetFloat("whole"), 2.0f);
    // 2.0 has no fraction, yet it must come back as a float: asking for an int yields the fallback
    // 7.
    EXPECT_EQ(prefs.GetInt("whole", 7), 7);  // one kind per key
    EXPECT_EQ(prefs.GetString("lang"), "\u4E2D\u6587");
    EXPECT_FALSE(prefs.HasKey("gone"));
    EXPECT_EQ(prefs.GetString("serverTimeOffset", "none"), "none");

    prefs.DeleteAll();
    prefs.Save();
    // Clearing leaves a file with an empty object; it doesn't remove the file.
    EXPECT_EQ(base::ReadFile(prefs.File()), "{}");
}

// A damaged file (cut, not an object, nested past the limit) reads as empty and is kept aside as
// it was, a second one beside the first; the store then saves a whole file of its own.
TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndReadsAsEmpty) {
    const std::vector<std::string> damaged = {"{\"a\": 1,", "[1, 2]",
                                              "{\"a\": " + std::string(100000, '[') + std::string(100000, ']') + "}"};
    base::Log::SetConsole(false);
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE(i);
        // Overwrites the good file saved by the previous round, so each round starts from damage.
        base::WriteAtomically(folder / "preferences.json", damaged[i]);
        base::Preferences prefs(folder);
        EXPECT_FALSE(prefs.HasKey("a"));
        // The first file set aside has no number; the later ones get -1 and -2, so none replaces
        // another.
        fs::path aside = folder / (i == 0 ? std::string("preferences.json.damaged")
                                          : "preferences.json.damaged-" + std::to_string(i));
        EXPECT_EQ(base::ReadFile(aside), damaged[i]);
        EXPECT_FALSE(fs::exists(folder / "preferences.json"));
        prefs.SetInt("a", 2);
        prefs.Save();
        EXPECT_EQ(base::Preferences(folder).GetInt("a"), 2);
    }
    base::Log::SetConsole(true);
}

TEST_F(PreferencesTest, SharedStoreFollowsTheDataFolder) {
    fs::path data = folder / "data";
    base::Preferences::SetDataFolder(data);
    EXPECT_EQ(base::Preferences::DataFolder(), data);
    base::Preferences::Shared().SetInt("VORN_GDPR_AGRE_KEY", 1);
    // Save isn't called for the first folder, so the value found there below can only come from
    // this switch.
    base::Preferences::SetDataFolder(folder / "other");  // saves the old store on the way
    EXPECT_FALSE(base::Preferences::Shared().HasKey("VORN_GDPR_AGRE_KEY"));
    EXPECT_EQ(base::Preferences(data).GetInt("VORN_GDPR_AGRE_KEY"), 1);
    base::Preferences::Shared().SetFloat("pomvale_music", 0.5f);
    base::Preferences::SaveShared();
    EXPECT_EQ(base::Preferences(folder / "other").GetFloat("pomvale_music"), 0.5f) << "saved where it lives";
    // Drops the chosen folder, so that DataFolder works its answer out from the environment again.
    base::Preferences::SetDataFolder({});

    const char* xdg = std::getenv("XDG_DATA_HOME");
    // Copied because setenv may invalidate the pointer getenv returned.
    std::string saved = xdg ? xdg : "";
    setenv("XDG_DATA_HOME", "/tmp/xdg-test", 1);
    EXPECT_EQ(base::Preferences::DataFolder(), fs::path("/tmp/xdg-test/pomvale"));
    unsetenv("XDG_DATA_HOME");
    // Needs HOME to be set, as a path can't be built from a null pointer.
    EXPECT_EQ(base::Preferences::DataFolder(), fs::path(std::getenv("HOME")) / ".local/share/pomvale");
    // If the variable wasn't set at first, the unsetenv above has already restored that state.
    if (xdg) setenv("XDG_DATA_HOME", saved.c_str(), 1);
}

}  // namespace
