#pragma once
// A light map: a render target of the screen's size that is filled with a
// darkness colour, has each light drawn into it as a picture, and is then
// multiplied onto what is on screen, so that the screen darkens except where
// the lights shine. Without a render-target pool the map is missing and
// nothing is drawn. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/render/signed_redraw.h"
#include "engine/ui/sprites/ui_sprite.h"

class ImageCache;

namespace vfx {

class LightingScene;

// One light: its picture centred on its position, in the scene's
// coordinates (screen fractions at view (0, 0) and zoom 1).
struct SceneLight {
    explicit SceneLight(LightingScene* owner);

    LightingScene* scene;
    math::Vec2 position;
    math::Vec2 size; // of the picture at scale 1; (0, 0) when it could not be loaded
    bool enabled = true;
    uint32_t colour = 0xFFFFFFFFu;
    float intensity = 1.0f; // on the colour's alpha
    std::string imageName;
    ui::UISprite sprite;
    float scale = 1.0f;
    bool pulsing = false;
    float pulseSpeed = 1.0f;     // radians per second
    float pulseAmplitude = 1.0f; // relative to the size
    float phase;                 // seconds, random in [0, 20)
    bool flagA = true;           // stored only
    bool flagB = true;           // stored only: the add operation's flag
};

class LightingScene {
public:
    LightingScene() = default;
    ~LightingScene();
    LightingScene(const LightingScene&) = delete;
    LightingScene& operator=(const LightingScene&) = delete;

    // Takes a light map of that size from the renderer's pool (none
    // without one), cleared to opaque black.
    void Init(int32_t mapWidth, int32_t mapHeight, int32_t mapBits);
    // A new light with the picture of that name, sized by it; kept and
    // owned by the scene.
    SceneLight* AddLight(const std::string& imageName, const math::Vec2& position, uint32_t colour, bool flag);
    // Every light's intensity.
    void SetIntensity(float value);
    // Clears the map to the darkness colour and draws the enabled lights
    // that are on screen into it, at the view and zoom. The map is drawn
    // again only when that changes what it holds (a light moved, faded or
    // pulsed, the view moved) or it lost its pixels.
    void DrawLights(const math::Vec2& view, float zoom);
    // Multiplies the drawn part of the map onto the screen.
    void Composite();
    // Deletes a light the scene holds; nothing for any other.
    void RemoveLight(SceneLight* light);
    // Gives the map back and deletes every light.
    void Clear();

    ImageCache* image = nullptr;
    int32_t width = 1024;
    int32_t height = 1024;
    int32_t bitsPerPixel = 8;
    std::vector<std::unique_ptr<SceneLight>> lights;
    uint32_t darkness = 0xFF090909u;

private:
    void DrawMap(const math::Vec2& view, float zoom);
    void DrawLight(SceneLight& light, const math::Vec2& view, float zoom);

    SignedPicture drawn_;
};

} // namespace vfx
