#pragma once

// An object that a pool can hand out again: Reset returns it to its fresh state.
class IResetable {
public:
    virtual ~IResetable() = default;
    virtual void Reset() = 0;
};
