#pragma once
// The policy object's answers about the player's pointer on a room: which
// combinations a click makes, the texts and cursor of hovering, a click's
// retry and its release on nothing, and touch input.
#include <cstdint>

namespace hom {

class HOMInputPolicy {
public:
    // The policy object while it lives; null before and after.
    static HOMInputPolicy* Get();

    virtual bool AllowsCarriedCombination() { return false; }
    virtual bool ShowsCombineFailedOnHover() { return false; }
    // Kind 0 room clicks, 1 moved items, 2 the inventory.
    virtual bool AllowsCombination(int32_t kind);
    virtual bool ReleasesOnEmptyClick() { return true; }
    virtual bool ShowsHoverText() { return true; }
    virtual bool UsesClickRetry() { return false; }
    virtual float GetClickRetryRadius() { return 20.0f; }
    virtual bool HoversWithCarriedItem() { return false; }
    virtual bool UsesTouchInput() { return false; }
    virtual bool UsesMultiTouch() { return false; }
    virtual bool UsesTouchScroll() { return false; }

protected:
    HOMInputPolicy() = default;
    virtual ~HOMInputPolicy();
};

} // namespace hom
