/*
 * Loads the tutorials named in IntroName, walks through their steps and collects mistakes as text
 * instead of stopping at the first. Checker::Run instantiates each template under a scratch root;
 * CheckTutorial then checks the steps one by one and uses the first step's trigger to decide
 * whether the booster or board rules apply. _file names the tutorial in hand and starts each
 * fault, while _stepFiles spans all tutorials so that names repeated between templates are caught.
 * The move a tutorial shows is tried on real boards built from seeded random numbers.
 */
#include "game/tools/IntroChecker.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "base/EnumNames.h"
#include "base/Random.h"
#include "base/Text.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Template.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroLogic.h"
#include "game/levelflow/QEraseGameLogic.h"
#include "game/match3/model/HintMove.h"
#include "game/match3/model/QEraseCurrentPlay.h"
#include "game/match3/model/QEraseMap.h"
#include "game/match3/model/QEraseMapData.h"
#include "game/match3/model/QEraseMapExtraData.h"
#include "game/match3/model/QEraseRandom.h"

namespace {

// The level of a tutorial named "Intro_Level_<level>"; none for the others.
std::optional<int> LevelOfName(std::string_view name) {
    constexpr std::string_view prefix = "Intro_Level_";
    // Searching backwards from position 0 can match only at the start of the name, which makes
    // this a prefix test.
    if (name.rfind(prefix, 0) != 0) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    // std::stoi would accept a sign, leading spaces or trailing text, so the digits are checked
    // first: "Intro_Level_12" gives 12, while "Intro_Level_12b" and a bare "Intro_Level_" give
    // none.
    if (digits.empty() ||
        !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    return std::stoi(std::string(digits));
}

// An absent text matches nothing, not even an empty value.
bool Is(const std::optional<std::string>& text, std::string_view value) {
    return text && base::EqualsIgnoreCase(*text, value);
}

class Checker {
public:
    explicit Checker(const IntroChecker::Sources& sources) : _sources(sources) {}

    IntroChecker::Report Run() {
        engine::GameObject& root = engine::GameObject::Create("IntroCheck");
        for (const auto& entry : base::EnumEntries<IntroName>()) {
            const std::string name(base::EnumName(entry.value));
            _file = std::string(QIntroLogic::kTemplateFolder) + name;
            auto made = _sources.loadTemplate ? _sources.loadTemplate(_file) : nullptr;
            // A name for which no template comes back is passed over, neither counted nor
            // reported.
            if (!made) continue;
            // Counted before the copy is made, so a template that fails to load is still part of
            // the total.
            ++_report.tutorials;
            engine::GameObject* copy = nullptr;
            try {
                copy = &engine::Instantiate(*made, &root);
            } catch (const std::exception& error) {
                Fault(fmt::format("does not load: {}", error.what()));
                continue;
            }
            CheckTutorial(name, copy->GetComponentsInChildren<QIntroBase>(true));
        }
        // The copies were all made under this root and go with it, so the steps must not be used
        // after this.
        root.GetWorld().Destroy(root);
        return _report;
    }

private:
    void Fault(const std::string& what) { _report.faults.push_back(_file + ": " + what); }

    void CheckTutorial(const std::string& name, const std::vector<QIntroBase*>& steps) {
        if (steps.empty()) {
            Fault("has no steps");
            return;
        }
        _report.steps += static_cast<int>(steps.size());
        for (const QIntroBase* step : steps) CheckStep(*step);
        const QIntroBase& first = *steps.front();
        const std::optional<int> level = LevelOfName(name);
        // A board tutorial (on the level start, or for a booster used on the board) is recorded only
        // once its level is won.
        const bool onBoard = Is(first.triggerType, "EraseStartAnimationDone") ||
                             (Is(first.triggerType, "BoosterUnlock") && first.triggerParam &&
                              base::StartsWithIgnoreCase(*first.triggerParam, "in"));
        if (onBoard) {
            if (!first.repeatWhenLevelFail)
                Fault(fmt::format("step {} starts with a level but does not repeat when the level is lost",
                                  first.stepName));
        }
        if (Is(first.triggerType, "BoosterUnlock")) CheckBoosterLevel(first, level);
        // A board can be tried only when the tutorial's name gives its level. CheckBoosterLevel
        // above takes the optional as it is, because a missing level is itself a fault there.
        if (Is(first.triggerType, "EraseStartAnimationDone") && level) CheckShownMove(first, *level);
    }

    void CheckStep(const QIntroBase& step) {
        // emplace leaves an existing entry alone, so found->second is still the template that used
        // the name first. Empty names are not recorded and so do not count as repeats of each
        // other.
        if (step.stepName.empty()) {
            Fault("a step has no name");
        } else if (auto [found, added] = _stepFiles.emplace(step.stepName, _file); !added) {
            Fault(fmt::format("step name {} is also used by {}", step.stepName, found->second));
        }
        // Without a hasEnglish source no key counts as translated, and each step with a message is
        // reported.
        if (!step.msgTID.empty() && !(_sources.hasEnglish && _sources.hasEnglish(step.msgTID)))
            Fault(fmt::format("step {}: text key {} has no English text", step.stepName, step.msgTID));
        if (step.enterLevelWhenFinished && step.allowSkip)
            Fault(fmt::format("step {} starts a level and may not be skipped", step.stepName));
        // An unset parameter and an empty one differ here: the empty string passes, the unset one
        // is a fault.
        if (Is(step.triggerType, "ToHome") && !step.triggerParam)
            Fault(
                fmt::format("step {} waits for the home screen and needs triggerParam \"\"", step.stepName));
        if (!step.triggerType || !base::EnumFromNameIgnoreCase<QIntroTrigger::TriggerType>(*step.triggerType))
            Fault(fmt::format("step {}: {} is no trigger", step.stepName, step.triggerType.value_or("null")));
    }

    // Looks the booster up by the first step's parameter and compares its unlock level with the
    // one in the tutorial's name. The checks run in order and stop at the first fault, since each
    // later one relies on the row or level found before it.
    void CheckBoosterLevel(const QIntroBase& step, std::optional<int> level) {
        const std::string booster = step.triggerParam.value_or("");
        std::shared_ptr<const QTableM3Booster::Entry> row;
        for (const auto& entry : QTableManager::Instance().GetM3Booster().entries())
            if (entry && entry->Id() == booster) row = entry;
        if (!row) {
            Fault(fmt::format("step {}: {} is no booster", step.stepName, booster));
            return;
        }
        // A tutorial without a level in its name ends here too, so *level can be read below.
        if (!level || row->UnlockLevel() != *level) {
            Fault(fmt::format("step {}: booster {} unlocks at level {}, not on this tutorial's level",
                              step.stepName, booster, row->UnlockLevel()));
            return;
        }
        if (booster.rfind("pre", 0) == 0 &&
            (!QTableManager::Instance().GetLevelByID(*level) ||
             QMatch3::QEraseGameLogic::StartDialogName(*level) != "Game_Level_Start_Dialog"))
            Fault(fmt::format("step {}: level {} opens no level start dialog for the booster {}",
                              step.stepName, *level, booster));
    }

    // A drag between the two cells of the step's one area must make a match on every start board.
    void CheckShownMove(const QIntroBase& step, int level) {
        // Steps that do not ask for a drag on board cells show no swap, so there is nothing to
        // try.
        if (!step.isOnMapboard || !step.HasClickableCells() || !step.allowDrag) return;
        const IntroArea& area = step.clickableCoords->front();
        // With whole sizes, a product of 2 leaves only 2 by 1 and 1 by 2, the two shapes in which
        // two cells touch.
        if (step.clickableCoords->size() != 1 || area.width * area.height != 2) {
            Fault(fmt::format("step {}: a board step shows one swap, two neighbouring cells", step.stepName));
            return;
        }
        // An area at (3, 4) with width 2 gives the cells (3, 4) and (4, 4); with height 2 it gives
        // (3, 4) and (3, 5).
        const QCoordinate from{static_cast<int>(area.x), static_cast<int>(area.y)};
        const QCoordinate to =
            area.width == 2 ? QCoordinate(from.x + 1, from.y) : QCoordinate(from.x, from.y + 1);
        auto row = QTableManager::Instance().GetLevelByID(level);
        std::optional<std::string> text =
            row && _sources.loadLevel ? _sources.loadLevel(row->LevelFile()) : std::nullopt;
        if (!text) {
            Fault(fmt::format("step {}: level {} has no level file", step.stepName, level));
            return;
        }
        // The current play is set aside while the boards are built and put back at the end. The
        // early returns all come before this point; one added below it would leave the play unset.
        QEraseCurrentPlay* previous = QEraseCurrentPlay::Get();
        QEraseCurrentPlay::Set(nullptr);
        try {
            auto pages = QEraseMapData::PagesFromJsonText(*text, row->LevelFile());
            // Thrown so that a file without pages ends in the same fault as a board that fails to
            // build, and so that back() below has a page to return.
            if (pages.empty()) throw std::runtime_error("no pages");
            for (int seed = 1; seed <= _sources.seeds; ++seed) {
                // Both random sources are seeded, so that the seed named in a fault gives the same
                // board again.
                QEraseRandom::SetSeed(seed);
                base::Random::Shared().Seed(static_cast<std::uint32_t>(seed));
                auto record = std::make_shared<const QEraseMapData>(pages.back());
                auto extra = std::make_shared<QEraseMapExtraData>(record, 1, true);
                QEraseMap map(*record, extra, true);
                const auto moves = map.GetAllHintMoves();
                const bool shown =
                    std::any_of(moves.begin(), moves.end(), [&](const std::shared_ptr<HintMove>& move) {
                        // A hint may list the swap from either of its two cells, so both
                        // directions count.
                        return move && ((move->from == from && move->to == to) ||
                                        (move->from == to && move->to == from));
                    });
                if (!shown) {
                    Fault(fmt::format("step {}: swapping {} and {} makes no match on level {} with seed {}",
                                      step.stepName, from.ToString(), to.ToString(), level, seed));
                    // One failing seed is enough to report; the others would mostly repeat it.
                    break;
                }
            }
        } catch (const std::exception& error) {
            Fault(fmt::format("step {}: the board of level {} does not build: {}", step.stepName, level,
                              error.what()));
        }
        QEraseCurrentPlay::Set(previous);
    }

    // Held by reference, so the sources must outlive the checker, as they do within Check.
    const IntroChecker::Sources& _sources;
    IntroChecker::Report _report;
    std::string _file;
    // Maps a step name to the first template that used it.
    std::map<std::string, std::string> _stepFiles;
};

}  // namespace

IntroChecker::Report IntroChecker::Check(const Sources& sources) { return Checker(sources).Run(); }
