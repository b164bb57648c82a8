#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "base/EnumNames.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/types/IntroName.h"
#include "game/core/types/QCoordinate.h"
#include "game/home/intro/QIntroTrigger.h"

class QIntroDialog;

// The gesture the pointing hand plays.
POMVALE_ENUM(HandAnim, int, Tap = 0, DoubleTap = 1, MoveLeft = 2, MoveRight = 3, MoveUp = 4, MoveDown = 5,
             Default = 6)

// A block of board cells: the columns x to x + width - 1 and the rows y to y + height - 1 (rows
// count upward from the bottom one). Written in a template as [x, y, width, height].
struct IntroArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    friend bool operator==(const IntroArea&, const IntroArea&) = default;
};

namespace engine {

template <>
struct FieldCodec<IntroArea> {
    static FieldKind Kind() { return FieldKind::Record; }
    static std::string Detail() { return "intro_area"; }
    static void Read(const nlohmann::ordered_json& json, IntroArea& value, InstantiateContext& ctx);
    static void Write(const IntroArea& value, nlohmann::ordered_json& json, InstantiateContext& ctx);
};

namespace introjson {
bool IsNull(const nlohmann::ordered_json& json);
void WriteNull(nlohmann::ordered_json& json);
}  // namespace introjson

// A value that a template may leave out or write as null, told apart from an empty one: a null
// text never equals "", and a null list of cells is not an empty one.
template <typename Value>
struct FieldCodec<std::optional<Value>> {
    static FieldKind Kind() { return FieldCodec<Value>::Kind(); }
    static std::string Detail() { return FieldCodec<Value>::Detail(); }
    static void Read(const nlohmann::ordered_json& json, std::optional<Value>& value,
                     InstantiateContext& ctx) {
        if (introjson::IsNull(json)) {
            value.reset();
            return;
        }
        Value read{};
        FieldCodec<Value>::Read(json, read, ctx);
        value = std::move(read);
    }
    static void Write(const std::optional<Value>& value, nlohmann::ordered_json& json,
                      InstantiateContext& ctx) {
        if (value) {
            FieldCodec<Value>::Write(*value, json, ctx);
        } else {
            introjson::WriteNull(json);
        }
    }
};

}  // namespace engine

// One step of a tutorial. A tutorial is a template "Prefabs/Intro/<IntroName>" whose root carries
// its steps in order; every difference between steps lies in the values the template sets. The
// tutorial controller offers each trigger to the steps, prepares, shows and finishes the one that
// answers; the shared overlay reads the step to draw it.
class QIntroBase : public QComponentBase {
public:
    static void Describe(engine::ClassBuilder<QIntroBase>& c);

    // What the template sets --------------------------------------------------------------------
    std::string stepName;
    std::string msgTID;  // empty: no message box
    bool allowSkip = false;
    glm::vec2 introDialogPosition{0, 0};  // the message box, as fractions of the canvas size
    bool isOnMapboard = false;
    bool tapContinue = false;
    bool maskDisable = false;
    bool touchEqualHighLight = false;
    bool showHand = false;
    glm::vec2 handOffset{0, 0};
    float rotationAngle = 0;
    HandAnim handAnim = HandAnim::Tap;
    std::optional<std::string> triggerType = std::string("DialogPush");
    std::optional<std::string> triggerParam;
    glm::vec2 handCellCoordinate{-1, -1};
    std::optional<std::vector<IntroArea>> clickableCoords;
    std::optional<std::vector<IntroArea>> inClickableCoords;
    bool blockAfterOperation = false;
    bool forceRecord = false;
    bool repeatWhenLevelFail = false;
    bool enterLevelWhenFinished = false;
    bool allowDrag = true;
    bool allowTap = true;
    bool allowDoubleTap = true;
    bool allowSlide = true;
    float delayExecuteTime = 0;
    // Preconditions; an empty text or 0 skips its test.
    std::string topDialogName;
    std::string topDialogParam;
    int level = 0;
    std::string boosterOwned;
    std::string existDialog;
    int chestLevel = 0;
    int noBackgroundId = 0;

    // Set when the tutorial is loaded ----------------------------------------------------------
    IntroName introName = IntroName::Intro_Level_1;
    bool isFirstStep = false;
    bool isLastStep = false;

    // Whether this step answers the trigger; with ignorePrecondition only the trigger counts.
    virtual bool CanExecute(const QIntroTrigger& trigger, bool ignorePrecondition);
    // Shows the step: the board actions it allows, then the overlay.
    virtual void Execute();

    // Starts a run: the overlay is fetched once and shown empty, catching every touch.
    void Prepare();
    // Whether a tap may end the step now. A tap that completes the typing answers false, and taps
    // closer than half a second of game time are ignored.
    bool CanFinish();
    // Ends the run. With maskStay the step stays current behind an emptied overlay that still
    // catches every touch.
    void Finish(bool maskStay);
    // The board cell the hand points at: handCellCoordinate when set, else the cell of the
    // clickable areas where the hand's gesture begins; (-1, -1) for none.
    QCoordinate GetCellCoordinate() const;
    static QCoordinate PickCoordinate(const std::vector<QCoordinate>& cells, QDirection leftOrRight,
                                      QDirection upOrDown);
    // Shows this step on an overlay found by name, for trying a template out.
    void DebugExecute();

    bool HasClickableCells() const { return clickableCoords && !clickableCoords->empty(); }
    bool IsExecuted() const { return _executed; }
    bool IsFinished() const { return _finished; }
    QIntroDialog* IntroDialog() const;

    // Sends the board actions the tutorial allows now (drag 1, tap 2, double tap 4, slide 8).
    static void SendActionAllowed(std::uint32_t mask);

private:
    engine::Ref<QIntroDialog> _introDialog;
    bool _executed = false;
    bool _finished = false;
    float _lastTapTime = 0;
};
