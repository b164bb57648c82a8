#pragma once

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QLogicBase.h"
#include "game/core/base/Singleton.h"
#include "game/core/base/SingletonState.h"
#include "game/core/runtime/QLogicClass.h"

#include <typeindex>
#include <utility>
#include <vector>

template <typename L>
QLogicClass QLogicClass::Of() {
    QLogicClass logic;
    logic.type = typeid(L);
    std::string full = SingletonState::FullName(typeid(L), "");
    // The registry's short name: the logic objects are named without namespace ("QEraseGameLogic").
    auto dot = full.rfind('.');
    logic.shortName = dot == std::string::npos ? full : full.substr(dot + 1);
    logic.add = [](engine::GameObject& object) -> QLogicBase& { return object.AddComponent<L>(); };
    return logic;
}

// The generic half of the runtime: the registry of logic components, one per class, each on a
// child object of the runtime named after its class.
template <typename T>
class QGameRuntimeBase : public Singleton<T> {
public:
    // Creates the logic on a new active child object; its listeners exist when this returns. A class
    // added again replaces its entry, and the earlier component lives on with its listeners.
    QLogicBase& AddLogicActive(const QLogicClass& logic) {
        auto& object = engine::GameObject::Create(logic.shortName, &this->SceneObject());
        QLogicBase& added = logic.add(object);
        engine::Ref<QLogicBase> ref(&added);
        for (auto& entry : _logics) {
            if (entry.first == logic.type) {
                entry.second = ref;
                return added;
            }
        }
        _logics.emplace_back(logic.type, ref);
        return added;
    }

    template <typename L>
    L& AddLogicActive() {
        return static_cast<L&>(AddLogicActive(QLogicClass::Of<L>()));
    }

    // The registered logic of class L, or null.
    template <typename L>
    L* GetLogic() const {
        for (const auto& entry : _logics) {
            if (entry.first == std::type_index(typeid(L))) return dynamic_cast<L*>(entry.second.Get());
        }
        return nullptr;
    }

    std::size_t LogicCount() const { return _logics.size(); }

protected:
    std::vector<std::pair<std::type_index, engine::Ref<QLogicBase>>> _logics;  // in creation order
};
