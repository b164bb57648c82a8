#pragma once

#include <array>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

#include "base/Connection.h"
#include "engine/gui/RectTransform.h"
#include "engine/gui/ScrollRect.h"
#include "engine/gui/UiImage.h"
#include "engine/gui/UiText.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/core/types/MainDialogMenu.h"
#include "game/home/main/QMainMenuGrid.h"
#include "game/home/main/QScreenScrollSnap.h"
#include "game/ui/dialogs/QGameDialogBase.h"

// The home screen: five pages in a sideways strip (store, collection, home, level chests,
// settings), the menu bar under them, the four side panels of feature buttons, the play button
// with the player's level and the chosen background. It lives from the push that enters home
// until the next clear of the dialog stack.
class QMainDialog : public QGameDialogBase {
public:
    static constexpr int kPageCount = 5;
    static constexpr int kHomePage = 2;

    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("fullScreenMask", &QMainDialog::fullScreenMask);
        c.Field("top", &QMainDialog::top);
        c.Field("bottom", &QMainDialog::bottom);
        c.Field("left", &QMainDialog::left);
        c.Field("right", &QMainDialog::right);
        c.Field("pageRoot", &QMainDialog::pageRoot);
        c.Field("levelLabel", &QMainDialog::levelLabel);
        c.Field("levelBtn", &QMainDialog::levelBtn);
        c.Field("grid", &QMainDialog::grid);
        c.Field("scrollView", &QMainDialog::scrollView);
        c.Field("scrollSnap", &QMainDialog::scrollSnap);
        c.Field("mainPage", &QMainDialog::mainPage);
        c.Field("homeSceneBg", &QMainDialog::homeSceneBg);
        c.Method("OnMatch3", &QMainDialog::OnMatch3);
        c.Method("OnDailyBonus", &QMainDialog::OnDailyBonus);
        c.Method("OnDailyTask", &QMainDialog::OnDailyTask);
    }

    // The live home screen, or null.
    static QMainDialog* Instance() { return instance.Get(); }

    // Page index and menu, both ways; unknown values mean the home page.
    static int GetMenuIndex(MainDialogMenu menu);
    static MainDialogMenu GetMenuByIndex(int index);
    MainDialogMenu GetCurrentMenu() const { return GetMenuByIndex(_currentPageIndex); }
    int CurrentPageIndex() const { return _currentPageIndex; }

    // Shows or hides the input mask over the whole screen.
    void SetMask(bool enable);
    bool MaskShown() const;

    // The side panels slide in, the play button springs up; and the reverse.
    void PlayAppear();
    void PlayDisappear();
    // Puts the side panels at their hidden places.
    void InitPos();
    // Releases the shown background and shows the one the player chose.
    void InitBg();

    void OnSelectMenu(MainDialogMenu menu, bool immediately);
    void OnScreenChange(int index);

    // Buttons of the template.
    void OnMatch3();
    void OnDailyBonus();
    void OnDailyTask();

    void OnBackKey() override;

    // A page of the strip, or null where it failed to load.
    engine::RectTransform* Page(int index) const;

    engine::Ref<engine::GameObject> fullScreenMask;
    engine::Ref<engine::RectTransform> top;
    engine::Ref<engine::RectTransform> bottom;
    engine::Ref<engine::RectTransform> left;
    engine::Ref<engine::RectTransform> right;
    engine::Ref<engine::RectTransform> pageRoot;
    engine::Ref<engine::UiText> levelLabel;
    engine::Ref<engine::RectTransform> levelBtn;
    engine::Ref<QMainMenuGrid> grid;
    engine::Ref<engine::ScrollRect> scrollView;
    engine::Ref<QScreenScrollSnap> scrollSnap;
    engine::Ref<engine::RectTransform> mainPage;
    engine::Ref<engine::UiImage> homeSceneBg;
    std::array<engine::Ref<engine::RectTransform>, kPageCount> childDialogArray;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init(int index);
    void BuildPages();
    void LayoutStrip();
    void MarkMissingPages();
    // Loads a page dialog without putting it on the dialog stack.
    engine::RectTransform* LoadDialog(const std::string& bundle, const std::string& name);
    void ShowHiddenUI();
    void RegisterListeners();
    void ShowButtons();
    void OnLevel(int level);
    void ReleaseSprite();
    // Pushes a dialog of bundle "otherui" once the network answers, unless one of that name is open.
    static void OpenOnline(const std::string& name);

    inline static engine::Ref<QMainDialog> instance;

    glm::vec2 _initLeftPos{0.0f};
    glm::vec2 _initRightPos{0.0f};
    glm::vec2 _initTopPos{0.0f};
    glm::vec2 _initBottomPos{0.0f};
    std::optional<std::string> _spritePath;
    int _currentPageIndex = kHomePage;
    base::Connection _pageChanged;
};
