#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/gui/RectTransform.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/Singleton.h"

namespace engine {
class GameObject;
class Transform;
class UiImage;
}  // namespace engine

class QGameDialogBase;
class QIntroDialog;

// The dialog stack: every screen and pop-up above the scenes, bottom first. It loads dialogs by
// bundle and name, keeps their drawing order in step with the stack, dims what lies below the
// top-most dialog with one shared mask, blocks input with a transition mask while a dialog closes,
// routes the back key down the stack and tells the game about pushes and pops. Overlays that never
// join the stack (the prompt layer, the waiting overlay, the tutorial) are loaded here too.
class QUIManager : public Singleton<QUIManager> {
public:
    using Callback = std::function<void()>;

    POMVALE_NESTED_ENUM(DialogParentType, int, ROOT = 0, CONTENT = 1, TOP = 2)

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("contentTrans", &QUIManager::contentTrans);
        c.Field("topUITrans", &QUIManager::topUITrans);
        c.Field("maskLayer", &QUIManager::maskLayer);
        c.Field("transMaskLayer", &QUIManager::transMaskLayer);
        c.Field("iphoneXMask", &QUIManager::iphoneXMask);
        c.Method("OnTouchBlankMask", &QUIManager::OnTouchBlankMask);
    }

    // The dim mask's alpha over the dialogs below the top one.
    static constexpr float kMaskAlpha = 185.0f / 255.0f;

    // Stack operations. PushDialog throws std::invalid_argument when the dialog cannot be loaded.
    QGameDialogBase* PushDialog(const std::string& bundle, const std::string& name, Callback callback = {},
                                bool isTop = false);
    QGameDialogBase* PushDialogIfNotExist(const std::string& bundle, const std::string& name);
    bool PopDialog(QGameDialogBase* dialog, Callback callback = {});
    bool PopDialog(const std::string& name, Callback callback = {});
    void ClearDialogsTillLevel(int level);
    void ClearDialogs();
    QGameDialogBase* InsertDialogBelow(QGameDialogBase* below, const std::string& bundle,
                                       const std::string& name);
    void ForceDialogTop(const std::string& name);

    // Queries.
    QGameDialogBase* GetTop() const;
    QGameDialogBase* FindDialogByName(const std::string& name) const;
    int FindDialogIndex(const QGameDialogBase* dialog) const;
    bool IsDialogShow(const QGameDialogBase* dialog) const { return FindDialogIndex(dialog) >= 0; }
    int GetDialogCount() const { return static_cast<int>(_dialogs.size()); }
    int GetDialogDepth() const { return static_cast<int>(_dialogs.size()); }
    int GetPopDialogCount() const;
    // The stack bottom first; entries whose object went are skipped.
    std::vector<QGameDialogBase*> Dialogs() const;

    void OnBackKey();
    void OnTouchBlankMask();

    // Loading without pushing.
    QGameDialogBase* LoadDialog(const std::string& bundle, const std::string& name, bool isTop);
    engine::GameObject* LoadTemplate(const std::string& bundle, const std::string& name);
    QIntroDialog* CreateIntroDialog();

    void ResetOrder();
    void AdjustSafeArea();
    const engine::UiRect& safeArea() const { return _safeArea; }
    std::string DumpUIStack() const;
    void OptimizeFullScreenDialog() {}

    // The dim mask's image, looked up on first use.
    engine::UiImage* GetMaskLayerImage();
    // The UI root's rectangle: the screen in UI units.
    engine::RectTransform* RootRect();

    engine::Ref<engine::GameObject> contentTrans;
    engine::Ref<engine::GameObject> topUITrans;
    engine::Ref<engine::GameObject> maskLayer;
    engine::Ref<engine::GameObject> transMaskLayer;
    engine::Ref<engine::GameObject> iphoneXMask;
    std::string lastTimePushDialogName;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::GameObject* LoadAsset(const std::string& bundle, const std::string& assetName,
                                  DialogParentType parentType, bool isTop);
    void FadeMask(float from, float to, float duration, bool setFrom);
    void RemoveFromStack(const QGameDialogBase* dialog);
    void Prune();

    std::vector<engine::Ref<QGameDialogBase>> _dialogs;
    engine::Ref<QIntroDialog> _introDialog;
    engine::UiRect _safeArea;
    engine::Ref<engine::UiImage> _maskLayerImage;
    bool _initedMaskLayerImage = false;
    bool _adjustedSafeArea = false;
    glm::ivec2 _adjustedFor{0, 0};  // the screen's pixels when the safe area was last fitted
};
