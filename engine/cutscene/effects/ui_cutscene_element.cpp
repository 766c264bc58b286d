/*
 * Animates the picture of one widget as a rotated, tinted quad. Bind captures the picture through
 * the owner's holder, and the timelines hold the keys for place, size, angle, colour and sound.
 * Advance turns elapsed time into whole frames, ApplyFrame samples the timelines into the plain
 * fields, and Render draws from those fields. The atlas entry and the widget pointer are set and
 * dropped together, so each capture is matched by ReleasePicture.
 */
#include "engine/cutscene/effects/ui_cutscene_element.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/bass_audio.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene_holder.h"
#include "engine/dd/dd_man.h"
#include "engine/math/colour.h"
#include "engine/math/convex_hit_polygon.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "engine/script/lua_readers.h"
#include "engine/script/write_lua.h"
#include "engine/ui/ui_widget.h"

namespace cutscene {

namespace {

const util::HashedName kPos("Pos");
const util::HashedName kSize("Size");
const util::HashedName kRotation("Rotation");
const util::HashedName kColor("Color");
const util::HashedName kSound("Sound");

constexpr uint32_t kOutline = 0xFFFF0000u;
constexpr uint32_t kWidgetOutline = 0x32969696u;
constexpr float kDegToRad = 0.017453292f;

// (-sin a, -cos a): straight up at 0 degrees.
math::Vec2 UnitOfAngle(float degrees)
{
    const float a = degrees * kDegToRad;
    return math::Vec2(-std::sin(a), -std::cos(a));
}

// std::clamp would hand NaN straight back, since every comparison with it is false; infinities end
// at 0 or 1.
float Channel(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

} // namespace

UICutsceneElement::UICutsceneElement(UICutscene* owner_) : owner(owner_)
{
    // The names must match the hashed constants above, by which the other methods look the
    // timelines up.
    timeline.AddTimeline("Pos", new TimelineVec2Key, 0xFFFFFF00u);
    timeline.AddTimeline("Size", new TimelineVec2Key, 0xFFFF0000u);
    timeline.AddTimeline("Rotation", new TimelineFloatKey, 0xFFFF00FFu);
    timeline.AddTimeline("Color", new TimelineVec4Key, 0xFFFFFFFFu);
    timeline.AddTimeline("Sound", new TimelineStringKey, 0xFFFFFFFFu);
}

UICutsceneElement::~UICutsceneElement() { ReleasePicture(); }

TimelineFile UICutsceneElement::ReadFile() const
{
    // Elements made outside a file read take the current screen as native.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Both sizes must be positive, or both are taken from the screen; one is never mixed with the
    // other's fallback.
    const bool native = owner && owner->nativeWidth > 0 && owner->nativeHeight > 0;
    TimelineFile file(owner ? owner->fileName : std::string(), native ? float(owner->nativeWidth) : float(screen.width),
                      native ? float(owner->nativeHeight) : float(screen.height));
    file.keys = owner ? owner->readingKeys : nullptr;
    return file;
}

TimelineFile UICutsceneElement::WriteFile() const
{
    // Written files give the current screen as their native one.
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    return TimelineFile(owner ? owner->fileName : std::string(), float(screen.width), float(screen.height));
}

void UICutsceneElement::Render(const math::Vec2& at, float scale)
{
    Graphics* graphics = Graphics::Get();
    if (!graphics || !atlasEntry || !atlasEntry->page || !atlasEntry->page->image)
        return;
    ImageCache& page = *atlasEntry->page->image;
    const float side = static_cast<float>(AtlasCache::kPageSize);
    const float pad = static_cast<float>(AtlasCache::kEntryPadding);
    math::Vec2 uvMin, uvMax;
    // Texel positions become fractions of the atlas page, which GetUVScale then maps to the page
    // image's own coordinates.
    page.GetUVScale(uvMin, math::Vec2(float(atlasEntry->x) / side, float(atlasEntry->y) / side));
    // The padding is part of the entry's width and height and is cut off here so that it is not
    // drawn. With a padding of 2, an entry at x 100 of width 52 is sampled from 100 to 150.
    page.GetUVScale(uvMax, math::Vec2((float(atlasEntry->x + atlasEntry->width) - pad) / side,
                                      (float(atlasEntry->y + atlasEntry->height) - pad) / side));
    atlasEntry->Bind(0);
    ScreenVertex* vertices = Graphics::GetQuadVertices();
    const uint32_t count =
        Graphics::BuildRotatedQuad((position - at) * scale, size * scale, rotation, uvMin, uvMax, colour, vertices);
    if (additive)
        graphics->SetAdditive(true);
    // The additive state belongs to the device, so it is switched off after the draw, or later
    // quads would inherit it.
    graphics->DrawArray(vertices, count, kPrimTriangleList);
    if (additive)
        graphics->SetAdditive(false);
}

void UICutsceneElement::RenderDebug(const math::Vec2& at, float scale)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // At rotation 0, u points right and v up, so the corners run bottom left, bottom right, top
    // right, top left.
    math::Vec2 u = UnitOfAngle(rotation - 90.0f);
    // Coordinates are fractions of the screen, so a turned side must be rescaled. On 1366 by 768,
    // a width of 0.1 turned by 90 degrees spans about 0.178 of the height: 137 pixels either way.
    u.y *= screen.widthOverHeight;
    u *= size.x * 0.5f;
    math::Vec2 v = UnitOfAngle(rotation);
    v.x *= screen.heightOverWidth;
    v *= size.y * 0.5f;
    const math::Vec2 turned[4] = {position - u - v, position + u - v, position + u + v, position - u + v};
    // Kept for HitTest, which therefore works in the coordinates of the last debug view.
    for (int i = 0; i < 4; ++i)
        corners[i] = (turned[i] - at) * scale;
    dd::DdMan& dd = dd::DdMan::Instance();
    for (int i = 0; i < 4; ++i)
        dd.AddLine2D(corners[i], corners[(i + 1) % 4], kOutline);
    if (atlasEntry && widget)
        dd.AddBox2D((widget->GetPos() - at) * scale, (widget->GetPos() + widget->GetSize() - at) * scale,
                    kWidgetOutline);
}

bool UICutsceneElement::HitTest(const math::Vec2& point) const
{
    // Corners that enclose nothing (no debug drawing yet, or a size of 0)
    // would hold every point on their line: the whole screen before the
    // first drawing.
    float twiceArea = 0.0f;
    for (int i = 0; i < 4; ++i)
        twiceArea += corners[i].x * corners[(i + 1) % 4].y - corners[(i + 1) % 4].x * corners[i].y;
    // The sum is signed by the winding, hence the absolute value. The limit only catches
    // degenerate shapes: an upright element of 0.001 by 0.001 at scale 1 still gives 0.000002.
    if (std::fabs(twiceArea) < 1e-12f)
        return false;
    math::ConvexHitPolygon polygon;
    for (const math::Vec2& corner : corners)
        polygon.AddCorner(corner);
    return math::PointInConvexHitPolygon(point, polygon);
}

void UICutsceneElement::Write(script::WriteLua& writer)
{
    writer.BeginTable("");
    writer.WriteString("Name", name);
    writer.WriteString("Widget", widgetName);
    writer.WriteLine(std::string("WithChildren = ") + (withChildren ? "true" : "false") + ",");
    writer.WriteLine(std::string("Additive = ") + (additive ? "true" : "false") + ",");
    // The file holds where the element stands even without keys; the
    // element itself stays as it was (a save is no edit). Pos keys are
    // authored without the layout's anchoring move, which playback adds.
    TimelineAbstractBase* pos = timeline.FindTimeline(kPos);
    TimelineAbstractBase* extent = timeline.FindTimeline(kSize);
    const bool noPos = pos && pos->IsEmpty();
    const bool noSize = extent && extent->IsEmpty();
    // With a position of 0.5 and an anchoring move of 0.1 the key is 0.4, and playback adds the
    // 0.1 again. The key at frame 0 is temporary.
    if (noPos)
        timeline.SetVec2(kPos, 0, position - WidgetAnchorMove());
    if (noSize)
        timeline.SetVec2(kSize, 0, size);
    writer.BeginTable("Timeline");
    timeline.Write(writer, WriteFile());
    writer.EndTable(true);
    writer.EndTable(true);
    // noPos implies that pos was found and had no keys, so clearing removes just the temporary
    // one.
    if (noPos)
        pos->ClearKeys();
    if (noSize)
        extent->ClearKeys();
}

bool UICutsceneElement::Read(const luaplus::Value& table)
{
    name = script::GetString(table, "Name", "");
    additive = script::GetBool(table, "Additive", false);
    withChildren = script::GetBool(table, "WithChildren", false);
    // withChildren must be set by now, because SetWidget captures the picture with it. SetWidget
    // also resets place, size, turn and colour, so it has to come before the keys are applied.
    SetWidget(script::GetString(table, "Widget", ""));
    const TimelineFile file = ReadFile();
    timeline.Read(script::GetField(table, "Timeline"), file);
    // A place, size, turn or colour that is not finite would leave the
    // element drawn and hit nowhere.
    timeline.ZeroNonFiniteKeys(file.name, "Elements " + name);
    // Needs both the widget and the keys, and must precede ApplyFrame, which adds the offset to
    // keyed positions.
    UpdateAnchorOffset();
    ApplyFrame(0);
    return true;
}

void UICutsceneElement::UpdateAnchorOffset()
{
    const TimelineAbstractBase* pos = timeline.FindTimeline(kPos);
    // An early return leaves the previous offset in place.
    if (!widget || !pos || pos->IsEmpty())
        return;
    anchorOffset = WidgetAnchorMove();
}

math::Vec2 UICutsceneElement::WidgetAnchorMove() const
{
    bool anchored = false;
    // One snapped ancestor is enough, as its move carries the widget along. Without a widget the
    // loop never runs and anchored stays false, so the widget is not dereferenced below.
    for (const ui::UIWidget* w = widget; w && !anchored; w = w->GetParent())
        anchored = w->snapH != ui::UIWidget::kSnapNone || w->snapV != ui::UIWidget::kSnapNone;
    return anchored ? widget->GetPos() - widget->GetOffsetPos(true, true) : math::Vec2(0.0f, 0.0f);
}

void UICutsceneElement::SetWidget(const std::string& value)
{
    // A new element has an empty name, so reading an empty Widget ends here and leaves its fields
    // untouched.
    if (value == widgetName)
        return;
    if (owner && owner->GetHolder())
        ReleasePicture();
    widgetName = value;
    Bind();
    ResetToWidget();
}

void UICutsceneElement::Bind()
{
    UICutsceneHolder* holder = owner ? owner->GetHolder() : nullptr;
    if (widgetName.empty() || !holder)
        return;
    // A picture held already would keep its reference for ever.
    ReleasePicture();
    atlasEntry = holder->CapturePicture(widgetName, withChildren);
    // After a failed capture the element has neither entry nor widget; its size stays and Render
    // draws nothing.
    if (!atlasEntry)
        return;
    widget = static_cast<ui::UIWidget*>(atlasEntry->userData);
    // Only the size follows the new picture; place, turn and colour stay, and a keyed size takes
    // over again at the next ApplyFrame.
    size = GetPictureSize();
}

void UICutsceneElement::ReleasePicture()
{
    // The cache may be gone before the elements are, in which case only the pointers are dropped.
    // Clearing them makes a second call do nothing.
    if (atlasEntry && AtlasCache::IsAlive())
        AtlasCache::Get().Release(atlasEntry->name, true);
    atlasEntry = nullptr;
    widget = nullptr;
}

void UICutsceneElement::SetWithChildren(bool on)
{
    if (on == withChildren)
        return;
    withChildren = on;
    // Bind returns before its own release when there is no holder or widget name, so the picture
    // taken with the old setting is let go here.
    ReleasePicture();
    Bind();
}

math::Vec2 UICutsceneElement::GetPictureSize() const
{
    if (!atlasEntry || !widget)
        return size;
    math::Vec2 min, max;
    GetPictureRect(*widget, withChildren, min, max);
    return max - min;
}

void UICutsceneElement::ResetToWidget()
{
    size = GetPictureSize();
    if (atlasEntry && widget) {
        math::Vec2 min, max;
        GetPictureRect(*widget, withChildren, min, max);
        // Position is the centre of the quad: a picture from (0.2, 0.3) to (0.6, 0.5) gives (0.4,
        // 0.4).
        position = (min + max) * 0.5f;
    }
    colour = 0xFFFFFFFFu;
    rotation = 0.0f;
}

void UICutsceneElement::Advance(float dt)
{
    // A single NaN or infinite step would spoil the accumulator for every later tick.
    if (!std::isfinite(dt))
        return;
    frameAccumulator += dt;
    if (!(frameAccumulator > kFrameDuration))
        return;
    int32_t frames = 0;
    // A long pause in the game (or a huge step) jumps rather than counting.
    if (frameAccumulator > kFrameDuration * static_cast<float>(kMaxStepFrames)) {
        frames = FrameOfTime(frameAccumulator);
        // Less than one frame remains, so the loop below adds nothing after a jump.
        frameAccumulator = std::fmod(frameAccumulator, kFrameDuration);
    }
    // If a frame lasted 0.04 s, 0.1 s would give two frames and leave 0.02 s for the next call.
    // The comparison is strict, so exactly one frame's worth waits.
    while (frameAccumulator > kFrameDuration) {
        frameAccumulator -= kFrameDuration;
        ++frames;
    }
    // Added in 64 bits so that the sum cannot overflow before it is capped at kMaxFrame.
    const int64_t reached = int64_t(currentFrame) + frames;
    ApplyFrame(static_cast<int32_t>(std::min<int64_t>(reached, TimelineAbstractBase::kMaxFrame)));
}

void UICutsceneElement::Restart(int32_t frame)
{
    frameAccumulator = 0.0f;
    ApplyFrame(frame);
}

void UICutsceneElement::ApplyFrame(int32_t frame)
{
    currentFrame = frame;
    timeline.GetVec2(kPos, frame, position);
    timeline.GetVec2(kSize, frame, size);
    timeline.GetFloat(kRotation, frame, rotation);
    // Only keyed positions are authored without the layout's move.
    if (const TimelineAbstractBase* pos = timeline.FindTimeline(kPos); pos && !pos->IsEmpty())
        position += anchorOffset;
    // The present colour goes in as the starting value. Each channel is clamped on the way back,
    // so a key of 1.5 becomes 1.
    math::Vec4 rgba = math::ToRGBA(colour);
    timeline.GetVec4(kColor, frame, rgba);
    colour = math::MakeARGB(Channel(rgba.x), Channel(rgba.y), Channel(rgba.z), Channel(rgba.w));
    std::string sound;
    // Seeking comes through here as well, so Restart, Rewind and GoToFrame can start a sound just
    // as playback does.
    if (timeline.GetString(kSound, frame, sound) && !sound.empty())
        audio::BassAudio::Get().PlaySound(sound, 1.0f);
}

} // namespace cutscene
