#pragma once

// An object that the board's pool hands out again: Reuse puts it back into its fresh state and
// drops every reference it held, so a stored object keeps nothing of the board alive.
class IEraseReusableItem {
public:
    virtual ~IEraseReusableItem() = default;
    virtual void Reuse() = 0;
};
