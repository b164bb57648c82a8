/*
 * Gives each test a game world whose tutorials come from a map of step setups, and writes the
 * tutorial's events down as lines of text. The constructor loads the booster rows, installs a
 * level 1 player, and hands the controller a template source that builds objects from the map. A
 * test calls AddIntro for its tutorials, then StartLogic, then sends events and compares the lines
 * it takes. The template source and the two step pointers are static and outlive a test, so the
 * destructor resets them.
 */
#include "IntroFixture.h"

#include "base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "game/config/QTableManager.h"
#include "game/core/events/catalogue/BoardInputEvents.h"
#include "game/core/events/catalogue/DebugPanelEvents.h"
#include "game/core/events/catalogue/LevelStartEvents.h"
#include "game/core/events/catalogue/TutorialEvents.h"
#include "game/core/runtime/QGameRuntime.h"
#include "game/home/intro/QIntroBase.h"
#include "game/home/intro/QIntroHelper.h"
#include "game/home/intro/QIntroLogic.h"
#include "game/playerdata/QUserData.h"

namespace introtest {

namespace {

// Two rows of each kind: the booster tutorials' levels of the shipped table, and one level with
// both kinds.
constexpr const char* kBoosters = R"([
  {"id": "pre_line_erase", "name": "Line", "icon": "", "order": 1, "unlock_level": 8, "unlock_num": 2, "buy_num": 3, "buy_3_price": 90},
  {"id": "pre_bomb_erase", "name": "Bomb", "icon": "", "order": 3, "unlock_level": 30, "unlock_num": 2, "buy_num": 3, "buy_3_price": 90},
  {"id": "in_one_erase", "name": "Spade", "icon": "", "order": 1, "unlock_level": 7, "unlock_num": 2, "buy_num": 3, "buy_3_price": 105},
  {"id": "in_arrow", "name": "Arrow", "icon": "", "order": 3, "unlock_level": 30, "unlock_num": 2, "buy_num": 3, "buy_3_price": 135}
])";

}  // namespace

IntroFixture::IntroFixture() {
    QTableManager::Instance().FindTable("m3_booster")->LoadTable(kBoosters);
    player_ = std::make_shared<QUserData>();
    player_->SetLevel(1);
    QGameRuntime::Instance()->SetUserData(player_);
    // A step left here by an earlier test would count as running, and the controller drops
    // triggers while a step is current.
    QIntroHelper::currentStep = nullptr;
    QIntroHelper::prepareStep = nullptr;
    // The map is searched when the controller asks, not now, so tutorials added after construction
    // are still found.
    QIntroLogic::SetTemplateSourceForTests([this](const std::string& path, engine::GameObject* parent) {
        auto found = intros_.find(path);
        // The cast gives both returns of the lambda the same type; a plain nullptr would not
        // compile beside &root.
        if (found == intros_.end()) return static_cast<engine::GameObject*>(nullptr);
        // Keeps what follows the last slash. Without a slash, rfind gives npos, npos + 1 wraps to
        // 0, and the whole path becomes the name.
        engine::GameObject& root = engine::GameObject::Create(path.substr(path.rfind('/') + 1), parent);
        for (std::size_t i = 0; i < found->second.size(); ++i) {
            QIntroBase& step =
                engine::GameObject::Create("step" + std::to_string(i), &root).AddComponent<QIntroBase>();
            found->second[i](step);
        }
        return &root;
    });
    auto* bus = QEventManager::Instance();
    auto name = [](IntroName intro) { return std::string(base::EnumName(intro)); };
    // Each listener appends one line as its event is delivered, so a test can compare the order of
    // events as well as their content.
    listeners_.push_back(bus->Listen<GameEvents::StartIntro>(
        [this, name](GameEvents::StartIntro* e) { events_.push_back("StartIntro " + name(e->introName)); }));
    listeners_.push_back(bus->Listen<GameEvents::EndIntro>(
        [this, name](GameEvents::EndIntro* e) { events_.push_back("EndIntro " + name(e->introName)); }));
    listeners_.push_back(bus->Listen<GameEvents::EndIntroTemp>([this, name](GameEvents::EndIntroTemp* e) {
        events_.push_back("EndIntroTemp " + name(e->introName));
    }));
    listeners_.push_back(bus->Listen<GameEvents::StartOneStepIntro>(
        [this](GameEvents::StartOneStepIntro* e) { events_.push_back("StartOneStepIntro " + e->step); }));
    listeners_.push_back(bus->Listen<GameEvents::FinishOneStepIntro>(
        [this](GameEvents::FinishOneStepIntro* e) { events_.push_back("FinishOneStepIntro " + e->step); }));
    listeners_.push_back(
        bus->Listen<GameEvents::EraseSetActionAllowed>([this](GameEvents::EraseSetActionAllowed* e) {
            events_.push_back("EraseSetActionAllowed " + std::to_string(e->mask));
        }));
    listeners_.push_back(
        bus->Listen<GameEvents::TriggerBoosterUnlockIntro>([this](GameEvents::TriggerBoosterUnlockIntro* e) {
            events_.push_back("TriggerBoosterUnlockIntro " + e->boosterId);
        }));
    listeners_.push_back(bus->Listen<GameEvents::ErasePlayLevel>([this](GameEvents::ErasePlayLevel* e) {
        events_.push_back("ErasePlayLevel " + std::to_string(e->levelId));
    }));
    listeners_.push_back(bus->Listen<GameEvents::DebugLog>(
        [this](GameEvents::DebugLog* e) { events_.push_back("DebugLog " + e->log); }));
}

IntroFixture::~IntroFixture() {
    // The installed source captured this fixture's address, so it must not stay behind once the
    // fixture is gone.
    QIntroLogic::SetTemplateSourceForTests({});
    QIntroHelper::currentStep = nullptr;
    QIntroHelper::prepareStep = nullptr;
}

// The key has to equal the path the controller asks for: its folder followed by the enum's name.
// Adding the same tutorial again replaces its steps.
void IntroFixture::AddIntro(IntroName name, std::vector<StepSetup> steps) {
    intros_[std::string(QIntroLogic::kTemplateFolder) + std::string(base::EnumName(name))] = std::move(steps);
}

// Until this has run, logic_ is null and Step may not be called.
QIntroLogic& IntroFixture::StartLogic() {
    logic_ = &engine::GameObject::Create("QIntroLogic").AddComponent<QIntroLogic>();
    return *logic_;
}

// The tutorial must have been loaded; one already recorded as finished when the controller started
// is not among the groups.
QIntroBase& IntroFixture::Step(IntroName name, std::size_t index) {
    return *logic_->IntroGroups().at(name)->introArray.at(index).Get();
}

QIntroBase* IntroFixture::Current() { return QIntroHelper::currentStep.Get(); }

std::vector<std::string> IntroFixture::TakeEvents() {
    // Swapping with an empty vector clears the trace, so the next call returns only lines written
    // since this one.
    std::vector<std::string> taken;
    taken.swap(events_);
    return taken;
}

}  // namespace introtest
