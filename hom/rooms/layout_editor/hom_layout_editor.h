#pragma once
// The layout editor: the in-game editor over a room's layout, opened and
// closed by the layout (HOMLayout::OpenEditor) while the game state's
// layout-editor key is on. Keys 1 to 9 place waypoints of types 0 to 8, L,
// S and V pick the link, path and volume brushes; G and W switch the grid
// and snapping to other waypoints, Ctrl+G and Shift+G size the grid
// (4 to 256 pixels); Z and Ctrl+Z take and restore a snapshot of the
// waypoints' positions; R lists the rooms to switch to; T tags the
// waypoint under the pointer; P places preview images on the waypoints;
// Ctrl+1 opens the puzzle editor on the room's puzzle item. F9 and F10 save
// and load the layout file through the dialogs of the "layouts" folder.
// The brushes are in hom_layout_brushes.h. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "editor/editor_main.h"
#include "engine/math/vector.h"

namespace editor {
class EditorPlugin;
class GameBase;
} // namespace editor

namespace ui {
class UICodePanel;
class UIListItem;
class UIListWidget;
class UIWidget;
} // namespace ui

namespace hom {

class HOMLayout;
struct WaypointInfo;

class HOMLayoutEditor : public editor::EditorMain {
public:
    static constexpr int32_t kSmallestGrid = 4;
    static constexpr int32_t kLargestGrid = 256;
    static constexpr int32_t kStartGrid = 32;
    // Snapping reaches other waypoints closer than this many pixels.
    static constexpr float kSnapPixels = 6.0f;

    // The waypoint snapped to on each axis; null where none was.
    struct Snapped {
        const WaypointInfo* onX = nullptr;
        const WaypointInfo* onY = nullptr;
    };

    explicit HOMLayoutEditor(HOMLayout* layout);
    ~HOMLayoutEditor() override;

    void Tick(float dt) override;
    // Interface drawing goes off while the editor is active, on after.
    void Activate() override;
    void Deactivate() override;
    // After F10: no brush and no snapshot.
    void AfterLoad() override;
    bool OnEditorRightClick(const math::Vec2& position) override;
    bool OnLeftClickNoBrush(const math::Vec2& position) override;
    bool OnKeyDown(int32_t key) override;
    bool OnKey(int32_t key) override;
    void RenderScene(const math::Vec2& view, float zoom) override;
    // Held arrows act ten times a second.
    float GetKeyRepeatInterval() const override { return 0.1f; }

    HOMLayout* GetLayout() const { return layout_; }
    // What the pointer over a waypoint shows with no brush: its type as the
    // key that places it (1 to 9), its layer and its alignment's name.
    static std::string HoverText(const WaypointInfo& waypoint);
    // From scene coordinates to the screen and back, by the editor's view.
    math::Vec2 ToScreen(const math::Vec2& scene) const;
    math::Vec2 ToScene(const math::Vec2& screen) const;

    // --- Grid and snapping ---------------------------------------------------------
    // G, Ctrl+G and Shift+G (by the modifiers held).
    void ToggleGrid();
    void ToggleSnapToWaypoints();
    math::Vec2 SnapToGrid(const math::Vec2& position) const;
    // Takes the x of the waypoint nearest on x and the y of the one nearest
    // on y, each only closer than six pixels; the ignored one never counts.
    Snapped SnapToWaypoints(math::Vec2& position, const WaypointInfo* ignore) const;
    int32_t GetGridSize() const { return gridSize_; }
    bool IsGridOn() const { return gridOn_; }
    bool IsSnappingToWaypoints() const { return snapToWaypoints_; }
    bool AreLinkArrowsShown() const { return linkArrows_; }
    const math::Vec2& GetGridCell() const { return gridCell_; }

    // --- Waypoint positions ----------------------------------------------------------
    void SnapshotWaypointPositions();
    // Waypoints deleted since the snapshot are skipped.
    void RestoreWaypointPositions();
    size_t SnapshotSize() const { return snapshot_.size(); }

    // --- Level list ----------------------------------------------------------------------
    // The rooms of the room table whose names hold the filter text.
    void ShowLevelList();
    ui::UIWidget* GetLevelListPanel() const { return levelPanel_; }
    ui::UIListWidget* GetLevelList() const { return levelList_; }
    ui::UIWidget* GetFilterField() const { return filterField_; }
    // The list row's room: the layout's room leaves and loads it.
    void OnLevelPicked(int32_t row);

    // --- Tags -----------------------------------------------------------------------------
    // False when the tag entry cannot be built.
    bool OpenTagEntry(WaypointInfo* waypoint);
    ui::UIWidget* GetTagEntry() const { return tagEntry_; }
    // The entry's text becomes the tag of the waypoint it was opened for,
    // unless another waypoint has it (a prompt says so, nothing changes).
    void OnTagEntered();

    // --- Preview images ----------------------------------------------------------------
    // P and Ctrl+P: an image stands on every waypoint.
    void RefreshPreviewImages();
    // The image of the run's previews, kept from editor to editor.
    static std::string& PreviewImage();

private:
    struct PositionRecord {
        int32_t uid = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    void SetGridSize(int32_t size);
    void BuildLevelList();
    void FillLevelList();
    void HideLevelList();
    bool CreateTagPanel();
    void RefocusTagEntry();
    void CloseTagEntry();
    // Every waypoint's layer, and that of the item on it, moves by delta.
    void ShiftAllLayers(int32_t delta);
    void RenderHover();
    void RenderLinkArrows(const math::Vec2& view, float zoom) const;

    static void OnFilterChanged(void* object, int32_t event, ui::UIWidget* widget);
    static void OnTagEvent(void* object, int32_t event, ui::UIWidget* widget);
    static void OnRowClicked(void* object, ui::UIListItem* item, bool selectedNow, ui::UIListWidget* list);
    static void OnPromptClosed(void* object, int32_t event, ui::UIWidget* widget);

    HOMLayout* layout_; // not owned
    ui::UIWidget* levelPanel_ = nullptr;  // the interface's
    ui::UIListWidget* levelList_ = nullptr;
    ui::UIWidget* filterField_ = nullptr;
    std::unique_ptr<ui::UICodePanel> tagPanel_;
    ui::UIWidget* tagEntry_ = nullptr;
    int32_t tagWaypoint_ = 0;
    bool focusPending_ = false;
    math::Vec2 gridCell_{0.0f, 0.0f};
    int32_t gridSize_ = kStartGrid;
    bool gridOn_ = false;
    bool snapToWaypoints_ = false;
    bool linkArrows_ = false;
    std::vector<PositionRecord> snapshot_;
};

// The "puzzle" plugin: the puzzle editor on the first puzzle item of the
// layout's room, or on a new one; none without a room.
editor::EditorPlugin* CreatePuzzlePlugin(editor::EditorMain* host, editor::GameBase* edited);

} // namespace hom
