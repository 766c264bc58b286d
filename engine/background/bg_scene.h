#pragma once
// A background scene: a scrollable picture made of a grid of image tiles
// (or one large image) with animated elements behind (Sort below 0) and in
// front of its owner's content, named paths and numbered waypoints, read
// from and written to a Lua file whose global table is BGScene.
//
// Positions and sizes are screen fractions at zoom 1; the view is the scene
// point shown at the screen's top-left corner, and a scene point p is drawn
// at (p - view) x zoom. Its owner calls, each frame: SetViewPos when it
// scrolls, Tick, Render (tiles, back elements), its own drawing, then
// RenderFront (front elements, the editor). Main thread only.
//
// Sources: bg_scene.cpp (file, conversions), bg_scene_frame.cpp (view,
// tick, drawing), bg_scene_tiles.cpp, bg_scene_content.cpp (elements,
// paths, waypoints), bg_scene_input.cpp (input and the editor).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/editor/game_base.h"
#include "engine/math/spline_cache.h"
#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class State;
class Value;
} // namespace luaplus

namespace script {
class WriteLua;
}

namespace background {

class BGEditor;
class BGElement;

// The screen size in pixels that file positions were written for. (1024,
// 768) at start; the game's entry sets its design size, and every scene
// constructor sets the current screen size.
math::Vec2 GetReferenceSize();
void SetReferenceSize(const math::Vec2& size);

// Set at start-up when touch scrolling is on; scenes built afterwards
// scroll freely (their view is not held to their bounds).
inline bool TouchScrolling = false;

struct BGTile {
    ui::UISprite sprite;
    std::string image;
    int32_t x = 0; // the grid cell the tile was read for
    int32_t y = 0;
    int32_t Rot = 0; // the sprite's quad mode: quarter turns
};

class BGScene;

struct BGScenePath {
    static constexpr float kSpacing = 0.001f;
    static constexpr int kMaxNodes = 50;

    explicit BGScenePath(BGScene* scene) : owner(scene) {}
    void RenderDebug(const math::Vec2& view, float zoom);

    BGScene* owner;
    math::SplineCache2D spline{kSpacing, kMaxNodes};
    int32_t ID = 0;
};

struct BGWaypoint {
    void RenderDebug(const math::Vec2& view, float zoom) const;

    math::Vec2 position;
    int32_t ID = 0;
};

class BGScene : public editor::GameBase {
public:
    static constexpr int32_t kDefaultEditorKey = 113; // F2

    BGScene();
    ~BGScene() override;
    BGScene(const BGScene&) = delete;
    BGScene& operator=(const BGScene&) = delete;

    // --- The file ---------------------------------------------------------------------
    // False when the file could not be written.
    bool Save(const std::string& path) override;
    // False, logged, when the file cannot be read or run or has no BGScene
    // table; the scene then keeps what it held.
    bool Load(const std::string& path) override;
    bool Clear() override { return true; }
    std::string GetTypeName() const override { return "gamebase"; }
    // The global BGScene of a state that ran already; quiet. False when
    // there is no such table.
    bool LoadFromState(luaplus::State& state, bool withTiles);
    // Empties the contents, then reads the table; nothing more for a value
    // that is no table.
    void ReadBody(const luaplus::Value& table, bool withTiles);
    void WriteBody(script::WriteLua& writer) const;
    // Closes the editor, rewinds sprite animations and returns every element
    // to the state it was read with.
    void Rewind();
    void ReloadImages();

    // --- Per frame --------------------------------------------------------------------
    // Held to the bounds for the current zoom unless free scrolling is on.
    void SetViewPos(const math::Vec2& position);
    // Scrolls while the pointer (screen fractions) is within 0.02 of an edge.
    bool EdgeScroll(const math::Vec2& pointer, float dt);
    void Tick(float dt);
    void Render(float zoom);
    void RenderFront(float zoom);
    void RenderDebug(const math::Vec2& viewPos, float zoomFactor);

    // --- Input: the interface first, then the editor ---------------------------------------
    bool OnMouseDown(int32_t button, const math::Vec2& point);
    bool OnMouseUp(int32_t button, const math::Vec2& point);
    bool OnClick(int32_t button, const math::Vec2& point);
    void OnMouseMove(const math::Vec2& point, const math::Vec2& delta);
    void OnWheel(int32_t step, int32_t second);
    // The editor key toggles the editor while developer tools are allowed.
    bool OnKeyDown(int32_t key);
    void OnKeyHeld(int32_t key);
    bool IsEditorOpen() const { return editor != nullptr; }

