// Drawing an item with its highlight, the base hit test, the highlight state
// machine, the picture an item shows, and the two debug outputs.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/dd/dd_man.h"
#include "engine/input/mouse.h"
#include "engine/lang/str_man.h"
#include "engine/math/scrolling.h"
#include "engine/math/geometry.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/util/scoped_restore.h"
#include "engine/util/string_utils.h"
#include "engine/util/utf.h"
#include "hom/items/hom_hotspot.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/sys_opt/scene_policy.h"
#include "hom/tables/items/item_data.h"

namespace hom {

namespace {

// Below this value an alpha or a scale counts as nothing to draw, and such an alpha also fails the
// hit test.
constexpr float kInvisible = 0.001f;

void ProgrammerAssert() { util::ProgrammerAssert("hom_item", __LINE__, "hit test of an item without a room"); }

using util::ScopedRestore;

// Takes the pointer by reference so that the owner's field is null afterwards. The glow must not
// be null on entry.
void DeleteGlow(ItemHighlight*& glow)
{
    glow->TurnOff();
    glow->Shutdown();
    delete glow;
    glow = nullptr;
}

// Both glows agree that the shown one passes from one to the other at once.
bool CanHandOver(const ItemHighlight* from, const ItemHighlight* to)
{
    return to->AcceptsHandoverFrom(from) && from->CanHandOverTo(to);
}

// The shown glow passes to the other at once when both agree; otherwise it
// fades out first.
void HandOver(ItemHighlight* from, ItemHighlight* to, ItemHighlight*& shown)
{
    if (CanHandOver(from, to)) {
        from->TurnOffNow();
        to->TurnOn();
        shown = to;
    } else {
        // The shown pointer stays on the old glow here. Starting the other one is left to
        // UpdateHighlight, in its step for a current glow that is not on.
        from->TurnOff();
    }
}

void DrawText(const std::string& text, const math::Vec2& at)
{
    if (Font* font = FontManager::Get().GetDefaultFont())
        font->DrawText(text, at, {1.0f, 1.0f}, 0, 0xFFFFFFFFu);
}

// The rotated extent of the item centred on its centre, in view space.
void ExtentBox(const HOMItem& item, const math::Vec2& offset, float scale, math::Vec2& min, math::Vec2& max)
{
    // For a centre of (100, 50), an extent of (40, 20), an offset of (10, 0) and a scale of 2, the
    // box runs from (140, 80) to (220, 120).
    const math::Vec2 half = item.GetRotatedExtent() * 0.5f;
    const math::Vec2 centre = item.GetCenter(true);
    min = (centre - half - offset) * scale;
    max = (centre + half - offset) * scale;
}

} // namespace

// --- Drawing ------------------------------------------------------------------

void HOMItem::Render(const math::Vec2& offset, float viewScale)
{
    // Done before the visibility checks, so the hotspot follows the view even while the item
    // itself is not drawn.
    if (hotspot) {
        hotspot->offset = offset;
        hotspot->scale = viewScale;
    }
    if (TempInvisible || !Visible || alpha < kInvisible || scale < kInvisible)
        return;
    HOMScenePolicy* opt = HOMScenePolicy::Get();
    // When the policy draws item states separately, a dragged item is skipped here unless its room
    // is rendering at this moment.
    if (state && state->IsDragging() && !(room && Site()->IsRendering()) && opt && opt->RendersItemStatesSeparately())
        return;
    // Hovering counts only for an item with its Glow flag set, while a forced glow needs neither
    // the flag nor a room.
    const bool highlighted = glowForced || (room && Site()->IsHovered(this) && Glow);
    // Read once, so the passes under and over the body agree on whether the glow takes part.
    const bool glowOn = currentGlow && currentGlow->IsOn();
    PreRender(offset, viewScale);
    // The drag offset moves only what is drawn; pos stays as it is.
    const math::Vec2 topLeft = pos + GetItemServices().DragRenderOffset(this);
    if (!renderSuppressed) {
        if (glowOn)
            currentGlow->PreRender(topLeft, offset, viewScale);
        // A glow that returns true from RenderUnder has taken the place of the body, so the body
        // is not drawn as well.
        if (!(glowOn && currentGlow->RenderUnder(topLeft, offset, viewScale)))
            RenderBody(topLeft, offset, viewScale);
    }
    if (highlighted || glowOn) {
        if (highlighted && currentGlow)
            currentGlow->HoverTick();
        // The item's own highlight is the fallback for when there is no glow or the glow declines
        // to draw over the body. HoverTick above runs even while rendering is suppressed.
        if (!renderSuppressed && (!currentGlow || !currentGlow->RenderOver(topLeft, offset, viewScale)))
            RenderHighlight(topLeft, offset, viewScale);
    }
    if (!renderSuppressed && state)
        state->Render(offset, viewScale);
}

void HOMItem::DrawItemSprite(HOMItem* item, ui::UISprite& sprite, const math::Vec2& topLeft, const math::Vec2& extent,
                             float degrees, float itemScale, uint32_t argb, bool additive, const math::Vec2& offset,
                             float viewScale, bool aroundPivot)
{
    if (!sprite.HasImage() || itemScale <= 0.0f || viewScale <= 0.0f || (extent.x == 0.0f && extent.y == 0.0f))
        return;
    // The sprite belongs to the caller and may be drawn again with other values, so everything
    // changed below is put back on each way out.
    const ScopedRestore<math::Vec2> keepSize(sprite.size, extent * (itemScale * viewScale));
    const ScopedRestore<uint32_t> keepColour(sprite.colour, argb);
    const ScopedRestore<float> keepRotation(sprite.rotation, degrees);
    const ScopedRestore<bool> keepAdditive(sprite.additive, additive);
    const ScopedRestore<math::Vec2> keepPos(sprite.pos, sprite.pos);
    if (std::fabs(degrees) > kRotationEpsilon) {
        if (aroundPivot && item) {
            // Around the pivot, the sprite keeps its top left position and the pivot is converted
            // to view space in the same way. The item is needed for its pivot; without one the
            // rotation is about the centre.
            sprite.pos = (topLeft - offset) * viewScale;
            sprite.RenderRotatedAbout((item->pivot - offset) * viewScale, true, false, 0.0f);
        } else {
            sprite.pos = (topLeft - offset + extent * 0.5f) * viewScale;
            sprite.RenderRotated();
        }
        return;
    }
    sprite.rotation = 0.0f;
    // Without rotation, scaling must still keep the centre in place, so the corner moves inwards
    // by half of what was lost. An extent of 100 at scale 0.5 shifts by 25 and covers 25 to 75.
    sprite.pos = (topLeft - offset + extent * ((1.0f - itemScale) * 0.5f)) * viewScale;
    sprite.Render();
}

// --- Hit testing ------------------------------------------------------------------

void GetRoomView(const ItemRoom& room, float& zoom, math::Vec2& scroll)
{
    const math::Scrolling& view = room.RoomView();
    zoom = view.scale;
    scroll = view.position;
    float stateZoom = 1.0f;
    math::Vec2 stateOffset(0.0f, 0.0f);
    // The game state's own view, if there is one, is combined with the room's: zooms multiply and
    // offsets add. Hit testing depends on both being included.
    if (GetItemServices().GameStateView(stateZoom, stateOffset)) {
        zoom *= stateZoom;
        scroll = scroll + stateOffset;
    }
}

// Turns a screen point into room coordinates by undoing the zoom and then adding the scroll. With
// a zoom of 2 and a scroll of (100, 0), the point (50, 20) becomes (125, 10). The item must have a
// room, which BaseHitTest checks before calling.
math::Vec2 HOMItem::ToRoomSpace(const math::Vec2& point) const
{
    float zoom = 1.0f;
    math::Vec2 scroll;
    GetRoomView(*Site(), zoom, scroll);
    // A zoom of zero cannot be divided by, so the point is returned unchanged.
    if (zoom <= 0.0f)
        return point;
    return point * (1.0f / zoom) + scroll;
}

bool HOMItem::HitTest(const math::Vec2& point) { return BaseHitTest(point); }

// First rules out items that cannot be clicked, then lets a hotspot decide alone, and only without
// one looks at the item's rectangle. Both shapes are tested in room space and are widened by the
// click tolerance.
bool HOMItem::BaseHitTest(const math::Vec2& point)
{
    // A forced test skips the checks of state and visibility but still has to hit the shape.
    if (!hitTestForced) {
        if (info && info->disableInteraction)
            return false;
        if ((parent && !parent->IsVisible()) || !Visible || TempInvisible)
            return false;
        if (!Active && !HitTestIncludesInactive)
            return false;
        if (alpha < kInvisible)
            return false;
    }
    if (hotspot) {
        if (!room) {
            ProgrammerAssert();
            return false;
        }
        return hotspot->HitTest(ToRoomSpace(point), GetClickTolerance());
    }
    // An item that does not use its rectangle accepts every point once it has passed the checks
    // above, and needs no room for that.
    if (!UsesRectHitTest())
        return true;
    if (!room) {
        ProgrammerAssert();
        return false;
    }
    const math::Vec2 p = ToRoomSpace(point);
    math::Vec2 min = pos;
    math::Vec2 extent = size;
    const float tolerance = GetClickTolerance();
    if (tolerance > 0.0f) {
        // The tolerance is a share of the size, split evenly between both sides. A position of 200
        // and a size of 100 with a tolerance of 0.2 give a range from 190 to 310, still centred on
        // 250.
        min = min - size * (tolerance * 0.5f);
        extent = size * (1.0f + tolerance);
    }
    if (HasRotation()) {
        const math::Vec2 centre = min + extent * 0.5f;
        const float r = std::max(extent.x, extent.y) * 0.5f;
        const math::Vec2 d = p - centre;
        // A cheap circle test before the rotated one. The factor of 2 keeps the corners inside: a
        // 40 by 30 rectangle has r = 20 and a limit of 800, while its corners lie at a squared
        // distance of 625.
        if (d.x * d.x + d.y * d.y > 2.0f * r * r)
            return false;
        return math::PointInRotatedRect(p, centre, extent, rotation, true);
    }
    return min.x <= p.x && p.x <= min.x + extent.x && min.y <= p.y && p.y <= min.y + extent.y;
}

bool HOMItem::HitTestWithOptions(const math::Vec2& point, bool forced)
{
    const ScopedRestore<bool> keepForced(hitTestForced, forced);
    // An unforced call hides the hotspot for its duration, so BaseHitTest goes on to the
    // rectangle. A forced call keeps the hotspot. Both fields are restored on return.
    const ScopedRestore<HOMHotspot*> keepHotspot(hotspot, forced ? hotspot : nullptr);
    return HitTest(point);
}

bool HOMItem::HitTestByKind(const math::Vec2& point)
{
    return UsesRectHitTest() ? BaseHitTest(point) : HitTest(point);
}

// --- Highlight ---------------------------------------------------------------------

void HOMItem::UpdateHighlight(float dt)
{
    if (!currentGlow && !defaultGlow)
        return;
    const bool listed = HOMItemRegistry::Get().IsHighlighted(this);
    // Being listed in the registry lights the item by itself only if it has no selected glow. With
    // one, listing merely chooses which glow is used, and the wish to glow must come from hovering
    // or from glowForced.
    const bool want = glowForced || (room && Site()->IsHovered(this) && Glow) || (listed && !selectedGlow);
    const bool useSelected = selectedGlow && listed;
    // A named glow overrides the default and selected ones for as long as it exists.
    if (namedGlow) {
        currentGlow = namedGlow;
        if (want && !namedGlow->IsOn())
            namedGlow->TurnOn();
        else if (!want && namedGlow->IsOn())
            namedGlow->TurnOff();
    } else {
        if (currentGlow && currentGlow->IsOn()) {
            if (!want) {
                currentGlow->TurnOff();
                if (currentGlow == selectedGlow) {
                    // No glow is wanted at this point, so the default one becomes current without
                    // being turned on, ready for the next time.
                    if (defaultGlow && CanHandOver(selectedGlow, defaultGlow)) {
                        selectedGlow->TurnOffNow();
                        currentGlow = defaultGlow;
                    } else {
                        selectedGlow->TurnOff();
                    }
                }
            } else if (useSelected && currentGlow == defaultGlow) {
                // The glow stays on but the listing has changed, so the default and selected glows
                // trade places, here and in the opposite branch below.
                HandOver(defaultGlow, selectedGlow, currentGlow);
            } else if (!useSelected && currentGlow == selectedGlow && defaultGlow) {
                HandOver(selectedGlow, defaultGlow, currentGlow);
            }
        }
        // Starts a glow when none is on, including after an exchange above that turned the old one
        // off without starting the new one.
        if ((!currentGlow || !currentGlow->IsOn()) && want) {
            currentGlow = useSelected ? selectedGlow : defaultGlow;
            if (currentGlow)
                currentGlow->TurnOn();
        }
    }
    // A glow that was turned off still needs its ticks until its fade has finished.
    if (currentGlow && (currentGlow->IsOn() || currentGlow->IsFading()))
        currentGlow->Tick(dt);
}

void HOMItem::SetGlowing(bool on, bool highlighted, bool keepActions, const std::string& glowName)
{
    glowForced = on;
    if (!on)
        highlighted = false;
    if (on && !keepActions && !actions.Empty()) {
        actions.RemoveGlowActions();
        // Set again so that the forced glow holds whatever removing the glow actions did to it.
        glowForced = true;
    }
    HOMItemRegistry::Get().SetHighlighted(this, highlighted);
    // An item without a current or default glow gets no named one either; the forced flag and the
    // registry entry are already updated by then.
    if (!currentGlow && !defaultGlow)
        return;
    // Asking again for the named glow that is already in place leaves it running instead of
    // building it anew.
    if (!glowName.empty() && namedGlow && util::EqualsNoCase(namedGlow->GetName(), glowName))
        return;
    if (namedGlow) {
        // Moves the current pointer away before the glow is deleted, or it would point at freed
        // memory.
        if (currentGlow == namedGlow)
            currentGlow = defaultGlow;
        DeleteGlow(namedGlow);
    }
    if (!glowName.empty()) {
        namedGlow = GetItemServices().CreateHighlight(glowName, this);
        // If the services create no glow of that name, the default one is used.
        currentGlow = namedGlow ? namedGlow : defaultGlow;
    }
}

// --- The picture shown -------------------------------------------------------------------

std::string HOMItem::GetDisplayImage(bool useHighlight, bool& isName)
{
    // A glow's picture counts while it is forced, on or fading. If it has none, the item's own
    // picture is returned and GetImagePath sets isName.
    if (useHighlight && currentGlow && (glowForced || currentGlow->IsOn() || currentGlow->IsFading())) {
        const std::string glowImage = currentGlow->GetImage();
        if (!glowImage.empty()) {
            isName = true;
            return glowImage;
        }
    }
    return GetImagePath(isName);
}

bool HOMItem::ApplyImageToWidget(ui::UIWidget* widget, HOMItem* item, bool useHighlight)
{
    if (!widget || !item)
        return false;
    bool isName = false;
    const std::string picture = item->GetDisplayImage(useHighlight, isName);
    ui::UISprite& sprite = widget->stateSprites[0];
    sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage())
        return false;
    // A picture given by name is used whole, and the widget keeps its size.
    if (isName)
        return true;
    math::Vec2 uvMin, uvMax;
    if (item->GetUVRect(uvMin, uvMax)) {
        sprite.uvMin = uvMin;
        sprite.uvMax = uvMax;
        widget->SetSize(item->size);
        return true;
    }
    const math::Vec2 natural = sprite.GetScaledSize(1.0f);
    if (natural.x > 0.0f && natural.y > 0.0f) {
        widget->SetSize(item->size);
        sprite.uvMin = {0.0f, 0.0f};
        // Without a UV rectangle the item shows the top left part of its picture at natural size.
        // An item 64 wide on a picture 128 wide gets a right edge of 0.5, and a larger item is
        // held at 1.
        sprite.uvMax = {std::clamp(item->size.x / natural.x, 0.0f, 1.0f),
                        std::clamp(item->size.y / natural.y, 0.0f, 1.0f)};
    }
    return true;
}

