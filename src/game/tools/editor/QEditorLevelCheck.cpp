/*
 * Runs the save checks over a list of level texts, stopping at the first failure. CheckAllLevel
 * keeps the progress and hands each level not yet in checkedFiles to CheckText, which builds a
 * board per page and turns an exception into a reported failure.
 */
#include "game/tools/editor/QEditorLevelCheck.h"

#include <exception>

#include "base/Log.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseRandom.h"

bool QEditorLevelCheck::CheckAllLevel(const std::vector<Level>& levels,
                                      const QEditorCheckUtils::ErrorAction& doError) {
    isChecking = true;
    for (const auto& level : levels) {
        fileName = level.name;
        base::Log::Info("checking " + level.name);
        // The skip goes by name alone; fileName is already set, so it also moves over skipped
        // levels.
        if (checkedFiles.contains(level.name)) continue;
        if (!CheckText(level.text, level.name, doError)) {
            isChecking = false;
            return false;
        }
        checkedFiles[level.name] = true;
    }
    isChecking = false;
    return true;
}

bool QEditorLevelCheck::CheckText(std::string_view text, const std::string& name,
                                  const QEditorCheckUtils::ErrorAction& doError) {
    try {
        // Set again for each text, so that its result does not hang on the levels checked before
        // it.
        QEraseCurrentPlay::Set(nullptr);
        QEraseRandom::SetSeed(1);
        // Every page of the file must pass, in play order.
        for (const QEraseMapData& record :
             QEraseMapData::PagesFromJsonText(text, name, QEraseMapData::Reading::AsSaved)) {
            QEraseMap map(record, nullptr, true);
            if (!QEditorCheckUtils::SaveCheck(record, map, doError)) return false;
        }
        return true;
    } catch (const std::exception& error) {
        // doError may be empty; the return value alone then tells of the failure.
        if (doError) doError(error.what());
        return false;
    }
}
