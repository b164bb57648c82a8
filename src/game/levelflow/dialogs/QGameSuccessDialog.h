#pragma once

#include <functional>

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/match3/model/QCoordinate.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace QMatch3 {
class QEraseMapController;
}

// The win banner over the board: it stays while the moves left turn into bonus effects, and a tap
// on it skips that bonus time. The level controller hands it the step that follows its opening and
// closes it when the play is over.
class QGameSuccessDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("skipRoot", &QGameSuccessDialog::skipRoot);
        c.Method("OnSkip", &QGameSuccessDialog::OnSkip);
    }

    // Runs callback once the open clip has played; the tap area sits between board and boosters.
    void Init(QMatch3::QEraseMapController* controller, Callback callback);
    // Starts the skip of the bonus time, once, on the match-3 manager so that it outlives the banner.
    void OnSkip();
    // The play ended by itself: closes, then runs callback; nothing once a skip was tapped, since
    // the skip closes the banner itself.
    void Finish(Callback callback);
    // The skipped bonus time is done: closes, then runs callback.
    void CloseWithSkip(Callback callback);
    void FlyCoinAndSync(QCoordinate coordinate, int count) {}

    bool canSkip() const { return _canSkip; }
    bool skipTapped() const { return _skipTapped; }
    // Seconds of game time from Init to its callback: the open clip's length.
    float openSeconds() const;

    engine::Ref<engine::RectTransform> skipRoot;

private:
    void Close(Callback callback);

    Callback _callback;
    bool _canSkip = false;
    QMatch3::QEraseMapController* _mapController = nullptr;
    bool _skipTapped = false;
};
