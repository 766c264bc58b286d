#pragma once
// Sliders: a value from 0 to 1 shown as a knob that travels along the
// widget, changed by dragging, clicking and the mouse wheel; input that
// changes it fires slider_change. The horizontal kind "slider" and the
// vertical kind "verslider" differ only in their axis. Lists use them as
// scroll bars, screens for volumes and the like.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class UISliderBase : public UIWidget {
public:
    // The state sprite that holds the knob.
    static constexpr int32_t kKnobSprite = 5;
    static constexpr float kDefaultWheelSpeed = 0.05f;

    explicit UISliderBase(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    bool Load(const luaplus::Value& table) override;
    // The knob's animation; while a drag follows the pointer outside the
    // slider, the value keeps following it.
    bool Tick(float dt) override;
    bool OnDrop(const math::Vec2& startPos, const math::Vec2& pos, UIWidget* dragged) override;
    // A press on the slider starts a drag, which holds the mouse capture.
    bool OnPress(const math::Vec2& pos, int32_t button) override;
    // Ends a drag at the release point, then the release event.
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    bool OnButtonHeld(const math::Vec2& pos, int32_t button) override;
    bool OnWheel(int32_t delta, const math::Vec2& pos) override;
    // The rectangle lengthened by half a knob at each end of the axis, so
    // that a knob at either end can be grabbed.
    bool ContainsPoint(const math::Vec2& point) override;
    bool WriteProperties(script::WriteLua& writer) override;
    // Draws the knob over the background.
    void PostRender() override;
    virtual bool IsVertical() const = 0;

    // Clamped into 0..1, and 0 for NaN and infinities; fires nothing.
    void SetValue(float newValue);
    float GetValue() const { return value; }
    // An empty name changes nothing; the knob takes the image's size.
    void LoadKnobImage(const std::string& imageName);

    float value = 0.0f;
    math::Vec2 knobSize;
    bool dragging = false;
    bool followWhileDown = true; // a drag follows the pointer outside the slider
    bool useMouseWheel = true;
    bool inputEnabled = true; // without it only code changes the value
    float wheelSpeed = kDefaultWheelSpeed; // value change per wheel step
    bool hideDisabled = false; // an inactive slider shows no knob

protected:
    // What the kinds' clones copy of the slider.
    void CopySliderState(UISliderBase& target) const;

private:
    float AxisLength() const;
    // The point's place along the axis as a value, clamped.
    float ValueAt(const math::Vec2& point) const;
    // Input moved the value to the point.
    void SetFromInput(const math::Vec2& point);
};

// The horizontal slider, kind 3.
class UISlider : public UISliderBase {
public:
    explicit UISlider(UIWidget* parent = nullptr, const std::string& name = "");
    bool IsVertical() const override { return false; }
    UIWidget* Clone() override;
};

// The vertical slider, kind 4.
class UIVerSlider : public UISliderBase {
public:
    explicit UIVerSlider(UIWidget* parent = nullptr, const std::string& name = "");
    bool IsVertical() const override { return true; }
    UIWidget* Clone() override;
};

} // namespace ui
