/*
 * Tests the sound check from three sides. The first test writes small recipes and an audio table
 * into a scratch folder, runs the check once over that folder and compares the report's
 * measurements, problems and notes with what each recipe was built to trigger. The second feeds a
 * hand-made sample buffer straight to the measuring function, so the decibel figures can be worked
 * out on paper. The third leaves the checker out and compares a fixed list of sound names with the
 * recipes and table rows in the source tree.
 */
#include "packer/SoundCheck.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path kSource = POMVALE_SOURCE_DIR;

// Creates the parent folders first, because an ofstream does not make them. The stream is a
// temporary, so it is flushed and closed when the statement ends and the check can read the file
// straight away.
void Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

// A soft blip that keeps every limit: it starts after 6 ms and its release ends well before
// the end the recipe sets.
std::string Blip(const std::string& note, const std::string& extra = "") {
    // The extra text lands between two top-level keys, so it must end in its own newline:
    // "loudness: -24\n" becomes a line of its own, and without the newline it would run into
    // "tracks:".
    return "length: 0.2\n" + extra + "tracks:\n  - {wave: sine, start: 0.006, notes: \"" + note +
           ":0.05\", envelope: {attack: 0.004, decay: 0.05, sustain: 0, release: 0.06}}\n";
}

// Joins the problems whose text contains the name, one per line, and gives an empty string when
// none does. The match is on a substring, so a fixture name that is part of another's name or
// message would pick up that one's problems too.
std::string ProblemsOf(const packer::SoundCheckReport& report, const std::string& name) {
    std::string text;
    for (const std::string& problem : report.problems)
        if (problem.find(name) != std::string::npos) text += problem + "\n";
    return text;
}

}  // namespace

