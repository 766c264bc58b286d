// The fade through black and the cross-fade of the scene being left.
#include <cmath>

#include "engine/audio/audio_manager.h"
#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/render/graphics.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/room_transitions/hom_room_transition_kinds.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

void PlayTransitionSound(const HOMRoomTransition& half)
{
    if (!half.row->Sound.empty())
        HOMAudioManager::Get().PlaySoundAtVolume(half.row->Sound, 1.0f);
}

void HOMGameTransitionFade::Render()
{
    const float p = GetProgress();
    // The mask drops the white and keeps the alpha, giving black that is clear at p 0 and solid at
    // p 1.
    gameflow::quads::Add({0.0f, 0.0f}, {1.0f, 1.0f}, WhiteWithAlpha(p) & 0xFF000000u);
    gameflow::quads::Flush();
}

HOMGameTransitionCrossfade::HOMGameTransitionCrossfade(const RoomTransitionInfo& data, const std::string& room,
                                                       PlayView* owner)
    : HOMRoomTransition(data, room, owner)
{
    phaseOne.Start(kOutgoingSeconds);
}

void HOMGameTransitionCrossfade::OnFromCompleted()
{
    // The outgoing half has no previous, since the factory links it only on the incoming one, so
    // it just passes the call on. So does a half that already holds its picture.
    if (!previous || captured.picture) {
        HOMRoomTransition::OnFromCompleted();
        return;
    }
    // The room being left: the room change follows this call.
    if (!captured.Acquire(__func__, __LINE__)) {
        FinishNow();
        return;
    }
    captured.Capture(state);
    if (!row->IntermediateSprite.empty()) {
        sprite = std::make_unique<ui::UISprite>();
        sprite->Create(row->IntermediateSprite, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        sprite->size = {1.0f, 1.0f};
    }
    if (!row->Sound.empty())
        audio::AudioManager::Get().PlaySound(row->Sound, false);
    // Replaces the 0.1 s set in the constructor, which both halves start with, by the 3 s of the
    // visible fade.
    phaseOne.Start(kFadeSeconds);
    started = true;
    HOMRoomTransition::OnFromCompleted();
}

void HOMGameTransitionCrossfade::Render()
{
    if (!started || !captured.picture)
        return;
    const float p = GetProgress();
    captured.Draw({0.0f, 0.0f}, WhiteWithAlpha(std::trunc(p * 255.0f) / 255.0f));
    if (sprite) {
        // The picture is strongest halfway and gone at both ends: p 0.5 gives 127, p 0.25 gives
        // 63, and p 0 or 1 gives 0.
        const float alpha = std::trunc((0.5f - std::fabs(p - 0.5f)) * 255.0f);
        sprite->colour = static_cast<uint32_t>(alpha) << 24 | 0x00FFFFFFu;
        sprite->Render();
    }
}

} // namespace hom
