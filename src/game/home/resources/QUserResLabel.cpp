/*
 * Holds the logic shared by the resource counters. Sync compares a new value with the shown one
 * and writes it directly or through a style, while the two sync events set the pause and the style
 * that the next Sync will use.
 */
#include "game/home/resources/QUserResLabel.h"

#include "base/Format.h"
#include "engine/gui/UiText.h"
#include "game/core/events/QGameEventComponent.h"
#include "game/core/events/catalogue/ResourceEvents.h"
#include "game/ui/localization/CommonUtilsLocalization.h"

std::string FormatResourceCount(std::int64_t count, const std::string& formatString) {
    std::string number = CommonUtils::ToLocalizedString(count, "F0");
    if (formatString.empty()) return number;
    std::string text = formatString;
    // The search resumes behind the inserted number, so with a count of 5 the pattern "{0}/{0}"
    // becomes "5/5". A pattern without {0} comes back unchanged.
    for (std::size_t at = text.find("{0}"); at != std::string::npos;
         at = text.find("{0}", at + number.size()))
        text.replace(at, 3, number);
    return text;
}

void QUserResLabel::SetInitValue(std::int64_t value) {
    // A separate flag lets 0 be a preset number too. Start reads it, so the value has to be set
    // before then.
    _hasInitValue = true;
    _initValue = value;
}

void QUserResLabel::Init() {
    _syncPause = false;
    _currentDisplayCount = kUnsetCount;
    engine::Ref<QUserResLabel> self(this);
    auto& events = GetEventComp();
    events.Listen<GameEvents::UserResSyncPause>([self](GameEvents::UserResSyncPause* event) {
        if (self && event && event->type == self->GetItemType()) self->OnSyncPause();
    });
    events.Listen<GameEvents::UserResSyncAnim>([self](GameEvents::UserResSyncAnim* event) {
        if (self && event && event->type == self->GetItemType()) self->OnSyncAnim(*event);
    });
}

void QUserResLabel::OnSyncPause() { _syncPause = true; }

void QUserResLabel::OnSyncAnim(const GameEvents::UserResSyncAnim& event) {
    _anim = event.animInfo;
    if (event.notify) GetEventComp().Send(GameEvents::UserResNotify::Create(GetItemType()));
}

void QUserResLabel::Sync(engine::UiText& label, std::int64_t count, const std::string& formatString) {
    // Returning here leaves the shown number and any waiting style untouched. If 100 is shown and
    // a paused Sync brings 150, the next Sync with 150 still sees a change and runs from 100.
    if (_syncPause) {
        _syncPause = false;
        return;
    }
    const std::int64_t from = _currentDisplayCount;
    if (count != from) {
        _currentDisplayCount = count;
        // A count-up still running would write its old numbers over this one.
        if (_lastRun) _lastRun->Stop();
        // The style is taken before it runs: a run may lead to the next change.
        std::shared_ptr<ILabelUpdateAnim> anim = _anim;
        _lastRun = anim;
        if (anim)
            anim->Run(this, label, from, count, formatString);
        else
            label.SetText(FormatResourceCount(count, formatString));
    }
    // The style is dropped even if the number was the same, so it does not wait for some later,
    // unrelated change.
    _anim.reset();
}