// One fixture per fault, beside enough good sounds to set the median.
TEST(PackerSoundCheck, NamesEachSoundThatBreaksALimit) {
    const fs::path assets = fs::path(POMVALE_BINARY_DIR) / "packer-tests" / "sound-check";
    // The report counts what it finds in the folder, so a recipe left by an earlier run would
    // upset the totals below.
    fs::remove_all(assets);
    for (const char* note : {"C5", "E5", "G5", "C6", "E6"}) Write(assets / "audios" / (std::string("good_") + note + ".sound"), Blip(note));
    Write(assets / "audios" / "quiet.sound", Blip("A5", "loudness: -24\n"));
    // Starts at once with a 1 ms attack: full level inside the first 5 ms.
    Write(assets / "audios" / "clicks_in.sound",
          "length: 0.2\ntracks:\n  - {wave: sine, notes: \"A5:0.05\", envelope: {attack: 0.001, decay: 0.05, sustain: 0, release: 0.06}}\n");
    // The recipe's length cuts the held note: 5 ms of fade do not reach silence at -60 dBFS.
    Write(assets / "audios" / "cut_off.sound",
          "length: 0.1\ntracks:\n  - {wave: sine, start: 0.006, notes: \"A5:0.5\", envelope: {attack: 0.004, decay: 0.05, sustain: 0.8, release: 0.06}}\n");
    // Replaces the 11 characters of "length: 0.2" and keeps the newline after them. A change to
    // the first line of the blip text must keep this count in step.
    Write(assets / "audios" / "too_long.sound", Blip("A5").replace(0, 11, "length: 1.5"));
    // A loop is measured against loops only and rings across its seam by design.
    Write(assets / "audios" / "tune.sound",
          "length: 2\nloop: true\nloudness: -20\ntracks:\n  - {wave: triangle, notes: \"C4:1 G4:1\", envelope: {attack: 0.01, decay: 0.2, sustain: 0.6, release: 0.3}}\n");
    Write(assets / "audios" / "unplayed.sound", Blip("D5"));
    // Two mismatches are planted here: row 11 names a sound with no recipe, and the "unplayed"
    // recipe has no row. The first must come back as a problem, the second only as a note.
    Write(assets / "tables" / "audio.json",
          R"([{"id": 1, "type": 0, "resource": "tune"}, {"id": 2, "type": 1, "resource": "good_C5"}, {"id": 3, "type": 1, "resource": "quiet"},
              {"id": 4, "type": 1, "resource": "clicks_in"}, {"id": 5, "type": 1, "resource": "cut_off"}, {"id": 6, "type": 1, "resource": "too_long"},
              {"id": 7, "type": 1, "resource": "good_E5"}, {"id": 8, "type": 1, "resource": "good_G5"}, {"id": 9, "type": 1, "resource": "good_C6"},
              {"id": 10, "type": 1, "resource": "good_E6"}, {"id": 11, "type": 1, "resource": "no_such_sound"}])");

    const packer::SoundCheckReport report = packer::CheckSounds(assets);
    // Eleven recipe files: five good ones, quiet, clicks_in, cut_off, too_long, tune and unplayed.
    // The row without a recipe adds nothing to this count.
    ASSERT_EQ(report.sounds.size(), 11u);
    // The quiet sound must not drag the reference level down. With nine one-shots at -16 and one
    // at -24 a mean would be -16.8, outside the tolerance, while the median stays at -16.
    EXPECT_NEAR(report.oneShotMedian, -16.0f, 0.5f);
    EXPECT_NEAR(report.loopMedian, -20.0f, 0.5f);

    const struct {
        const char* sound;
        const char* problem;  // nullptr: passes
    } cases[] = {
        {"good_C5", nullptr}, {"good_E6", nullptr},  {"tune.sound", nullptr},      {"unplayed", nullptr},
        {"quiet", "median"},  {"clicks_in", "first 5 ms"}, {"cut_off", "last 5 ms"}, {"too_long", "longer than 1.2 s"},
        {"no_such_sound", "row 11 plays \"no_such_sound\", which has no recipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sound);
        const std::string problems = ProblemsOf(report, c.sound);
        // A failing sound needs only to contain the expected fragment, but a passing one must have
        // no problem at all.
        if (c.problem) EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
        else EXPECT_EQ(problems, "");
    }
    // Five faulty entries in the table above, five problems: this catches a sound reported twice
    // or for a second reason, which the substring checks would let through.
    EXPECT_EQ(report.problems.size(), 5u);
    // Asserted rather than expected, since the next line indexes the first note.
    ASSERT_EQ(report.notes.size(), 1u);
    EXPECT_NE(report.notes[0].find("unplayed"), std::string::npos);
}

TEST(PackerSoundCheck, MeasuresTheEdgesAndThePeakOfTheSamples) {
    // 4410 samples, which is 0.1 s at 44100 Hz. The three values set below differ, so a window
    // that reaches too far shows up as a wrong level.
    std::vector<float> samples(44100 / 10, 0.0f);
    samples[10] = 0.01f;                   // inside the first 5 ms (220 samples)
    samples[1000] = 0.5f;                  // the peak, in the middle
    // Index 4110, while the last 220 samples begin at 4190. If the tail window took it in, the
    // tail would read about -14 dB.
    samples[samples.size() - 300] = 0.2f;  // just before the last 5 ms
    const packer::SoundMeasure m = packer::MeasureSound(samples, 44100);
    EXPECT_NEAR(m.seconds, 0.1, 1e-9);
    // 20 * log10(0.5) is -6.02, and 0.01 gives -40 in the same way.
    EXPECT_NEAR(m.peakDb, -6.02f, 0.01f);
    EXPECT_NEAR(m.headDb, -40.0f, 0.01f);
    // The tail is pure zeros, whose logarithm has no finite value, so the test asks only for
    // something very low.
    EXPECT_LT(m.tailDb, -150.0f);
}

