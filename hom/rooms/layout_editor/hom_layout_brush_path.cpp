// The path brush: clicks string waypoints (found or made) into the current
// path, a click on a path with none current picks it, a right click takes a
// waypoint out of the current path or deletes the path under the pointer.
// The preview runs on to the pointer.
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "hom/rooms/layout_editor/hom_layout_editor.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// Builds and edits one path, current_, which a click either picks from the layout or starts at a
// waypoint. Changes to its points or flags are followed by RebuildSpline, and Tick then hangs the
// pointer on the spline as an extra node for the preview. While there is no spline yet, Render
// draws a straight line to the pointer instead. The destructor ends the work by dropping a path
// too short to use and rebuilding all paths.
constexpr const char* kHelp = "Place points or select existing waypoints to form a path\n"
                              "Use cursor keys LEFT and RIGHT to change waypoint types\n"
                              "Use cursor keys UP and DOWN to change waypoint layer\n"
                              "L - toggle SPLINE/LINEAR mode\nC - toggle OPEN/CLOSED mode";
constexpr float kMarkPixels = 15.0f;
constexpr uint32_t kMarkColour = 0xA0FFFF00u;
constexpr uint32_t kLineColour = 0xFFFFFFFFu;
constexpr int32_t kKeyC = 'C';
constexpr int32_t kKeyL = 'L';

} // namespace

HOMLayoutBrushPath::HOMLayoutBrushPath(HOMLayoutEditor* owner)
    : EditorBrush(owner, "path", kHelp), owner_(owner)
{
    pointer = owner->worldMouse;
}

HOMLayoutBrushPath::~HOMLayoutBrushPath()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    // A path needs two points; one started with a single click and then abandoned is deleted here.
    if (current_ && current_->points.size() < 2)
        layout->RemovePath(current_, true);
    current_ = nullptr;
    // Tick may have left the pointer's node on a spline, so the paths are rebuilt from their
    // waypoints before the brush goes.
    layout->RebuildPaths(nullptr);
}

void HOMLayoutBrushPath::OnLeftClick()
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    const math::Vec2 mouse = GetWorldMousePos();
    // Holding Ctrl skips the pick, which lets a new path start at a spot where another path
    // already runs.
    if (!current_ && !editor::IsCtrlHeld())
        if (PathInfo* found = layout->FindPathAt(mouse, 0.0f)) {
            current_ = found;
            return;
        }
    WaypointInfo* waypoint = layout->FindWaypointAt(mouse, -1);
    // The brush's type and layer go only into a waypoint made here; one that was found keeps its
    // own.
    if (!waypoint)
        waypoint = layout->CreateWaypoint(mouse, waypointType_, 0.0f, layer_, -1);
    if (current_) {
        layout->AddPathPoint(current_, waypoint);
        layout->RebuildSpline(current_);
        return;
    }
    // A new path has one point and starts as an open curve; the C and L keys switch the two flags
    // later.
    current_ = layout->CreatePath(waypoint);
    current_->Linear = false;
    current_->Closed = false;
}

bool HOMLayoutBrushPath::OnRightClick(const math::Vec2& point)
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return true;
    WaypointInfo* waypoint = layout->FindWaypointAt(point, -1);
    // The waypoint leaves the layout as well as the path, and it is taken out of the paths before
    // it is removed. A current path with a single point does not come this way but falls through
    // to the path deletion below.
    if (current_ && current_->points.size() >= 2 && waypoint && current_->Contains(waypoint)) {
        layout->RemoveWaypointFromPaths(waypoint, current_, false);
        layout->RemoveWaypoint(waypoint, true);
        layout->RebuildSpline(current_);
        return true;
    }
    // The current path is out of the list while the one under the pointer goes.
    if (current_)
        layout->RemovePath(current_, false);
    if (PathInfo* found = layout->FindPathAt(point, 0.0f))
        layout->RemovePath(found, true);
    if (current_)
        layout->AddPath(current_);
    return true;
}

void HOMLayoutBrushPath::Tick(float)
{
    const math::Vec2 mouse = GetWorldMousePos();
    // The spline is touched only when the pointer has moved. lastMouse_ starts far outside the
    // scene, so the first tick counts as a move.
    if (mouse.x == lastMouse_.x && mouse.y == lastMouse_.y)
        return;
    lastMouse_ = mouse;
    HOMLayout* layout = owner_->GetLayout();
    if (!layout || !current_ || !current_->spline)
        return;
    // Rebuilding first throws away the previous preview node; without it each move would add one
    // more node to the curve. The spline is tested again afterwards because the rebuild may change
    // it.
    layout->RebuildSpline(current_);
    if (current_->spline)
        current_->spline->AddNode(mouse);
}

void HOMLayoutBrushPath::Render(const math::Vec2& view, float scale)
{
    HOMLayout* layout = owner_->GetLayout();
    if (!layout)
        return;
    dd::DdMan& dd = dd::DdMan::Instance();
    const math::Vec2 mouse = GetWorldMousePos();
    if (current_ && !current_->points.empty() && !current_->spline)
        dd.AddLine2D((current_->points.front()->GetPos() - view) * scale, (mouse - view) * scale, kLineColour);
    if (const WaypointInfo* waypoint = layout->FindWaypointAt(mouse, -1)) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        dd.AddCircle2D((waypoint->GetPos() - view) * scale, kMarkPixels * screen.invWidth, kMarkColour);
    }
}

bool HOMLayoutBrushPath::OnKeyDown(int32_t key)
{
    HOMLayout* layout = owner_->GetLayout();
    switch (key) {
    case platform::VK_LEFT:
        // The type stops at 0, yet the key counts as handled there too. The layer has no limit in
        // either direction, and Up lowers its number.
        if (waypointType_ > 0)
            --waypointType_;
        return true;
    case platform::VK_RIGHT: ++waypointType_; return true;
    case platform::VK_UP: --layer_; return true;
    case platform::VK_DOWN: ++layer_; return true;
    case kKeyC:
    case kKeyL:
        if (current_ && layout) {
            // Both keys share one path: the reference picks the flag, and the rebuild makes the
            // change visible.
            bool& flag = key == kKeyC ? current_->Closed : current_->Linear;
            flag = !flag;
            layout->RebuildSpline(current_);
        }
        return true;
    default: return false;
    }
}

} // namespace hom
