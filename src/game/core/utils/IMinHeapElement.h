#pragma once

// What the match-3 timeline's segments implement to sit in a QMinHeap: negative when this one
// must come out before `other`, 0 when they are level, positive when after.
template <typename T>
class IMinHeapElement {
public:
    virtual ~IMinHeapElement() = default;
    virtual int Compare(const T& other) const = 0;
};
