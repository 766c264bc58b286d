/*
 * Animates the map's view between two framings. Start settles both ends and shows the first
 * through Begin; Tick then passes the timer's progress to Update, and at the end calls Finish and
 * the callback. The zoom kind blends centre and scale linearly and leaves the placing to Frame,
 * which writes to the host's own view or to the room.
 */
#include "hom/room_fx/hom_map_fx.h"

#include "hom/rooms/hom_room.h"

namespace hom {

namespace {

constexpr float kTinyScale = 0.000001f;

HOMMapFX* MakeZoom(HOMMapFXHost* state) { return new HOMMapZoomFX(state); }

} // namespace

HOMMapFX::HOMMapFX(HOMMapFXHost* owner) : state(owner)
{
    timer.duration = kSeconds;
    timer.remaining = -1.0f;
}

void HOMMapFX::Start(const math::Vec2& to, float toScaleValue, DoneCallback callback, int32_t userValue,
                     std::optional<math::Vec2> from, std::optional<float> fromScaleValue)
{
    HOMRoom* room = state ? state->MapRoom() : nullptr;
    if (!room)
        return;
    fromScale = fromScaleValue ? *fromScaleValue : room->scale;
    // Frame divides by the scale, so neither end may be zero or negative.
    toScale = toScaleValue < kTinyScale ? 1.0f : toScaleValue;
    if (fromScale < kTinyScale)
        fromScale = 1.0f;
    fromCentre = from ? *from : room->position + math::Vec2(0.5f, 0.5f) * fromScale;
    toCentre = to;
    done = callback;
    user = userValue;
    timer.remaining = timer.duration;
    Begin(room);
}

void HOMMapFX::Tick(float dt)
{
    HOMRoom* room = state ? state->MapRoom() : nullptr;
    if (!room || !IsRunning())
        return;
    timer.Tick(dt);
    if (timer.IsExpired()) {
        // Cleared before the callback, so a callback that calls Start again keeps its new run.
        timer.remaining = -1.0f;
        Finish(room);
        if (done)
            done(state, user);
        return;
    }
    Update(room, dt, timer.GetProgress());
}

void HOMMapFX::Frame(HOMRoom* room, const math::Vec2& centre, float scale)
{
    // The view spans 1/scale, so half of that is taken off the centre: centre 0.5 at scale 2 gives
    // position 0.25.
    const math::Vec2 position = centre - math::Vec2(0.5f, 0.5f) * (1.0f / scale);
    if (state->UsesOwnView()) {
        state->position = position;
        if (scale > 0.0f)
            state->scale = scale;
        return;
    }
    room->position = position;
    if (scale > 0.0f)
        room->scale = scale;
}

void HOMMapZoomFX::Update(HOMRoom* room, float /*dt*/, float progress)
{
    const float scale = fromScale + (toScale - fromScale) * progress;
    const math::Vec2 centre = fromCentre + (toCentre - fromCentre) * progress;
    Frame(room, centre, scale);
}

HOMMapFXFactory& HOMMapFXFactory::Get()
{
    static HOMMapFXFactory factory;
    return factory;
}

HOMMapFXFactory::HOMMapFXFactory()
{
    Register("default", &MakeZoom);
    Register("zoom", &MakeZoom);
}

std::unique_ptr<HOMMapFX> HOMMapFXFactory::Create(const std::string& key, HOMMapFXHost* state) const
{
    // The key is tried first and "default" second, so an unknown key still gets the zoom.
    for (const char* wanted : {key.c_str(), "default"})
        if (HOMMapFX* made = creators_.Create(wanted, state))
            return std::unique_ptr<HOMMapFX>(made);
    return nullptr;
}

} // namespace hom
