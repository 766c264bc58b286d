/*
 * Turns pointer positions over the wheel, the square and the alpha bar into hue, saturation,
 * lightness and alpha, and draws the controls with markers at those values. While the button is
 * held, OnLeftDown grabs a control, updates its value, recomputes the RGB colour and reports it;
 * OnLeftClick ends the grab. The hue and the square's position drive red_, green_ and blue_,
 * except in SetColor, which works the other way round. Layout places the controls in screen
 * fractions, and hit tests and markers read their positions back from the sprites.
 */
#include "editor/color_picker_brush.h"

#include <algorithm>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"

namespace editor {

namespace {

constexpr const char* kHelp = "[LMB]: pick hue, saturation, lightness and alpha\n[LMB] on the swatch: select\n";
constexpr const char* kWheelImage = "framework/color_wheel.png";
constexpr const char* kFillImage = "framework/color_current.png";
constexpr const char* kMaskImage = "framework/color_mask.png";
constexpr const char* kAlphaImage = "framework/alpha_mask.png";
constexpr const char* kMarkerImage = "framework/color_marker.png";
constexpr float kWheelPixels = 195.0f;
constexpr float kSquarePixels = 101.0f;
constexpr float kBarPixels = 32.0f;
constexpr float kSwatchWidthPixels = 200.0f;
constexpr float kSwatchHeightPixels = 32.0f;
constexpr float kMarkerPixels = 12.0f;
// Measured from the wheel's centre; half the wheel is 97.5 pixels, so the 12 pixel marker stays
// inside its rim.
constexpr float kMarkerRadiusPixels = 87.0f;
// About two pi. OnLeftDown and Render share it, so a pick and its marker agree on the angle.
constexpr float kTurn = 6.28f;
constexpr float kThird = 0.33333f;

// Packs as 0xAARRGGBB, clamping first so that no channel spills into its neighbour: (1, 0.5, 0, 1)
// gives 0xFFFF8000.
uint32_t Argb(float r, float g, float b, float a)
{
    const auto byte = [](float v) { return static_cast<uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return (byte(a) << 24) | (byte(r) << 16) | (byte(g) << 8) | byte(b);
}

// One channel at position t of the hue circle: it rises from p to q over the first sixth, holds q
// until a half, falls to p by two thirds and stays there. One wrap is enough, as HslToRgb shifts a
// hue in 0..1 by no more than a third.
float Channel(float p, float q, float t)
{
    if (t < 0.0f)
        t += 1.0f;
    else if (t > 1.0f)
        t -= 1.0f;
    if (6.0f * t < 1.0f)
        return p + (q - p) * 6.0f * t;
    if (2.0f * t < 1.0f)
        return q;
    if (3.0f * t < 2.0f)
        return p + (q - p) * (0.66666f - t) * 6.0f;
    return p;
}

math::Vec2 Pixels(float x, float y)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return math::Vec2(x * screen.invWidth, y * screen.invHeight);
}

void Place(ui::UISprite& sprite, const math::Vec2& at, const math::Vec2& extent, uint32_t argb = 0xFFFFFFFFu)
{
    sprite.SetTransform(at, extent, 0.0f, argb);
}

// A marker centred on the point.
void PlaceMarker(ui::UISprite& sprite, const math::Vec2& centre)
{
    const math::Vec2 extent = Pixels(kMarkerPixels, kMarkerPixels);
    Place(sprite, centre - extent * 0.5f, extent);
}

} // namespace

ColorPickerBrush::ColorPickerBrush(EditorMain* owner) : EditorBrush(owner, "ColorPicker", kHelp)
{
    wheel_.LoadFromPath(kWheelImage, false, true);
    wheel_.CreateMask();
    hueFill_.LoadFromPath(kFillImage, false, false);
    mask_.LoadFromPath(kMaskImage, false, false);
    alphaBar_.LoadFromPath(kAlphaImage, false, false);
    swatch_.LoadFromPath(kFillImage, false, false);
    wheelMarker_.LoadFromPath(kMarkerImage, false, false);
    squareMarker_.LoadFromPath(kMarkerImage, false, false);
    barMarker_.LoadFromPath(kMarkerImage, false, false);
    // OnLeftDown measures against the sprites, so they need their places before the first Render.
    Layout();
}

void ColorPickerBrush::Layout()
{
    const math::Vec2 wheel = Pixels(kWheelPixels, kWheelPixels);
    const math::Vec2 square = Pixels(kSquarePixels, kSquarePixels);
    Place(wheel_, origin_, wheel);
    // Centres the square in the wheel, (195 - 101) / 2 = 47 pixels in from each side.
    const math::Vec2 squareAt = origin_ + (wheel - square) * 0.5f;
    Place(hueFill_, squareAt, square);
    Place(mask_, squareAt, square);
    Place(alphaBar_, math::Vec2(origin_.x + wheel.x, origin_.y), Pixels(kBarPixels, kWheelPixels));
    Place(swatch_, math::Vec2(origin_.x, origin_.y + wheel.y), Pixels(kSwatchWidthPixels, kSwatchHeightPixels));
}

math::Vec2 ColorPickerBrush::Cursor() const { return input::Mouse::Instance().GetCursorPos(0); }

void ColorPickerBrush::OnLeftDown()
{
    const math::Vec2 cursor = Cursor();
    // Controls are tested only while none is grabbed, so a drag keeps its control. The square
    // comes before the wheel because it lies within the wheel's extent.
    if (grab_ == kGrabNothing) {
        if (alphaBar_.Contains(cursor, false, 0.0f))
            grab_ = kGrabAlphaBar;
        else if (mask_.Contains(cursor, false, 0.0f))
            grab_ = kGrabSquare;
        else if (wheel_.HitTest(cursor, false, 0.0f))
            grab_ = kGrabWheel;
        else
            return;
    }
    switch (grab_) {
    case kGrabAlphaBar: {
        const float t = std::clamp((cursor.y - alphaBar_.pos.y) / alphaBar_.size.y, 0.0f, 1.0f);
        barPosition_ = t;
        alpha_ = t;
        break;
    }
    case kGrabSquare:
        square_.x = std::clamp((cursor.x - mask_.pos.x) / mask_.size.x, 0.0f, 1.0f);
        square_.y = std::clamp((cursor.y - mask_.pos.y) / mask_.size.y, 0.0f, 1.0f);
        break;
    case kGrabWheel: {
        // The direction in pixels, so the wheel is round on any screen.
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 centre = mask_.pos + mask_.size * 0.5f;
        const float dx = (centre.x - cursor.x) * static_cast<float>(screen.width);
        const float dy = (centre.y - cursor.y) * static_cast<float>(screen.height);
        const float length = std::sqrt(dx * dx + dy * dy);
        // The exact centre has no direction: the hue stays as it was, and the division by zero is
        // avoided.
        if (!(length > 0.0f))
            break;
        // Zero is straight up and the hue grows clockwise: due right gives 0.25, due left gives
        // -0.25, which wraps to 0.75.
        float hue = std::atan2(-dx / length, dy / length) / kTurn;
        if (hue < 0.0f)
            hue += 1.0f;
        hue_ = hue;
        break;
    }
    case kGrabNothing: break;
    }
    Recolour();
    OnColorChanged(red_, green_, blue_, alpha_);
}

void ColorPickerBrush::OnLeftClick()
{
    if (swatch_.Contains(Cursor(), false, 0.0f))
        OnColorPicked(red_, green_, blue_, alpha_);
    grab_ = kGrabNothing;
}

void ColorPickerBrush::Recolour() { HslToRgb(hue_, GetSaturation(), GetLightness(), red_, green_, blue_); }

void ColorPickerBrush::GetColor(float& r, float& g, float& b, float& a) const
{
    r = red_;
    g = green_;
    b = blue_;
    a = alpha_;
}

// Stores the given colour itself rather than the result of Recolour, so GetColor returns exactly
// what was set. OnColorChanged is not called.
void ColorPickerBrush::SetColor(float r, float g, float b, float a)
{
    float saturation = 0.0f, lightness = 0.0f;
    RgbToHsl(r, g, b, hue_, saturation, lightness);
    square_ = math::Vec2(saturation, 1.0f - lightness);
    alpha_ = a;
    barPosition_ = a;
    red_ = r;
    green_ = g;
    blue_ = b;
}

void ColorPickerBrush::HslToRgb(float hue, float saturation, float lightness, float& r, float& g, float& b)
{
    // Pure red (0, 1, 0.5) gives q = 1 and p = 0, and the three channels come out as 1, 0 and 0.
    const float q = lightness <= 0.5f ? lightness * (1.0f + saturation)
                                      : lightness + saturation - lightness * saturation;
    const float p = 2.0f * lightness - q;
    r = Channel(p, q, hue + kThird);
    g = Channel(p, q, hue);
    b = Channel(p, q, hue - kThird);
}

void ColorPickerBrush::RgbToHsl(float r, float g, float b, float& hue, float& saturation, float& lightness)
{
    const float high = std::max({r, g, b});
    const float low = std::min({r, g, b});
    const float range = high - low;
    lightness = (high + low) * 0.5f;
    // A near grey has no usable hue. Leaving here also keeps black and white from dividing by zero
    // below.
    if (!(range > 0.01f)) {
        hue = 0.0f;
        saturation = 0.0f;
        return;
    }
    saturation = lightness < 0.5f ? range / (high + low) : range / (2.0f - high - low);
    float sixths = 0.0f;
    // The strongest channel picks the third of the circle: (1, 0.5, 0) gives 0.5 sixths, hue
    // 0.083, while (1, 0, 0.5) gives -0.5 sixths and wraps to 0.917.
    if (std::fabs(high - r) <= 0.01f)
        sixths = (g - b) / range;
    else if (std::fabs(high - g) <= 0.01f)
        sixths = 2.0f + (b - r) / range;
    else
        sixths = 4.0f + (r - g) / range;
    hue = sixths / 6.0f;
    if (hue < 0.0f)
        hue += 1.0f;
}

void ColorPickerBrush::Render(const math::Vec2& /*view*/, float /*zoom*/)
{
    // Run each frame so that the sizes follow the screen metrics. It passes white for the sprites
    // it places, so the tints have to be set after it.
    Layout();
    wheel_.Render();
    float r = 0.0f, g = 0.0f, b = 0.0f;
    HslToRgb(hue_, 1.0f, 0.5f, r, g, b);
    hueFill_.colour = Argb(r, g, b, 1.0f);
    hueFill_.Render();
    mask_.Render();
    alphaBar_.Render();
    swatch_.colour = Argb(red_, green_, blue_, alpha_);
    swatch_.Render();
    if (ShowsClickToSelect())
        FontManager::Get().PrintfCentered(swatch_.pos + swatch_.size * 0.5f, "%s", "Click to select");
    // The wheel marker where a pick of this hue lands.
    const float angle = hue_ * kTurn;
    const math::Vec2 centre = mask_.pos + mask_.size * 0.5f;
    // The reverse of the pick in OnLeftDown; y grows downwards, hence the minus. Hue 0.25 lands 87
    // pixels right of the centre.
    PlaceMarker(wheelMarker_, centre + Pixels(std::sin(angle) * kMarkerRadiusPixels,
                                              -std::cos(angle) * kMarkerRadiusPixels));
    wheelMarker_.Render();
    PlaceMarker(squareMarker_, mask_.pos + math::Vec2(square_.x * mask_.size.x, square_.y * mask_.size.y));
    squareMarker_.Render();
    PlaceMarker(barMarker_,
                math::Vec2(alphaBar_.pos.x + alphaBar_.size.x * 0.5f, alphaBar_.pos.y + barPosition_ * alphaBar_.size.y));
    barMarker_.Render();
}

} // namespace editor
