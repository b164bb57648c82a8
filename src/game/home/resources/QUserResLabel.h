#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/home/resources/ILabelUpdateAnim.h"
#include "game/ui/overlays/QUserResourceTarget.h"

namespace engine {
class UiText;
}
namespace GameEvents {
struct UserResSyncAnim;
}

// A resource counter that follows one of the player record's values. While an item of its kind
// is flying to it, it holds its old number; when the icon lands it takes the count-up style and
// shows the next value with it.
class QUserResLabel : public QUserResourceTarget {
public:
    // The number every label shows before its first value, so that the first value always counts
    // as a change.
    static constexpr std::int64_t kUnsetCount = -111111111;

    // A number to show when the label starts, in place of the record's.
    void SetInitValue(std::int64_t value);

    virtual void OnSyncAnim(const GameEvents::UserResSyncAnim& event);
    virtual void OnSyncPause();
    virtual void OnRunLabelSyncAnim() {}

    // Shows count on label, unless a pause is pending: then only the pause is used up.
    void Sync(engine::UiText& label, std::int64_t count, const std::string& formatString);

    std::int64_t CurrentDisplayCount() const { return _currentDisplayCount; }
    bool SyncPaused() const { return _syncPause; }
    bool HasPendingAnim() const { return _anim != nullptr; }

protected:
    // Clears the pause and the shown number and starts hearing the two sync events.
    void Init();

    bool _hasInitValue = false;
    std::int64_t _initValue = 0;

private:
    bool _syncPause = false;
    std::shared_ptr<ILabelUpdateAnim> _anim;
    std::shared_ptr<ILabelUpdateAnim> _lastRun;  // the style of the last change, maybe still counting
    std::int64_t _currentDisplayCount = kUnsetCount;
};

// "F0" in the current language's culture when formatString is empty, else the pattern with {0}.
std::string FormatResourceCount(std::int64_t count, const std::string& formatString);
