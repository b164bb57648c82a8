/*
 * Runs a story scene row by row. Init sets up both sides and holds taps back, AfterRoles waits for
 * the sides and passes the line to SetMsg, and ShowMsgAnim counts out the reading time before the
 * tap hint appears. A tap then sends TryNextStory, whose listener calls Init again with the next
 * row or ends the scene. The routine handles are kept so that a new row can stop the waits of the
 * old one.
 */
#include "game/home/story/QStoryDialog.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "base/Text.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/config/QTableManager.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/StoryEvents.h"
#include "game/home/story/QStoryHelper.h"
#include "game/levelflow/QEraseManager.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

namespace {

// The length of a text as the reading time counts it: 16-bit units, so a character beyond the
// basic plane counts twice.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // DecodeUtf8 moves pos forward itself, so the loop has no step of its own. A letter and an
    // emoji count as 1 + 2 = 3.
    for (std::size_t pos = 0; pos < text.size();) units += base::DecodeUtf8(text, pos) >= 0x10000 ? 2 : 1;
    return units;
}

bool InPlay() {
    QMatch3::QEraseManager* manager = QMatch3::QEraseManager::Existing();
    return manager && manager->eraseController() != nullptr;
}

}  // namespace

void QStoryDialog::Awake() {
    QGameDialogBase::Awake();
    // The template's placeholder art goes; each row loads its characters.
    for (const engine::Ref<QStoryRole>& side : {left, right})
        if (QStoryRole* role = side.Get()) role->ClearRole();
    ShowTapHint(false);
}

void QStoryDialog::OnDestroy() {
    // Cleared only while it still names this dialog's row, so a story shown since then keeps its
    // id.
    if (_thisStoryId > 0 && QStoryHelper::currentStoryId == _thisStoryId) QStoryHelper::currentStoryId = -1;
    QGameDialogBase::OnDestroy();
}

void QStoryDialog::Init(int storyId) {
    _continueBreak = true;
    // Later rows change only _thisStoryId, so the events that end the scene carry the id it began
    // with.
    if (_mainId < 0) _mainId = storyId;
    _thisStoryId = storyId;
    StopReading();
    ShowTapHint(false);
    if (engine::UiText* label = msgLabel.Get()) label->SetText({});
    auto row = QTableManager::Instance().GetStoryByID(storyId);
    // The wait is the longer of the two sides: 0.3 s and 0.5 s give 0.5 s. An unknown row waits 0
    // s and shows an empty line.
    float seconds = 0.0f;
    if (row) {
        if (QStoryRole* side = left.Get())
            seconds = side->Init(row->SpeakerLeft(), row->Speaker() == 0, row->NameLeft());
        if (QStoryRole* side = right.Get())
            seconds =
                std::max(seconds, side->Init(row->SpeakerRight(), row->Speaker() == 1, row->NameRight()));
    }
    // A wait left over from the previous row would put that row's line over this one.
    if (_rolesWait) StopRoutine(_rolesWait);
    _rolesWait = StartRoutine(AfterRoles(storyId, seconds));
}

engine::Routine QStoryDialog::AfterRoles(int storyId, float seconds) {
    co_await engine::WaitSeconds(seconds);
    _rolesWait = {};
    _continueBreak = false;
    auto row = QTableManager::Instance().GetStoryByID(storyId);
    SetMsg(row ? row->Content() : std::string());
}

void QStoryDialog::SetMsg(const std::string& msg) {
    StopReading();
    ShowTapHint(false);
    std::string text = CommonUtils::Localization(msg);
    if (engine::UiText* label = msgLabel.Get()) label->SetText(text);
    // Set before the start because an empty line can end the routine inside StartRoutine; setting
    // it afterwards would leave the dialog reading for good. The handle stored in that case
    // belongs to a finished routine, so StopReading tests the flag as well.
    _reading = true;
    _currentAnim = StartRoutine(ShowMsgAnim(std::move(text)));
}

engine::Routine QStoryDialog::ShowMsgAnim(std::string text) {
    const std::size_t length = Utf16Length(text);
    std::size_t i = 0;
    while (i < length) {
        // A line of 100 units asks for 100 waits, 0.8 s, in a level and for 50 waits, 0.4 s,
        // outside one. The check on the second step stops an odd length from being passed.
        ++i;
        // Outside a level a line reads twice as fast.
        if (!InPlay() && i < length) ++i;
        co_await engine::WaitSeconds(kUnitTime);
    }
    _reading = false;
    _currentAnim = {};
    ShowTapHint(true);
}

void QStoryDialog::StopReading() {
    if (_reading && _currentAnim) StopRoutine(_currentAnim);
    _reading = false;
    _currentAnim = {};
}

bool QStoryDialog::TryFinish() {
    if (!_reading) return true;
    StopReading();
    ShowTapHint(true);
    return false;
}

void QStoryDialog::OnTapContinue() {
    if (_continueBreak || _skipped || isClosing()) return;
    if (TryFinish()) GetEventComp().Send(GameEvents::TryNextStory::Create(_mainId, _thisStoryId));
}

void QStoryDialog::SkipStory() {
    // A second tap while the dialog closes would end the scene twice.
    if (_skipped || isClosing() || _mainId < 0) return;
    // Set before the event goes out, since its listener takes this dialog down.
    _skipped = true;
    for (const engine::Ref<QStoryRole>& side : {left, right})
        if (QStoryRole* role = side.Get()) role->RoleDisappear();
    GetEventComp().Send(GameEvents::SkipStory::Create(_mainId));
}

void QStoryDialog::ShowTapHint(bool shown) {
    if (engine::GameObject* hint = tapContinue.Get()) hint->SetActive(shown);
}

POMVALE_COMPONENT(QStoryDialog, "QStoryDialog", QGameDialogBase)
