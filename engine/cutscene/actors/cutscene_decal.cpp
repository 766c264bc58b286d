/*
 * Shows one sprite: loading and setting an animation are the same step, updating ticks it, and
 * drawing places it in the view.
 */
#include "engine/cutscene/actors/cutscene_decal.h"

namespace cutscene {

CutsceneDecal::CutsceneDecal(ui::ActorCutscene* owner) : CutsceneElement(owner) { kind = kDecal; }

void CutsceneDecal::Load(const std::string& spriteName) { SetAnimation(spriteName); }

void CutsceneDecal::SetAnimation(const std::string& spriteName)
{
    sprite.Create(spriteName, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void CutsceneDecal::Update(float dt)
{
    if (!sprite.Tick(dt * speed))
        OnAnimationFinished();
    frame = sprite.GetFrameIndex();
}

void CutsceneDecal::Render(const math::Vec2& origin, float viewScale)
{
    if (!sprite.HasImage())
        return;
    // The element's size stays unscaled: a picture 80 wide at view scale 1.5 and scale 2 is drawn
    // 240 wide, while size.x remains 80.
    size = sprite.GetScaledSize(1.0f);
    sprite.size = size * (viewScale * scale);
    sprite.pos = (position - origin) * viewScale;
    sprite.Render();
}

void CutsceneDecal::ReloadImages() { sprite.ReloadImage(); }

} // namespace cutscene
