#pragma once

#include "engine/scene/Component.h"

class QSimpleObjectPool;

// Marks an object made by a QSimpleObjectPool, so that only that pool takes it back.
class PooledObject : public engine::Component {
public:
    QSimpleObjectPool* pool = nullptr;
};
