/*
 * Shows a puzzle piece as a sprite or a biped and tells whether a point hits it. The factory picks
 * the class by key; SetStateImage and SetState then choose the picture, whose size is written back
 * to the piece. Placement flows the other way: the piece owns its position and the visual copies
 * it when drawing.
 */
#include "engine/puzzle/puzzle_vis.h"

#include "engine/puzzle/puzobj_base.h"
#include "engine/util/log.h"

namespace puzzle {

namespace {

// Gives each kind a plain function of the same signature, so that its address can be registered
// under a key.
template <typename Kind> PuzzleVisBase* Make(PuzObjBase* owner) { return new Kind(owner); }

bool IsState(int32_t n) { return n >= 0 && n < PuzzleVisBase::kStateCount; }

} // namespace

// --- Base --------------------------------------------------------------------------------------

void PuzzleVisBase::SetStateImage(int32_t n, const std::string& name)
{
    if (!IsState(n))
        return;
    images[n] = name;
    // With state 0 shown and still without an image, storing one for state 2 switches to state 2.
    // Storing one for state 0 afterwards only keeps it, as state 2 now has its own.
    if (n == state || images[state].empty())
        SetState(n);
}

const std::string& PuzzleVisBase::ImageOf(int32_t n) const
{
    return IsState(n) && !images[n].empty() ? images[n] : images[0];
}

// --- Sprite ------------------------------------------------------------------------------------

void PuzzleVisSprite::FollowPiece()
{
    sprite.pos = owner->pos;
    sprite.rotation = owner->rotation.current;
}

void PuzzleVisSprite::Render(const math::Vec2&, float)
{
    if (!sprite.HasImage())
        return;
    FollowPiece();
    sprite.RenderRotated();
}

void PuzzleVisSprite::Tick(float dt) { sprite.Tick(dt); }

bool PuzzleVisSprite::HitTest(const math::Vec2& point)
{
    // The piece may have moved since the last Render, so the sprite is placed again before the
    // test.
    FollowPiece();
    return sprite.HitTest(point, true, 0.0f);
}

// A picture that cannot be loaded leaves the piece's size as it was.
void PuzzleVisSprite::SetState(int32_t n)
{
    if (!IsState(n))
        return;
    // The state changes even if its image then fails to load; ImageOf has already fallen back to
    // image 0 where the state has none.
    state = n;
    sprite.Create(ImageOf(n), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    if (!sprite.HasImage())
        return;
    const math::Vec2 natural = sprite.GetScaledSize(1.0f);
    if (natural.x > 0.0f && natural.y > 0.0f)
        owner->SetSize(natural);
    sprite.CreateMask();
}

// --- Biped -------------------------------------------------------------------------------------

void PuzzleVisBiped::Render(const math::Vec2& view, float zoom)
{
    // The view is taken off before scaling: a piece at (3, 2) with view (1, 1) and zoom 2 is drawn
    // at (4, 2).
    biped.position = (owner->pos - view) * zoom;
    biped.scale = zoom;
    biped.colour = owner->colour;
    biped.Render({0.0f, 0.0f});
}

void PuzzleVisBiped::Tick(float dt) { biped.Update(dt); }

bool PuzzleVisBiped::HitTest(const math::Vec2& point) { return biped.HitTest(point, 0.0f) != nullptr; }

void PuzzleVisBiped::SetState(int32_t n)
{
    if (!IsState(n))
        return;
    state = n;
    if (biped.SetAnimation(ImageOf(n), false))
        biped.LoadPartImages();
    // After a failed change an earlier animation may still be there, and the piece is then sized
    // from that one. With none at all the size stays untouched.
    if (!biped.GetAnimation())
        return;
    math::Vec2 min;
    math::Vec2 max;
    biped.GetBounds(min, max);
    owner->SetSize(max - min);
}

// --- The factory -------------------------------------------------------------------------------

PuzzleVisFactory::PuzzleVisFactory()
{
    Register("sprite", &Make<PuzzleVisSprite>);
    Register("biped", &Make<PuzzleVisBiped>);
}

PuzzleVisFactory& PuzzleVisFactory::Get()
{
    // Built on the first call, so the constructor has registered both kinds before anyone can ask
    // for a visual.
    static PuzzleVisFactory factory;
    return factory;
}

PuzzleVisBase* PuzzleVisFactory::CreateVisual(const std::string& visualKey, PuzObjBase* piece) const
{
    PuzzleVisBase* visual = Create(visualKey, piece);
    if (!visual) {
        LOG_MSG(util::MSG_ERROR, "puzzle_vis") << "unable to create visual object " << visualKey;
        return nullptr;
    }
    visual->key = visualKey;
    return visual;
}

} // namespace puzzle
