// The pans (plain and eased) and the sweep: both do their visible work in
// the incoming half, over pictures of the rooms.
#include <algorithm>
#include <cmath>

#include "engine/gameflow/transitions/sweep_lens.h"
#include "engine/render/image_cache.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr float kQuarterTurn = 1.570795f;

// The room being left, captured as the incoming half starts, with the
// row's sound; false (the half finished) when no picture can be had.
bool CaptureRoomLeft(HOMRoomTransition& half, RoomCapture& into, const char* function, int line)
{
    // No current room counts as success with nothing captured and no sound; the half runs on and
    // Render draws nothing, as it needs the picture.
    if (!half.CurrentRoom())
        return true;
    if (!into.Acquire(function, line)) {
        half.FinishNow();
        return false;
    }
    into.Capture(half.state);
    PlayTransitionSound(half);
    return true;
}

} // namespace

HOMGameTransitionPan::HOMGameTransitionPan(const RoomTransitionInfo& data, const std::string& room,
                                           PlayView* owner, const math::Vec2& towards)
    : HOMRoomTransition(data, room, owner), direction(towards)
{
}

// The new room is captured again on each tick that TickIncoming lets through, so the sliding
// picture follows the room.
void HOMGameTransitionPan::Tick(float dt)
{
    if (!TickIncoming(dt))
        return;
    if (!newRoom.Acquire(__func__, __LINE__)) {
        FinishNow();
        return;
    }
    newRoom.Capture(state);
}

void HOMGameTransitionPan::OnFromCompleted()
{
    if (!CaptureRoomLeft(*this, oldRoom, __func__, __LINE__))
        return;
    if (!row->IntermediateSprite.empty()) {
        sprite.Create(row->IntermediateSprite, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        if (sprite.HasImage()) {
            spriteLoaded = true;
            if (direction.x != 0.0f) {
                // A picture that does not fill the screen across the slide is enlarged until it
                // does, keeping its shape: height 0.5 gives a factor of 2. Its length along the
                // slide then becomes the gap between the rooms.
                if (sprite.size.y > 0.0f && sprite.size.y < 1.0f)
                    sprite.size = sprite.size * (1.0f / sprite.size.y);
                gap = {sprite.size.x, 0.0f};
            } else {
                if (sprite.size.x > 0.0f && sprite.size.x < 1.0f)
                    sprite.size = sprite.size * (1.0f / sprite.size.x);
                gap = {0.0f, sprite.size.y};
            }
        }
    }
    HOMRoomTransition::OnFromCompleted();
}

// For a slide to the left with a gap of 0.2, direction is (-1, 0) and g.x is -0.2. At progress 1
// the old room is at 0, the picture at 1 and the new room at 1.2; at progress 0 they are at -1.2,
// -0.2 and 0, so the new room ends exactly on the screen.
void HOMGameTransitionPan::Place(math::Vec2& oldAt, math::Vec2& spriteAt, math::Vec2& newAt) const
{
    const float t = 1.0f - GetProgress();
    const bool positive = direction.x > 0.0f || direction.y > 0.0f;
    const math::Vec2 g = positive ? gap : gap * -1.0f;
    oldAt = startOffset + (direction + g - startOffset) * t;
    spriteAt = oldAt - (direction - startOffset);
    newAt = spriteAt - g;
}

void HOMGameTransitionPan::Render()
{
    if (!oldRoom.picture)
        return;
    math::Vec2 oldAt, spriteAt, newAt;
    Place(oldAt, spriteAt, newAt);
    oldRoom.Draw(oldAt, 0xFFFFFFFFu);
    if (spriteLoaded) {
        sprite.pos = spriteAt;
        sprite.Render();
    }
    if (newRoom.picture)
        newRoom.Draw(newAt, 0xFFFFFFFFu);
}

float HOMGameTransitionNaturalPan::GetProgress() const
{
    // With a fraction of 0.5, r is 0.5 and the sine is about 0.38, so the incoming half reports
    // 0.38 and the outgoing one 0.62.
    const float r = 1.0f - GetFraction();
    const float s = std::sin(r * r * kQuarterTurn);
    return incoming ? s : 1.0f - s;
}

// The sweep keeps no picture of the new room, so there is nothing more to do and the result is
// ignored.
void HOMGameTransitionSweep::Tick(float dt) { TickIncoming(dt); }

void HOMGameTransitionSweep::OnFromCompleted()
{
    if (CaptureRoomLeft(*this, oldRoom, __func__, __LINE__))
        HOMRoomTransition::OnFromCompleted();
}

void HOMGameTransitionSweep::Render()
{
    if (!oldRoom.picture)
        return;
    // DrawSweep is given no picture, so the texture must be bound before the call.
    oldRoom.picture->Bind(0);
    const float c = std::clamp(1.0f - GetProgress(), 0.0f, 1.0f);
    gameflow::DrawSweep(left ? 0 : 1, c, {0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, 0.0f}, oldRoom.extent);
}

} // namespace hom
