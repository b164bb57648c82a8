#pragma once

#include "game/match3/model/QEraseElement.h"

// A coloured piece that charges as pieces are cleared around it and goes off when full.
class QEraseEnergyBombElement : public QEraseElement {
public:
    QEraseEnergyBombElement(QElementName name, std::string eleParam, QCellShape shape)
        : QEraseElement(name, std::move(eleParam), shape) {}

    int energy() const { return _energy; }
    void SetEnergy(int energy) { _energy = energy; }

private:
    int _energy = 9;
};
