#pragma once
// A light scene darkens the whole screen except where its lights shine.
// Its owner calls Init once, adds lights (keeping their handles), and each
// frame calls Update and then Render; lights move through their handles.
// The scene owns the handles: they live until removed or until the scene
// is deleted. Two kinds exist (light_scene_kinds.h): a light map multiplied
// onto the screen, and a black picture faded around circles, which needs
// no render target.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace vfx {

class VFXLightScene;

// The handle of one light.
class VFXLightObj {
public:
    explicit VFXLightObj(VFXLightScene* owner) : scene(owner) {}
    virtual ~VFXLightObj() = default;
    VFXLightObj(const VFXLightObj&) = delete;
    VFXLightObj& operator=(const VFXLightObj&) = delete;

    virtual void SetPosition(const math::Vec2& position) = 0;
    virtual void SetScale(float scale) = 0;
    virtual void SetEnabled(bool enabled) = 0;

    VFXLightScene* scene; // not owned
};

class VFXLightScene {
public:
    VFXLightScene() = default;
    // Deletes every light handle.
    virtual ~VFXLightScene() = default;
    VFXLightScene(const VFXLightScene&) = delete;
    VFXLightScene& operator=(const VFXLightScene&) = delete;

    // Creates what the scene draws with.
    virtual void Init() = 0;
    virtual void Update(float dt) = 0;
    // Draws the darkness over the screen.
    virtual void Render(const math::Vec2& view, float zoom) = 0;
    // A new light with the picture of that name centred on the position,
    // or null when the scene cannot show it.
    virtual VFXLightObj* AddLight(const std::string& imageName, const math::Vec2& position, uint32_t colour) = 0;
    // Nothing for null or a handle the scene does not hold.
    virtual void RemoveLight(VFXLightObj* light) = 0;
    // A handle tells its scene that its light moved, grew or was switched.
    virtual void OnLightChanged(VFXLightObj* /*light*/) {}

    const std::vector<std::unique_ptr<VFXLightObj>>& Lights() const { return lights_; }

    // The strength of the darkness: 0 none, 1 full.
    float level = 1.0f;

protected:
    VFXLightObj* Adopt(std::unique_ptr<VFXLightObj> light);
    // Deletes the handle when the scene holds it; false otherwise.
    bool DeleteLight(VFXLightObj* light);

private:
    std::vector<std::unique_ptr<VFXLightObj>> lights_;
};

} // namespace vfx
