#include "hom/room_transitions/hom_room_transition.h"

#include <algorithm>
#include <bit>

#include "engine/gameflow/screen_quads.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation_data.h"

namespace hom {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

} // namespace

uint32_t WhiteWithAlpha(float alpha)
{
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return a << 24 | 0x00FFFFFFu;
}

HOMRoomTransition::HOMRoomTransition(const RoomTransitionInfo& data, const std::string& room, HOMGameState* owner)
    : state(owner), roomName(room), row(&data)
{
    name = data.CustomTransitionName;
    enabled = false;
    if (data.Duration > 0.0f)
        phaseOne.Start(data.Duration);
}

HOMRoomTransition::~HOMRoomTransition()
{
    // An incoming half that goes first unlinks itself.
    if (previous)
        previous->next = nullptr;
    if (next)
        next->OnFromCompleted();
}

void HOMRoomTransition::Tick(float dt) { gameflow::GameTransition::Tick(dt); }

float HOMRoomTransition::GetSpeedUp() const { return row->SpeedUp; }

void HOMRoomTransition::OnFromCompleted()
{
    previous = nullptr;
    enabled = GetSpeedUp() > 0.0f;
}

void HOMRoomTransition::OnRelease(Button /*button*/, Pointer /*pointer*/)
{
    if (!enabled)
        return;
    if (GetSpeedUp() > 1.0f)
        speed = GetSpeedUp();
    enabled = false;
}

void HOMRoomTransition::FinishNow() { EndNow(); }

HOMRoom* HOMRoomTransition::CurrentRoom() const { return state ? state->currentRoom : nullptr; }

bool RoomCapture::Acquire(const char* function, int line)
{
    if (picture)
        return true;
    const Graphics* graphics = Graphics::Get();
    if (!graphics || graphics->width == 0 || graphics->height == 0)
        return false;
    const uint32_t width = std::bit_ceil(static_cast<uint32_t>(graphics->width));
    const uint32_t height = std::bit_ceil(static_cast<uint32_t>(graphics->height));
    picture = Graphics::AcquireCacheImage(width, height, 32, __FILE__, function, line);
    if (!picture)
        return false;
    picture->GetUVScale(extent, math::Vec2(static_cast<float>(graphics->width) / static_cast<float>(width),
                                           static_cast<float>(graphics->height) / static_cast<float>(height)));
    return true;
}

bool RoomCapture::Capture(HOMGameState* state)
{
    return Capture(state ? state->currentRoom : nullptr, state ? state->position : math::Vec2(0.0f, 0.0f),
                   state ? state->scale : 1.0f);
}

bool RoomCapture::Capture(HOMRoom* room, const math::Vec2& position, float scale)
{
    if (!picture)
        return false;
    picture->Clear(kOpaqueBlack);
    if (room && picture->BeginRender()) {
        const bool was = room->capturing;
        room->capturing = true;
        room->Render(position, scale);
        room->capturing = was;
        picture->EndRender();
    }
    return true;
}

void RoomCapture::Release()
{
    if (picture)
        Graphics::FreeCacheImage(picture);
    picture = nullptr;
}

void RoomCapture::Draw(const math::Vec2& offset, uint32_t colour) const
{
    if (!picture)
        return;
    gameflow::quads::Add(offset, {1.0f, 1.0f}, colour, {0.0f, 0.0f}, extent);
    gameflow::quads::Flush(picture);
}

} // namespace hom
