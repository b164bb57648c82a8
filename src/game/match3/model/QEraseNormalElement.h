#pragma once

#include "game/match3/model/QEraseElement.h"

// A coloured piece with a variant (NORMAL_SPECIAL_A, NORMAL_SPECIAL_D): when cleared it grants a
// move, sends a fish, or bursts like a snowball.
class QEraseNormalElement : public QEraseElement {
public:
    POMVALE_NESTED_ENUM(NormalElementVariant, std::int32_t, None = 0, Move = 1, Fish = 2, Snow = 3)

    // The parameter names the variant exactly; anything else is None.
    QEraseNormalElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {
        if (!_param.empty()) _variant = base::EnumFromName<NormalElementVariant>(_param).value_or(NormalElementVariant::None);
    }

    NormalElementVariant variant() const { return _variant; }
    void SetVariant(NormalElementVariant variant) { _variant = variant; }

private:
    NormalElementVariant _variant = NormalElementVariant::None;
};
