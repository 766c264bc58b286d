#pragma once
// The game's pan and zoom controller for the room view: the engine's touch
// scroller with the rules of the hidden-object game. The view pans only
// above panThreshold, never overshoots its bounds and zooms from 1 to 2; it
// stands still while an item is carried or dragged in a scene, and a press
// that turns into an item drag lets the view coast instead of following the
// pointer. A locked controller holds the view at scale 1 and (0, 0).
//
// One instance, made on first use through the policy object's factory and
// kept to the end of the process. The in-game state feeds it the pointer,
// ticks it and copies its zoom and position into its view; rooms reset it
// and fit it to themselves when they load. Main thread only.
#include "engine/math/touch_scroll.h"

namespace hom {

class HOMTouchScroll : public TouchScroll {
public:
    // The scale above which a room no larger than the screen pans.
    static constexpr float kPanThreshold = 1.00001f;
    // The squared pointer travel past which a press pans rather than
    // clicks is this many pixels over the screen width (not squared).
    static constexpr float kClickTolerance = 25.0f;

    // Null while there is no policy object or its factory makes none.
    static HOMTouchScroll* Get();
    // The controller while the policy object has touch navigation on; null
    // otherwise.
    static HOMTouchScroll* Active();

    HOMTouchScroll();

    // Nothing while an item is carried or a drag session holds a pointer;
    // a locked controller resets; the base runs only once the application
    // and its window exist.
    void Update(float dt) override;
    // While a drag session holds a pointer, a pan under way lets go of the
    // pointer and coasts with its recent speed.
    void OnDrag(const math::Vec2& from, const math::Vec2& to) override;
    bool CanScroll() const override { return zoom > panThreshold; }
    bool AllowsOverscroll() const override { return false; }

    // Any coasting, easing or zooming ends at once.
    void Stop() { SetState(kIdle, false); }
    // The press being followed has moved far enough from where it began
    // that its release ends a pan instead of clicking.
    bool IsPastClickTolerance() const;
    // The view's range for a room with content from min to max: a room
    // that scrolls pans over all of it at any scale, any other only over
    // the screen and only while zoomed in.
    void FitRoom(const math::Vec2& min, const math::Vec2& max, bool scrolls);

    // Some drag session had a pointer down at the last Update.
    bool dragSessionActive = false;
    float panThreshold = kPanThreshold;
};

} // namespace hom
