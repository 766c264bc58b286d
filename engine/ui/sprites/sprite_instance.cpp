#include "engine/ui/sprites/sprite_instance.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/math/screen_metrics.h"

namespace ui {

void SpriteInstance::GetFrameUV(int32_t index, math::Vec2& uv0, math::Vec2& uv1) const
{
    uv0 = uvMin;
    uv1 = uvMax;
    if (frameCount <= 1)
        return;
    // In 64 bits: the counts of a damaged sprite file may be near the limits.
    const int64_t count = frameCount;
    const int64_t k = ((index % count) + count) % count;
    const float from = static_cast<float>(k) / static_cast<float>(frameCount);
    const float to = static_cast<float>(k + 1) / static_cast<float>(frameCount);
    if (Has(kVertical)) {
        uv0.y = uvMin.y + from * (uvMax.y - uvMin.y);
        uv1.y = uvMin.y + to * (uvMax.y - uvMin.y);
    } else {
        uv0.x = uvMin.x + from * (uvMax.x - uvMin.x);
        uv1.x = uvMin.x + to * (uvMax.x - uvMin.x);
    }
    if (Has(kFlipU))
        std::swap(uv0.x, uv1.x);
    if (Has(kFlipV))
        std::swap(uv0.y, uv1.y);
}

int32_t SpriteInstance::FrameAtTime(float seconds) const
{
    // A clock held at the end of an animation that does not loop shows the
    // last frame, not the first one again.
    // Bounded before the conversion: rates from a damaged file may be huge.
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    const float frame = static_cast<float>(framesPerSecond) * seconds;
    const auto index = static_cast<int32_t>(std::isnan(frame) ? 0.0f : std::clamp(frame, -kLimit, kLimit));
    return frameCount > 0 && seconds >= GetDuration() ? std::min(index, frameCount - 1) : index;
}

void SpriteInstance::GetFrameUVAtTime(float seconds, math::Vec2& uv0, math::Vec2& uv1) const
{
    GetFrameUV(FrameAtTime(seconds), uv0, uv1);
}

float SpriteInstance::GetDuration() const
{
    if (framesPerSecond > 0)
        return static_cast<float>(frameCount) / static_cast<float>(framesPerSecond);
    return static_cast<float>(frameCount);
}

bool SpriteInstance::Advance(int32_t& loopCount, float& time, float dt, bool looping) const
{
    const float duration = GetDuration();
    if (looping) {
        time += dt;
        if (time < duration)
            return true;
        time = 0.0f;
        ++loopCount;
        return false;
    }
    if (time >= duration)
        return true;
    time += dt;
    if (time < duration)
        return true;
    time = duration;
    ++loopCount;
    return frameCount <= 1;
}

math::Vec2 SpriteInstance::GetFrameSize() const
{
    if (!page)
        return math::Vec2();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    const float w = std::fabs(uvMax.x - uvMin.x) * static_cast<float>(page->width) / static_cast<float>(screen.width);
    const float h = std::fabs(uvMax.y - uvMin.y) * static_cast<float>(page->height) / static_cast<float>(screen.height);
    const float frames = static_cast<float>(frameCount > 0 ? frameCount : 1);
    return Has(kVertical) ? math::Vec2(w, h / frames) : math::Vec2(w / frames, h);
}

} // namespace ui