// --- Debug output --------------------------------------------------------------------------

void HOMItem::RenderDebugInfo(const math::Vec2& offset, float viewScale, bool detailed)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Starts 16 pixels from the cursor, converted to screen fractions, and is then clamped so that
    // the text keeps room to the right and below.
    math::Vec2 textPos = input::Mouse::Instance().GetCursorPos(0) + math::Vec2(16.0f * screen.invWidth, 16.0f * screen.invHeight);
    textPos.x = std::clamp(textPos.x, 0.0f, 0.67f);
    textPos.y = std::clamp(textPos.y, 0.0f, 0.67f);
    HOMScenePolicy* opt = HOMScenePolicy::Get();
    char line[512];
    if (opt && opt->ShowsHintDebugText() && CanBeHinted(0)) {
        std::snprintf(line, sizeof line, "Hint : %i", GetHintPriority());
        DrawText(line, pos);
    }
    if (!detailed) {
        const HOMItem* under = room ? Site()->DebugItem() : nullptr;
        // Marks items that lie under the cursor on a lower layer than the room's debug item, which
        // shows what that item covers.
        if (under && layer < under->layer && HitTestByKind(input::Mouse::Instance().GetCursorPos(0))) {
            math::Vec2 min, max;
            ExtentBox(*this, offset, viewScale, min, max);
            const uint32_t translucentBlue = 0x400000FFu;
            dd::DdMan::Instance().AddBox2D(min, max, translucentBlue);
            dd::DdMan::Instance().AddLine2D(min, max, translucentBlue);
            dd::DdMan::Instance().AddLine2D({min.x, max.y}, {max.x, min.y}, translucentBlue);
        }
        return;
    }
    std::string title = name;
    if (info) {
        const std::u16string localized = lang::StrMan::Instance().GetString(name, u"");
        if (!localized.empty())
            title += "\n" + util::WideToUtf8(localized);
    }
    // Rotation loses its fraction and scale is shown in percent, so 0.75 prints as 75. Text beyond
    // the buffer is cut off, not written past its end.
    std::snprintf(line, sizeof line, "Name : %s\nType : %s\nImage : %s\nRotation : %d\nScale : %d\nActive : %i\nLayer : %d\nRender : %s",
                  title.c_str(), GetKindName().c_str(), image.c_str(), static_cast<int>(rotation),
                  static_cast<int>(scale * 100.0f), Active ? 1 : 0, layer, renderSuppressed ? "no" : "yes");
    DrawText(line, textPos);
    textPos.y += 0.015f;
    if (state) {
        state->RenderDebug(offset, viewScale);
        DrawText("State : " + state->GetStateName(), textPos);
        textPos.y += 0.015f;
    }
    if (parent) {
        DrawText("Parent : " + parent->name, textPos);
        textPos.y += 0.015f;
    }
    math::Vec2 min, max;
    ExtentBox(*this, offset, viewScale, min, max);
    dd::DdMan::Instance().AddBox2D(min, max, 0xFF0000FFu);
}

void HOMItem::DumpDebug()
{
    // Writes one log entry per line and reads only the item's own fields and state, so it also
    // works for an item without a room.
    const auto yesNo = [](bool flag) { return flag ? "YES" : "NO"; };
    const auto entry = [](const std::string& text) { LOG_MSG(util::MSG_COMMENT, "hom_item") << text; };
    entry("ITEM: " + name);
    entry("----------------");
    entry(std::string("    Has Data?    : ") + yesNo(info != nullptr));
    entry("    Type         : " + std::to_string(hitClass));
    entry("    Layer        : " + std::to_string(layer));
    entry(std::string("    Active       : ") + yesNo(Active));
    entry(std::string("    Visible      : ") + yesNo(Visible));
    entry(std::string("    TempInvisible: ") + yesNo(TempInvisible));
    entry(std::string("    Hint         : ") + yesNo(Hint));
    entry(std::string("    Glint        : ") + yesNo(Sparkle));
    entry(std::string("    Glow         : ") + yesNo(Glow));
    entry("    Custom Type  : " + GetKindName());
    entry("    Image        : " + image);
    entry("    State        : " + (state ? state->GetStateName() : std::string("NONE")));
}

} // namespace hom
