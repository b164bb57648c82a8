#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;

// Thrown when a Ref is followed after its target was destroyed (or when it was never set).
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A generation-counted slot of the handle table: index and generation of one live scene Object.
struct Handle {
    std::uint32_t index = 0;  // 0 is the null handle
    std::uint32_t generation = 0;
    friend bool operator==(Handle, Handle) = default;
};

// Every scene Object (game objects and components) holds one slot here for its life. A slot is
// re-used with a new generation once its object is gone, so an old Handle never finds a new object.
class HandleTable {
public:
    static Handle Acquire(Object* object);
    static void Release(Handle handle);
    // The object behind the handle, or nullptr once it was destroyed.
    static Object* Resolve(Handle handle);
    static std::size_t LiveCount();
};

// A weak handle to a scene object or component. It reads as null once its target is destroyed
// (at the end of the frame of Destroy) and throws MissingReference when followed then.
// Anything that can outlive a frame (a callback, a tween, a record) holds a Ref, never a bare pointer.
template <typename T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target);  // defined below, after Object is complete in users' code (see Object.h)

    // The target, or nullptr when it is gone.
    T* Get() const {
        if (handle_.index == 0) return nullptr;
        return static_cast<T*>(HandleTable::Resolve(handle_)) ? cached_ : nullptr;
    }
    T* operator->() const { return &Follow(); }
    T& operator*() const { return Follow(); }
    explicit operator bool() const { return Get() != nullptr; }

    // True when both name the same target, or both are null/destroyed.
    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }
    friend bool operator==(const Ref& a, std::nullptr_t) { return a.Get() == nullptr; }

    Handle GetHandle() const { return handle_; }

    template <typename U>
    Ref<U> As() const {
        return Ref<U>(dynamic_cast<U*>(Get()));
    }

private:
    T& Follow() const {
        T* target = Get();
        if (!target) throw MissingReference("the object behind this reference was destroyed");
        return *target;
    }

    Handle handle_;
    T* cached_ = nullptr;
};

}  // namespace engine
