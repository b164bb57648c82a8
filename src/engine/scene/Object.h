#pragma once

#include "engine/scene/Ref.h"

namespace engine {

// Base of everything that lives in a scene (game objects and components): owns a slot in the
// handle table so that Refs to it read as null once it is gone.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Handle GetHandle() const { return handle_; }
    // True from the Destroy call on (the object itself goes at the end of the frame).
    bool IsDestroying() const { return destroying_; }

protected:
    friend class World;
    bool destroying_ = false;
    bool released_ = false;  // its destroy callbacks have run; freed before the frame ends

private:
    Handle handle_;
};

template <typename T>
Ref<T>::Ref(T* target) {
    static_assert(std::is_base_of_v<Object, T>, "Ref<T> needs a scene Object");
    if (target) {
        handle_ = static_cast<const Object*>(target)->GetHandle();
        cached_ = target;
    }
}

}  // namespace engine
