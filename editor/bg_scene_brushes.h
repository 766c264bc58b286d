#pragma once
// The background editor's brushes that change the scene itself rather than
// place elements: the tiles (key 2), the waypoints (W) and the prefab
// rectangle saved to a file of its own (F7).
#include <cstdint>
#include <memory>
#include <string>

#include "editor/editor_brush.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace background {
class BGScene;
}

namespace editor {

// Puts the chosen image on tiles. In tile mode a click sets the tiles the
// placement mode picks (Ctrl cycles " SINGLE TILE", " ENTIRE COLUMN",
// " ENTIRE ROW", " ALL TILES"; a new brush starts on the column); the
// wheel and Left and Right turn the image by quarter turns; a right click
// clears the tile under the pointer. M leaves tile mode: then Ctrl+arrow
// grows the layout by a column or row on that side and Shift+arrow shrinks
// it, never below one column or row.
class BackgroundBrush : public EditorBrush {
public:
    static constexpr int32_t kModeCount = 4;
    static constexpr int32_t kTileModeKey = 77; // M

    BackgroundBrush(EditorMain* owner, background::BGScene* edited);

    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;
    void OnCtrl() override;
    void OnWheel(int32_t amount) override;
    bool OnKeyDown(int32_t key) override;
    void OnEntrySelected(const std::string& entry) override;

    // The tile under the pointer; false when it lies outside the layout.
    bool TileUnderPointer(int32_t& column, int32_t& row) const;
    static const char* ModeLabel(int32_t mode);

    ui::UISprite preview;
    int32_t tileRotation = 0;
    int32_t placementMode = 0;
    bool tileMode = true;

private:
    void ChangeLayout(int32_t key);

    background::BGScene* scene; // not owned
};

// A click adds a waypoint with the next free number; a right click
// removes the one under the pointer.
class WayPointBrush : public EditorBrush {
public:
    WayPointBrush(EditorMain* owner, background::BGScene* edited);
    void Render(const math::Vec2& view, float zoom) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2& point) override;

private:
    background::BGScene* scene; // not owned
};

// The first click fixes one corner, the second asks for a file through the
// save dialog ("Save Prefab File") and writes the elements inside the
// rectangle there as a scene of their own; a cancelled dialog keeps the
// brush and the next click asks again.
class PrefabSaveBrush : public EditorBrush {
public:
    PrefabSaveBrush(EditorMain* owner, background::BGScene* edited);
    void Render(const math::Vec2& view, float zoom) override;
    void Tick(float dt) override;
    void OnLeftClick() override;
    bool OnRightClick(const math::Vec2&) override { return true; }

    math::Vec2 cornerA{0.0f, 0.0f};
    math::Vec2 cornerB{0.0f, 0.0f};
    bool firstCornerFixed = false;

private:
    // The rectangle's elements as a background file of their own.
    void SavePrefab(const std::string& path);

    background::BGScene* scene; // not owned
};

std::unique_ptr<EditorBrush> MakeBackgroundBrush(EditorMain& editor, background::BGScene* scene);

} // namespace editor
