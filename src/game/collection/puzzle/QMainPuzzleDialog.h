#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/Ref.h"
#include "game/collection/puzzle/PuzzleBoardMath.h"
#include "game/core/types/PuzzleType.h"
#include "game/ui/dialogs/QGameDialogBase.h"

namespace engine {
class ClipAnimation;
class ContentSizeFitter;
class GameObject;
class HorizontalLayoutGroup;
class Material;
class RectTransform;
class ScrollRect;
class Sprite;
class UiImage;
}  // namespace engine
class QPuzzleBoardItem;
class QPuzzleGridItem;

// The jigsaw of one background or avatar: a board of slots with the pieces laid on it, a tray of
// the won pieces still to lay, and the finished picture as a hint under the board. Every put, move
// and take-off goes to the collection record at once; when every piece lies on its own slot the
// board flashes, the picture is owned, a background pays its reward, and the view button applies
// the picture. An owned picture shows finished, without board or tray.
class QMainPuzzleDialog : public QGameDialogBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("puzzleBgHint", &QMainPuzzleDialog::puzzleBgHint);
        c.Field("puzzleFinishAnimation", &QMainPuzzleDialog::puzzleFinishAnimation);
        c.Field("puzzleBoard", &QMainPuzzleDialog::puzzleBoard);
        c.Field("puzzleOnBoardTemplate", &QMainPuzzleDialog::puzzleOnBoardTemplate);
        c.Field("puzzleGridRoot", &QMainPuzzleDialog::puzzleGridRoot);
        c.Field("puzzleGrid", &QMainPuzzleDialog::puzzleGrid);
        c.Field("puzzleGridLayout", &QMainPuzzleDialog::puzzleGridLayout);
        c.Field("puzzleCSF", &QMainPuzzleDialog::puzzleCSF);
        c.Field("puzzleScroll", &QMainPuzzleDialog::puzzleScroll);
        c.Field("puzzleOnGridTemplate", &QMainPuzzleDialog::puzzleOnGridTemplate);
        c.Field("finishedImage", &QMainPuzzleDialog::finishedImage);
        c.Field("closeBtn", &QMainPuzzleDialog::closeBtn);
        c.Field("finishedFx", &QMainPuzzleDialog::finishedFx);
        c.Field("introRoot", &QMainPuzzleDialog::introRoot);
        c.Field("previewBtn", &QMainPuzzleDialog::previewBtn);
        c.Field("previewCheck", &QMainPuzzleDialog::previewCheck);
        c.Field("viewBtn", &QMainPuzzleDialog::viewBtn);
        c.Field("gridPuzzleItemScale", &QMainPuzzleDialog::gridPuzzleItemScale);
        c.Method("OnClose", &QMainPuzzleDialog::OnClose);
        c.Method("OnViewBtn", &QMainPuzzleDialog::OnViewBtn);
        c.Method("OnPreView", &QMainPuzzleDialog::OnPreView);
    }

    // Sets the dialog up for one puzzle: its layout, pictures, board and tray.
    void Init(PuzzleType puzzleType, int puzzleOfId);
    bool IsOwn() const;
    // A piece's sprite from the puzzle's bundle; spritePath receives its release key.
    static std::shared_ptr<const engine::Sprite> GetPuzzleSprite(PuzzleType puzzleType, int puzzleOfId,
                                                                 int puzzleIndex, PuzzleSize puzzleSize,
                                                                 std::string& spritePath);

    // Board: a tray piece dropped at a board point (false: refused, it goes back to the tray), and
    // a board piece dropped at the board point of its centre (false: it went back to the tray).
    bool PutPuzzle(glm::vec2 centerPos, int puzzleIndex, PuzzleSize puzzleSize);
    bool MovePuzzle(QPuzzleBoardItem& item, glm::vec2 puzzleCenterPos, glm::vec2 imageSize, int puzzleIndex);
    // Tints every board piece that shares its slot with another.
    void FixPuzzleColor();
    bool IsStacked(int posIndex) const;

    // Completion.
    void CheckComplete(QPuzzleBoardItem* lastPuzzle);
    bool IsComplete() const;
    void DoComplete();

    // The view button and the home-screen page switches it makes.
    void OnViewBtn();
    void ChangeBackground(int backgroundId);
    void GoToSettingPage();
    void GoToHomePage();
    void HomeUIAppear();
    void OnClose() override;

    // Tray.
    void InitPuzzleGrid();
    void InitPuzzleGridPivot(int count);
    void PutBackPuzzle(int puzzleIndex, glm::vec2 puzzleCenterPos);
    int TrayCount() const;
    // Preview: 1 on, -1 off, 0 not yet set.
    void DoPreview(int preView, bool record = false, int timeStamp = 0);
    void OnPreView();
    int PreviewState() const { return _isPreview; }

    // A world point in the board's space, and back.
    glm::vec2 WorldToBoard(glm::vec3 world) const;
    glm::vec3 BoardToWorld(glm::vec2 board) const;
    // The object that floating copies of dragged pieces are made under.
    engine::GameObject& DragLayer();
    const std::shared_ptr<engine::Material>& FlashMaterial() const { return flashMaterial; }
    PuzzleType puzzleType() const { return _puzzleType; }
    int puzzleOfId() const { return _puzzleOfId; }
    bool IsCompleting() const { return _isCompleting; }
    const puzzlelayout::Layout& layout() const { return _layout; }

    engine::Ref<engine::UiImage> puzzleBgHint;
    engine::Ref<engine::ClipAnimation> puzzleFinishAnimation;
    engine::Ref<engine::RectTransform> puzzleBoard;
    engine::Ref<QPuzzleBoardItem> puzzleOnBoardTemplate;
    engine::Ref<engine::GameObject> puzzleGridRoot;
    engine::Ref<engine::RectTransform> puzzleGrid;
    engine::Ref<engine::HorizontalLayoutGroup> puzzleGridLayout;
    engine::Ref<engine::ContentSizeFitter> puzzleCSF;
    engine::Ref<engine::ScrollRect> puzzleScroll;
    engine::Ref<QPuzzleGridItem> puzzleOnGridTemplate;
    engine::Ref<engine::UiImage> finishedImage;
    std::shared_ptr<engine::Material> flashMaterial;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> finishedFx;
    engine::Ref<engine::GameObject> introRoot;
    engine::Ref<engine::GameObject> previewBtn;
    engine::Ref<engine::GameObject> previewCheck;
    engine::Ref<engine::GameObject> viewBtn;
    glm::vec3 gridPuzzleItemScale{0.8f, 0.8f, 0.8f};

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void BuildBoard();
    QPuzzleBoardItem* MakeBoardPiece(int puzzleIndex, int posIndex);
    void ShowFinishedPicture(std::shared_ptr<const engine::Sprite> picture);
    void GrantBackgroundReward();
    void ScaleInViewButton(float seconds);
    glm::vec2 BoardSize() const;

    int _isPreview = 0;
    int _puzzleOfId = 0;
    puzzlelayout::Layout _layout;
    PuzzleSize _puzzleSize = PuzzleSize::Puzzle24;
    float _gridPuzzleItemWidth = 0;
    PuzzleType _puzzleType = PuzzleType::Background;
    std::string _bgSpritePath;
    std::shared_ptr<const engine::Sprite> _finishedSprite;
    bool _isChangingBg = false;
    bool _isCompleting = false;
};
