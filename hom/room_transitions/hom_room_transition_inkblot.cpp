/*
 * Shows the room entered through growing blots laid over a captured picture of the scene left.
 * OnFromCompleted builds the splash, which captures the scene at once, and then adds the blots;
 * after that Tick grows them and Render draws them. The splash calls back to its owner for the old
 * scene's opacity, the current room and the two drawn hooks, so the owner must outlive it.
 */
#include "hom/room_transitions/hom_room_transition_inkblot.h"

#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "engine/part2d/part2d_cache.h"
#include "engine/render/image_cache.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/vfx/splash/splash_primitive.h"
#include "hom/effects/hom_effect_particles.h"
#include "hom/sys_opt/play_view.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/rooms/hom_room.h"

namespace hom {

HOMRoomTransitionSplash::HOMRoomTransitionSplash(uint32_t width, uint32_t height, HOMRoomTransitionInkblot* owner)
    : VFXSplash(width, height), owner(owner)
{
}

// The particle systems come from the cache, so they are given back rather than deleted.
HOMRoomTransitionSplash::~HOMRoomTransitionSplash()
{
    for (EdgeEffect& effect : edgeEffects)
        part2d::Part2DCache::Get().Release(effect.particles);
}

void HOMRoomTransitionSplash::Setup()
{
    if (!oldScene.Acquire(__func__, __LINE__) || !oldScene.picture->BeginRender())
        return;
    oldScene.picture->Clear(0);
    if (owner && owner->state)
        owner->state->DrawForCapture({0.0f, 0.0f});
    oldScene.picture->EndRender();
    oldScene.picture->Backup();
}

void HOMRoomTransitionSplash::AttachEdgeEffect(vfx::VFXSplashPrimitive* primitive, const std::string& effect,
                                               const std::string& picture)
{
    ui::UISprite sprite;
    sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!primitive || !sprite.HasImage())
        return;
    EdgeEffect entry;
    entry.halfSize = sprite.size * 0.5f;
    entry.outline = std::make_unique<HOMObjectEdge>();
    entry.outline->BuildFromSprite(sprite, 2.0f, 0.0f, true, 2);
    entry.particles = part2d::Part2DCache::Get().Acquire("effects/" + effect + ".p2d");
    // An entry is stored only once its particles are there, so Update, Render and the destructor
    // use the pointer unchecked. The primitive is kept as a raw pointer and must live as long as
    // Update runs.
    if (!entry.particles)
        return;
    entry.primitive = primitive;
    edgeEffects.push_back(std::move(entry));
}

void HOMRoomTransitionSplash::Render(const math::Vec2& position, float drawScale)
{
    VFXSplash::Render(position, drawScale);
    for (EdgeEffect& effect : edgeEffects)
        effect.particles->Render(position, drawScale);
}

void HOMRoomTransitionSplash::Update(float dt)
{
    VFXSplash::Update(dt);
    for (EdgeEffect& effect : edgeEffects) {
        const math::Vec2 at = effect.primitive->GetPosition();
        const float grown = effect.primitive->GetScale();
        EmitAtPoints(*effect.particles, dt, [&effect, at, grown] {
            return at + effect.outline->GetRandomPointScaled(grown, 0.0f) - effect.halfSize;
        });
        effect.particles->Update(dt);
    }
}

bool HOMRoomTransitionSplash::IsReady() const { return oldScene.picture && HasTarget(); }

void HOMRoomTransitionSplash::RenderPictureA()
{
    ImageCache* picture = oldScene.picture;
    // A picture whose contents are gone is first restored; if that fails, the old scene is not
    // drawn and its hook is not called.
    if (!picture || (!picture->valid && !picture->Restore()))
        return;
    oldScene.Draw({0.0f, 0.0f}, WhiteWithAlpha(owner ? owner->oldSceneAlpha : 1.0f));
    if (owner)
        owner->OnOldSceneDrawn();
}

void HOMRoomTransitionSplash::RenderPictureB()
{
    // Unlike picture A this is the live room, drawn afresh each time, and the hook runs even when
    // there is no room.
    if (HOMRoom* room = owner ? owner->CurrentRoom() : nullptr)
        room->Render({0.0f, 0.0f}, 1.0f);
    if (owner)
        owner->OnNewSceneDrawn();
}

void HOMRoomTransitionInkblot::Tick(float dt)
{
    if (TickIncoming(dt) && splash)
        splash->Update(dt);
}

void HOMRoomTransitionInkblot::OnFromCompleted()
{
    // The splash must be made first: AddBlots does nothing without it, and its capture has to
    // happen while the old room is still current.
    CreateSplash();
    AddBlots();
    PlayTransitionSound(*this);
    HOMRoomTransition::OnFromCompleted();
}

void HOMRoomTransitionInkblot::CreateSplash()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    splash = std::make_unique<HOMRoomTransitionSplash>(screen.width, screen.height, this);
    splash->Setup();
}

void HOMRoomTransitionInkblot::AddBlots()
{
    if (!splash)
        return;
    math::Random& random = math::Random::Instance();
    const math::Vec2 scale = GetBlotScale();
    const math::Vec2 time = GetBlotTime();
    // The count is asked for again on every pass, so an override must return a steady number.
    for (int i = 0; i < GetBlotCount(); ++i) {
        vfx::VFXSplashPrimitive* blot = splash->AddPrimitive(GetBlotKind());
        if (!blot)
            continue;
        const std::string image = GetBlotImage();
        if (!image.empty())
            blot->Create(image);
        blot->SetPosition(GetBlotPosition(i));
        // The time is drawn separately for each blot, while the scale range is shared; the default
        // limits of 1 and 1 give all blots the same time.
        blot->SetScale(scale.x, scale.y, random.RangeFloat(time.x, time.y));
    }
}

math::Vec2 HOMRoomTransitionInkblot::GetBlotPosition(int /*index*/) const
{
    return math::Random::Instance().RangeVec2Same(0.2f, 0.8f);
}

void HOMRoomTransitionInkblot::Render()
{
    if (splash)
        splash->Render({0.0f, 0.0f}, 1.0f);
}

} // namespace hom
