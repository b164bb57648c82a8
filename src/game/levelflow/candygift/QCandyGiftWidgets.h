#pragma once

#include <vector>

#include "engine/gui/RectTransform.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"

namespace GameEvents::ui::CandyGift {

// The offered candy gift in the level start dialog: the box of the current streak and a bar that
// fills with it. A tap explains the gift.
class QCandyGiftOpenedWidget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("boxArray", &QCandyGiftOpenedWidget::boxArray);
        c.Field("progress", &QCandyGiftOpenedWidget::progress);
        c.Method("OnTip", &QCandyGiftOpenedWidget::OnTip);
    }

    // The bar's width at a streak of 1, 2 and 3.
    static constexpr float kProgressWidths[] = {79.0f, 149.0f, 210.9f};

    void OnTip();

    std::vector<engine::Ref<engine::GameObject>> boxArray;
    engine::Ref<engine::RectTransform> progress;

protected:
    void Start() override;
};

// The closed candy gift in the level start dialog; a tap says when it opens again.
class QCandyGiftEndedWidget : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Method("OnTip", &QCandyGiftEndedWidget::OnTip);
    }

    void OnTip();
};

// The streak about to be lost, in the continue offer and the give-up confirmation.
class QCandyGiftLoseTip : public QComponentBase {
public:
    template <typename Builder>
    static void Describe(Builder& c) {
        c.Field("boxArray", &QCandyGiftLoseTip::boxArray);
    }

    std::vector<engine::Ref<engine::GameObject>> boxArray;

protected:
    void Start() override;
};

// The win streak counted up to 3, the most the gift grows to.
int CappedStreak(bool withParked);

}  // namespace GameEvents::ui::CandyGift
