#pragma once

#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace app {

// The seeded stress scene "soak" used by headless runs.
void RegisterSoakScene();

// The seed given to `run --seed`.
std::uint64_t RunSeed();

// Loads the string tables in that language (English when empty) for a picture of the game's screens.
void SetUpShotLanguage(const std::string& lang);

// Reads "WIDTHxHEIGHT" (16 to 8192 each); false for anything else.
bool ParseSize(const std::string& text, glm::ivec2& size);

// Loads the tables a level needs from the built "tables" bundle (of dataDir, when given); false,
// having said why, when they cannot be loaded.
bool LoadLevelTables(const std::string& dataDir);

// `shot --level ID`: pictures of the level's play at the times of `--time`, with the shot's exit code.
bool ShotLevelRequested();
int ShotLevel(const std::string& out, glm::ivec2 size, const std::string& lang);

// A shot asked for a screen or dialog the bundles do not have: the shot exits 1 and lists the
// names it knows.
void ReportUnknownScreen(const std::string& name);
bool AnyUnknownScreen();

// Something a shot was asked to make sure of is missing or wrong: the shot says so and exits 1.
void ReportShotProblem(const std::string& problem);
// A screen taller than the reference canvas (a sheet of many cells) tells its height in canvas
// units before the picture is made; the picture grows to it at the asked width.
void SetShotHeightSource(std::function<float()> units);

// `shot --sheet effects [--check]`: builds the effects sheet; with check, also reports every name
// the board's effects ask for that the bundles lack.
inline constexpr const char* kEffectSheetScene = "EffectSheet";
void BuildEffectSheet(bool check);
// `shot --sheet effects --time S`: the sheet shows each effect S seconds after its spawn; below 0
// (the default) at its peak.
void SetEffectSheetTime(double seconds);
// Moves a timed effects sheet already shown on by `seconds`.
void AdvanceEffectSheet(double seconds);

// The `--time` seconds of a shot, as given; empty when none were.
const std::vector<double>& ShotTimes();
// With several times each picture goes beside `out` with "-S" before its extension.
std::string ShotPictureFile(const std::string& out, double seconds, bool several);

}  // namespace app
