#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The loading screen: a full-screen dialog whose bar follows the start-up queue and which starts
// the login once the queue is done.
class QMainLoginDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("progressFull", &QMainLoginDialog::progressFull);
        c.Field("progressMask", &QMainLoginDialog::progressMask);
        c.Field("loadingNode", &QMainLoginDialog::loadingNode);
        c.Field("music", &QMainLoginDialog::music);
    }

    // The open loading screen, or null.
    static QMainLoginDialog* instance() { return _instance.Get(); }

    // The filled part becomes the full bar's width times the fraction (0 to 1); its height stays.
    void SetLoadingProgress(float fraction);
    // Starts the login flow.
    static void StartAuth();
    // Shows the bar going from empty to half over a second.
    void ProgressAnimation();

    engine::Ref<engine::RectTransform> progressFull;
    engine::Ref<engine::RectTransform> progressMask;
    engine::Ref<engine::GameObject> loadingNode;
    std::vector<engine::Ref<engine::AudioSource>> music;

protected:
    void Awake() override;
    void Start() override;

private:
    inline static engine::Ref<QMainLoginDialog> _instance;
};
