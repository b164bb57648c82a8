#pragma once

#include "game/match3/model/QEraseElement.h"

#include <span>
#include <vector>

// The shared part of the colour box and the colour bottle: a row of slots, each holding a colour
// digit or '0' when empty, filled from the parameter padded on the left with '0'. Only colourless
// hits and hits of a colour it still holds reach it.
class QEraseColorSlotsElement : public QEraseElement {
public:
    const std::string& colorMask() const { return _colorMask; }
    int level() const override;
    bool HaveColor(int color) const;
    bool CanHandleMsgExt(std::string_view msg, int color) const override;
    // Clears the given colours, 0 meaning any, and reports what was cleared for the animation.
    std::vector<int> EraseColor(const std::vector<int>& colors);

protected:
    QEraseColorSlotsElement(QElementName name, std::string eleParam, QCellShape shape, std::size_t slots,
                            std::span<const std::size_t> anyColourOrder);

private:
    int FilledSlots() const;

    std::string _colorMask;
    std::size_t _slots;
    std::span<const std::size_t> _anyColourOrder;
};
