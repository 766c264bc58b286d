#pragma once
// An invisible drag surface that turns mouse drags into a two-dimensional
// scroll position, with fling, rubber-band edges and optional snapping to
// items, and draws thin scroll bars that fade once the motion stops. A
// scroll list that names it as its touch scroll binds it: the touch scroll
// then takes its range from the list, and the list reads its position.
#include <cstdint>
#include <string>

#include "engine/math/counter.h"
#include "engine/ui/ui_widget.h"

namespace ui {

class UIScrollList;

class UITouchScroll : public UIWidget {
public:
    enum State : int32_t { kDragging = 1, kSettling = 2, kFlinging = 3, kIdle = 4 };
    static constexpr int32_t kSampleCount = 4;

    explicit UITouchScroll(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // Stops while the widget or a parent is hidden or inactive; otherwise
    // the motion of its state.
    bool Tick(float dt) override;
    // The fading bars only.
    bool Render(bool force) override;
    // Drags the content with the pointer; leaving the widget flings.
    bool OnMouseMove(const math::Vec2& oldPos, const math::Vec2& newPos) override;
    // A press inside starts a drag; the press goes on to the widgets below.
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // Each coordinate over its axis's range; 0 on an axis without one.
    math::Vec2 ToFraction(const math::Vec2& position);
    // The position at these fractions of the ranges; idle.
    void SetFraction(const math::Vec2& fraction);
    // Idle, with no velocity left.
    void Stop();
    // The upper end of the range: the bound list's overflow, else scrollExtent.
    math::Vec2 GetMax();
    // One step of the motion.
    void Update(float dt);

    UIScrollList* content = nullptr; // the bound list; not owned
    math::Counter barFade;
    math::Vec2 scrollMin;
    math::Vec2 scrollExtent; // the content's whole size
    math::Vec2 scrollPos;
    math::Vec2 pressPos; // scrollPos when the last drag began
    bool held = false;   // the left button is down during a drag
    bool elastic = true; // the position may pass the ends
    bool stopAtNearestItem = false;
    bool scrollsX = false;
    bool scrollsY = false;
    bool renderScrollbar = true;
    math::Vec2 velocity; // screen fractions per second
    int32_t state = kIdle;
    math::Vec2 samples[kSampleCount]; // the velocities of the last moves
    int32_t sampleIndex = 0;

protected:
    // Each tick of a shown widget in which the left button is up: a kind
    // that remembers a press of its own forgets it here.
    virtual void OnLeftButtonUp() {}
    // The motion state a clone takes over.
    void CopyTouchState(UITouchScroll& clone) const;

private:
    math::Vec2 MeanVelocity() const;
    void ClearSamples();
    // Round the ends of a cyclic list, on the axes that scroll.
    void Wrap(const math::Vec2& max);
    bool Wraps() const;
};

} // namespace ui