// Every sound the board's effects, the rules and the element presentation rows play by name has a
// recipe the game can load and a row in the audio table's game group.
TEST(PackerSoundCheck, EveryBoardSoundHasARecipeAndAGameRow) {
    std::set<std::string> named = {
        "m3_swap", "m3_bulb_disappear", "m3_bomb", "m3_small_bomb", "m3_snow_ball_boom", "m3_wood_01", "m3_wood_02",
        "m3_target_hit", "m3_target_fly_end", "m3_target_collect", "m3_target_finish", "m3_bird_collect_01", "m3_bird_collect_02",
        "m3_color_box_erase_01", "m3_color_box_erase_02", "m3_color_box_full_screen", "m3_color_bottle_01", "m3_color_bottle_02",
        "m3_color_bottle_last", "m3_booster_replace", "m_towel_collect", "m_towel_box_collect", "m3_jambox_boom",
        "m3_line_erase_01", "m3_line_erase_02", "m3_small_bomb_line", "m3_small_bomb_big", "m3_arrow", "m3_cannon",
        "m3_color_color", "m3_magic_erase", "m3_magic_erase_end", "m3_super_bomb", "m3_hv_combine", "m3_bomb_combine",
        "m3_magic_erase_combine", "m3_small_bomb_combine", "m3_steps_turn_booster", "m3_jam", "m3_cream_gen", "m_drop_basket",
        "m_drop_jump", "m_drop_landing", "m_gift_box", "m3_energy_num", "m3_shuffle", "m3_mouse_lululu", "m3_mouse_erase",
        "m_bubblemaker_water", "m_bubblemaker_bubble", "m3_spread_sand", "m3_honey_jar", "m3_toybox_close", "m_ice_make",
        "m3_hammer", "m3_fish_fly_start", "m3_fish_fly_end", "m3_buy_move", "m3_skill_add_move", "m3_lock_chian_01",
        "m3_lock_chian_02", "m3_button", "m3_jelly_01", "m3_jelly_02", "m3_jelly_03", "m3_game_start", "m_multiple_page",
        "lily_great",
        // Erase sounds of the element presentation rows.
        "m3_ice_01", "m3_ice_02", "m3_stone_01", "m3_stone_02", "m3_biscuit_01", "m3_biscuit_02", "m3_donut", "m3_grass",
        "m3_balloon", "m3_ball", "m3_coin", "m3_foam", "m3_flowerpot", "m3_shell_open", "m3_jewelry_box", "m3_gem",
        "m3_nest_egg", "m3_bubble_pop", "m3_honey", "m3_pig_box"};
    for (int n = 1; n <= 7; ++n) named.insert("m3_normal_erase_" + std::to_string(n));
    // This series starts at 2, so no name ending in 1 is required.
    for (int n = 2; n <= 5; ++n) named.insert("m3_safety_box_" + std::to_string(n));
    for (int k = 1; k <= 3; ++k)
        for (const char* take : {"_01", "_02"}) named.insert("m3_cake" + std::to_string(k) + take);

    std::ifstream in(kSource / "assets/tables/audio.json");
    const nlohmann::json rows = nlohmann::json::parse(in);
    std::set<std::string> gameRows;
    std::set<int> ids;
    for (const auto& row : rows) {
        // Insertion reports false for an id already in the set. Ids are compared over the whole
        // table, not just the game group.
        EXPECT_TRUE(ids.insert(row["id"].get<int>()).second) << "id " << row["id"] << " is used twice";
        // The scenes field is read only for rows of type 1, and the resource only when both match.
        // The rows are const, so a missing key is not created on reading: a row must carry the
        // fields reached here.
        if (row["type"] == 1 && row["scenes"] == 2) gameRows.insert(row["resource"].get<std::string>());
    }
    // The check runs one way: a name in the list needs both a file and a row, but additional
    // recipes or rows pass unnoticed. A newly played sound is covered only once its name is added
    // above.
    for (const std::string& name : named) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(fs::exists(kSource / "assets/audios" / (name + ".sound")));
        EXPECT_TRUE(gameRows.count(name));
    }
}
