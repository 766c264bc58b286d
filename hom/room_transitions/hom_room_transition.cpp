/*
 * Holds what both halves of a room change share, and the off-screen picture of a room that a kind
 * can draw. The halves point at each other through previous and next; destroying the outgoing half
 * calls OnFromCompleted on the incoming one, which cuts the link and may arm the speed-up. A
 * RoomCapture is used in the order Acquire, Capture, Draw, and gives its target back in Release.
 */
#include "hom/room_transitions/hom_room_transition.h"

#include <algorithm>
#include <bit>

#include "engine/gameflow/transitions/screen_quads.h"
#include "engine/render/graphics.h"
#include "engine/render/image_cache.h"
#include "hom/sys_opt/play_view.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr uint32_t kOpaqueBlack = 0xFF000000u;

} // namespace

uint32_t WhiteWithAlpha(float alpha)
{
    // Clamped before the cast, so a value out of range cannot spill past the alpha byte. The
    // remainder is cut off: 0.5 gives 127, so the colour is 0x7FFFFFFF.
    const auto a = static_cast<uint32_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f);
    return a << 24 | 0x00FFFFFFu;
}

// The table row is kept by address, not copied, so it must outlive the half.
HOMRoomTransition::HOMRoomTransition(const RoomTransitionInfo& data, const std::string& room, PlayView* owner)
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
    if (next) {
        HOMRoomTransition* incoming = next;
        incoming->OnFromCompleted();
        // A kind that ends its half early (no picture of the room left to
        // be had) returns before the base step: the link to this half must
        // not outlive it all the same.
        incoming->previous = nullptr;
    }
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
    // A factor of 1 or less never slows the half: 0.5 uses up the release and leaves speed as it
    // was.
    if (GetSpeedUp() > 1.0f)
        speed = GetSpeedUp();
    enabled = false;
}

void HOMRoomTransition::FinishNow() { EndNow(); }

bool HOMRoomTransition::TickIncoming(float dt)
{
    HOMRoomTransition::Tick(dt);
    if (IsFinished())
        return false;
    if (!incoming)
        FinishNow();
    return incoming;
}

HOMRoom* HOMRoomTransition::CurrentRoom() const { return state ? state->ViewRoom() : nullptr; }

bool RoomCapture::Acquire(const char* function, int line)
{
    const Graphics* graphics = Graphics::Get();
    if (!graphics)
        return false;
    return Acquire(graphics->width, graphics->height, function, line);
}

bool RoomCapture::Acquire(uint32_t width, uint32_t height, const char* function, int line)
{
    // A target already held is kept whatever size is asked for now; call Release first to get
    // another size.
    if (picture)
        return true;
    if (width == 0 || height == 0 || !Graphics::Get())
        return false;
    // A 1920 x 1080 picture takes a 2048 x 2048 target, and extent is worked out from the used
    // shares, 0.9375 and about 0.527.
    const uint32_t side = std::bit_ceil(width);
    const uint32_t tall = std::bit_ceil(height);
    picture = Graphics::AcquireCacheImage(side, tall, 32, __FILE__, function, line);
    if (!picture)
        return false;
    picture->GetUVScale(extent, math::Vec2(static_cast<float>(width) / static_cast<float>(side),
                                           static_cast<float>(height) / static_cast<float>(tall)));
    return true;
}

bool RoomCapture::Capture(PlayView* state)
{
    return Capture(state ? state->ViewRoom() : nullptr, state ? state->ViewOffset() : math::Vec2(0.0f, 0.0f),
                   state ? state->ViewZoom() : 1.0f);
}

bool RoomCapture::Capture(HOMRoom* room, const math::Vec2& position, float scale)
{
    if (!picture)
        return false;
    // Cleared before the room is looked at, so without a room the picture is plain black and the
    // result is still true.
    picture->Clear(kOpaqueBlack);
    if (room && picture->BeginRender()) {
        // The earlier value is put back rather than false, so a capture made inside another does
        // not switch the flag off for the outer one.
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

void RoomCapture::Draw(const math::Vec2& offset, uint32_t colour, const math::Vec2& size) const
{
    if (!picture)
        return;
    // Texture coordinates stop at extent, which keeps the unused padding of the target off the
    // screen.
    gameflow::quads::Add(offset, size, colour, {0.0f, 0.0f}, extent);
    gameflow::quads::Flush(picture);
}

} // namespace hom
