// The scene's frame: the view held to the bounds, edge scrolling, the tick
// of tiles, visible elements and the editor, and the two drawing passes.
#include <algorithm>
#include <cmath>

#include "engine/background/bg_editor.h"
#include "engine/background/bg_element.h"
#include "engine/background/bg_scene.h"
#include "engine/dd/dd_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"

namespace background {

namespace {

constexpr float kEdgeBand = 0.02f;
constexpr float kEdgeSpeed = 0.8f;
constexpr uint32_t kPathColour = 0x64FFFFFFu;
constexpr float kPathStep = 0.01f;
constexpr uint32_t kWaypointColour = 0xFFFF0000u;
constexpr float kWaypointPixels = 3.0f;

// A count of tiles as a grid index: held within a million either way (past
// any grid, and far from overflowing), 0 for no number.
int32_t Cell(float tiles)
{
    constexpr float kFar = 1.0e6f;
    // NaN is tested first because std::clamp would let it through, and casting NaN or a float
    // beyond the integer range is undefined. The cast cuts toward zero, so -0.5 gives 0.
    return std::isnan(tiles) ? 0 : static_cast<int32_t>(std::clamp(tiles, -kFar, kFar));
}

} // namespace

void BGScene::SetViewPos(const math::Vec2& position)
{
    math::Vec2 p = position;
    if (!freeScrolling) {
        // The view shows 1 / zoom scene units along each axis. With Min.x 0, Max.x 3 and zoom 2
        // the span is 0.5 and view.x ends at 2.5. If the scene is smaller than the span, the upper
        // limit falls back to Min and the view is pinned there.
        const float span = 1.0f / zoom;
        const math::Vec2 hi(std::max(Max.x - span, Min.x), std::max(Max.y - span, Min.y));
        p.x = std::min(std::max(p.x, Min.x), hi.x);
        p.y = std::min(std::max(p.y, Min.y), hi.y);
    }
    view = p;
}

bool BGScene::EdgeScroll(const math::Vec2& pointer, float dt)
{
    // Scene units, whatever the zoom: a dt of 0.1 moves the view by 0.08. The axes are handled one
    // after the other, so a pointer in a corner scrolls both ways, and SetViewPos holds each move
    // to the bounds.
    const float step = kEdgeSpeed * dt;
    if (pointer.x < kEdgeBand)
        SetViewPos(math::Vec2(view.x - step, view.y));
    else if (pointer.x > 1.0f - kEdgeBand)
        SetViewPos(math::Vec2(view.x + step, view.y));
    if (pointer.y < kEdgeBand)
        SetViewPos(math::Vec2(view.x, view.y - step));
    else if (pointer.y > 1.0f - kEdgeBand)
        SetViewPos(math::Vec2(view.x, view.y + step));
    return true;
}

void BGScene::Tick(float dt)
{
    // The bounds or zoom may have changed since the view was set, for instance through Resize or
    // Render, so it is held to them again before visibility is tested.
    SetViewPos(view);
    for (BGTile& tile : tiles_)
        tile.sprite.Tick(dt);
    for (const auto* list : {&back_, &front_})
        for (const std::unique_ptr<BGElement>& element : *list)
            if (element->IsVisible(view, zoom))
                element->Tick(dt);
    if (editor)
        editor->Tick(dt);
}

void BGScene::Render(float zoomFactor)
{
    // Kept for the code that works between frames: Tick, SetViewPos and PickElement use the zoom
    // last drawn with.
    zoom = zoomFactor;
    if (!tiles_.empty())
        RenderTiles();
    for (const std::unique_ptr<BGElement>& element : back_)
        if (element->IsVisible(view, zoom))
            element->Render(view, zoom);
}

void BGScene::RenderTiles()
{
    Graphics* graphics = Graphics::Get();
    if (!graphics)
        return;
    // Tiles are drawn without blending; it is switched on again after the loop for what is drawn
    // next.
    graphics->SetRenderState(kRsAlphaBlend, 0);
    const int32_t c0 = Cell(view.x / TileSize.x);
    const int32_t r0 = Cell(view.y / TileSize.y);
    const int32_t padX = 1 + Cell(1.0f / (zoom * TileSize.x));
    const int32_t padY = 1 + Cell(1.0f / (zoom * TileSize.y));
    // Render calls this only with tiles present, so Width and Height are at least 1 and the clamp
    // limits are in order. The range is generous: with view.x 2.5, tile width 1, zoom 1 and six
    // columns it runs from 0 to 5, and the test in the loop leaves columns 2 and 3.
    const int32_t firstColumn = std::clamp(c0 - padX, 0, Width - 1);
    const int32_t lastColumn = std::clamp(c0 + padX + 1, 0, Width - 1);
    const int32_t firstRow = std::clamp(r0 - padY, 0, Height - 1);
    const int32_t lastRow = std::clamp(r0 + padY + 1, 0, Height - 1);
    for (int32_t c = firstColumn; c <= lastColumn; ++c) {
        for (int32_t r = firstRow; r <= lastRow; ++r) {
            const math::Vec2 p(static_cast<float>(c) * TileSize.x, static_cast<float>(r) * TileSize.y);
            const math::Vec2 q = p + TileSize;
            if ((p.x - view.x) * zoom >= 1.0f || (p.y - view.y) * zoom >= 1.0f || (q.x - view.x) * zoom <= 0.0f ||
                (q.y - view.y) * zoom <= 0.0f)
                continue;
            // Tiles lie row by row, as in GetTile: with Width 4, column 1 of row 2 is index 9.
            ui::UISprite& sprite = tiles_[static_cast<size_t>(c + r * Width)].sprite;
            sprite.pos = (p - view) * zoom;
            sprite.size = TileSize * zoom;
            sprite.Render();
        }
    }
    graphics->SetRenderState(kRsAlphaBlend, 1);
}

void BGScene::RenderFront(float zoomFactor)
{
    zoom = zoomFactor;
    // An editor that hides the scene stops only these front elements; tiles and back elements were
    // drawn by Render.
    if (!editor || !editor->HidesScene())
        for (const std::unique_ptr<BGElement>& element : front_)
            if (element->IsVisible(view, zoom))
                element->Render(view, zoom);
    if (!editor)
        return;
    editor->Render(view, zoom);
    if (editor->ShowsOverlay())
        RenderDebug(view, zoom);
}

void BGScene::RenderDebug(const math::Vec2& viewPos, float zoomFactor)
{
    // Bounds are drawn for every element, with no visibility test.
    for (const auto* list : {&front_, &back_})
        for (const std::unique_ptr<BGElement>& element : *list)
            element->RenderBounds(viewPos, zoomFactor);
    for (const std::unique_ptr<BGScenePath>& path : paths_)
        path->RenderDebug(viewPos, zoomFactor);
    for (const std::unique_ptr<BGWaypoint>& waypoint : waypoints_)
        waypoint->RenderDebug(viewPos, zoomFactor);
}

void BGScenePath::RenderDebug(const math::Vec2& view, float zoom)
{
    dd::DdMan::Instance().AddSpline2(&spline, kPathStep, kPathColour, false, view * zoom, 1.0f);
    math::Vec2 first;
    if (spline.GetNodePosition(0, first)) {
        const math::Vec2 at = first - view;
        FontManager::Get().Printf(at, "PATH_%i", ID);
    }
}

void BGWaypoint::RenderDebug(const math::Vec2& view, float zoom) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const math::Vec2 s = (position - view) * zoom;
    // Not multiplied by zoom, so the box keeps its size on screen while its centre follows the
    // view.
    const math::Vec2 half(kWaypointPixels * screen.invWidth, kWaypointPixels * screen.invHeight);
    dd::DdMan::Instance().AddBox2D(s - half, s + half, kWaypointColour, false);
    if (ID >= 0)
        FontManager::Get().Printf(s, "WP_%i", ID);
}

void BGScene::ReloadImages()
{
    for (BGTile& tile : tiles_)
        tile.sprite.ReloadImage();
    for (const auto* list : {&back_, &front_})
        for (const std::unique_ptr<BGElement>& element : *list)
            element->ReloadImages();
}

void BGScene::Rewind()
{
    // The editor is closed first, so a scene given back to the cache is not handed out with one
    // open. The view and zoom are not reset here.
    editor.reset();
    for (BGTile& tile : tiles_)
        tile.sprite.SetAnimTime(0.0f);
    ResetElements();
}

} // namespace background
