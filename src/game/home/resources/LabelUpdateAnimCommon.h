#pragma once

#include <memory>

#include "game/home/resources/ILabelUpdateAnim.h"

namespace engine {
class Tween;
}

// The count-up of a resource label: the number runs from the old value to the new one.
class LabelUpdateAnimCommon : public ILabelUpdateAnim {
public:
    void Run(QUserResLabel* owner, engine::UiText& label, std::int64_t from, std::int64_t to,
             const std::string& formatString) override;
    void Stop() override;

    float duration = 0.2f;

private:
    std::shared_ptr<engine::Tween> _action;
};
