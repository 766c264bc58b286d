/*
 * Implements lights that follow the pointer, snow, a blur, a grid with a hole under the pointer,
 * and a shake. OnStart reads the parameters and makes the engine object, setting finished where
 * the kind refuses to run; Tick advances it and Render draws it. The two light kinds share
 * LightSprite and LightShines. Blur and shake work on a picture of the room, sized by
 * RoomItemsBox, and use flags to keep their own drawing out of it while it is being taken.
 */
#include "hom/room_fx/hom_room_fx_kinds.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/num/param_set.h"
#include "engine/render/graphics.h"
#include "engine/math/random.h"
#include "engine/util/log.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_room_fx";
constexpr float kTiny = 0.00001f;
// Step of the snow's run before it is first shown: a StartTime of 2 takes about 20 ticks.
constexpr float kSnowStep = 0.1f;

math::Vec2 MousePosition() { return input::Mouse::Instance().GetCursorPos(0); }

// No box: an empty room gives a negative one.
bool Degenerate(const math::Vec2& size) { return size.x < kTiny || size.y < kTiny; }

constexpr const char* kDefaultLightSprite = "decals/spr_glow_007.png";

// The light's sprite of "sprite[item]", the default one (with a line naming
// the effect) when none is given; the item's row, if one is named.
std::string LightSprite(const std::string& params, const char* effect, const ItemInfo*& tied)
{
    // "a.png[lamp]" gives the sprite "a.png" and the item "lamp"; "[lamp]" gives the default
    // sprite with the same item.
    const size_t open = params.find('[');
    std::string sprite = params.substr(0, open);
    // Stays null when no item is named, which LightShines takes as shining at all times.
    tied = nullptr;
    if (open != std::string::npos) {
        const size_t close = params.find(']', open);
        const std::string item =
            params.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
        if (!item.empty())
            tied = ItemData::Get().Find(item);
    }
    if (sprite.empty()) {
        LOG_MSG(util::MSG_COMMENT, kLog) << "No sprite specified for " << effect << "; defaulting to '"
                                         << kDefaultLightSprite << "'!!";
        sprite = kDefaultLightSprite;
    }
    return sprite;
}

// The light follows the pointer; tied to an item, it shines only while
// that item is carried.
bool LightShines(const ItemInfo* tied) { return !tied || HOMDragItem::Get().GetItem() == tied; }

} // namespace

void RoomItemsBox(const HOMRoom& room, math::Vec2& origin, math::Vec2& size)
{
    // The limits start far outside so that the first item replaces them. Items spanning 0.1 to 0.3
    // and 0.5 to 0.8 give origin 0.1 and size 0.7; with no items the size is -199998, which
    // Degenerate catches.
    math::Vec2 low(99999.0f, 99999.0f), high(-99999.0f, -99999.0f);
    for (const HOMItem* item : room.items) {
        low.x = std::min(low.x, item->pos.x);
        low.y = std::min(low.y, item->pos.y);
        high.x = std::max(high.x, item->pos.x + item->size.x);
        high.y = std::max(high.y, item->pos.y + item->size.y);
    }
    origin = low;
    size = high - low;
}

template <> void HOMRoomLightScene::OnStart()
{
    scene = vfx::CreateLightScene(static_cast<int32_t>(vfx::DefaultLightSceneMode()));
    if (!scene) {
        finished = true;
        return;
    }
    scene->Init();
    // LightSprite also fills in tiedItem, which Tick needs.
    light = scene->AddLight(LightSprite(params, "room light scene", tiedItem), MousePosition(), 0xFFFFFFFFu);
}

template <> void HOMRoomLightScene::Tick(float dt)
{
    if (!scene)
        return;
    if (light) {
        light->SetPosition(MousePosition());
        light->SetEnabled(LightShines(tiedItem));
    }
    // Updated with or without the pointer's light, since the scene can hold others, such as those
    // HOMComplexLight adds.
    scene->Update(dt);
}

template <> void HOMRoomLightScene::Render(const math::Vec2& position, float scale)
{
    if (scene)
        scene->Render(position, scale);
}

template <> void HOMRoomLighting::OnStart()
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    scene = std::make_unique<vfx::LightingScene>();
    // Each side is rounded up to a power of two: 1920 by 1080 becomes 2048 by 2048.
    scene->Init(static_cast<int32_t>(std::bit_ceil(screen.width)), static_cast<int32_t>(std::bit_ceil(screen.height)),
                16);
    light = scene->AddLight(LightSprite(params, "room lighting", tiedItem), MousePosition(), 0xFFFFFFFFu, true);
}

template <> void HOMRoomLighting::Tick(float /*dt*/)
{
    if (!light)
        return;
    light->position = MousePosition();
    light->enabled = LightShines(tiedItem);
}

template <> void HOMRoomLighting::Render(const math::Vec2& position, float scale)
{
    scene->DrawLights(position, scale);
    scene->Composite();
}

