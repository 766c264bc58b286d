/*
 * Moves, turns, draws and hit-tests one member of a flock. Spawn puts it on a point; after that
 * Tick carries it towards its target, and TickIdle counts the pause on arrival and picks the next
 * target when the pause runs out. An optional behaviour can take over the movement, the countdown
 * or the choice of target. The base class handles the motion and calls SetAnimation, SetAnimTime
 * and Draw, which the sprite and skeletal variants implement with their own engine object. The
 * settings are reached through a stored pointer and must outlive the member.
 */
#include "hom/items/engine_kinds/hom_animsprite_objects.h"

#include <cmath>

#include "engine/dd/dd_man.h"
#include "engine/math/colour.h"
#include "engine/math/crt_rand.h"
#include "engine/math/random.h"
#include "engine/math/screen_metrics.h"
#include "hom/items/engine_kinds/hom_animsprite_behaviours.h"
#include "hom/items/engine_kinds/hom_item_animsprite.h"
#include "hom/items/kinds/hom_water.h"

namespace hom {

namespace {

// Turning speed when the settings give none.
constexpr float kDefaultRotateSpeed = 180.0f;
constexpr uint32_t kOpaqueWhite = 0xFFFFFFFFu;

// Whether the point lies in the box of that size centred on the centre
// (edges inside).
bool InCentredBox(const math::Vec2& point, const math::Vec2& centre, const math::Vec2& size)
{
    return std::fabs(point.x - centre.x) <= size.x * 0.5f && std::fabs(point.y - centre.y) <= size.y * 0.5f;
}

} // namespace

HOMAnimSpriteObj::HOMAnimSpriteObj(HOMItemAnimSprite* owner, const AnimSpriteInfo* settings)
    : item(owner), info(settings)
{
    rotation.Init(kDefaultRotateSpeed, 0.0f);
    // Zero or a negative speed keeps the default set just above.
    if (info->rotateSpeed > 0.0f)
        rotation.speed = info->rotateSpeed;
    // Without an idle time the timer starts at 0, which TickIdle treats as not counting, so the
    // member stays put unless a behaviour starts it.
    idleTimer = info->idleTime > 0.0f ? RandomIdleTime() : 0.0f;
    // Created last because a behaviour's constructor may read the member: the spline one takes its
    // speed from info. The derived part and the size do not exist yet at this point.
    if (!info->behaviour.empty())
        behaviour = GetAnimSpriteBehaviourFactory().Create(info->behaviour, this);
}

// The member owns its behaviour; deleting null is harmless when there is none.
HOMAnimSpriteObj::~HOMAnimSpriteObj() { delete behaviour; }

float HOMAnimSpriteObj::RandomIdleTime() const
{
    // Somewhere from a tenth of the idle time to all of it, so an idle time of 5 gives 0.5 to 5
    // and members spawned together do not set off together.
    return math::Random::Instance().RangeFloat(0.1f * info->idleTime, info->idleTime);
}

void HOMAnimSpriteObj::SpawnOn(const math::Vec2& point)
{
    if (!info->images.empty())
        imageName = info->images[static_cast<size_t>(math::CrtRand()) % info->images.size()];
    // Needs the image name chosen above, since the animation's name is built from it. An empty
    // image list leaves the name as it was.
    SetAnimation(false);
    // With both on the same point there is no leg to travel, so the member begins at rest.
    position = target = point;
    trailTimer.Start(info->trailTime);
}

void HOMAnimSpriteObj::SetAngle(float angle, bool snap)
{
    // A member that cannot rotate is held at 0, whatever angle a behaviour asks for.
    if (!info->canRotate)
        rotation.Snap(0.0f);
    else if (snap)
        rotation.Snap(angle);
    else
        rotation.SetTarget(angle);
}

void HOMAnimSpriteObj::Tick(float dt)
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // Becomes true only on a straight leg, so a member moved by its behaviour drops no trails.
    bool moved = false;
    if (!behaviour || !behaviour->Move(this, dt)) {
        math::Vec2 d = target - position;
        const float distance = math::Dot(d, d);
        // A squared length. Zero means the member is already there, which keeps the arrival steps
        // below from running again on each idle frame.
        if (distance > 0.0f) {
            const math::Vec2 step = d.Normalize() * (info->moveSpeed * dt * screen.invWidth);
            // Both sides are squared, so no root is needed. With 0.008 left and a step of 0.01,
            // 0.000064 is less than 0.0001, and the member lands exactly on the target without
            // overshooting.
            if (distance < math::Dot(step, step)) {
                position = target;
                idleTimer = RandomIdleTime();
                if (info->disturbWater)
                    DisturbWater(position, false);
                SetAnimation(false);
            } else {
                position += step;
                moved = true;
            }
        }
    }
    if (info->canRotate)
        rotation.Tick(dt);
    if (info->bobSpeed > 0.0f) {
        // Wrapping at 360 keeps the phase small however long the room runs. At bobSpeed 90 the
        // phase is 90 after one unit of time, where the offset is at its full amplitude.
        bobPhase = std::fmod(bobPhase + dt * info->bobSpeed, 360.0f);
        bobOffset = std::sin(bobPhase * math::kDegToRad) * info->bobAmplitude * screen.invHeight;
    }
    // Goes backwards so that erasing an entry does not shift the ones still to be visited.
    for (size_t i = trails.size(); i-- > 0;) {
        trails[i].life.Advance(dt);
        if (trails[i].life.remaining < 0.0f)
            trails.erase(trails.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // The trail timer runs only while the member moves and has room for another trail, so pausing
    // does not store up a burst. A negative trailCount counts as zero.
    if (moved && info->trailTime > 0.0f && info->trailDuration > 0.0f &&
        trails.size() < static_cast<size_t>(std::max(info->trailCount, 0))) {
        trailTimer.Advance(dt);
        if (trailTimer.IsExpired()) {
            AnimSpriteTrail trail;
            trail.position = position;
            trail.life.Start(info->trailDuration);
            // Freezes the pose and facing of this moment, which Render replays for the trail.
            trail.animTime = GetAnimTime();
            trail.facingLeft = facingLeft;
            trails.push_back(trail);
            trailTimer.Restart();
        }
    }
    TickIdle(dt);
}

void HOMAnimSpriteObj::TickIdle(float dt)
{
    // The behaviour is asked first, even when the timer is not running, because it may start the
    // timer to cut a leg short. True from it ends the idle step here.
    if ((behaviour && behaviour->TickIdle(dt, idleTimer)) || !(idleTimer > 0.0f))
        return;
    idleTimer -= dt;
    // Below zero the pause is over. The negative value then stays for the whole leg and marks the
    // member as travelling, until arrival draws a new idle time.
    if (!(idleTimer < 0.0f))
        return;
    if (!behaviour || !behaviour->PickTarget(this, item->layout, target))
        target = item->PickRandomTarget(this);
    // Worked out after the target is chosen. A target straight above or below counts as facing
    // right.
    facingLeft = position.x > target.x;
    if (info->canRotate)
        rotation.SetTarget(math::AngleBetweenPoints(position, target));
    if (info->disturbWater)
        DisturbWater(position, true);
    SetAnimation(true);
}

void HOMAnimSpriteObj::DisturbWater(const math::Vec2& point, bool settingOff)
{
    // A room without water is passed over quietly.
    if (HOMWater* water = HOMWater::FindForRoom(item->room))
        water->Ripple(settingOff, point, false);
}

void HOMAnimSpriteObj::Render(const math::Vec2& offset, float scale)
{
    if (!trails.empty()) {
        // Trails are drawn with the member's own animation object, so its time is saved here and
        // put back after the loop; otherwise the member would jump to the last trail's pose.
        const float time = GetAnimTime();
        for (const AnimSpriteTrail& trail : trails) {
            SetAnimTime(trail.animTime);
            // Fades out with age: at a progress of 0.25 and a trailTransparency of 0.8 the alpha
            // is 0.6.
            const float alpha = (1.0f - trail.life.GetProgress()) * info->trailTransparency;
            Draw((trail.position - offset) * scale, scale, info->reverseFlip != trail.facingLeft, true,
                 math::MakeARGB(1.0f, 1.0f, 1.0f, alpha));
        }
        SetAnimTime(time);
    }
    const bool mirrored = !info->canRotate && info->reverseFlip != facingLeft;
    // The bob is added only for drawing. Movement and hit tests go on using the plain position.
    Draw((position + math::Vec2(0.0f, bobOffset) - offset) * scale, scale, mirrored, info->isAdditive, kOpaqueWhite);
}

void HOMAnimSpriteObj::RenderDebug(const math::Vec2& offset, float scale)
{
    // The same box in which HOMASB_FleeMouse notices the pointer, since half of 1.5 is its reach
    // of 0.75. The box, target and leg are drawn only while the pointer is inside it.
    const math::Vec2 near = size * 1.5f;
    if (InCentredBox(item->PointerPosition(), position, near)) {
        const math::ScreenMetrics& screen = math::GetScreenMetrics();
        const math::Vec2 pixels(2.0f * screen.invWidth, 2.0f * screen.invHeight);
        const uint32_t colour = math::MakeARGB(1.0f, 0.0f, 0.3f, 1.0f);
        const auto onScreen = [&](const math::Vec2& p) { return (p - offset) * scale; };
        dd::DdMan& debug = dd::DdMan::Instance();
        debug.AddBox2D(onScreen(position - near * 0.5f), onScreen(position + near * 0.5f), colour);
        debug.AddBox2D(onScreen(target - pixels), onScreen(target + pixels), colour);
        debug.AddLine2D(onScreen(position), onScreen(target), kOpaqueWhite);
    }
    if (behaviour)
        behaviour->RenderDebug(offset, scale);
}

// --- Sprites ---------------------------------------------------------------------

void HOMAnimSprite::Spawn(const math::Vec2& point)
{
    // Must come first: it creates the sprite whose size is read below.
    SpawnOn(point);
    if (info->canRotate)
        rotation.Snap(math::Random::Instance().RangeFloat(0.0f, 360.0f));
    size = sprite.GetScaledSize(1.0f);
}

void HOMAnimSprite::Tick(float dt)
{
    sprite.Tick(dt);
    HOMAnimSpriteObj::Tick(dt);
}

bool HOMAnimSprite::HitTest(const math::Vec2& point) { return InCentredBox(point, position, size); }

void HOMAnimSprite::SetAnimTime(float time)
{
    sprite.SetAnimTime(time);
    // A step of zero length lets the sprite take up the new time without advancing it.
    sprite.Tick(0.0f);
}

void HOMAnimSprite::Draw(const math::Vec2& screenPoint, float scale, bool mirrored, bool additive, uint32_t colour)
{
    // Set on each draw, because trails and the member share this one sprite and differ in flip,
    // blending and colour.
    sprite.size = size * scale;
    sprite.rotation = rotation.current;
    sprite.additive = additive;
    sprite.colour = colour;
    sprite.flipH = mirrored;
    if (sprite.IsRotated()) {
        sprite.pos = screenPoint;
        sprite.RenderRotated();
    } else {
        // The point given is the centre, while the plain path starts at the top left corner: size
        // (0.2, 0.1) at (0.5, 0.5) starts at (0.4, 0.45). The rotated path takes the centre as it
        // is.
        sprite.pos = screenPoint - sprite.size * 0.5f;
        sprite.Render();
    }
}

void HOMAnimSprite::SetAnimation(bool moving)
{
    const std::string& postcat = moving ? info->idlePostcat : info->movePostcat;
    sprite.Create(imageName + postcat, math::Vec2(0.0f, 0.0f), math::Vec2(1.0f, 1.0f), false);
}

// --- Skeletal figures ----------------------------------------------------------------

void HOMAnimBiped::Spawn(const math::Vec2& point)
{
    SpawnOn(point);
    math::Vec2 min, max;
    // Measured after SpawnOn has set the animation, as there is nothing to measure before.
    biped.GetAnimationBounds(min, max);
    size = max - min;
    idleTimer = RandomIdleTime();
}

void HOMAnimBiped::Tick(float dt)
{
    biped.Update(dt);
    HOMAnimSpriteObj::Tick(dt);
}

bool HOMAnimBiped::HitTest(const math::Vec2& point)
{
    // Here position is the foot point and the box stands on it, unlike the sprite's centred box.
    // With size (0.1, 0.2) at (0.5, 0.8) it covers x from 0.45 to 0.55 and y from 0.6 to 0.8.
    return std::fabs(point.x - position.x) <= size.x * 0.5f && point.y >= position.y - size.y && point.y <= position.y;
}

void HOMAnimBiped::Draw(const math::Vec2& screenPoint, float scale, bool mirrored, bool additive, uint32_t colour)
{
    biped.scale = scale;
    biped.colour = colour;
    biped.additive = additive;
    biped.position = screenPoint;
    biped.SetFlipped(mirrored);
    // The offset is zero because screenPoint has already been scrolled and scaled by the base
    // Render.
    biped.Render(math::Vec2(0.0f, 0.0f));
}

void HOMAnimBiped::SetAnimation(bool moving)
{
    const std::string& postcat = moving ? info->idlePostcat : info->movePostcat;
    biped.SetAnimation(imageName + postcat, firstAnimation);
    // Part images are loaded once, with the first animation; later switches between resting and
    // moving do not load them again.
    if (firstAnimation) {
        biped.LoadPartImages();
        firstAnimation = false;
    }
}

} // namespace hom
