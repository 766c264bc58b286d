/*
 * Moves, mirrors and fades a dialog character by writing the fields of the DialogCharPlace it
 * shares with the dialog. Start reads the anchor and the actor's size once and fixes the path,
 * Tick sets position or alpha from the counter's progress, and Finish writes the exact end state.
 * The tick that runs the counter out leaves the place as it was, so the last step depends on
 * Finish being called. With nobody on stage, Start reports done at once.
 */
#include "engine/cutscene/dialogs/dialog_char_anim.h"

#include "engine/cutscene/dialogs/dialog_scene_data.h"

namespace cutscene {

// --- The place ----------------------------------------------------------------------

math::Vec2 DialogCharPlace::GetAnchor() const { return DialogSceneData::Get().GetSlotAnchor(index); }

// An actor of size (0.2, 0.6) on the anchor (0.5, 0.9) gets the corner (0.4, 0.3). Without an
// actor the size is zero and the corner is the anchor itself.
math::Vec2 DialogCharPlace::GetTarget() const
{
    const math::Vec2 size = actor ? actor->size : math::Vec2(0.0f, 0.0f);
    const math::Vec2 anchor = GetAnchor();
    return {anchor.x - size.x / 2.0f, anchor.y - size.y};
}

// --- The base and the moves ---------------------------------------------------------

DialogAnim::DialogAnim(DialogCharPlace* owner) : place(owner) { counter.Start(kDuration); }

void DialogAnim::Tick(float dt)
{
    counter.Advance(dt);
    if (counter.IsExpired())
        done = true;
}

void DialogAnimMove::Tick(float dt)
{
    DialogAnim::Tick(dt);
    if (!done)
        place->position = start + (end - start) * counter.GetProgress();
}

void DialogAnimEnter::Start()
{
    if (!place->IsOnStage()) {
        done = true;
        return;
    }
    const float width = place->actor->size.x;
    end = place->GetTarget();
    start.y = end.y;
    if (place->GetAnchor().x < 0.5f) {
        // A corner at -width puts the actor's right edge on the screen's left border, and the 1.0
        // below puts its left edge on the right border, so it starts just out of sight.
        start.x = -width;
    } else {
        start.x = 1.0f;
        place->mirrored = true;
    }
    place->position = start;
}

void DialogAnimEnter::Finish() { place->position = end; }

void DialogAnimExit::Start()
{
    if (!place->IsOnStage()) {
        place->gone = true;
        done = true;
        return;
    }
    const float width = place->actor->size.x;
    start = place->position;
    end.y = start.y;
    // The actor's middle decides: with width 0.2 at x 0.1 it lies at 0.2 and the exit leads to
    // -0.2, while at x 0.45 it lies at 0.55 and the exit leads to 1.0.
    end.x = start.x + width / 2.0f < 0.5f ? -width : 1.0f;
}

void DialogAnimExit::Finish() { place->gone = true; }

void DialogAnimSlide::Start()
{
    if (!place->IsOnStage()) {
        place->gone = true;
        done = true;
        return;
    }
    start = place->position;
    end = place->GetTarget();
    place->mirrored = place->GetAnchor().x > 0.5f;
}

void DialogAnimSlide::Finish()
{
    // Without an actor or scene, Start left end at (0, 0), which must not overwrite the position.
    if (place->IsOnStage())
        place->position = end;
}

// --- Fades --------------------------------------------------------------------------

void DialogAnimFade::Start()
{
    if (!place->IsOnStage()) {
        done = true;
        return;
    }
    start = place->GetTarget();
    place->colour.w = direction == 0 ? 0.0f : 1.0f;
    place->position = start;
}

void DialogAnimFade::Tick(float dt)
{
    DialogAnim::Tick(dt);
    if (done)
        return;
    const float progress = counter.GetProgress();
    place->colour.w = direction == 0 ? progress : 1.0f - progress;
    place->position = start;
}

void DialogAnimFade::Finish()
{
    place->colour.w = direction == 0 ? 1.0f : 0.0f;
    place->position = start;
    if (direction != 0)
        place->gone = true;
}

// --- The factory --------------------------------------------------------------------

namespace {

template <typename Kind> DialogAnim* Make(DialogCharPlace* place) { return new Kind(place); }
// The fades need wrappers because their constructor takes a second argument, which Make does not
// pass.
DialogAnim* MakeFadeIn(DialogCharPlace* place) { return new DialogAnimFade(place, false); }
DialogAnim* MakeFadeOut(DialogCharPlace* place) { return new DialogAnimFade(place, true); }

} // namespace

DialogAnimFactory& DialogAnimFactory::Get()
{
    static DialogAnimFactory factory;
    return factory;
}

DialogAnimFactory::DialogAnimFactory()
{
    Register("enter", &Make<DialogAnimEnter>);
    Register("exit", &Make<DialogAnimExit>);
    Register("slide", &Make<DialogAnimSlide>);
    Register("fadein", &MakeFadeIn);
    Register("fadeout", &MakeFadeOut);
}

} // namespace cutscene
