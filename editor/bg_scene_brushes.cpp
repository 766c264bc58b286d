/*
 * Three brushes that edit the scene directly instead of carrying an element. The background brush
 * paints, clears and turns tiles or, outside tile mode, adds and removes columns and rows; a scene
 * without tiles takes the chosen picture as its single image. The waypoint brush adds or removes a
 * point per click. The prefab brush collects two corners over two clicks, then waits for a file
 * name before it copies the region and saves it. All three work on the inherited pointer in world
 * units and convert to screen units when drawing.
 */
#include "editor/bg_scene_brushes.h"

#include <algorithm>

#include "editor/editor_main.h"
#include "editor/editor_spriteset.h"
#include "engine/background/bg_scene.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "platform/win32/virtual_keys.h"

namespace editor {

namespace {

constexpr uint32_t kInsideColour = 0xFFFFFFFFu;
constexpr uint32_t kOutsideColour = 0x80FF0000u;
constexpr uint32_t kWaypointColour = 0xFFFF0000u;
constexpr uint32_t kPrefabColour = 0xFFFF00FFu;
constexpr float kWaypointHalfPixels = 3.0f;
constexpr float kCornerHalfX = 0.015f;
constexpr float kCornerHalfY = 0.02f;
// A dialog's answer this short is a cancel.
constexpr size_t kShortestPath = 3;
constexpr const char* kBackgroundPatterns[] = {"backgrounds/*.tga", "backgrounds/*.jpg", "backgrounds/*.png",
                                               "ui_img/*.jpg",      "img/*.jpg",         "tiles/*.jpg"};

// White with the given alpha in the top byte: 128 gives 0x80FFFFFF. The alpha must not exceed 255,
// as higher bits are shifted out.
uint32_t WithAlpha(uint32_t alpha) { return (alpha << 24) | 0x00FFFFFFu; }

} // namespace

// --- Background tiles ----------------------------------------------------------------------

BackgroundBrush::BackgroundBrush(EditorMain* owner, background::BGScene* edited)
    : EditorBrush(owner, "Background", ""), scene(edited)
{
    // Called for its help text, but it also moves placementMode from 0 to 1, which is why a new
    // brush starts on whole columns.
    OnCtrl();
}

const char* BackgroundBrush::ModeLabel(int32_t mode)
{
    static const char* const kLabels[kModeCount] = {" SINGLE TILE", " ENTIRE COLUMN", " ENTIRE ROW", " ALL TILES"};
    return kLabels[mode >= 0 && mode < kModeCount ? mode : 0];
}

// Column and row are written even when the result is false, and Render uses them to draw the box
// outside the layout. Without a scene or a usable tile size both are 0.
bool BackgroundBrush::TileUnderPointer(int32_t& column, int32_t& row) const
{
    column = row = 0;
    if (!scene || scene->TileSize.x <= 0.0f || scene->TileSize.y <= 0.0f)
        return false;
    // With tiles 0.25 wide, a pointer at 0.6 falls in column 2.
    column = static_cast<int32_t>(pointer.x / scene->TileSize.x);
    row = static_cast<int32_t>(pointer.y / scene->TileSize.y);
    // The cast truncates towards zero, so a pointer slightly left of or above the layout would
    // count as column or row 0; hence the tests on the pointer itself.
    return pointer.x >= 0.0f && pointer.y >= 0.0f && column >= 0 && column < scene->Width && row >= 0 &&
           row < scene->Height;
}

void BackgroundBrush::Render(const math::Vec2& view, float zoom)
{
    if (!scene)
        return;
    int32_t column = 0, row = 0;
    const bool inside = TileUnderPointer(column, row);
    const math::Vec2 corner(static_cast<float>(column) * scene->TileSize.x, static_cast<float>(row) * scene->TileSize.y);
    const math::Vec2 at = (corner - view) * zoom;
    const math::Vec2 size = scene->TileSize * zoom;
    if (preview.HasImage()) {
        preview.pos = at;
        preview.size = size;
        preview.quadMode = tileRotation;
        // The preview is faint outside tile mode, solid over a tile, and half transparent beyond
        // the layout.
        preview.colour = WithAlpha(!tileMode ? 64u : (inside ? 255u : 128u));
        preview.Render();
    }
    dd::DdMan::Instance().AddBox2D(at, at + size, inside ? kInsideColour : kOutsideColour);
}

void BackgroundBrush::OnLeftClick()
{
    if (!tileMode || !scene)
        return;
    if (!scene->HasTiles()) {
        scene->SetSingleImage(name);
        return;
    }
    int32_t column = 0, row = 0;
    // Filling all tiles needs no tile under the pointer; the other three modes do.
    if (!TileUnderPointer(column, row) && placementMode != 3)
        return;
    for (int32_t r = 0; r < scene->Height; ++r)
        for (int32_t c = 0; c < scene->Width; ++c) {
            // In a layout of 4 columns and 3 rows, mode 1 with the pointer in column 2 sets the
            // three tiles of that column.
            const bool picked = placementMode == 3 || (placementMode == 0 && c == column && r == row) ||
                                (placementMode == 1 && c == column) || (placementMode == 2 && r == row);
            if (picked)
                scene->SetTile(c, r, name, tileRotation, true);
        }
}

// Unlike the left click, this also works outside tile mode, and it clears a single tile whatever
// the placement mode.
bool BackgroundBrush::OnRightClick(const math::Vec2& /*point*/)
{
    if (!scene)
        return false;
    if (!scene->HasTiles()) {
        scene->SetSingleImage("");
        return true;
    }
    int32_t column = 0, row = 0;
    if (TileUnderPointer(column, row))
        scene->SetTile(column, row, "", 0, true);
    return false;
}

void BackgroundBrush::OnCtrl()
{
    if (!tileMode)
        return;
    placementMode = (placementMode + 1) % kModeCount;
    helpText = std::string("Toggle [CTRL] to change placement mode. Currently ") + ModeLabel(placementMode);
}

void BackgroundBrush::OnWheel(int32_t amount)
{
    if (!tileMode || amount == 0)
        return;
    // Adding 3 modulo 4 steps back by one without going negative: 0 becomes 3. The size of the
    // amount does not matter, so a wheel notch and an arrow key both give one quarter turn.
    tileRotation = (tileRotation + (amount > 0 ? 1 : 3)) % 4;
}

bool BackgroundBrush::OnKeyDown(int32_t key)
{
    if (key == kTileModeKey) {
        // Switched before OnCtrl is called, because OnCtrl does nothing outside tile mode. Coming
        // back therefore also advances the placement mode: left on rows, it returns on all tiles.
        tileMode = !tileMode;
        if (tileMode)
            OnCtrl();
        else
            helpText = "[CTRL+Arrow Key] to expand background,\n[SHIFT+Arrow Key] to shrink background";
        return true;
    }
    // In tile mode the arrows are refused here, so that BGSceneEditor::OnKeyDown can turn them
    // into rotation.
    if (tileMode || !scene || !scene->HasTiles())
        return false;
    switch (key) {
    case platform::VK_LEFT:
    case platform::VK_RIGHT:
    case platform::VK_UP:
    case platform::VK_DOWN:
        if (!IsCtrlHeld() && !IsShiftHeld())
            return false;
        ChangeLayout(key);
        return true;
    default: return false;
    }
}

// Relies on OnKeyDown having checked the scene and that Ctrl or Shift is down; Ctrl wins if both
// are. With 4 columns, Ctrl+Left asks for 5 with dc -1, Shift+Left for 3 with dc 1, and Ctrl+Right
// for 5 with dc 0.
void BackgroundBrush::ChangeLayout(int32_t key)
{
    const bool grow = IsCtrlHeld();
    const int32_t step = grow ? 1 : -1;
    int32_t columns = scene->Width, rows = scene->Height, dc = 0, dr = 0;
    const bool horizontal = key == platform::VK_LEFT || key == platform::VK_RIGHT;
    if (horizontal)
        columns += step;
    else
        rows += step;
    if (columns < 1 || rows < 1)
        return;
    // Added at the left or top, the old tiles move one on; removed there,
    // the new first tile is the old second.
    if (key == platform::VK_LEFT)
        dc = -step;
    else if (key == platform::VK_UP)
        dr = -step;
    scene->Resize(columns, rows, scene->TileSize, dc, dr);
}

void BackgroundBrush::OnEntrySelected(const std::string& entry)
{
    // Without tiles the choice is shown at once; with tiles it waits for a click, which reads it
    // from name.
    if (scene && !scene->HasTiles())
        scene->SetSingleImage(entry);
    name = entry;
    preview.Create(entry, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

std::unique_ptr<EditorBrush> MakeBackgroundBrush(EditorMain& editor, background::BGScene* scene)
{
    auto brush = std::make_unique<BackgroundBrush>(&editor, scene);
    if (UISpriteSet* picker = editor.OpenSpriteSetPanel(brush.get(), "Backgrounds")) {
        for (const char* pattern : kBackgroundPatterns)
            picker->AddFiles(pattern, false);
        // Shown once, after the files of all patterns are in the list.
        picker->Show(true);
    }
    return brush;
}

// --- Waypoints ------------------------------------------------------------------------------

WayPointBrush::WayPointBrush(EditorMain* owner, background::BGScene* edited)
    : EditorBrush(owner, "Waypoint", ""), scene(edited)
{
}

void WayPointBrush::Render(const math::Vec2& view, float zoom)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The half size is in screen units and is added after the zoom, so the marker keeps its size
    // at any zoom.
    const math::Vec2 half(kWaypointHalfPixels * screen.invWidth, kWaypointHalfPixels * screen.invHeight);
    const math::Vec2 at = (pointer - view) * zoom;
    dd::DdMan::Instance().AddBox2D(at - half, at + half, kWaypointColour);
}

void WayPointBrush::OnLeftClick()
{
    if (scene)
        scene->AddWaypoint(pointer, -1);
}

bool WayPointBrush::OnRightClick(const math::Vec2& point)
{
    if (scene)
        scene->TakeWaypointAt(point);
    // The click counts as handled even if no waypoint was there.
    return true;
}

// --- Prefab ----------------------------------------------------------------------------------

PrefabSaveBrush::PrefabSaveBrush(EditorMain* owner, background::BGScene* edited)
    : EditorBrush(owner, "Prefab", ""), scene(edited)
{
}

void PrefabSaveBrush::Tick(float /*dt*/)
{
    // Until the first click cornerB follows the pointer; afterwards cornerB stays fixed and
    // cornerA follows, so that Render can stretch the rectangle.
    if (firstCornerFixed)
        cornerA = pointer;
    else
        cornerB = pointer;
}

void PrefabSaveBrush::Render(const math::Vec2& view, float zoom)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    if (!firstCornerFixed) {
        const math::Vec2 at = (cornerB - view) * zoom;
        const math::Vec2 half(kCornerHalfX, kCornerHalfY);
        dd.AddBox2D(at - half, at + half, kPrefabColour);
        return;
    }
    dd.AddBox2D((cornerA - view) * zoom, (cornerB - view) * zoom, kPrefabColour);
}

void PrefabSaveBrush::OnLeftClick()
{
    if (!firstCornerFixed) {
        cornerB = pointer;
        // Both corners start at the same point, so the rectangle opens from nothing instead of
        // from an old cornerA.
        cornerA = pointer;
        firstCornerFixed = true;
        return;
    }
    cornerA = pointer;
    if (!scene || !editor)
        return;
    // The callback captures the editor separately, so that its check reads no member of a brush
    // that may be gone by then.
    EditorMain* owner = editor;
    owner->AskForFile({true, "Save Prefab File", "lua", owner->dialogFolder}, [this, owner](const std::string& path) {
        // The answer may come frames later: only to the brush still current.
        if (owner->GetBrush() == this)
            SavePrefab(path);
    });
}

void PrefabSaveBrush::SavePrefab(const std::string& path)
{
    if (path.size() <= kShortestPath || !scene)
        return;
    // The corners may be clicked in either order: (0.8, 0.2) and (0.3, 0.6) give low (0.3, 0.2)
    // and high (0.8, 0.6).
    const math::Vec2 low(std::min(cornerA.x, cornerB.x), std::min(cornerA.y, cornerB.y));
    const math::Vec2 high(std::max(cornerA.x, cornerB.x), std::max(cornerA.y, cornerB.y));
    std::unique_ptr<background::BGScene> prefab = scene->CopyRegion(low, high);
    if (!prefab || !editor->SaveFile(path, prefab.get())) {
        LOG_MSG(util::MSG_ERROR, "bg_scene_editor") << "Unable to write the prefab file " << path << "!";
        return;
    }
    // Reached only after a successful write. After a cancel or a failure the first corner stays
    // fixed, and the next click asks for a file again.
    done = true;
}

} // namespace editor
