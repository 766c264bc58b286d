/*
 * Joins a touch scroll to an image strip, with the scroll position as the master value. On every
 * tick the base moves the scroll position, SyncTarget turns it into a strip target, and the strip
 * glides there and decides which cover is in front. A click on a side cover therefore has to write
 * the scroll position too, or the next tick would pull the strip back. The covers live in the
 * strip, and the scroll range is recomputed from their number and spacing as they are added.
 */
#include "engine/vfx/widgets/ui_coverflow.h"

#include <algorithm>
#include <cmath>

#include "engine/math/screen_metrics.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/util/string_format.h"

namespace ui {

namespace {

constexpr float kClickTolerancePixels = 4.0f;

} // namespace

UICoverflow::UICoverflow(UIWidget* parent, const std::string& name)
    : UITouchScroll(parent, name)
    , clickTolerance(kClickTolerancePixels * math::GetScreenMetrics().invWidth)
{
    kind = kKind;
    // The strip's own default is false and this widget's is true, so they are matched here for a
    // widget that is never loaded.
    strip.partialMovement = partialMovement;
}

bool UICoverflow::Load(const luaplus::Value& table)
{
    if (!UITouchScroll::Load(table))
        return false;
    partialMovement = script::GetBool(table, "HasPartialMovement", true);
    strip.partialMovement = partialMovement;
    reflectionOffset = script::GetVec2(table, "ReflectionOffset", math::Vec2());
    sampleName = script::GetString(table, "Sample", "");
    samplePending = !sampleName.empty();
    stepSize = script::GetFloat(table, "StepSize", 0.0f);
    // A zero, negative, infinite or non-number step leaves the strip's spacing as it was. This
    // comes before the covers are added, because AddCover computes the scroll range from the
    // spacing.
    if (stepSize > 0.0f && std::isfinite(stepSize))
        strip.spacing = stepSize;
    const luaplus::Value covers = script::GetField(table, "Images");
    for (int32_t i = 1, count = covers.Count(); i <= count; ++i)
        if (covers.Entry(i).IsString())
            AddCover(covers.Entry(i).ToString());
    return true;
}

bool UICoverflow::WriteProperties(script::WriteLua& writer)
{
    UITouchScroll::WriteProperties(writer);
    writer.WriteInt("HasPartialMovement", partialMovement ? 1 : 0);
    writer.WriteVec2("ReflectionOffset", reflectionOffset);
    writer.WriteString("Sample", sampleName);
    writer.WriteFloat("StepSize", stepSize);
    // Leaves before the table is opened, so a strip without covers writes no Images key.
    if (strip.entries.empty())
        return true;
    writer.BeginTable("Images");
    // Only image entries carry a name to write; entries of another type are passed over.
    for (const auto& entry : strip.entries)
        if (const auto* cover = dynamic_cast<const vfx::VFXScrollImageEntry*>(entry.get()))
            writer.WriteLine(util::Format("\"%s\",", script::WriteLua::Escape(cover->imageName).c_str()));
    writer.EndTable(true);
    return true;
}

UIWidget* UICoverflow::Clone()
{
    auto* clone = new UICoverflow(nullptr, NextCloneName());
    // Neither the covers nor the step size is copied below, so the clone's strip has to be filled
    // separately.
    CopyTouchState(*clone);
    clone->partialMovement = partialMovement;
    clone->strip.partialMovement = partialMovement;
    clone->samplePending = samplePending;
    clone->reflectionOffset = reflectionOffset;
    clone->sampleName = sampleName;
    clone->onCoverClicked = onCoverClicked;
    clone->onFrontChanged = onFrontChanged;
    return clone;
}

void UICoverflow::AddCover(const std::string& image)
{
    strip.AddImage(image);
    // The new cover is already counted: the first gives a range of 0, and five covers spaced 0.1
    // apart give 0.4.
    scrollExtent = math::Vec2(static_cast<float>(strip.Count() - 1) * strip.spacing, 0.0f);
}

math::Vec2 UICoverflow::ToWidgetFraction(const math::Vec2& point) const
{
    const math::Vec2 d = point - GetPos();
    const math::Vec2& extent = GetSize();
    return math::Vec2(extent.x != 0.0f ? d.x / extent.x : 0.0f, extent.y != 0.0f ? d.y / extent.y : 0.0f);
}

void UICoverflow::SyncTarget()
{
    const int32_t count = strip.Count();
    if (count == 0)
        return;
    const float last = static_cast<float>(count - 1);
    // The direction is reversed: with five covers, last is 4, and a scroll fraction of 0.25
    // selects 0.75 * 4 = 3.
    const float target = (1.0f - ToFraction(scrollPos).x) * last;
    // Also a position that is no number selects the first cover.
    strip.SetTarget(target > 0.0f ? std::min(target, last) : 0.0f);
}

bool UICoverflow::Tick(float dt)
{
    const bool ticked = UITouchScroll::Tick(dt);
    // The sample is looked up once, on the first tick after loading. It is hidden because it only
    // lends its size; when no widget has that name, the entry size stays as it was.
    if (samplePending) {
        if (UIWidget* sample = GetRoot()->FindChild(sampleName)) {
            strip.entrySize = sample->GetSize();
            sample->SetVisible(false);
        }
        samplePending = false;
    }
    // Read before the strip moves and compared afterwards, so a tick that passes several covers
    // reports only the one it ends on.
    const int32_t front = FrontIndex();
    // The strip lays its entries out around this rectangle during Update, so a moved or resized
    // widget has to pass it on first.
    strip.areaMin = GetPos();
    strip.areaMax = GetPos() + GetSize();
    SyncTarget();
    strip.Update(dt);
    const int32_t now = FrontIndex();
    if (now != front && onFrontChanged.function)
        onFrontChanged.function(onFrontChanged.data, now);
    return ticked;
}

bool UICoverflow::Render(bool force)
{
    if (!IsVisible())
        return false;
    UITouchScroll::Render(force);
    strip.Render(renderOffset, renderScale);
    return true;
}

bool UICoverflow::OnPress(const math::Vec2& pos, int32_t button)
{
    const bool taken = UITouchScroll::OnPress(pos, button);
    if (button == kLeftButton && IsActive() && IsVisible() && ContainsPoint(pos)) {
        pressed = true;
        pressPoint = ToWidgetFraction(pos);
    }
    return taken;
}

bool UICoverflow::OnRelease(const math::Vec2& pos, int32_t button)
{
    UITouchScroll::OnRelease(pos, button);
    if (!pressed || button != kLeftButton || !ContainsPoint(pos))
        return false;
    const math::Vec2 moved = ToWidgetFraction(pos) - pressPoint;
    // Squared lengths are compared, which spares the root. With a tolerance of 0.004, a move of
    // (0.003, 0.004) gives 0.000025 against 0.000016 and is no click.
    if (math::Dot(moved, moved) > clickTolerance * clickTolerance)
        return false;
    const int32_t index = strip.PickEntry(pos);
    if (index < 0)
        return false;
    if (index == FrontIndex()) {
        if (onCoverClicked.function)
            onCoverClicked.function(onCoverClicked.data, index);
        return true;
    }
    // The scroll position that selects the cover, so that the next tick
    // keeps it as the target.
    strip.SetTarget(static_cast<float>(index));
    const float last = static_cast<float>(strip.Count() - 1);
    const float range = GetMax().x - scrollMin.x;
    // The reverse of the mapping in SyncTarget: cover 3 of five gives range * (1 - 3 / 4), a
    // quarter of the range. A single cover has last = 0, which must not become a divisor.
    scrollPos.x = last > 0.0f ? range * (1.0f - static_cast<float>(index) / last) : 0.0f;
    state = kIdle;
    return true;
}

} // namespace ui
