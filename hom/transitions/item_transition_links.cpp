/*
 * Supplies the default answers used when no subsystem has installed its own side. The list lookup
 * and the image effect only log a warning, while a sprite really breaks apart, through an object
 * that the calling transition owns and must update and draw itself.
 */
#include "hom/transitions/item_transition_links.h"

#include "engine/util/log.h"
#include "engine/vfx/shatter/shatter_fx.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_transition";

// A found item's picture breaking apart where it stood.
class SpriteShatter : public TransitionShatter {
public:
    SpriteShatter(const ui::UISprite& sprite, const math::Vec2& pos) : effect(false)
    {
        effect.SetupFromSprite(sprite, 5, 5);
        effect.position = pos;
        // The first three pairs are ranges, from lowest to highest: speed, life and spin of the
        // pieces.
        effect.Start(math::Vec2(0.25f, 0.5f), math::Vec2(0.5f, 1.0f), math::Vec2(90.0f, 360.0f),
                     math::Vec2(0.0f, 0.0f));
    }

    void Update(float dt) override { effect.Update(dt); }
    void Draw(const math::Vec2& offset, float scale) override { effect.Render(offset, scale); }

private:
    vfx::VFXShatterRectFX effect;
};

} // namespace

bool HOListTargets::GetItemListPos(HOMRoom* /*room*/, const std::string& name, math::Vec2& /*pos*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "No hidden-object list shows '" << name
                                     << "': the found item stays where it was";
    // The position is left untouched, so a caller must test the result before reading it.
    return false;
}

std::unique_ptr<TransitionShatter> TransitionEffects::ShatterSprite(const ui::UISprite& sprite, const math::Vec2& pos)
{
    return std::make_unique<SpriteShatter>(sprite, pos);
}

void TransitionEffects::ShatterImage(const std::string& image, const math::Vec2& /*topLeft*/,
                                     const math::Vec2& /*size*/)
{
    LOG_MSG(util::MSG_WARNING, kLog) << "No effects in this build: '" << image << "' does not break apart";
}

} // namespace hom
