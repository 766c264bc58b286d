/*
 * Plays a vertex animation taken by name from VAnimSet. SetAnimation makes one entry per object,
 * and Update moves the time and orders the entries by the sort value of the current frame. The
 * entries point into the animation, which must therefore outlive them. TransformPoint relies on
 * the sine and cosine that SetRotation stores, so the angle has to be changed through that method.
 */
#include "engine/bones/vanim.h"

#include <algorithm>
#include <cmath>

#include "engine/bones/pak_fields.h"
#include "engine/bones/vanim_set.h"
#include "engine/math/screen_metrics.h"

namespace bones {

VAnim::VAnim() = default;

VAnim::~VAnim() = default;

// An unknown name empties the entries and returns false, but the bounds keep their former values.
// The closing Update with a step of 0 puts the entries in order for the first frame.
bool VAnim::SetAnimation(const std::string& name)
{
    animationName = name;
    animation = VAnimSet::Get().Find(name);
    time = 0.0f;
    entries.clear();
    if (animation) {
        for (const VAnimObject& object : animation->objects) {
            auto entry = std::make_unique<VAnimEntry>();
            entry->object = &object;
            entries.push_back(std::move(entry));
        }
        if (!animation->objects.empty()) {
            boundsMin = animation->objects.front().boundsMin;
            boundsMax = animation->objects.front().boundsMax;
        }
        for (const VAnimObject& object : animation->objects) {
            boundsMin = {std::fmin(boundsMin.x, object.boundsMin.x), std::fmin(boundsMin.y, object.boundsMin.y)};
            boundsMax = {std::fmax(boundsMax.x, object.boundsMax.x), std::fmax(boundsMax.y, object.boundsMax.y)};
        }
    }
    return Update(0.0f);
}

// Returns false without an animation and also for the step that leaves the range, even if looping
// brings the time back.
bool VAnim::Update(float dt)
{
    // The set holds only animations with frames and a frame rate.
    if (!animation) {
        time = 0.0f;
        return false;
    }
    lastStep = speed * dt;
    time += lastStep;
    const float total = static_cast<float>(animation->frameCount) * animation->frameTime;
    bool inside = true;
    // Written as a negation so that a NaN time enters the branch too.
    if (!(time >= 0.0f && time <= total)) {
        inside = false;
        // Takes off one length: with a total of 2.0, 2.3 becomes 0.3, while 5.0 becomes 3.0 and is
        // clamped to 2.0. Running backwards below zero stops at 0.
        if (loop && time >= total)
            time -= total;
        time = std::isnan(time) ? 0.0f : std::clamp(time, 0.0f, total);
    }
    const int32_t frame = TruncToInt(time / animation->frameTime);
    // An object with no keyframe at this index keeps its last sort value. That happens at time ==
    // total, where the index equals frameCount.
    for (const std::unique_ptr<VAnimEntry>& entry : entries)
        if (frame >= 0 && frame < entry->object->keyframeCount())
            entry->sort = entry->object->keyframes[static_cast<size_t>(frame)].sort;
    // Stable, so entries with equal sort values do not change places from one update to the next.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const std::unique_ptr<VAnimEntry>& a, const std::unique_ptr<VAnimEntry>& b) {
                         return a->sort < b->sort;
                     });
    return inside;
}

void VAnim::SetRotation(float degrees)
{
    rotation = degrees;
    rotationCos = std::cos(degrees * math::kDegToRad);
    rotationSin = std::sin(degrees * math::kDegToRad);
}

void VAnim::TransformPoint(math::Vec2& point) const
{
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The aspect factors keep the turn true in pixels: on a 1000 by 500 screen (0.1, 0) turned by
    // 90 degrees becomes (0, 0.2), 100 pixels both times. Scaling, mirroring and moving follow in
    // that order.
    math::Vec2 turned(point.x * rotationCos - point.y * rotationSin * screen.heightOverWidth,
                      point.x * rotationSin * screen.widthOverHeight + point.y * rotationCos);
    turned.x *= scale.x;
    turned.y *= scale.y;
    if (!facing)
        turned.x = -turned.x;
    point = turned + position;
}

void VAnim::GetBounds(math::Vec2& min, math::Vec2& max) const
{
    min = boundsMin;
    max = boundsMax;
}

VAnimEntry* VAnim::HitTest(const math::Vec2& point) const
{
    if (!animation)
        return nullptr;
    // Edges count as inside, and where boxes overlap the entry with the lowest sort value is
    // returned.
    for (const std::unique_ptr<VAnimEntry>& entry : entries)
        if (point.x >= entry->screenMin.x && point.x <= entry->screenMax.x && point.y >= entry->screenMin.y &&
            point.y <= entry->screenMax.y)
            return entry.get();
    return nullptr;
}

// Resets the remembered texture names to default ones; no image is loaded here.
void VAnim::ReloadImages()
{
    for (const std::unique_ptr<VAnimEntry>& entry : entries)
        entry->currentTexture = util::HashedName();
}

} // namespace bones
