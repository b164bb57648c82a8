#pragma once

#include "base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/base/QComponentBase.h"
#include "game/core/base/SingletonState.h"

#include <string>
#include <string_view>

// A manager that exists once: a component on a root object of its own, made on first use by
// Instance and named after the class's full name. The newest instance wins; once one was
// destroyed, Instance gives null for good (the main scene lives as long as the process, so a
// destroyed manager means the game is shutting down).
template <typename T>
class Singleton : public QComponentBase {
public:
    static T* Instance() {
        EnsureResetRegistered();
        if (_isDestroyed) return nullptr;
        if (!_instance) {
            auto& object = engine::GameObject::Create(FullName());
            T& created = object.template AddComponent<T>();
            _instance = engine::Ref<T>(&created);
        }
        return _instance.Get();
    }

    // The live instance without creating one: for callers that must not start a manager by accident.
    static T* Existing() { return _isDestroyed ? nullptr : _instance.Get(); }
    static bool IsDestroyed() { return _isDestroyed; }

    static std::string FullName() { return SingletonState::FullName(typeid(T), TypeSpelling()); }

protected:
    Singleton() = default;

    void Awake() override {
        EnsureResetRegistered();
        if (_instance) base::Log::Error("Singleton " + FullName() + " duplicated");
        _instance = engine::Ref<T>(static_cast<T*>(this));
        QComponentBase::Awake();
    }

    void OnDestroy() override {
        _isDestroyed = true;
        QComponentBase::OnDestroy();
    }

private:
    static std::string_view TypeSpelling() {
        std::string_view signature = __PRETTY_FUNCTION__;
        auto start = signature.find("T = ");
        if (start == std::string_view::npos) return signature;
        start += 4;
        auto end = signature.find_first_of(";]", start);
        return signature.substr(start, end - start);
    }

    static void EnsureResetRegistered() {
        static const bool registered = [] {
            SingletonState::AddReset([] {
                _instance = nullptr;
                _isDestroyed = false;
            });
            return true;
        }();
        (void)registered;
    }

    inline static engine::Ref<T> _instance;
    inline static bool _isDestroyed = false;
};
