#pragma once
// The shared colour picker: a hue wheel, a saturation and lightness square
// inside it, an alpha bar beside it and a swatch of the current colour
// below it. Holding the left button over a control grabs it until the
// button is released, however far the pointer strays; every change is
// reported through OnColorChanged, and a click on the swatch picks the
// colour (OnColorPicked). The cursor is the input system's pointer in
// screen fractions. Main thread only.
#include <cstdint>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace editor {

class ColorPickerBrush : public EditorBrush {
public:
    enum GrabMode : int32_t { kGrabWheel = 0, kGrabSquare = 1, kGrabAlphaBar = 2, kGrabNothing = 3 };

    explicit ColorPickerBrush(EditorMain* owner);

    void Render(const math::Vec2& view, float zoom) override;
    // Every frame while the left button is held.
    void OnLeftDown() override;
    void OnLeftClick() override;
    bool IsContinuous() const override { return true; }

    virtual void OnColorPicked(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    virtual void OnColorChanged(float /*r*/, float /*g*/, float /*b*/, float /*a*/) {}
    // "Click to select" is printed on the swatch.
    virtual bool ShowsClickToSelect() const { return true; }

    // Hue, saturation, lightness and alpha from a colour.
    void SetColor(float r, float g, float b, float a);

    static void HslToRgb(float hue, float saturation, float lightness, float& r, float& g, float& b);
    static void RgbToHsl(float r, float g, float b, float& hue, float& saturation, float& lightness);

    GrabMode GetGrabMode() const { return grab_; }
    float GetHue() const { return hue_; }
    float GetSaturation() const { return square_.x; }
    float GetLightness() const { return 1.0f - square_.y; }
    float GetAlpha() const { return alpha_; }
    void GetColor(float& r, float& g, float& b, float& a) const;
    // Where the controls lie, in screen fractions (top-left corners).
    const ui::UISprite& Wheel() const { return wheel_; }
    const ui::UISprite& Square() const { return mask_; }
    const ui::UISprite& AlphaBar() const { return alphaBar_; }
    const ui::UISprite& Swatch() const { return swatch_; }

private:
    void Layout();
    math::Vec2 Cursor() const;
    void Recolour();

    GrabMode grab_ = kGrabNothing;
    float red_ = 1.0f, green_ = 1.0f, blue_ = 1.0f, alpha_ = 1.0f;
    float hue_ = 0.0f;
    float barPosition_ = 1.0f;
    math::Vec2 square_{0.0f, 0.0f}; // saturation, 1 - lightness
    math::Vec2 origin_{0.15f, 0.2f};
    ui::UISprite wheel_;
    ui::UISprite hueFill_;
    ui::UISprite mask_;
    ui::UISprite alphaBar_;
    ui::UISprite swatch_;
    ui::UISprite wheelMarker_;
    ui::UISprite squareMarker_;
    ui::UISprite barMarker_;
};

} // namespace editor