void HOMRoomSnowFX::OnStart()
{
    // Without a row no snow is made: Tick and Render then do nothing, and Stop ends the effect at
    // once.
    row = SnowData::Get().Find(params);
    if (!row)
        return;
    snow = std::make_unique<vfx::VFXSnow>();
    snow->SetWind(row->wind);
    for (const std::string& sprite : row->sprites)
        snow->AddLayer(sprite, row->Intensity, {0.3f, 1.0f});
    snow->SetIntensity(1.0f);
    // Already falling when the room shows.
    for (float sum = 0.0f; sum < row->StartTime; sum += kSnowStep)
        Tick(kSnowStep);
}

void HOMRoomSnowFX::Tick(float dt)
{
    if (!snow)
        return;
    // Speed adds up to double pace: 0.5 turns a dt of 0.02 into 0.03, and values above 1 count as
    // 1.
    snow->Update(dt * (1.0f + std::clamp(row->Speed, 0.0f, 1.0f)));
    if (snow->IsFinished())
        finished = true;
}

void HOMRoomSnowFX::Stop()
{
    // Existing snow is only switched off; Tick sets finished once the snow reports that it is
    // done.
    if (snow)
        snow->running = false;
    else
        finished = true;
}

void HOMRoomSnowFX::Render(const math::Vec2& position, float scale)
{
    if (snow)
        snow->Render(position, scale);
}

void HOMRoomBlur::OnStart()
{
    RoomItemsBox(*room, origin, size);
    if (Degenerate(size)) {
        finished = true;
        return;
    }
    // Only the first character counts, so "12" picks the same case as "1"; empty params take the
    // default.
    switch (params.empty() ? '\0' : params[0]) {
    case '1': count = 3; target = 0.67f; factor = 0.25f; break;
    case '3': count = 5; target = 0.88f; factor = 0.125f; break;
    default: count = 5; target = 0.67f; factor = 0.25f; break;
    }
    // The room blurs to fully opaque: its items are not drawn under it.
    target = 1.0f;
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The box is measured in shares of the screen, so a width of 0.5 on 1920 pixels makes a 960
    // pixel picture.
    blur.Init(static_cast<uint32_t>(size.x * static_cast<float>(screen.width)),
              static_cast<uint32_t>(size.y * static_cast<float>(screen.height)), 32, factor, count);
    blur.position = origin;
    blur.size = size;
    Capture();
}

void HOMRoomBlur::Capture()
{
    if (!blur.BeginCapture(0))
        return;
    const bool was = room->capturing;
    // Marks the room as being captured for the length of the draw. The former value is put back
    // afterwards, so a capture inside another leaves the outer one's mark in place.
    room->capturing = true;
    // Shifted by the origin so that the box's corner lands on the picture's corner.
    room->Render(origin * -1.0f, blur.captureScale);
    room->capturing = was;
    blur.EndCapture();
}

void HOMRoomBlur::Tick(float dt)
{
    if (stopping) {
        // Strength moves by dt, so a full fade takes one unit of time in either direction.
        strength -= dt;
        if (strength <= 0.0f) {
            strength = 0.0f;
            finished = true;
        }
    } else {
        strength = std::min(strength + dt, target);
    }
    blur.colour = WhiteWithAlpha(strength);
    // A stale picture is taken again only while the blur can be seen and no capture is under way.
    if (blur.IsStale() && !blur.IsCapturing() && strength > 0.0f)
        Capture();
}

void HOMRoomBlur::Render(const math::Vec2& position, float scale)
{
    // Skipped during a capture, which would otherwise draw the blur into its own source.
    if (!blur.IsCapturing() && !blur.IsStale())
        blur.Render(position, scale);
}

// Items must be drawn while the picture is taken or out of date, and until the blur covers them
// almost fully.
bool HOMRoomBlur::ShowsRoomItems() const { return blur.IsCapturing() || blur.IsStale() || strength < 0.99f; }

