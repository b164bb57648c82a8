#pragma once

#include "game/match3/model/QEraseElement.h"

// A shell: the first stage SHELL1 takes no message at all.
class QEraseShellElement : public QEraseElement {
public:
    QEraseShellElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {}

    bool CanHandleMsgExt(std::string_view, int) const override { return name() != QElementName::SHELL1; }
};
