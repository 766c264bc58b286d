/*
 * Builds a spline by mouse, with its last node as a live end that Render moves to the pointer at
 * each draw. A click adds a further node there, which fixes the former end in place. While
 * selected_ names an inner node, that node follows the pointer instead. The result leaves only
 * through the destructor.
 */
#include "editor/spline_brush.h"

#include "editor/editor_main.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"

namespace editor {

namespace {

constexpr const char* kHelp = "Spline Editor\t\t\t\t\t\nLMB to create a spline node\t\nRMB to delete a node\t\t\t\n"
                              "Space to exit and add spline\t\n";
constexpr uint32_t kSplineColour = 0xFFFFFFFFu;
constexpr uint32_t kMouseColour = 0xFFFF0000u;
constexpr float kMouseBoxPixels = 5.0f;
constexpr float kLineWidth = 1.0f;

} // namespace

SplineBrush::SplineBrush(EditorMain* owner) : EditorBrush(owner, "Spline", kHelp) {}

// The live end counts as a node. After the first draw and one click there are two nodes, so a
// spline is handed over; with no click there is one and nothing happens.
SplineBrush::~SplineBrush()
{
    if (editor && spline_.GetNodeCount() >= 2)
        editor->AddSpline(spline_);
}

void SplineBrush::MoveSelectedNode()
{
    const int32_t count = spline_.GetNodeCount();
    if (count == 0)
        return;
    // With four nodes, selected_ 2 moves node 2, while -1 moves node 3, the live end.
    const int32_t index = selected_ >= 1 && selected_ < count ? selected_ : count - 1;
    spline_.SetNode(index, GetWorldMousePos());
    spline_.DropCache();
}

void SplineBrush::Render(const math::Vec2& view, float zoom)
{
    if (spline_.GetNodeCount() == 0)
        spline_.AddNode(GetWorldMousePos());
    MoveSelectedNode();
    dd::DdMan& draw = dd::DdMan::Instance();
    draw.AddSpline2(&spline_, kLineWidth, kSplineColour, true, view, zoom);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 mouse = editor ? editor->lastMouse : pointer;
    // Pixels become screen fractions: at zoom 1 on a screen 1000 wide, the box reaches 0.005 to
    // either side.
    const math::Vec2 half(kMouseBoxPixels * zoom * screen.invWidth, kMouseBoxPixels * zoom * screen.invHeight);
    draw.AddBox2D(mouse - half, mouse + half, kMouseColour);
}

int32_t SplineBrush::NodeUnderMouse() const
{
    int index = -1;
    return spline_.FindNodeNear(GetWorldMousePos(), &index) ? index : -1;
}

void SplineBrush::OnLeftClick()
{
    if (selected_ >= 0) {
        // The picked-up node stays where it was dropped.
        selected_ = -1;
        return;
    }
    const int32_t found = NodeUnderMouse();
    // Only inner nodes can be picked up. The last one is the live end, which already follows the
    // pointer, and a click on the first adds a node.
    if (found > 0 && found < spline_.GetNodeCount() - 1) {
        selected_ = found;
        return;
    }
    spline_.AddNode(GetWorldMousePos());
    spline_.DropCache();
}

bool SplineBrush::OnRightClick(const math::Vec2& /*point*/)
{
    bool handled = true;
    if (selected_ >= 0) {
        spline_.RemoveNode(selected_);
    } else {
        const int32_t found = NodeUnderMouse();
        if (found >= 0)
            spline_.RemoveNode(found);
        else
            handled = false;
    }
    spline_.DropCache();
    // The selection ends in any case, as an index kept past a removal could name a different node.
    selected_ = -1;
    return handled;
}

} // namespace editor
