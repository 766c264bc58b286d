#pragma once
// A drag, fling and zoom controller in the manner of a touch screen.
// Pressing and dragging pulls the content with the pointer, releasing flings
// it with the recent speed, positions beyond the ends spring back, the wheel
// zooms around a screen point, and translucent scroll bars show while the
// view moves and fade out after it stops.
//
// The owner forwards its mouse events and ticks it once per frame.
// Positions are in content units, where the view shows 1 / zoom of the
// content on each axis; anchors and the bar area are screen fractions.
#include <cstdint>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace input { struct PointerState; }

class TouchScroll {
public:
    enum State : int32_t {
        kGlide = 0,      // towards `target`; entered only through SetState
        kDrag = 1,
        kSettle = 2,     // springs back into range
        kFling = 3,
        kIdle = 4,
        kZoomByRate = 5, // ZoomAt
        kZoomTo = 6,
    };
    static constexpr int32_t kHistorySize = 4;

    // Whether the user interface covers a screen point; presses there are
    // not the scroller's. The interface manager installs its answer; until
    // then nothing is covered.
    class UiCover {
    public:
        virtual ~UiCover() = default;
        virtual bool IsOverUI(const math::Vec2& /*point*/) const { return false; }

        static UiCover& Current();
        // Not owned; null goes back to the default.
        static void Install(UiCover* cover);
    };

    // Rectangle of the scroll bars in screen fractions.
    struct Area {
        float x0 = 0.0f;
        float y0 = 0.0f;
        float x1 = 1.0f;
        float y1 = 1.0f;
    };

    TouchScroll();
    virtual ~TouchScroll() = default;

    // Zoom 1, position (0, 0), idle, ready, and the velocity history cleared.
    virtual void Reset();
    virtual void Update(float dt);
    // The scroll bars, while CanScroll and ShowsScrollbars answer true and
    // the fade has not run out.
    virtual void Render();
    // Zooms at `rate` per second (decaying) keeping the content under
    // `anchor` in place. The last argument is not used.
    virtual void ZoomAt(const math::Vec2& anchor, float rate, int32_t unused);
    virtual void OnPress(int32_t button, const input::PointerState& pointer);
    virtual void OnRelease(int32_t button, const input::PointerState& pointer);
    // The pointer moved from `from` to `to` (screen fractions).
    virtual void OnDrag(const math::Vec2& from, const math::Vec2& to);
    // As OnRelease; the argument is not used.
    virtual void OnReleaseAll(int32_t unused);
    virtual void SetFrozen(bool on) { frozen = on; }
    // While frozen, Update does nothing.
    virtual bool IsFrozen() const { return frozen; }
    virtual bool CanScroll() const { return true; }
    virtual bool CanZoom() const { return true; }
    // When false, every update ends with the position clamped into range.
    virtual bool AllowsOverscroll() const { return true; }
    virtual bool ShowsScrollbars() const { return true; }

    void SetBounds(const math::Vec2& min, const math::Vec2& max);
    void SetZoomLimits(float min, float max);
    // Without force, the scrolling states (0 to 3) are refused when
    // CanScroll answers false and zoom by rate when CanZoom does. A value
    // that is no state is refused with a logged error.
    void SetState(int32_t newState, bool force);
    // Zooms to targetZoom (within the limits) about the screen centre, or at
    // once when instant. Nothing at zoom 0.
    void ZoomTo(float targetZoom, bool instant, bool clampAfterZoom);

    // The largest position on each axis: boundsMax - 1 / zoom, not below 0;
    // (0, 0) at zoom 0.
    math::Vec2 GetMaxScroll() const;
    // boundsMin <= position <= GetMaxScroll on both axes, ends included.
    bool IsInRange() const;
    // The mean of the velocities in the history: the recent speed.
    math::Vec2 MeanVelocity() const;

    math::Vec2 boundsMin;
    math::Vec2 boundsMax;
    math::Vec2 position;
    float zoom = 1.0f;
    float zoomMin = 0.0f;
    float zoomMax = 0.0f;
    bool ready = true;       // presses and releases are taken; false while zooming
    bool dragActive = false; // set by each update in the drag state
    bool frozen = false;
    math::Vec2 zoomAnchorScreen;
    math::Vec2 zoomAnchorContent;
    math::Vec2 target; // the glide's destination, set by the owner
    float zoomTarget = 1.0f;
    bool clampAfterZoom = false;
    math::Vec2 velocity; // content units per second
    float zoomRate = 0.0f;
    int32_t state = kIdle;
    math::Counter fadeCounter;
    Area barArea;
    math::Vec2 history[kHistorySize]; // velocities seen at the last updates
    int32_t historyIndex = 0;         // the entry written last
    math::Vec2 pressPosition;         // of the last press taken

private:
    // A release ends a drag with a fling at the mean of the recent velocities.
    void Release();
    void ClearHistory();
    float LimitZoom(float value) const;
    // Puts the position where the zoom anchor's content point lies under
    // its screen point.
    void PlaceAtZoomAnchor();
    void StepGlide(float dt, const math::Vec2& lo, const math::Vec2& hi);
    void StepSettle(float dt, const math::Vec2& lo, const math::Vec2& hi);
    void StepFling(float dt, const math::Vec2& lo, const math::Vec2& hi);
    void StepZoomByRate(float dt);
    void StepZoomTo(float dt);
};
