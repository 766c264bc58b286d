/*
 * Implements two ways to darken the screen around lights, and the choice between them. In both, a
 * light is a pair: a record inside the map or the grid, which is what gets drawn, and a handle
 * owned by the scene, through which callers change that record. Adding makes the record first and
 * then its handle; removing goes in the same order, because the record is reached through the
 * handle.
 */
#include "engine/vfx/light/light_scene_kinds.h"

#include <algorithm>
#include <bit>

#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/vfx/owned_list.h"

namespace vfx {

namespace {

constexpr int32_t kMapBits = 16;

// Whether the scene holds the handle (so that it is of the scene's kind).
bool Holds(const VFXLightScene& scene, const VFXLightObj* light) { return HoldsOwned(scene.Lights(), light); }

} // namespace

// --- The light map's scene -----------------------------------------------------------------

VFXLightSceneDefault::~VFXLightSceneDefault() { map.Clear(); }

void VFXLightSceneDefault::Init()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // A 1920 x 1080 screen gets a 2048 x 2048 map.
    map.Init(static_cast<int32_t>(std::bit_ceil(std::max(screen.width, 2u))),
             static_cast<int32_t>(std::bit_ceil(std::max(screen.height, 2u))), kMapBits);
}

void VFXLightSceneDefault::Update(float /*dt*/)
{
    // Level 0.25 gives 0.75 x 255 = 191.25, cut to 191, so the darkness is 0xFFBFBFBF.
    const uint32_t grey = static_cast<uint32_t>(static_cast<int32_t>((1.0f - level) * 255.0f)) & 0xFF;
    map.darkness = 0xFF000000u | grey << 16 | grey << 8 | grey;
    map.SetIntensity(level);
    map.DrawLights(view, zoom);
}

void VFXLightSceneDefault::Render(const math::Vec2& atView, float atZoom)
{
    // Kept for the next Update, which draws the lights; Composite takes no view and lays down the
    // map as it already stands.
    view = atView;
    zoom = atZoom;
    map.Composite();
}

VFXLightObj* VFXLightSceneDefault::AddLight(const std::string& imageName, const math::Vec2& position,
                                            uint32_t colour)
{
    SceneLight* light = map.AddLight(imageName, position, colour, true);
    return light ? Adopt(std::make_unique<VFXLightObjDefault>(this, light)) : nullptr;
}

void VFXLightSceneDefault::RemoveLight(VFXLightObj* light)
{
    // The check has to come before the cast below, which is valid only for a handle that this
    // scene made.
    if (!light || !Holds(*this, light))
        return;
    map.RemoveLight(static_cast<VFXLightObjDefault*>(light)->light);
    DeleteLight(light);
}

// --- The alpha grid's scene ----------------------------------------------------------------

void VFXLightSceneAlphaGrid::Init()
{
    grid.Resize(kCells, kCells);
    darkness.Create(kDarknessImage, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

void VFXLightSceneAlphaGrid::Render(const math::Vec2& view, float zoom)
{
    // Set at each Render, so a changed level shows without touching the shapes.
    grid.tint.w = level;
    grid.SetSprite(darkness, darkness.uvMin, darkness.uvMax);
    grid.Render(view, zoom);
}

VFXLightObj* VFXLightSceneAlphaGrid::AddLight(const std::string& imageName, const math::Vec2& position,
                                              uint32_t /*colour*/)
{
    ui::UISprite picture;
    picture.Create(imageName, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
    const math::Vec2 size = picture.GetScaledSize(1.0f);
    if (size.x <= 0.0f && size.y <= 0.0f)
        return nullptr;
    // Half the mean of width and height: a picture of 0.2 by 0.1 gives a radius of 0.075.
    AlphaShape* zone = grid.AddShape(position, (size.x + size.y) * 0.25f, 0.5f);
    return zone ? Adopt(std::make_unique<VFXLightObjAlphaZone>(this, zone)) : nullptr;
}

void VFXLightSceneAlphaGrid::RemoveLight(VFXLightObj* light)
{
    if (!light || !Holds(*this, light))
        return;
    grid.RemoveShape(static_cast<VFXLightObjAlphaZone*>(light)->zone);
    DeleteLight(light);
    // Removal does not pass through OnLightChanged, so the grid is marked here.
    grid.dirty = true;
}

void VFXLightObjAlphaZone::SetPosition(const math::Vec2& position)
{
    // The shape is written directly, so the grid learns of the change only through the scene's
    // OnLightChanged, which marks it dirty.
    zone->centre = position;
    scene->OnLightChanged(this);
}

void VFXLightObjAlphaZone::SetScale(float scale)
{
    zone->scale = scale;
    scene->OnLightChanged(this);
}

void VFXLightObjAlphaZone::SetEnabled(bool enabled)
{
    zone->enabled = enabled;
    scene->OnLightChanged(this);
}

// --- The factory -------------------------------------------------------------------------------

LightSceneMode DefaultLightSceneMode()
{
    const Graphics* graphics = Graphics::Get();
    return graphics && graphics->imageCachePool ? kLightSceneMap : kLightSceneAlphaGrid;
}

std::unique_ptr<VFXLightScene> CreateLightScene(int32_t mode)
{
    // Resolved first, so that the test below sees a concrete kind.
    if (mode == kLightSceneConfigured)
        mode = DefaultLightSceneMode();
    if (mode == kLightSceneAlphaGrid)
        return std::make_unique<VFXLightSceneAlphaGrid>();
    return std::make_unique<VFXLightSceneDefault>();
}

} // namespace vfx
