#pragma once
// The page-turn effect's other styles, made by name through
// VFXBook::Create: a slide of one spread out and the other in ("swipe",
// and "natural_swipe" which eases it), a soft-edged sweep ("sweep") and a
// fade of the starting spread ("fade").
#include "engine/vfx/book/vfx_book.h"

namespace vfx {

// The front spread slides out to the left while the back spread slides in
// from the right as the progress grows.
class VFXBookSwipe : public VFXBook {
public:
    void RenderCurl(bool forward) override;
};

// The slide eased along a quarter sine.
class VFXBookNaturalSwipe : public VFXBookSwipe {
public:
    float GetProgress(bool reverse) const override;
};

// The upper spread gives way to the lower one behind a moving soft edge:
// turning forward the back spread shows from the right edge leftwards,
// turning back the front spread from the left edge rightwards.
class VFXBookSweep : public VFXBook {
public:
    void RenderCurl(bool forward) override;
};

// The starting spread fades out over what the owner drew beneath.
class VFXBookFade : public VFXBook {
public:
    void RenderCurl(bool forward) override;
};

} // namespace vfx
