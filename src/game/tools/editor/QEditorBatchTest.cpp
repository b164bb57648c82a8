#include "game/tools/editor/QEditorBatchTest.h"

#include <exception>

#include "base/Files.h"
#include "base/Format.h"
#include "base/Log.h"
#include "base/Preferences.h"
#include "game/match3/model/QEraseMapData.h"

QEditorBatchTest::Result QEditorBatchTest::RunLevel(
    const FindLevel& find, const PlayLevel& play,
    const std::function<void(const std::string& name)>& onLevel) {
    Result result;
    for (int n = currentLevel; n <= endLevel; ++n) {
        currentLevel = n;
        for (int v = 0; v < 3; ++v) {
            std::string name = v == 0 ? std::to_string(n) : std::to_string(n) + "_" + std::to_string(v);
            auto text = find(name);
            if (!text) continue;
            QEraseMapData record;
            try {
                // The editor plays the page it shows: the main one, the last of a file of pages.
                record =
                    QEraseMapData::PagesFromJsonText(*text, name + ".json", QEraseMapData::Reading::AsSaved)
                        .back();
            } catch (const std::exception& error) {
                // A file that cannot be read ends the test: the range it would cover is unknown.
                result.unreadable.push_back(error.what());
                base::Log::Error(error.what());
                return result;
            }
            if (record.mode == QMapMode::TIME) {
                result.skippedTime.push_back(name);
                continue;
            }
            record.limit += addMoveCount;
            if (onLevel) onLevel(name);
            LevelRun run = play(record);
            ++result.played;
            if (run.stuck) result.stuck.push_back(name);
            if (!run.isSuccess)
                result.report += base::Format("fileName: {0} shuffCount{1}\n", name, run.shuffCount);
        }
    }
    result.allPass = result.played > 0 && result.report.empty() && result.unreadable.empty();
    if (result.report.empty() && result.played > 0) result.report = "all pass";
    return result;
}

std::filesystem::path QEditorBatchTest::LevelFolder(const std::filesystem::path& stored) {
    std::error_code ec;
    // A folder whose name holds a dot is still the folder; a path that is not there yet names a
    // level file when it has an extension.
    if (std::filesystem::is_directory(stored, ec)) return stored;
    if (stored.has_extension() || std::filesystem::is_regular_file(stored, ec)) return stored.parent_path();
    return stored;
}

std::filesystem::path QEditorBatchTest::StoredLevelFolder() {
    const std::string fallback =
        (base::Preferences::DataFolder() / "Arts" / "GameBundle" / "Levels").string();
    return LevelFolder(base::Preferences::Shared().GetString("LEVEL_PATHS", fallback));
}

QEditorBatchTest::FindLevel QEditorBatchTest::FolderLevels(const std::filesystem::path& folder) {
    return [folder](const std::string& name) { return base::ReadFile(folder / (name + ".json")); };
}

void QEditorBatchTest::WriteReport(const std::filesystem::path& folder, const Result& result) {
    base::WriteAtomically(folder / "temp.json", result.report);
}
