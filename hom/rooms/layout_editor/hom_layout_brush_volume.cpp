// The volume brush: two clicks span a volume of the brush's type; Ctrl+click
// selects a volume, which the arrows then move (Shift: resize) until Ctrl
// lets it go; a right click deletes the last volume under the pointer (Ctrl:
// all of them).
#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// Works in one of three states: idle, creating with start_ as the first corner, or editing
// selected_. Creating and editing exclude each other, because a corner is set only with nothing
// selected and a selection is made only while not creating. The selected volume is changed in
// place by OnWheel for x and OnVerticalStep for y, and Render shows whichever state is active.
// OnCtrl ends editing but leaves a started volume alone.
constexpr const char* kHelp = "Click to start creating volume\nClick again to define volume's boundaries\n"
                              "Use cursor keys LEFT and RIGHT to change waypoint types\n"
                              "Ctrl+Click to select existing volume\nUse arrows to move selected volume\n"
                              "Use shift+arrows to resize selected volume\n"
                              "Press Ctrl to finish editing selected volume and return to create mode\n"
                              "Right click to remove a single volume under the cursor\n"
                              "Ctrl + Right click to remove all volumes under the cursor\n";
constexpr uint32_t kSelectedColour = 0xFFFFFFFFu;
constexpr uint32_t kHoverColour = 0xC8FFFF00u;

// Takes the first of overlapping volumes, whereas a plain right click removes the last. With A and
// B found in that order, Ctrl+click selects A and a right click deletes B.
VolumeInfo* FirstVolumeAt(const HOMLayout& layout, const math::Vec2& point)
{
    std::vector<VolumeInfo*> found;
    layout.GetVolumesAt(point, found, -1, false);
    return found.empty() ? nullptr : found.front();
}

} // namespace

HOMLayoutBrushVolume::HOMLayoutBrushVolume(HOMLayoutEditor* owner)
    : EditorBrush(owner, "volume", kHelp), owner_(owner)
{
    pointer = owner->worldMouse;
}

void HOMLayoutBrushVolume::OnLeftClick()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    // While a corner is waiting this is false, so the second click completes the volume whether or
    // not Ctrl is held.
    if (!creating_ || selected_) {
        if (editor::IsCtrlHeld()) {
            // A Ctrl+click that hits nothing keeps the present selection, and a plain click with a
            // volume selected does nothing.
            if (VolumeInfo* found = FirstVolumeAt(*layout, mouse))
                selected_ = found;
        } else if (!selected_) {
            creating_ = true;
            start_ = mouse;
        }
        return;
    }
    // However small the drag, the volume is added.
    layout->AddVolume(start_, mouse, type_);
    creating_ = false;
}

bool HOMLayoutBrushVolume::OnRightClick(const math::Vec2& point)
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return true;
    std::vector<VolumeInfo*> found;
    layout->GetVolumesAt(point, found, -1, false);
    if (found.empty())
        return true;
    // The selection is dropped before anything is removed, so selected_ can't be left pointing at
    // a deleted volume. It is dropped if the selected volume is anywhere under the pointer, even
    // when a plain click then removes another one.
    if (std::find(found.begin(), found.end(), selected_) != found.end())
        selected_ = nullptr;
    // The loop walks the local list, so removing volumes from the layout does not disturb it.
    if (editor::IsCtrlHeld())
        for (VolumeInfo* volume : found)
            layout->RemoveVolume(volume, true);
    else
        layout->RemoveVolume(found.back(), true);
    return true;
}

bool HOMLayoutBrushVolume::OnKeyDown(int32_t key)
{
    // With a volume selected no key is taken here, which leaves the arrows free for moving it and
    // the type unchanged.
    if (selected_)
        return false;
    switch (key) {
    case platform::VK_LEFT:
        if (type_ > 0)
            --type_;
        return true;
    case platform::VK_RIGHT: ++type_; return true;
    default: return false;
    }
}

void HOMLayoutBrushVolume::OnWheel(int32_t amount)
{
    if (!selected_)
        return;
    const float pixel = math::GetScreenMetrics().invWidth;
    // One unit is half a pixel, so an amount of 4 moves the volume by two pixels.
    const float d = float(amount) * 0.5f * pixel;
    if (editor::IsShiftHeld()) {
        // Resizing moves only the upper edge, and a step that would leave a width of one pixel or
        // less is refused whole, not shortened. At 3 pixels wide, an amount of -2 gives 2 pixels,
        // while -6 would give 0 and changes nothing.
        if (selected_->upper.x + d - selected_->lower.x > pixel)
            selected_->upper.x += d;
    } else {
        selected_->lower.x += d;
        selected_->upper.x += d;
    }
}

// The vertical twin of OnWheel: the same half-pixel step and minimum size, measured with the pixel
// height.
void HOMLayoutBrushVolume::OnVerticalStep(int32_t step)
{
    if (!selected_)
        return;
    const float pixel = math::GetScreenMetrics().invHeight;
    const float d = float(step) * 0.5f * pixel;
    if (editor::IsShiftHeld()) {
        if (selected_->upper.y + d - selected_->lower.y > pixel)
            selected_->upper.y += d;
    } else {
        selected_->lower.y += d;
        selected_->upper.y += d;
    }
}

void HOMLayoutBrushVolume::OnCtrl() { selected_ = nullptr; }

void HOMLayoutBrushVolume::Render(const math::Vec2& view, float scale)
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    dd::DdMan& dd = dd::DdMan::Instance();
    const math::Vec2 mouse = GetWorldMousePos();
    const auto toScreen = [&](const math::Vec2& scene) { return (scene - view) * scale; };
    if (creating_) {
        // No preview appears until the drag exceeds one pixel on both axes, though a second click
        // would still add the volume.
        if (std::fabs(mouse.x - start_.x) > screen.invWidth && std::fabs(mouse.y - start_.y) > screen.invHeight)
            dd.AddBox2D(toScreen(start_), toScreen(mouse), GetWaypointTypeColour(type_));
    } else if (selected_) {
        dd.AddBox2D(toScreen(selected_->lower), toScreen(selected_->upper), kSelectedColour);
    }
    if (editor::IsCtrlHeld())
        if (const VolumeInfo* hovered = FirstVolumeAt(*layout, mouse)) {
            const math::Vec2 pixel(screen.invWidth, screen.invHeight);
            // The frame is drawn one pixel outside the volume on each side, so it stays visible
            // around the frame of a selected one.
            dd.AddBox2D(toScreen(hovered->lower - pixel), toScreen(hovered->upper + pixel), kHoverColour);
        }
    // Types count from 0 inside and from 1 on the screen.
    FontManager::Get().Printf(toScreen(mouse), "Type %i ", type_ + 1);
}

} // namespace hom
