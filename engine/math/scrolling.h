#pragma once
// Edge scrolling: while the cursor lies within a margin of a screen edge the
// position moves towards that edge. An owner may instead glide the position
// to a destination over a set time. Owners derive from it and supply the
// bounds and the settings. Positions and the cursor are screen fractions.
#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace math {

class Scrolling {
public:
    // What edge scrolling needs to know of the display. On a full-screen
    // mode of extreme aspect (width / height above 1.5 or below 0.7) with a
    // desktop that is not in portrait, the cursor is remapped onto the 4:3
    // middle of the screen. The application shell installs its answers;
    // until then the game counts as windowed.
    class Display {
    public:
        virtual ~Display() = default;
        virtual bool IsFullScreen() const { return false; }
        virtual bool IsExtremeAspect() const { return false; }
        virtual bool IsPortraitDesktop() const { return false; }

        static Display& Current();
        // Not owned; null goes back to the default.
        static void Install(Display* display);
    };

    Scrolling();
    virtual ~Scrolling() = default;

    virtual bool IsEnabled() const { return true; }
    virtual bool IsEdgeScrollEnabled() const { return true; }
    virtual bool UsesCursorRemap() const { return true; }
    // Width of the edge band, in screen fractions.
    virtual float GetEdgeMargin() const { return 0.1f; }
    // Position change per second at the very edge, per unit of depth into
    // the band.
    virtual float GetEdgeSpeed() const { return 1.5f; }
    virtual void GetBounds(Vec2& min, Vec2& max) const = 0;

    // A glide step, or else edge scrolling; a moved position is clamped to
    // the bounds, and OnStopped follows the first update without movement.
    virtual void Update(float dt);
    // Moves towards the edge the cursor is near; true when it moved.
    virtual bool EdgeScroll(float dt);
    // Advances a running glide; false when none runs.
    virtual bool TickGlide(float dt);
    virtual void OnStopped() {}

    // Glides from the current position to `to` over `seconds` (0 or less
    // arrives at the next update).
    void StartGlide(const Vec2& to, float seconds);
    // Ends a running glide at once at its destination.
    void Finish();
    bool IsGliding() const { return counter.remaining >= 0.0f; }

    // Holds position within [min, max * scale - 1 / scale] per axis, the
    // lower bound winning where the two cross. Nothing for scale <= 0.
    static void Clamp(Vec2& position, const Vec2& min, const Vec2& max, float scale);

    Vec2 position;
    float scale = 1.0f; // multiplies the edge-scroll steps and enters the upper limit
    Counter counter;    // times a glide; remaining -1 while none runs
    Vec2 glideFrom;
    Vec2 glideTo;
    bool moved = false; // the position changed in the last update
};

} // namespace math
