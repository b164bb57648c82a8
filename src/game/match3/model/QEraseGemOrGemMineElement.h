#pragma once

#include "game/match3/model/QEraseElement.h"

// A gem, which takes only colourless hits and hits of its colour, or a gem mine, which takes all.
// Both report the gem colour as their colour.
class QEraseGemOrGemMineElement : public QEraseElement {
public:
    QEraseGemOrGemMineElement(QElementName name, std::string eleParam, QCellShape shape);

    int color() const override { return _gemColor; }
    bool CanHandleMsgExt(std::string_view msg, int color) const override;
    void SetGemColor(int gemColor) {
        QBoardEdits::Note();
        _gemColor = gemColor;
    }

private:
    int _gemColor = 0;
};
