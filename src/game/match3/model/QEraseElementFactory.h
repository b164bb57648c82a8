#pragma once

#include "game/core/types/QElementName.h"
#include "game/match3/model/QEraseElement.h"
#include "game/match3/model/QEraseEnums.h"

#include <memory>
#include <string>

// The only way elements are made: board build, rules, effects and the editor all come here, and the
// name chooses the class. The element table must hold a row for the name.
class QEraseElementFactory {
public:
    QEraseElementFactory() = delete;

    static std::shared_ptr<QEraseElement> Create(QElementName name, std::string eleParam = {},
                                                 QCellShape shape = QCellShape::CENTER);
};
