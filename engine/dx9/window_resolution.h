#pragma once
// A chooser of the full-screen size: display modes are offered one by one
// and the one closest to the design (window) size that fits on the desktop
// and shares its shape (wide or not, portrait or not) is kept. A configured
// fixed size, when set, wins over every offer.
#include <cstdint>

// True for a width / height ratio above 1.5 or below 0.7: 16:9, 16:10 and
// tall portrait shapes are wide, 4:3 and 5:4 are not.
bool IsWideAspect(float ratio);

class WindowResolution {
public:
    // Starts over (when already set up) with the design and desktop sizes;
    // the chooser takes offers only when all four are non-zero.
    void Init(uint32_t designWidth, uint32_t designHeight, uint32_t nativeWidth, uint32_t nativeHeight);
    // Considers one display mode; true when it became the choice. The
    // design size itself ends the choosing; otherwise the smallest height
    // above the design height wins, then the smallest width difference (a
    // tie goes to the later mode). Modes lower than the design, larger than
    // the desktop or of another shape are refused.
    bool Offer(uint32_t width, uint32_t height);
    // The forced size when one is set (with a warning when it does not suit
    // the desktop; always true). Otherwise the choice, false when none.
    bool Get(uint32_t& width, uint32_t& height) const;
    void SetForced(uint32_t width, uint32_t height);
    void Clear();

    uint32_t chosenWidth = 0, chosenHeight = 0; // 0 when nothing is chosen
    uint32_t designWidth = 0, designHeight = 0;
    uint32_t nativeWidth = 0, nativeHeight = 0;
    uint32_t forcedWidth = 0, forcedHeight = 0;   // 0 when none is configured
    int32_t widthExcess = 0, heightExcess = 0;    // chosen minus design size
    bool valid = false;
    bool exact = false;         // the design size itself was offered and taken
    bool exactIsNative = false; // ... and it is the desktop size too
    bool nativeWide = false;
    bool nativePortrait = false;
};
