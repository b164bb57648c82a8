#pragma once

#include <functional>

#include "base/Connection.h"
#include "base/EnumNames.h"
#include "engine/scene/ComponentClass.h"
#include "engine/scene/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

POMVALE_ENUM(ResourceBarType, int, Coin = 0, Gem = 1, Energy = 2, Candy = 3, Count = 4)

// One clickable item of a resource bar: it builds the "common" template of its kind (the counter,
// its icon, the "add" mark and the "sale" mark) and gives the button the kind's click.
class QResourceBar : public engine::Component {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("resourceBarType", &QResourceBar::resourceBarType);
        c.Field("needButton", &QResourceBar::needButton);
    }

    // Replaces the click of the bar's button (only a bar with a button has one).
    void SetOnClick(std::function<void()> action);
    // Shows the bar's "sale" mark.
    void ShowSale();

    engine::GameObject* Content() const { return _content.Get(); }

    ResourceBarType resourceBarType = ResourceBarType::Coin;
    bool needButton = true;

protected:
    void Awake() override;

private:
    void SetOnlyListener(std::function<void()> action);
    // The default clicks of the kinds.
    static void StartCurrentLevel();
    static void OpenGemOffer();
    static void OpenEnergy();
    static void AddCandy();

    engine::Ref<engine::GameObject> _content;
    engine::Ref<engine::Button> _resourceBarButton;
    std::function<void()> _onClick;
    bool _showSale = false;
    base::Connection _click;
};