    // --- Elements ---------------------------------------------------------------------
    void AddElement(std::unique_ptr<BGElement> element);
    // Ownership goes back to the caller; null when not found.
    std::unique_ptr<BGElement> RemoveElement(BGElement* element);
    // The element under a point given in scene coordinates, deleted.
    bool RemoveElementAt(const math::Vec2& point);
    // The pickable element under a screen point, front list first, each
    // list from its last element.
    BGElement* PickElement(const math::Vec2& screenPoint) const;
    // The element PickElement finds hears the click.
    void ClickElement(const math::Vec2& screenPoint);
    void ResetElements();
    const std::vector<std::unique_ptr<BGElement>>& BackElements() const { return back_; }
    const std::vector<std::unique_ptr<BGElement>>& FrontElements() const { return front_; }

    // --- Tiles ------------------------------------------------------------------------
    // A new grid of w x h tiles; the old tile at (dc + i, dr + j) fills cell
    // (i, j) where it exists. The bounds become the grid's extent.
    void Resize(int32_t w, int32_t h, const math::Vec2& tileSize, int32_t dc, int32_t dr);
    // Nothing outside the grid. With force, or while the tile has no name,
    // the name and Rot are stored; the sprite is made anew in every case.
    void SetTile(int32_t column, int32_t row, const std::string& image, int32_t rot, bool force);
    // One tile of the image's natural size; no grid when it cannot be loaded.
    void SetSingleImage(const std::string& image);
    void FreeTiles();
    bool HasTiles() const { return !tiles_.empty(); }
    const BGTile* GetTile(int32_t column, int32_t row) const;

    // --- Paths and waypoints -------------------------------------------------------------
    // ID -1 takes the next free path ID.
    BGScenePath* AddPath(const math::Spline2D& spline, int32_t id);
    BGScenePath* FindPathAt(const math::Vec2& point);
    bool RemovePathAt(const math::Vec2& point);
    // A negative ID takes the smallest free one from 1 (at most 254). The
    // list stays in ascending ID order (WaypointLess), and is saved so.
    BGWaypoint* AddWaypoint(const math::Vec2& position, int32_t id);
    // The waypoints' order: by ID, as signed numbers.
    static bool WaypointLess(const BGWaypoint& a, const BGWaypoint& b) { return a.ID < b.ID; }
    BGWaypoint* FindWaypoint(int32_t id) const;
    BGWaypoint* FindWaypointAt(const math::Vec2& point) const;
    // The same, taken out of the list.
    std::unique_ptr<BGWaypoint> TakeWaypointAt(const math::Vec2& point);
    const std::vector<std::unique_ptr<BGScenePath>>& Paths() const { return paths_; }
    const std::vector<std::unique_ptr<BGWaypoint>>& Waypoints() const { return waypoints_; }

    // A new scene, bounded by b - a, holding clones of the elements that
    // overlap the rectangle from a to b, moved by -b.
    std::unique_ptr<BGScene> CopyRegion(const math::Vec2& a, const math::Vec2& b) const;

    // --- Conversions of file positions ------------------------------------------------------
    static math::Vec2 ToCurrentScreen(const math::Vec2& position);
    // Element sizes and places written for OrigWidth x OrigHeight, scaled
    // about the screen's centre to the current screen.
    math::Vec2 ScaleFromOrig(const math::Vec2& size) const;
    math::Vec2 PlaceFromOrig(const math::Vec2& position, const math::Vec2& sizeBefore,
                             const math::Vec2& sizeAfter) const;

    const math::Vec2& GetView() const { return view; }
    float GetZoom() const { return zoom; }
    const std::string& GetPath() const { return filePath; }

    math::Vec2 TileSize;
    int32_t Width = 9;
    int32_t Height = 9;
    int32_t OrigWidth = 0;
    int32_t OrigHeight = 0;
    std::string BackgroundImg;
    math::Vec2 Min{0.0f, 0.0f};
    math::Vec2 Max{1.0f, 1.0f};
    int32_t editorKey = kDefaultEditorKey;
    bool freeScrolling = false;

private:
    // Deletes elements, paths and waypoints and releases the tile images;
    // the grid and its names stay.
    void ClearContents();
    void ReadTiles(const luaplus::Value& list, int32_t w, int32_t h);
    void ReadPaths(const luaplus::Value& list);
    void ReadWaypoints(const luaplus::Value& list);
    void WritePaths(script::WriteLua& writer) const;
    void RenderTiles();
    bool ScalesFromOrig() const;
    // The element list AddElement puts it in.
    std::vector<std::unique_ptr<BGElement>>& ListFor(const BGElement& element);

    std::vector<BGTile> tiles_; // Width x Height, column + row x Width; empty: none
    std::vector<std::unique_ptr<BGElement>> back_;
    std::vector<std::unique_ptr<BGElement>> front_;
    std::vector<std::unique_ptr<BGScenePath>> paths_;
    std::vector<std::unique_ptr<BGWaypoint>> waypoints_;
    std::unique_ptr<BGEditor> editor;
    int32_t lastPathID = 0;
    math::Vec2 view{0.0f, 0.0f};
    float zoom = 1.0f;
    std::string filePath;
};

} // namespace background
