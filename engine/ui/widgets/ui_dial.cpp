/*
 * Turns a value into a needle angle and draws the needle over the common widget picture. SetValue
 * converts the value and hands the angle to the rotator, Tick moves the rotator toward it, and
 * Render takes the place and angle from NeedlePlacement. The rotator stores angles, not values, so
 * the arc size and direction must be settled before a value is set; changing them later changes
 * what GetValue answers.
 */
#include "engine/ui/widgets/ui_dial.h"

#include <algorithm>
#include <cmath>

#include "engine/render/graphics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"

namespace ui {

namespace {

// The engine's degree-to-radian factor.
constexpr float kDegreesToRadians = 0.01745f;

float Wrapped360(float degrees)
{
    // fmod keeps the sign, so -90 stays -90 and becomes 270. A tiny negative angle can round up to
    // exactly 360 when 360 is added; the last test turns that into 0.
    degrees = std::fmod(degrees, 360.0f);
    if (degrees < 0.0f)
        degrees += 360.0f;
    return degrees >= 360.0f ? 0.0f : degrees;
}

} // namespace

UIDialWidget::UIDialWidget(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    // Angle 0 is the middle of the arc, which matches the default value of 0.5.
    needle.Init(kDefaultSpeed, 0.0f);
    kind = kKind;
}

float UIDialWidget::ValueToAngle(float value) const
{
    value = std::clamp(value, 0.0f, 1.0f);
    if (reversed)
        value = 1.0f - value;
    // With an arc of 180, a value of 0.25 gives -90 + 45 = -45, answered as 315; reversed, it
    // counts as 0.75 and gives 45.
    return Wrapped360(-maxAngle * 0.5f + maxAngle * value);
}

float UIDialWidget::AngleToValue(float angle) const
{
    if (maxAngle <= 0.0f)
        return 0.0f;
    const float low = -maxAngle * 0.5f;
    // Undoes the wrapping: for an arc of 180, angle 315 becomes -45 and yields 45 / 180 = 0.25. An
    // angle outside the arc lands beyond its upper end and clamps to 1 before any reversal.
    angle = Wrapped360(angle - low) + low; // into [low, low + 360)
    float value = std::clamp((angle - low) / maxAngle, 0.0f, 1.0f);
    return reversed ? 1.0f - value : value;
}

void UIDialWidget::SetValue(float value, bool immediate)
{
    // Tested before the clamp in ValueToAngle, because NaN fails every comparison and would pass
    // through it.
    const float angle = ValueToAngle(std::isfinite(value) ? value : kDefaultValue);
    if (immediate)
        needle.Snap(angle);
    else
        needle.SetTarget(angle);
}

float UIDialWidget::GetValue(bool ofTarget) const
{
    return AngleToValue(ofTarget ? needle.target : needle.current);
}

void UIDialWidget::SetSpeed(float degreesPerSecond)
{
    if (degreesPerSecond > 0.0f)
        needle.speed = degreesPerSecond;
}

bool UIDialWidget::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    angleOffset = std::clamp(ReadFiniteFloat(table, "AngleOffset", 0.0f), -360.0f, 360.0f);
    // The lower limit of 1 keeps the division in AngleToValue away from zero.
    maxAngle = std::clamp(ReadFiniteFloat(table, "MaxAngle", 180.0f), 1.0f, 360.0f);
    dialOffset = script::GetVec2(table, "DialOffset", math::Vec2());
    dialAxis = script::GetVec2(table, "DialAxis", math::Vec2());
    reversed = script::GetBool(table, "IsReversed", false);
    // Must follow MaxAngle and IsReversed, since the conversion to an angle uses both.
    SetValue(ReadFiniteFloat(table, "DialPos", kDefaultValue), true);
    // A zero or negative speed in the table leaves the current speed in place.
    SetSpeed(script::GetFloat(table, "DialSpeed", kDefaultSpeed));
    const std::string image = script::GetString(table, "DialImg", "");
    if (!image.empty())
        stateSprites[kNeedleSprite].Create(image, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    return true;
}

bool UIDialWidget::Tick(float dt)
{
    const bool shown = UIWidget::Tick(dt);
    stateSprites[kNeedleSprite].Tick(dt);
    // The needle keeps turning even when the base answers false.
    needle.Tick(dt);
    return shown;
}

void UIDialWidget::NeedlePlacement(math::Vec2& centre, float& degrees) const
{
    centre = GetPos() + GetSize() * 0.5f + dialOffset;
    degrees = angleOffset + needle.current;
    if (dialAxis.x != 0.0f || dialAxis.y != 0.0f) {
        // The image turns about its centre: moving the centre keeps its
        // axis point on the pivot.
        math::Vec2 away(-dialAxis.x, -dialAxis.y);
        Graphics::RotateVector(away, -degrees * kDegreesToRadians);
        // At 0 degrees an axis of (0.1, 0) puts the image's centre 0.1 to the left of the pivot.
        centre = centre + away;
    }
    degrees = Wrapped360(degrees);
}

bool UIDialWidget::Render(bool force)
{
    if (!UIWidget::Render(force))
        return false;
    UISprite& image = stateSprites[kNeedleSprite];
    // Without a needle image the answer is still true, as the base has drawn.
    if (!image.HasImage())
        return true;
    math::Vec2 centre;
    float degrees = 0.0f;
    NeedlePlacement(centre, degrees);
    image.SetTransform(centre, image.size, degrees, color);
    image.RenderRotated();
    return true;
}

UIWidget* UIDialWidget::Clone()
{
    auto* clone = new UIDialWidget(nullptr, NextCloneName());
    CopyState(*clone);
    // Copies current angle, target and speed together, so a copy made in mid-turn carries on to
    // the same target.
    clone->needle = needle;
    clone->angleOffset = angleOffset;
    clone->maxAngle = maxAngle;
    clone->dialOffset = dialOffset;
    clone->dialAxis = dialAxis;
    clone->reversed = reversed;
    return clone;
}

bool UIDialWidget::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    writer.WriteFloat("AngleOffset", angleOffset);
    writer.WriteFloat("MaxAngle", maxAngle);
    writer.WriteVec2("DialOffset", dialOffset);
    writer.WriteVec2("DialAxis", dialAxis);
    writer.WriteInt("IsReversed", reversed ? 1 : 0);
    // The target is written, not the angle on show, so saving during a turn keeps the value that
    // was set.
    writer.WriteFloat("DialPos", GetValue(true));
    writer.WriteFloat("DialSpeed", needle.speed);
    writer.WriteString("DialImg", stateSprites[kNeedleSprite].name);
    return true;
}

} // namespace ui