void HOMRoomAlphaGrid::OnStart()
{
    const num::ParamSet set(params);
    // The floor keeps the radius above zero whatever the parameters say.
    radius = std::max(set.GetFloat("rad", 0.2f), kTiny);
    const float fallout = set.GetFloat("fallout", 0.0f);
    int32_t width = set.GetInt("width", 50);
    int32_t height = set.GetInt("height", 50);
    // Checked while still signed: a negative count cast to unsigned would become a huge grid.
    if (width <= 0)
        width = 50;
    if (height <= 0)
        height = 50;
    grid = std::make_unique<vfx::VFXAlphaGrid>();
    grid->Resize(static_cast<uint32_t>(width), static_cast<uint32_t>(height));
    start = MousePosition();
    hole = grid->AddShape(start, radius, fallout);
    picture.Create(set.GetString("image", "ui_img/black_bg.png"), {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

void HOMRoomAlphaGrid::Tick(float /*dt*/)
{
    const math::Vec2 mouse = MousePosition();
    if (!hole || (mouse.x == start.x && mouse.y == start.y))
        return;
    hole->centre = mouse;
    // The centre is written straight into the shape, so the grid has to be told that it changed.
    grid->dirty = true;
}

void HOMRoomAlphaGrid::Render(const math::Vec2& position, float scale)
{
    if (!grid)
        return;
    grid->SetSprite(picture, {0.0f, 0.0f}, {1.0f, 1.0f});
    grid->Render(position, scale);
}

void HOMRoomShake::OnStart()
{
    const Graphics* graphics = Graphics::Get();
    halfSize = graphics && graphics->shakeFlag;
    RoomItemsBox(*room, origin, size);
    // Shrinks the size used for the picture; Render divides by the same factor to cover the full
    // box again.
    if (halfSize)
        size = size * kHalfCaptureScale;
    if (Degenerate(size)) {
        finished = true;
        return;
    }
    const num::ParamSet set(params);
    total.Start(set.GetFloat("time", 3.0f));
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The amplitude is given in pixels and kept as a share of the width: 10 on a 1920 wide screen
    // is about 0.0052.
    amplitude = static_cast<float>(set.GetInt("amp", 10)) / static_cast<float>(screen.width);
    speed = set.GetFloat("speed", 1.0f);
    // A speed of 0 or less would never reach a target.
    if (speed <= 0.0f)
        speed = 1.0f;
    move.remaining = -1.0f;
    // Rounds up and gives at least one pixel, so a thin box still gets a picture: 0.3 of 1081
    // becomes 325.
    const auto pixels = [](float share, uint32_t side) {
        return static_cast<uint32_t>(std::max(1.0f, std::ceil(share * static_cast<float>(side))));
    };
    if (!picture.Acquire(pixels(size.x, screen.width), pixels(size.y, screen.height), __func__, __LINE__)) {
        finished = true;
        return;
    }
    sound.reset();
    soundTime = 0.0f;
    const std::string name = set.GetString("sound", "");
    if (!name.empty()) {
        sound = std::make_unique<audio::SoundInstance>("", 0.1f);
        sound->SetSound(name, true, true);
    }
}

void HOMRoomShake::StopSound()
{
    // There is no sound object when the parameters name none.
    if (sound)
        sound->Stop(false);
}

void HOMRoomShake::Tick(float dt)
{
    // A tick without elapsed time counts as a pause: the sound is synced as paused and Shaken
    // returns the position unmoved.
    paused = dt <= 0.0f;
    if (sound) {
        soundTime += dt;
        sound->SyncToTime(soundTime, finished || paused);
    }
    if (stopping) {
        strength -= dt;
        if (strength < 0.0f) {
            // Stopped here because the list drops a finished effect and does not tick it again.
            StopSound();
            strength = 0.0f;
            finished = true;
            return;
        }
    } else {
        strength = std::min(strength + dt, maxStrength);
    }
    total.Tick(dt);
    // The total time ends the shake at once, without the fade that stopping gives.
    if (total.IsExpired()) {
        StopSound();
        finished = true;
        return;
    }
    move.Tick(dt);
    if (move.IsExpired()) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        // Converts the width share into a height share so that both axes reach equally far in
        // pixels: 10 of 1920 becomes 10 of 1080, about 0.0093.
        const float tall = amplitude * static_cast<float>(screen.width) / static_cast<float>(screen.height);
        moveTarget = {math::Random::Instance().RangeFloat(0.0f, amplitude), math::Random::Instance().RangeFloat(0.0f, tall)};
        const math::Vec2 d = moveTarget - moveStart;
        // Time is distance over speed, so a distance of 0.01 at speed 0.5 takes 0.02.
        move.Start(std::sqrt(d.x * d.x + d.y * d.y) / speed);
    }
    // The box's corner at the picture's corner, at the capture's scale.
    capturing = true;
    picture.Capture(room, origin - room->position, halfSize ? kHalfCaptureScale : 1.0f);
    capturing = false;
}

math::Vec2 HOMRoomShake::Shaken(const math::Vec2& position) const
{
    if (paused)
        return position;
    // Halfway through a move the offset lies midway between moveStart and moveTarget.
    return position + moveStart + (moveTarget - moveStart) * move.GetProgress();
}

void HOMRoomShake::Render(const math::Vec2& position, float scale)
{
    // The capture in Tick sets this flag while it draws the room, so the old picture stays out of
    // the new one.
    if (capturing)
        return;
    // In the half-size case size was already multiplied by the capture scale, and the division
    // cancels that.
    const math::Vec2 drawn = size * (halfSize ? scale / kHalfCaptureScale : scale);
    // The half-size picture stands in for the items, which are not drawn.
    if (halfSize)
        picture.Draw((origin - position) * scale, 0xFFFFFFFFu, drawn);
    // Subtracting the shaken position moves the picture against the offset, and strength sets its
    // opacity as the shake fades in or out.
    picture.Draw((origin - Shaken(position)) * scale, WhiteWithAlpha(strength), drawn);
}

} // namespace hom
