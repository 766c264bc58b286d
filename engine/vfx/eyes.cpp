/*
 * Turns a watched point into a pupil offset and draws the eye layers around it. LookAt computes
 * the target offset, Update moves the pupil there while the glide runs, and Render and HitTest
 * place the pictures. Both of these write size and position into the shared sprites just before
 * use, so nothing in those fields carries over. All eyes share one pupil offset, aimed from the
 * centre and not from each eye.
 */
#include "engine/vfx/eyes.h"

#include <algorithm>

#include "engine/math/screen_metrics.h"
#include "engine/vfx/eye_behavior.h"

namespace vfx {

namespace {

math::Vec2 OrderedRange(const math::Vec2& range)
{
    // Examples: (0.5, -0.2) becomes (-0.2, 0.5), and (0.2, 0.8) becomes (0, 0.8), which bars the
    // pupil from the negative side.
    math::Vec2 r(std::min(range.x, range.y), std::max(range.x, range.y));
    if (r.x > 0.0f)
        r.x = 0.0f;
    if (r.y < 0.0f)
        r.y = 0.0f;
    return r;
}

// A pupil offset scaled by the range's side it points to.
float ScaledBy(float value, const math::Vec2& range)
{
    // The lower bound is at most 0, so negating it gives a factor that keeps the value's sign:
    // with (-0.5, 1), -0.2 becomes -0.1 and 0.2 stays.
    return value >= 0.0f ? value * range.y : value * -range.x;
}

} // namespace

VFXEyes::VFXEyes()
{
    glide_.duration = 1.0f;
    glide_.remaining = -1.0f;
}

VFXEyes::~VFXEyes()
{
    // Detach runs while the sprites and offsets still exist. behaviour_ is declared first and so
    // destroyed after them, which means a behaviour's own destructor must not use the eyes.
    if (behaviour_)
        behaviour_->Detach();
}

void VFXEyes::Init(const std::string& background, const std::string& pupil, const std::string& foreground,
                   const math::Vec2& centre, bool useMask, bool additive)
{
    background_.LoadFromPath(background, additive, useMask);
    pupilSprite_.LoadFromPath(pupil, false, false);
    foreground_.LoadFromPath(foreground, additive, false);
    centre_ = watched_ = centre;
    pupil_ = math::Vec2();
    glide_.remaining = -1.0f;
    offsets_.clear();
}

void VFXEyes::SetDuration(float seconds)
{
    // Written as a negation so that NaN is refused too.
    if (!(seconds > 0.0f))
        return;
    const bool idle = glide_.remaining < 0.0f;
    glide_.Start(seconds);
    if (idle)
        glide_.remaining = -1.0f;
}

void VFXEyes::SetRangeH(const math::Vec2& range)
{
    rangeH_ = OrderedRange(range);
}

void VFXEyes::SetRangeV(const math::Vec2& range)
{
    rangeV_ = OrderedRange(range);
}

void VFXEyes::SetBehavior(const std::string& behaviour)
{
    VFXEyeBehavior* made = VFXEyeBehaviorFactory::Get().Create(behaviour);
    if (behaviour_)
        behaviour_->Detach();
    behaviour_.reset(made);
    if (made)
        made->SetEyes(this);
}

void VFXEyes::AddEyeOffset(const math::Vec2& offset)
{
    offsets_.push_back(offset);
}

void VFXEyes::MoveTo(const math::Vec2& centre)
{
    // Needs the old centre, so it comes before the assignment. Shifting both points alike keeps
    // the direction, so to_ stays right and no glide starts.
    watched_ += centre - centre_;
    centre_ = centre;
}

void VFXEyes::LookAt(const math::Vec2& point, bool snap)
{
    const math::Vec2 moved = point - watched_;
    if (moved.x * moved.x + moved.y * moved.y > 0.0f) {
        watched_ = point;
        // Starting from the present offset keeps the pupil from jumping when a glide is redirected
        // halfway.
        from_ = pupil_;
        glide_.Restart();
        const math::Vec2 v = point - centre_;
        to_ = math::Vec2();
        if (v.x * v.x + v.y * v.y > 0.0f) {
            const math::Vec2 eye = background_.GetScaledSize(1.0f);
            // The offset grows with the distance: 0.5 away with a smaller eye side of 0.1 gives
            // 0.05 before the factors below. A point on the centre skips this and sends the pupil
            // back to rest.
            to_ = v * std::min(eye.x, eye.y);
            to_.x *= math::GetScreenMetrics().heightOverWidth;
            to_.x = ScaledBy(to_.x, rangeH_);
            to_.y = ScaledBy(to_.y, rangeV_);
        }
    }
    // Also works for an unchanged point, where it ends a running glide at its target.
    if (snap) {
        glide_.remaining = -1.0f;
        pupil_ = to_;
    }
}

void VFXEyes::Update(float dt)
{
    background_.Tick(dt);
    pupilSprite_.Tick(dt);
    foreground_.Tick(dt);
    if (glide_.remaining >= 0.0f) {
        glide_.Advance(dt);
        if (glide_.remaining < 0.0f)
            pupil_ = to_;
        else
            pupil_ = from_ + (to_ - from_) * glide_.GetProgress();
    }
    // Comes after the glide step, so a behaviour sees a glide that ended in this tick and can aim
    // again at once.
    if (behaviour_)
        behaviour_->Update(dt);
}

std::vector<math::Vec2> VFXEyes::EyePositions() const
{
    if (offsets_.empty())
        return {centre_};
    std::vector<math::Vec2> eyes;
    for (const math::Vec2& offset : offsets_)
        eyes.push_back(centre_ + offset);
    return eyes;
}

void VFXEyes::DrawCentred(ui::UISprite& sprite, const math::Vec2& at, float scale)
{
    if (!sprite.HasImage())
        return;
    sprite.size = sprite.GetScaledSize(1.0f) * scale;
    // The point given is the picture's centre: at 0.5 with size 0.2 and scale 1 the position is
    // 0.4.
    sprite.pos = at * scale - sprite.size * 0.5f;
    sprite.Render();
}

void VFXEyes::Render(const math::Vec2& offset, float scale)
{
    for (const math::Vec2& eye : EyePositions()) {
        DrawCentred(background_, eye - offset, scale);
        DrawCentred(pupilSprite_, eye + pupil_ - offset, scale);
        DrawCentred(foreground_, eye - offset, scale);
    }
}

bool VFXEyes::HitTest(const math::Vec2& point)
{
    if (!background_.HasImage())
        return false;
    for (const math::Vec2& eye : EyePositions()) {
        // Tested at scale 1 and without a view offset, so the point must be in the same space as
        // the centre.
        background_.size = background_.GetScaledSize(1.0f);
        background_.pos = eye - background_.size * 0.5f;
        if (background_.Contains(point, false, 0.0f))
            return true;
    }
    return false;
}

} // namespace vfx
