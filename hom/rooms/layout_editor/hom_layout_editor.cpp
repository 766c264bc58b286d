// The layout editor's keys, grid and snapping, position snapshot, clicks
// without a brush and drawing. The level list, the tag entry, the preview
// images and the puzzle plugin are in hom_layout_editor_panels.cpp.
#include "hom/rooms/layout_editor/hom_layout_editor.h"

#include <cmath>
#include <cstdio>

#include "editor/editor_plugin.h"
#include "editor/editor_plugin_factory.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_code_panel.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/layout_editor/hom_layout_brushes.h"
#include "platform/win32/virtual_keys.h"

namespace hom {

namespace {

// Routes keys and clicks to brushes, the plugin and the layout, and supplies the services the
// brushes call back for: grid and waypoint snapping and the layout itself. Positions arrive as
// screen or scene fractions, and ToScreen and ToScene convert between them through view_ and
// zoom_. A brush is owned through SetBrush and its destructor uses this editor, so brushes have to
// end before the editor or the layout's contents go. Without a brush, Tick shows the waypoint
// under the pointer and a click picks a suitable brush.
constexpr float kHoverPixels = 15.0f;
constexpr uint32_t kHoverColour = 0xFFFFFF80u;
constexpr uint32_t kGridColour = 0x40FF0000u;
constexpr uint32_t kArrowColour = 0xFFFFFFFFu;
// A snap distance of exactly six pixels, from positions that are whole
// pixels, must not count: the float error of the fractions is far below this.
constexpr float kPixelTolerance = 0.001f;

constexpr int32_t kKeyComma = 188;
constexpr int32_t kKeyPeriod = 190;

constexpr const char* kHelp = "Editor Help [H]: \n"
                              "1-9          : Add waypoint type [1-9] \n"
                              "L            : Edit Links \n"
                              "S            : Edit Spline paths \n"
                              "V            : Edit Volumes \n"
                              " \n"
                              "P            : Refresh preview images \n"
                              "Ctrl+P       : Load preview image \n"
                              "R            : Load Room \n"
                              "Ctrl+I       : Reset waypoint IDs\n"
                              " \n"
                              "D            : Toggle Link Arrows visible \n"
                              "G            : Toggle Grid \n"
                              "Ctrl+G       : Increase Grid Size \n"
                              "Shift+G      : Decrease Grid Size \n"
                              "W            : Toggle snap to waypoint \n"
                              "Z            : Take waypoint position Snapshot \n"
                              "Ctrl+Z       : Restore waypoint positions \n"
                              ",            : Shift all waypoints down one layer\n"
                              ".            : Shift all waypoints up one layer\n"
                              " \n"
                              "F9           : Save \n"
                              "F10          : Load \n"
                              " \n"
                              "Plugins: \n"
                              "Ctrl+1       : Puzzle Editor \n";

} // namespace

HOMLayoutEditor::HOMLayoutEditor(HOMLayout* layout) : EditorMain(layout, "layoutedit"), layout_(layout)
{
    editorName = "layoutedit";
    dialogFolder = "layouts";
    defaultExtension = "lua";
    // Goes through the setter because gridCell_ has to be worked out along with the size.
    SetGridSize(kStartGrid);
    helpText = kHelp;
    // StartPlugin looks the puzzle editor up by this name when Ctrl+1 is pressed.
    editor::EditorPluginFactory::Get().Register("puzzle", &CreatePuzzlePlugin);
}

HOMLayoutEditor::~HOMLayoutEditor()
{
    // Brushes and the plugin point into the layout and at this editor.
    SetPlugin(nullptr);
    // The brush destructors still call GetLayout on this editor, so they must run while its
    // members exist.
    SetBrush(nullptr);
    // At shutdown the UI manager may be gone before the editor, and its widgets must not be
    // touched then. Otherwise the callbacks are cleared so that no later event reaches a dead
    // editor.
    if (!ui::UIManager::Destroyed()) {
        ui::UIManager& manager = ui::UIManager::Get();
        if (filterField_)
            filterField_->SetEventCallback(ui::kEventTextEnter, nullptr, nullptr);
        if (levelList_)
            levelList_->boundClick = {};
        if (levelPanel_)
            levelPanel_->SetVisible(false);
        if (tagPanel_) {
            // Focus is released before tagPanel_ is destroyed below, so the manager does not keep
            // a pointer to a widget inside it.
            manager.SetFocus(nullptr);
            manager.SetTextFocus(nullptr);
        }
    }
    tagPanel_.reset();
}

void HOMLayoutEditor::Activate()
{
    EditorMain::Activate();
    // The UI manager stays off for as long as the editor is active; Deactivate has to follow to
    // switch it on again.
    ui::UIManager::Get().enabled = false;
}

void HOMLayoutEditor::Deactivate() { ui::UIManager::Get().enabled = true; }

void HOMLayoutEditor::AfterLoad()
{
    SetBrush(nullptr);
    // Records are matched by UID, so a snapshot kept from the previous layout could move unrelated
    // waypoints in the new one.
    snapshot_.clear();
}

// The two conversions are inverses. With view 0.2 and zoom 2, scene 0.5 becomes screen 0.6, and
// 0.2 + 0.6 / 2 gives 0.5 again. ToScene divides by zoom_, which must not be zero.
math::Vec2 HOMLayoutEditor::ToScreen(const math::Vec2& scene) const { return (scene - view_) * zoom_; }
math::Vec2 HOMLayoutEditor::ToScene(const math::Vec2& screen) const { return view_ + screen * (1.0f / zoom_); }

// --- Keys -------------------------------------------------------------------------------------

// Esc closes a visible level list even while its filter holds the text
// focus, which keeps every other key from the editor.
bool HOMLayoutEditor::OnKeyDown(int32_t key)
{
    if (key == platform::VK_ESCAPE && levelPanel_ && levelPanel_->IsVisible()) {
        HideLevelList();
        return true;
    }
    return EditorMain::OnKeyDown(key);
}

bool HOMLayoutEditor::OnKey(int32_t key)
{
    const bool ctrl = editor::IsCtrlHeld();
    switch (key) {
    case 'D': linkArrows_ = !linkArrows_; return true;
    case 'G':
        // Cleared first, because ToggleGrid does nothing but switch the grid off while waypoint
        // snapping is on.
        snapToWaypoints_ = false;
        ToggleGrid();
        return true;
    case 'I':
        // Without Ctrl, whatever the help says: designers renumber with I.
        if (layout_) {
            // The undo step has to be saved before the renumbering so that it holds the old IDs.
            SaveUndoStep();
            layout_->RenumberWaypoints();
        }
        return true;
    case 'L': SetBrush(std::make_unique<HOMLayoutBrushLink>(this)); return true;
    case 'P': RefreshPreviewImages(); return true;
    case 'R': ShowLevelList(); return true;
    case 'S': SetBrush(std::make_unique<HOMLayoutBrushPath>(this)); return true;
    case 'T':
        // An entry already shown is left alone, so a second press does not swap the waypoint being
        // tagged.
        if (!(tagPanel_ && tagPanel_->IsShown()) && layout_)
            if (WaypointInfo* waypoint = layout_->FindWaypointAt(worldMouse, -1))
                OpenTagEntry(waypoint);
        return true;
    case 'V': SetBrush(std::make_unique<HOMLayoutBrushVolume>(this)); return true;
    case 'W': ToggleSnapToWaypoints(); return true;
    case 'Z':
        ctrl ? RestoreWaypointPositions() : SnapshotWaypointPositions();
        return true;
    case platform::VK_F10:
        // The framework's load dialog follows.
        SetBrush(nullptr);
        return false;
    case kKeyComma: ShiftAllLayers(1); return true;
    case kKeyPeriod: ShiftAllLayers(-1); return true;
    default: break;
    }
    if (key >= '1' && key <= '9') {
        // Only 1 has a meaning with Ctrl; Ctrl with another digit acts like the digit alone.
        if (key == '1' && ctrl) {
            StartPlugin("puzzle");
            return true;
        }
        // The old brush is ended separately, since the argument of SetBrush is built before the
        // call. The new brush creates its waypoint in the constructor, and without this line that
        // would happen before the old brush had cleaned up.
        SetBrush(nullptr);
        if (layout_)
            SetBrush(std::make_unique<HOMLayoutBrushWP>(this, key - '1'));
        return true;
    }
    return false;
}

void HOMLayoutEditor::ShiftAllLayers(int32_t delta)
{
    // The -1 stands where the waypoint brush passes its type, so the shift is not tied to one
    // type.
    if (layout_)
        layout_->ShiftWaypointLayers(delta, false, -1);
}

// --- Grid and snapping ------------------------------------------------------------------------

void HOMLayoutEditor::SetGridSize(int32_t size)
{
    // The size is in pixels and is clamped to the limits, so callers may pass any value.
    gridSize_ = size < kSmallestGrid ? kSmallestGrid : (size > kLargestGrid ? kLargestGrid : size);
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // A cell is square in pixels but not in fractions: size 20 at 1000 by 500 gives 0.02 by 0.04.
    gridCell_ = math::Vec2(float(gridSize_) * screen.invWidth, float(gridSize_) * screen.invHeight);
}

// A plain call flips the grid; with Ctrl the size doubles and with Shift it halves, and both leave
// the grid shown. At a limit the size stays and the grid is only switched on. Doubling may
// overshoot the largest size, which SetGridSize then clamps.
void HOMLayoutEditor::ToggleGrid()
{
    if (snapToWaypoints_) {
        gridOn_ = false;
        return;
    }
    if (editor::IsCtrlHeld()) {
        if (gridSize_ >= kLargestGrid) {
            gridOn_ = true;
            return;
        }
        SetGridSize(gridSize_ * 2);
    } else if (editor::IsShiftHeld()) {
        if (gridSize_ < kSmallestGrid + 1) {
            gridOn_ = true;
            return;
        }
        SetGridSize(gridSize_ >> 1);
    } else {
        gridOn_ = !gridOn_;
        return;
    }
    gridOn_ = true;
}

void HOMLayoutEditor::ToggleSnapToWaypoints()
{
    snapToWaypoints_ = !snapToWaypoints_;
    // With snapping now on, ToggleGrid takes its first branch and hides the grid whatever modifier
    // is held. Switching snapping off does not bring the grid back.
    if (snapToWaypoints_)
        ToggleGrid();
}

math::Vec2 HOMLayoutEditor::SnapToGrid(const math::Vec2& position) const
{
    // Written as a negated test so that NaN is refused along with zero and negative cells, before
    // the divisions below.
    if (!gridOn_ || !(gridCell_.x > 0.0f) || !(gridCell_.y > 0.0f))
        return position;
    // Rounds to the nearest grid line: with a cell of 0.02, 0.051 gives floor(2.55 + 0.5) = 3 and
    // so 0.06. Using floor keeps this right for negative positions too, where -0.051 gives -0.06.
    return math::Vec2(std::floor(position.x / gridCell_.x + 0.5f) * gridCell_.x,
                      std::floor(position.y / gridCell_.y + 0.5f) * gridCell_.y);
}

// Moves position onto nearby waypoints and reports which ones it used, null for an axis that did
// not snap. The axes are independent: a waypoint 2 pixels away in x but 50 in y can supply x while
// another supplies y.
HOMLayoutEditor::Snapped HOMLayoutEditor::SnapToWaypoints(math::Vec2& position, const WaypointInfo* ignore) const
{
    Snapped snapped;
    if (!snapToWaypoints_ || !layout_)
        return snapped;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    float bestX = kSnapPixels - kPixelTolerance;
    float bestY = kSnapPixels - kPixelTolerance;
    for (uint32_t at = 0; at < layout_->waypoints.Count(); ++at) {
        const WaypointInfo* waypoint = layout_->waypoints[at];
        if (waypoint == ignore)
            continue;
        // Distances are compared in pixels so that the reach is the same on both axes.
        const float dx = std::fabs(waypoint->Pos.x - position.x) * float(screen.width);
        const float dy = std::fabs(waypoint->Pos.y - position.y) * float(screen.height);
        // The strict comparison lets the first of equally near waypoints win.
        if (dx < bestX) {
            bestX = dx;
            snapped.onX = waypoint;
        }
        if (dy < bestY) {
            bestY = dy;
            snapped.onY = waypoint;
        }
    }
    // The position changes only after the loop, so each waypoint is measured from the original
    // point.
    if (snapped.onX)
        position.x = snapped.onX->Pos.x;
    if (snapped.onY)
        position.y = snapped.onY->Pos.y;
    return snapped;
}

// --- Position snapshot --------------------------------------------------------------------------

void HOMLayoutEditor::SnapshotWaypointPositions()
{
    // Cleared before the layout check, so without a layout the old snapshot is lost as well.
    snapshot_.clear();
    if (!layout_)
        return;
    for (uint32_t at = 0; at < layout_->waypoints.Count(); ++at) {
        const WaypointInfo* waypoint = layout_->waypoints[at];
        // The UID is stored rather than the pointer, so the snapshot stays usable when a waypoint
        // is deleted afterwards.
        snapshot_.push_back({waypoint->UID, waypoint->Pos.x, waypoint->Pos.y});
    }
}

void HOMLayoutEditor::RestoreWaypointPositions()
{
    if (!layout_)
        return;
    // Waypoints deleted since the snapshot are skipped and those added since stay where they are.
    // The snapshot is kept, so it can be restored again.
    for (const PositionRecord& record : snapshot_)
        if (WaypointInfo* waypoint = layout_->FindWaypointByUID(record.uid))
            waypoint->Pos = math::Vec2(record.x, record.y);
    // Positions were written directly, so the paths must be rebuilt to follow them.
    layout_->RebuildPaths(nullptr);
}

// --- Frame, clicks and drawing ----------------------------------------------------------------

void HOMLayoutEditor::Tick(float dt)
{
    EditorMain::Tick(dt);
    // A plugin that blocks the tick also holds back the hover mark and a pending focus, which
    // waits for a later tick.
    if (editor::EditorPlugin* plugin = GetPlugin(); plugin && plugin->BlocksHostTick())
        return;
    if (!GetBrush())
        RenderHover();
    // The focus is handed over once and the flag cleared, so later ticks do not pull it back to
    // the entry.
    if (focusPending_ && tagEntry_) {
        ui::UIManager& manager = ui::UIManager::Get();
        manager.SetFocus(tagEntry_);
        manager.SetTextFocus(tagEntry_);
        focusPending_ = false;
    }
}

void HOMLayoutEditor::RenderHover()
{
    if (!layout_)
        return;
    // The lookup uses the pointer's scene position, while the mark and text are drawn at the
    // converted screen position.
    const WaypointInfo* waypoint = layout_->FindWaypointAt(worldMouse, -1);
    if (!waypoint)
        return;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 at = ToScreen(waypoint->Pos);
    dd::DdMan::Instance().AddCircle2D(at, kHoverPixels * screen.invWidth, kHoverColour);
    FontManager::Get().Printf(at, "%s", HoverText(*waypoint).c_str());
}

std::string HOMLayoutEditor::HoverText(const WaypointInfo& waypoint)
{
    char text[128];
    // A text longer than the buffer is cut to 127 characters and still terminated.
    std::snprintf(text, sizeof text, "Type %i Layer %d Align %s", waypoint.Type + 1, waypoint.Layer,
                  GetAlignmentName(waypoint.Alignment).c_str());
    return text;
}

bool HOMLayoutEditor::OnLeftClickNoBrush(const math::Vec2& position)
{
    if (!layout_)
        return false;
    const math::Vec2 scene = ToScene(position);
    // Waypoints are tested before links because links end on them; the other way round, a link
    // could take a click meant for its end. The result is false even when a brush was started.
    if (WaypointInfo* waypoint = layout_->FindWaypointAt(scene, -1))
        SetBrush(std::make_unique<HOMLayoutBrushWP>(this, waypoint));
    else if (layout_->FindLinkAt(scene, 0.0f))
        SetBrush(std::make_unique<HOMLayoutBrushLink>(this));
    return false;
}

bool HOMLayoutEditor::OnEditorRightClick(const math::Vec2& position)
{
    if (!layout_)
        return false;
    const math::Vec2 scene = ToScene(position);
    // The same order as for the left click, and at most one thing is deleted per click. The result
    // is true only if something was.
    if (WaypointInfo* waypoint = layout_->FindWaypointAt(scene, -1)) {
        layout_->RemoveWaypoint(waypoint, true);
        return true;
    }
    if (LinkInfo* link = layout_->FindLinkAt(scene, 0.0f)) {
        layout_->RemoveLink(link, true);
        return true;
    }
    return false;
}

void HOMLayoutEditor::RenderScene(const math::Vec2& view, float zoom)
{
    // The arrows have their own switch and are drawn even when the grid is off.
    if (linkArrows_)
        RenderLinkArrows(view, zoom);
    // A cell of zero would keep the loops below from ever reaching 1.
    if (!gridOn_ || !(gridCell_.x > 0.0f) || !(gridCell_.y > 0.0f))
        return;
    dd::DdMan& dd = dd::DdMan::Instance();
    // Each line is computed from its index, so rounding errors do not add up. A cell of 0.25 gives
    // five lines, at 0, 0.25, 0.5, 0.75 and 1.
    for (int32_t row = 0; float(row) * gridCell_.y <= 1.0f; ++row) {
        const float y = float(row) * gridCell_.y;
        dd.AddLine2D(math::Vec2(0.0f, y), math::Vec2(1.0f, y), kGridColour);
    }
    for (int32_t column = 0; float(column) * gridCell_.x <= 1.0f; ++column) {
        const float x = float(column) * gridCell_.x;
        dd.AddLine2D(math::Vec2(x, 0.0f), math::Vec2(x, 1.0f), kGridColour);
    }
}

void HOMLayoutEditor::RenderLinkArrows(const math::Vec2& view, float zoom) const
{
    if (!layout_)
        return;
    dd::DdMan& dd = dd::DdMan::Instance();
    // A zoom of zero or less would collapse or mirror the arrows, so it is replaced by 1.
    const float scale = zoom > 0.0f ? zoom : 1.0f;
    // A link missing either end is skipped; the line runs from its start to its target, so the
    // direction can be read.
    for (const auto& link : layout_->links)
        if (link->from && link->to)
            dd.AddLine2D((link->from->GetPos() - view) * scale, (link->to->GetPos() - view) * scale, kArrowColour,
                         true);
}

} // namespace hom
