#pragma once
// The two light scenes and the factory that picks one. The light-map scene
// draws its lights into a render target filled with darkness and multiplies
// it onto the screen; the alpha-grid scene lays a black picture over the
// screen through a 50 x 50 alpha grid whose alphas fall to 0 inside a
// circle around each light, and needs no render target.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/light/light_scene.h"
#include "engine/vfx/light/lighting_scene.h"

namespace vfx {

// The kinds the factory makes, by mode.
enum LightSceneMode : int32_t {
    kLightSceneMap = 0,
    kLightSceneAlphaGrid = 1,
    // Whichever the renderer allows: the map with a render-target pool.
    kLightSceneConfigured = 2,
};

// The light map's scene.
class VFXLightSceneDefault : public VFXLightScene {
public:
    // Gives the map back first.
    ~VFXLightSceneDefault() override;

    // A map of the screen's size rounded up to powers of two, 16 bits deep.
    void Init() override;
    // The darkness is grey at (1 - level), the lights' alpha the level;
    // the lights are drawn into the map at the last Render's view.
    void Update(float dt) override;
    void Render(const math::Vec2& view, float zoom) override;
    VFXLightObj* AddLight(const std::string& imageName, const math::Vec2& position, uint32_t colour) override;
    void RemoveLight(VFXLightObj* light) override;

    LightingScene map;
    math::Vec2 view;
    float zoom = 1.0f;
};

class VFXLightObjDefault : public VFXLightObj {
public:
    VFXLightObjDefault(VFXLightScene* owner, SceneLight* light) : VFXLightObj(owner), light(light) {}

    void SetPosition(const math::Vec2& position) override { light->position = position; }
    void SetScale(float scale) override { light->scale = scale; }
    void SetEnabled(bool enabled) override { light->enabled = enabled; }

    SceneLight* light; // the map's record
};

// The alpha grid's scene.
class VFXLightSceneAlphaGrid : public VFXLightScene {
public:
    static constexpr const char* kDarknessImage = "ui_img/black_bg.png";
    static constexpr uint32_t kCells = 50;

    void Init() override;
    void Update(float dt) override { grid.Update(dt); }
    // The darkness picture through the grid, at the level's alpha.
    void Render(const math::Vec2& view, float zoom) override;
    // A circle of a quarter of the picture's width plus height, inner
    // fraction 0.5; null for a picture that cannot be loaded. The colour
    // is not used.
    VFXLightObj* AddLight(const std::string& imageName, const math::Vec2& position, uint32_t colour) override;
    void RemoveLight(VFXLightObj* light) override;
    void OnLightChanged(VFXLightObj* /*light*/) override { grid.dirty = true; }

    VFXAlphaGrid grid;
    ui::UISprite darkness;
};

class VFXLightObjAlphaZone : public VFXLightObj {
public:
    VFXLightObjAlphaZone(VFXLightScene* owner, AlphaShape* zone) : VFXLightObj(owner), zone(zone) {}

    void SetPosition(const math::Vec2& position) override;
    void SetScale(float scale) override;
    void SetEnabled(bool enabled) override;

    AlphaShape* zone; // the grid's shape
};

// The kind the configured mode stands for: the map with a renderer that has
// a render-target pool, else the alpha grid.
LightSceneMode DefaultLightSceneMode();
// Mode 1 makes the alpha-grid scene, 2 the configured kind, any other the
// map's. The caller owns it and calls Init.
std::unique_ptr<VFXLightScene> CreateLightScene(int32_t mode);

} // namespace vfx
