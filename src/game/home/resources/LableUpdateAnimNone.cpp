/*
 * Writes the formatted new number onto the label at once, ignoring the old one, then tells the
 * owner.
 */
#include "game/home/resources/LableUpdateAnimNone.h"

#include "engine/gui/UiText.h"
#include "game/home/resources/QUserResLabel.h"

void LableUpdateAnimNone::Run(QUserResLabel* owner, engine::UiText& label, std::int64_t, std::int64_t to,
                              const std::string& formatString) {
    label.SetText(FormatResourceCount(to, formatString));
    if (owner) owner->OnRunLabelSyncAnim();
}
