#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/core/events/QEventManager.h"
#include "game/core/types/IntroName.h"
#include "game/ui/dialogs/QUIManager.h"
#include "game/ui/dialogs/UiFixture.h"

class QIntroBase;
class QIntroLogic;
class QUserData;

namespace introtest {

// A world with the dialog stack, a player record, the booster table and the tutorial controller,
// whose tutorials are built in code instead of loaded; and a trace of what the tutorial tells the
// game.
class IntroFixture : public uitest::UiFixture {
public:
    // One step as a tutorial template sets it.
    using StepSetup = std::function<void(QIntroBase&)>;

protected:
    IntroFixture();
    ~IntroFixture() override;

    // Serves a tutorial of these steps, in order.
    void AddIntro(IntroName name, std::vector<StepSetup> steps);
    // Makes the controller, which loads the tutorials served so far.
    QIntroLogic& StartLogic();

    // The steps of a loaded tutorial.
    QIntroBase& Step(IntroName name, std::size_t index);
    QIntroBase* Current();

    void Send(EventPtr<QGameEvent> event) { QEventManager::Instance()->Send(std::move(event)); }
    // The trace's lines of the tutorial's events, with the trace emptied.
    std::vector<std::string> TakeEvents();

    std::shared_ptr<QUserData> player_;
    QIntroLogic* logic_ = nullptr;
    std::vector<std::string> events_;

private:
    std::map<std::string, std::vector<StepSetup>> intros_;
    std::vector<QEventManager::ListenerPtr> listeners_;
};

}  // namespace introtest
