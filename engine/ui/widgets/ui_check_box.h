#pragma once
// The widget kind "checkbox": one of two images, checked or unchecked,
// flipped when a mouse button or a pointer is released over it. A toggle
// plays "button_press" (unless the widget's click sound is off) and fires
// lmb_release, whose handlers read the new state; SetChecked fires
// nothing. The check box draws neither its text nor the mouse-state images.
#include <cstdint>
#include <string>

#include "engine/ui/ui_widget.h"

namespace ui {

class UICheckBox : public UIWidget {
public:
    static constexpr int32_t kKind = 7;
    // The state sprites of its two images; 9 stays the disabled image.
    static constexpr int32_t kSpriteChecked = 7;
    static constexpr int32_t kSpriteUnchecked = 8;

    explicit UICheckBox(UIWidget* parent = nullptr, const std::string& name = "");

    bool Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent) override;
    // The base keys, then "IsChecked", "CheckedImg" and "UncheckedImg".
    bool Load(const luaplus::Value& table) override;
    // The widget's tick, then the two images' animations.
    bool Tick(float dt) override;
    // The checked or unchecked image (the disabled one when inactive and
    // there is one), then the children.
    bool Render(bool force) override;
    // Whatever the button or pointer: a child that takes the release ends
    // it; otherwise a release inside toggles.
    bool OnRelease(const math::Vec2& pos, int32_t button) override;
    bool OnPointerRelease(const math::Vec2& pos, int32_t pointer) override;
    UIWidget* Clone() override;
    bool WriteProperties(script::WriteLua& writer) override;

    // No event and no sound; the image follows at the next draw.
    void SetChecked(bool on) { checked = on; }
    bool IsChecked() const { return checked; }

    bool checked = false;

private:
    // The part of OnRelease and OnPointerRelease after the children.
    template <typename ChildCall> bool Toggle(const math::Vec2& pos, const ChildCall& childCall);
};

} // namespace ui
