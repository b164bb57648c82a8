#pragma once

#include "game/match3/model/QEraseElement.h"

// Foam over a cell; it marks when a special piece lies beneath, so that the view can show it.
class QEraseFoamElement : public QEraseElement {
public:
    QEraseFoamElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {}

    bool hasSpecial() const { return _hasSpecial; }
    void SetHasSpecial(bool value) { _hasSpecial = value; }

private:
    bool _hasSpecial = false;
};
