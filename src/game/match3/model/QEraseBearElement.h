#pragma once

#include "game/match3/model/QEraseElement.h"

// A buried bear whose size comes from its parameter rather than its row.
class QEraseBearElement : public QEraseElement {
public:
    POMVALE_NESTED_ENUM(BearSize, std::int32_t, Bear1x2 = 1, Bear2x1 = 2, Bear2x4 = 3, Bear4x2 = 4, Bear3x6 = 5,
                        Bear6x3 = 6, Bear4x8 = 7, Bear8x4 = 8)

    QEraseBearElement(QElementName name, std::string eleParam, QCellShape shape);

    void SetCoordinate(QCoordinate co) override;
    int bearParam() const { return _bearParam; }
    // 1 and 2 give 1, 3 and 4 give 2, and so on.
    int bearIndex() const;
    int GetWidth() const;
    int GetHeight() const;

private:
    int _bearParam = 1;
};
