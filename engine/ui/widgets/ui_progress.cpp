/*
 * Keeps a fraction and draws it by cutting or fading the full image over the empty one. SetValue
 * sets target, and value too when the change is immediate; otherwise Tick moves value toward
 * target, and DrawBackground reads only value. The two images live in the base widget's
 * stateSprites beside the disabled image, which replaces them while the widget is inactive. Load
 * and WriteProperties use the same keys, so the settings survive a round trip.
 */
#include "engine/ui/widgets/ui_progress.h"

#include <strings.h>

#include <algorithm>
#include <cmath>

#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/layout_numbers.h"

namespace ui {

namespace {

// The order must match the Type enum, because the index in this table is the type's number.
const char* const kTypeNames[] = {"horz", "vert", "fade", "fade_horz", "fade_vert"};
constexpr int32_t kTypeCount = 5;

// Ignores case; an unknown name gives kHorz.
int32_t TypeFromName(const std::string& typeName)
{
    for (int32_t i = 0; i < kTypeCount; ++i)
        if (strcasecmp(kTypeNames[i], typeName.c_str()) == 0)
            return i;
    return UIProgress::kHorz;
}

// The colour with its alpha scaled by f (truncated).
uint32_t FadedBy(uint32_t argb, float f)
{
    // Half of an opaque colour's alpha is 127.5, which truncates to 127 (0x7F); the colour bits
    // stay as they are.
    const float alpha = static_cast<float>(argb >> 24) * std::clamp(f, 0.0f, 1.0f);
    return (argb & 0x00FFFFFFu) | (static_cast<uint32_t>(alpha) << 24);
}

} // namespace

UIProgress::UIProgress(UIWidget* parent, const std::string& name) : UIWidget(parent, name)
{
    kind = kKind;
}

const char* UIProgress::TypeName(int32_t type)
{
    return type >= 0 && type < kTypeCount ? kTypeNames[type] : kTypeNames[kHorz];
}

bool UIProgress::Init(const std::string& name, const math::Vec2& localPos, const math::Vec2& extent)
{
    UIWidget::Init(name, localPos, extent);
    return true;
}

bool UIProgress::Load(const luaplus::Value& table)
{
    if (!UIWidget::Load(table))
        return false;
    const std::string full = script::GetString(table, "ProgressFull", "");
    if (!full.empty())
        stateSprites[kFullSprite].Create(full, uv1, uv2, stateSprites[kFullSprite].additive);
    const std::string empty = script::GetString(table, "ProgressEmpty", "");
    if (!empty.empty())
        stateSprites[kEmptySprite].Create(empty, uv1, uv2, stateSprites[kEmptySprite].additive);
    speed = script::GetFloat(table, "ProgressSpeed", -1.0f);
    // Immediate, so that a loaded widget starts at its value instead of running up to it from 0.
    SetValue(ReadFiniteFloat(table, "Progress", 0.0f), true);
    const std::string typeName = script::GetString(table, "ProgressType", "");
    // ProgressType wins when present. Without it the HorizProgress flag decides, and a layout with
    // neither key is vertical.
    if (typeName.empty())
        progressType = script::GetBool(table, "HorizProgress", false) ? kHorz : kVert;
    else
        progressType = TypeFromName(typeName);
    flipped = script::GetBool(table, "Flipped", false);
    // The fade follows the cut's direction unless the layout sets it separately, so flipped must
    // be read first.
    flipFade = script::GetBool(table, "FlipFade", flipped);
    fullColour = emptyColour = color;
    return true;
}

void UIProgress::SetValue(float newValue, bool immediate)
{
    // Infinities and NaN are caught before the clamp, since a NaN would pass through std::clamp
    // unchanged and then spoil each comparison in Tick.
    target = std::isfinite(newValue) ? std::clamp(newValue, 0.0f, 1.0f) : 0.0f;
    if (immediate || speed <= 0.0f)
        value = target;
}

float UIProgress::GetValue(bool current) const
{
    return !current && speed > 0.0f ? target : value;
}

bool UIProgress::Tick(float dt)
{
    stateSprites[kFullSprite].Tick(dt);
    stateSprites[kEmptySprite].Tick(dt);
    if (speed > 0.0f) {
        const float step = speed * dt;
        // min and max stop the move at the target: from 0.95 toward 1 with a step of 0.1, value
        // becomes 1, not 1.05.
        value = value < target ? std::min(value + step, target) : std::max(value - step, target);
    }
    return UIWidget::Tick(dt);
}

void UIProgress::SetColorRGBA(float r, float g, float b, float a)
{
    UIWidget::SetColorRGBA(r, g, b, a);
    fullColour = emptyColour = color;
}

bool UIProgress::ShowsDisabledImage() const
{
    return !IsActive() && HasStateImage(kSpriteDisabled);
}

void UIProgress::DrawText()
{
    if (!ShowsDisabledImage())
        UIWidget::DrawText();
}

void UIProgress::DrawBackground()
{
    if (ShowsDisabledImage()) {
        DrawStateSprite(stateSprites[kSpriteDisabled], emptyColour, GetPos());
        return;
    }
    // The flip changes only what is drawn; value itself keeps its meaning for callers.
    const float shown = flipped ? 1.0f - value : value;
    const math::Vec2& at = GetPos();
    const math::Vec2& extent = GetSize();
    math::Vec2 fillMin = at;
    math::Vec2 fillMax = at + extent;
    // With the widget at x = 0.1, a width of 0.4 and shown = 0.25, the fill ends at x = 0.2.
    if (progressType == kHorz || progressType == kFadeHorz)
        fillMax.x = at.x + extent.x * shown;
    else if (progressType == kVert || progressType == kFadeVert)
        fillMin.y = at.y + extent.y * shown;

    uint32_t full = fullColour;
    // The fade uses value and flipFade rather than shown, so cut and fade can run in opposite
    // directions: value 0.25 with flipFade gives 0.75 of the alpha.
    if (progressType == kFade || progressType == kFadeHorz || progressType == kFadeVert)
        full = FadedBy(fullColour, flipFade ? 1.0f - value : value);

    if (HasStateImage(kEmptySprite))
        DrawStateSprite(stateSprites[kEmptySprite], emptyColour, at);
    UISprite& fullImage = stateSprites[kFullSprite];
    if (!fullImage.HasImage())
        return;
    // A pure fade has no cut, so the image is drawn whole whatever the value.
    if (progressType == kFade) {
        DrawStateSprite(fullImage, full, at);
        return;
    }
    if (fillMax.x <= fillMin.x || fillMax.y <= fillMin.y)
        return;
    // Cut, not squeezed: the image keeps the widget's size.
    if (shown >= 1.0f)
        DrawStateSprite(fullImage, full, at);
    else
        DrawStateSprite(fullImage, full, at, &fillMin, &fillMax);
}

UIWidget* UIProgress::Clone()
{
    auto* clone = new UIProgress(nullptr, NextCloneName());
    CopyState(*clone);
    clone->progressType = progressType;
    // Both value and target are copied, so a clone made during a move carries on from the same
    // point.
    clone->value = value;
    clone->target = target;
    clone->speed = speed;
    clone->flipped = flipped;
    clone->flipFade = flipFade;
    clone->fullColour = fullColour;
    clone->emptyColour = emptyColour;
    return clone;
}

bool UIProgress::WriteProperties(script::WriteLua& writer)
{
    UIWidget::WriteProperties(writer);
    // Images that could not be loaded keep their names.
    if (!stateSprites[kEmptySprite].name.empty())
        writer.WriteString("ProgressEmpty", stateSprites[kEmptySprite].name);
    if (!stateSprites[kFullSprite].name.empty())
        writer.WriteString("ProgressFull", stateSprites[kFullSprite].name);
    if (speed > 0.0f)
        writer.WriteFloat("ProgressSpeed", speed);
    // Writes the target while a speed is set, so a layout saved during a move loads with the final
    // value.
    writer.WriteFloat("Progress", GetValue(false));
    writer.WriteInt("HorizProgress", progressType == kHorz ? 1 : 0);
    writer.WriteString("ProgressType", TypeName(progressType));
    writer.WriteInt("Flipped", flipped ? 1 : 0);
    // Relies on the enum order: the three fading types come last.
    if (progressType >= kFade)
        writer.WriteInt("FlipFade", flipFade ? 1 : 0);
    return true;
}

} // namespace ui
