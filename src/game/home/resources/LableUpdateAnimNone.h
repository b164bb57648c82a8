#pragma once

#include "game/home/resources/ILabelUpdateAnim.h"

// A label style that jumps straight to the new number.
class LableUpdateAnimNone : public ILabelUpdateAnim {
public:
    void Run(QUserResLabel* owner, engine::UiText& label, std::int64_t from, std::int64_t to,
             const std::string& formatString) override;
};
