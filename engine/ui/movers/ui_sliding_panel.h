#pragma once
// A controller, not a widget, that slides one widget between a hidden
// ("out") and a shown ("in") position over a time, with an optional easing
// curve, and turns back mid-way when told to. The owner creates it, sets it
// up, calls Tick every frame and deletes it; it never owns the widget and
// never changes its visibility.
#include <cstdint>

#include "engine/math/counter.h"
#include "engine/math/vector.h"

namespace ui {

class UIWidget;

class UIGenSlidingPanel {
public:
    enum State : int32_t { kHidden = 0, kSlidingIn = 1, kShown = 2, kSlidingOut = 3 };

    UIGenSlidingPanel();
    virtual ~UIGenSlidingPanel() = default;
    UIGenSlidingPanel(const UIGenSlidingPanel&) = delete;
    UIGenSlidingPanel& operator=(const UIGenSlidingPanel&) = delete;

    // From hidden, or back from sliding out where the widget is now.
    virtual void SlideIn();
    // From shown, or back from sliding in where the widget is now.
    virtual void SlideOut();
    // Jumps to shown or hidden.
    virtual void Finish(bool shown);
    virtual void Tick(float dt);
    // Binds the widget and its positions.
    virtual void Prepare() = 0;
    // The eased progress of the slide; sliding out (and hidden) mirrors the
    // curve when MirrorsOnExit, so that a turn keeps the widget in place.
    virtual float Progress() const;
    // Showing brings the widget's top-level panel to the front.
    virtual bool BringsToFront() const { return false; }
    // Positions are screen positions, else relative to the parent.
    virtual bool UsesScreenPos() const { return false; }
    // The controller acts only while ready.
    virtual bool IsReady() const { return true; }
    virtual bool MirrorsOnExit() const { return true; }

    // The easing kind of math::Ease (0 is linear) and its two parameters.
    void SetEasing(int32_t kind, float param1, float param2);
    int32_t GetState() const { return state; }

    int32_t state = kHidden;
    UIWidget* widget = nullptr; // not owned
    math::Counter timer;
    math::Vec2 inPos;
    math::Vec2 outPos;
    int32_t easeKind = 0;
    float easeParam1 = 0.0f;
    float easeParam2 = 0.0f;

protected:
    // The widget's position, screen or local per UsesScreenPos.
    math::Vec2 WidgetPos() const;
    void PlaceAt(const math::Vec2& at);

private:
    // Turns the remaining time round, so that a reversed slide starts where
    // the widget is and a full trip keeps its duration.
    void MirrorRemaining();
    void BringWidgetToFront();
};

// The one-call setup: the hidden position lies a distance from the current
// one in a direction (0 above, 1 below, 2 left, 3 right).
class UIStdSlidingPanel : public UIGenSlidingPanel {
public:
    void Prepare() override {}
    bool IsReady() const override { return ready; }

    // A distance of 0 or less is the widget's height (directions 0 and 1) or
    // width (2 and 3); a positive duration replaces the timer's. False for no
    // widget or another direction.
    virtual bool Setup(UIWidget* target, int32_t direction, float distance, float duration);

    bool ready = false;
};

} // namespace ui
