// The link brush: clicks on waypoints chain links (A, B, C gives A to B and
// B to C); Ctrl+click switches a link one-way, Shift+click tags it, a right
// click deletes it.
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"

namespace hom {

namespace {

// Keeps a start waypoint in first_ and turns a click on another waypoint into a link, after which
// the clicked one becomes the new start. OnCtrl drops the start and Render marks it; a click with
// Ctrl or Shift edits a link and leaves the start alone. The click handlers fetch the layout from
// the owner each time and change nothing when there is none.
constexpr const char* kHelp = "Click on two waypoints to link them\nCtrl to clear selection\n"
                              "Ctrl+left click on link to toggle one-way link on/off\n"
                              "Shift+left click to tag or untag\nRight click on link to delete it";
constexpr float kMarkPixels = 15.0f;
constexpr uint32_t kMarkColour = 0xA0FFFF00u;

// Direction does not count: a link from B to A also stops a new one from A to B.
bool AreLinked(const HOMLayout& layout, const WaypointInfo* a, const WaypointInfo* b)
{
    for (const auto& link : layout.links)
        if ((link->from == a && link->to == b) || (link->from == b && link->to == a))
            return true;
    return false;
}

} // namespace

HOMLayoutBrushLink::HOMLayoutBrushLink(HOMLayoutEditor* owner)
    : EditorBrush(owner, "link", kHelp), owner_(owner)
{
    pointer = owner->worldMouse;
}

void HOMLayoutBrushLink::OnLeftClick()
{
    HOMLayout* layout = owner_->GetLayout();
    PROGRAMMER_ASSERT(layout, "hom_layout_editor");
    if (!layout)
        return;
    // Links are picked where the pointer is on the screen.
    const math::Vec2 mouse = owner_->lastMouse;
    if (editor::IsCtrlHeld()) {
        if (LinkInfo* link = layout->FindLinkAt(mouse, 0.0f))
            link->OneWay = !link->OneWay;
        return;
    }
    if (editor::IsShiftHeld()) {
        if (LinkInfo* link = layout->FindLinkAt(mouse, 0.0f))
            link->IsTagged = !link->IsTagged;
        return;
    }
    WaypointInfo* at = layout->FindWaypointAt(mouse, -1);
    // Without a start, a click that hits no waypoint stores null, so the brush goes on waiting for
    // one.
    if (!first_) {
        first_ = at;
        return;
    }
    // A miss in the middle of a chain keeps the start, so the next hit still links to it.
    if (!at)
        return;
    second_ = at;
    if (second_ != first_ && !AreLinked(*layout, first_, second_))
        layout->AddLink(first_, second_, false);
    // The start moves on even when no link was added, so a chain can run along existing links:
    // with A and B already linked, clicking A, B, C adds only B to C.
    first_ = second_;
}

bool HOMLayoutBrushLink::OnRightClick(const math::Vec2& point)
{
    HOMLayout* layout = owner_->GetLayout();
    if (layout)
        if (LinkInfo* link = layout->FindLinkAt(point, 0.0f))
            layout->RemoveLink(link, true);
    return true;
}

void HOMLayoutBrushLink::OnCtrl() { first_ = nullptr; }

void HOMLayoutBrushLink::Render(const math::Vec2& view, float scale)
{
    if (!first_)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    dd::DdMan::Instance().AddCircle2D((first_->GetPos() - view) * scale, kMarkPixels * screen.invWidth, kMarkColour);
}

} // namespace hom
