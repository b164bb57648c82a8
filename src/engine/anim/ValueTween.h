#pragma once

#include "engine/anim/Tweener.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace engine {

// A tween of a value reached through a getter and a setter: float, int64, glm vectors or a colour
// (glm::vec4, red, green, blue and alpha). The start value is read when the tween first runs, so a
// tween appended to a sequence starts from wherever the ones before it left the value.
template <typename T>
class ValueTween final : public Tweener {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tweener(duration), getter_(std::move(getter)), setter_(std::move(setter)), endSetting_(end) {}

    // The end value counts from the start value: end = start + the given end.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    // Starts from this value rather than the one the getter reads.
    ValueTween& From(T start) {
        fromSet_ = true;
        fromValue_ = start;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Begin() override {
        start_ = fromSet_ ? fromValue_ : getter_();
        end_ = relative_ ? Add(start_, endSetting_) : endSetting_;
    }

    void ApplyEased(float eased, int pass) override { setter_(Blend(eased + static_cast<float>(pass))); }

private:
    static T Add(const T& a, const T& b) { return a + b; }

    T Blend(float amount) const {
        if constexpr (std::is_same_v<T, std::int64_t>) {
            const double change = static_cast<double>(end_ - start_);
            return start_ + static_cast<std::int64_t>(std::llround(change * amount));
        } else {
            return start_ + (end_ - start_) * amount;
        }
    }

    Getter getter_;
    Setter setter_;
    T endSetting_;
    T start_{};
    T end_{};
    T fromValue_{};
    bool relative_ = false;
    bool fromSet_ = false;
};

}  // namespace engine
