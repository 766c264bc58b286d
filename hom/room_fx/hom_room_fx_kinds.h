#pragma once
// The room effect kinds: a light scene darkening the room around its
// lights, snow from a row of the snow table, a blur of the room's items,
// a dark picture with a soft hole at the mouse, and a shaking camera.
#include <memory>

#include "engine/audio/sound_instance.h"
#include "engine/math/counter.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/blur/blur.h"
#include "engine/vfx/cyclic/snow.h"
#include "engine/vfx/grids/alpha_grid.h"
#include "engine/vfx/light/light_scene_kinds.h"
#include "engine/vfx/light/lighting_scene.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/room_transitions/hom_room_transition.h"

namespace hom {

struct ItemInfo;
struct SnowInfo;

// "lightscene[sprite[item]]" on the light scene and "lighting[sprite[item]]"
// on the lighting map: a light follows the mouse; tied to an item, it
// shines only while that item is carried. Each scene starts, ticks and
// draws in its own way (the specialisations in hom_room_fx_kinds.cpp).
template <class Scene, class Light> class HOMRoomLightFX : public HOMRoomFX {
public:
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    const void* GetEffectObject() const override { return scene.get(); }

    std::unique_ptr<Scene> scene;
    Light* light = nullptr;
    const ItemInfo* tiedItem = nullptr;
};

using HOMRoomLightScene = HOMRoomLightFX<vfx::VFXLightScene, vfx::VFXLightObj>;
using HOMRoomLighting = HOMRoomLightFX<vfx::LightingScene, vfx::SceneLight>;

template <> void HOMRoomLightScene::OnStart();
template <> void HOMRoomLightScene::Tick(float dt);
template <> void HOMRoomLightScene::Render(const math::Vec2& position, float scale);
template <> void HOMRoomLighting::OnStart();
template <> void HOMRoomLighting::Tick(float dt);
template <> void HOMRoomLighting::Render(const math::Vec2& position, float scale);

// "snow[row]": snow of that row of the snow table; without one, nothing.
class HOMRoomSnowFX : public HOMRoomFX {
public:
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Stop() override;
    void Render(const math::Vec2& position, float scale) override;
    const void* GetEffectObject() const override { return snow.get(); }

    const SnowInfo* row = nullptr;
    std::unique_ptr<vfx::VFXSnow> snow;
};

// The box of a room's items: origin and size in screen fractions.
void RoomItemsBox(const HOMRoom& room, math::Vec2& origin, math::Vec2& size);

// "blur[preset]": the items blurred in, faded out again by Stop.
class HOMRoomBlur : public HOMRoomFX {
public:
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    void Stop() override { stopping = true; }
    bool ShowsRoomItems() const override;
    bool PausesRoom() const override { return true; }
    const void* GetEffectObject() const override { return &blur; }

    vfx::VFXBlur blur;
    math::Vec2 origin{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    float factor = 0.25f;
    float strength = 0.0f;
    float target = 0.67f;
    int32_t count = 5;
    bool stopping = false;

private:
    void Capture();
};

// "alphagrid[image[..]rad[..]fallout[..]width[..]height[..]]".
class HOMRoomAlphaGrid : public HOMRoomFX {
public:
    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    const void* GetEffectObject() const override { return grid.get(); }

    std::unique_ptr<vfx::VFXAlphaGrid> grid;
    vfx::AlphaShape* hole = nullptr;
    ui::UISprite picture;
    math::Vec2 start{0.0f, 0.0f};
    float radius = 0.2f;
};

// "shake[time[..]amp[..]speed[..]sound[..]]": the room's picture drawn
// at a moving offset over the room.
// "shake[time[..],amp[..],speed[..],sound[..]]": a picture of the room's
// items shakes over them, fading in, for the time, with an optional looping
// sound. Where the renderer asks for half-size captures the picture has half
// the pixels, drawn back at full size over an opaque copy of itself.
class HOMRoomShake : public HOMRoomFX {
public:
    static constexpr float kHalfCaptureScale = 0.5f;

    using HOMRoomFX::HOMRoomFX;
    void OnStart() override;
    void Tick(float dt) override;
    void Render(const math::Vec2& position, float scale) override;
    void Stop() override { stopping = true; }
    bool ShowsRoomItems() const override { return capturing || (!halfSize && strength < 0.99f); }
    // The room position the picture is drawn for, moved by the shake.
    math::Vec2 Shaken(const math::Vec2& position) const;

    math::Vec2 origin{0.0f, 0.0f};
    math::Vec2 size{0.0f, 0.0f};
    float strength = 0.0f;
    float maxStrength = 0.8f;
    bool stopping = false;
    bool capturing = false;
    bool paused = true;
    math::Counter total;
    float amplitude = 0.05f;
    float speed = 1.0f;
    math::Counter move;
    math::Vec2 moveStart{0.0f, 0.0f};
    math::Vec2 moveTarget{0.0f, 0.0f};
    RoomCapture picture;
    bool halfSize = false;
    std::unique_ptr<audio::SoundInstance> sound;
    float soundTime = 0.0f;

private:
    void StopSound();
};

} // namespace hom
