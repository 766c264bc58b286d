/*
 * Moves a position each update, by a timed glide if one runs, else by how deep the cursor sits in
 * a band at a screen edge. Both steps report through moved, which Update uses to choose between
 * clamping to the owner's bounds and calling OnStopped once after movement ends. A negative
 * counter.remaining means no glide, so code that ends a glide has to restore it.
 */
#include "engine/math/scrolling.h"

#include <algorithm>

#include "engine/input/mouse.h"

namespace math {

namespace {

// The cursor remap onto the 4:3 middle of an extreme-aspect display.
constexpr float kRemapOffset = 0.125f;
constexpr float kRemapScale = 1.3333334f;

Scrolling::Display*& InstalledDisplay()
{
    static Scrolling::Display* installed = nullptr;
    return installed;
}

// Depth into the band at either end of [0, 1], signed towards that end.
float EdgeStep(float cursor, float margin, float speed, float dt)
{
    // The step starts from 0 at the band's inner rim and grows with depth: margin 0.1, speed 1.5,
    // dt 0.1 and cursor 0.02 give -1.5 * 0.1 * 0.08 = -0.012.
    if (cursor < margin)
        return -speed * dt * (margin - cursor);
    if (cursor > 1.0f - margin)
        return speed * dt * (margin + cursor - 1.0f);
    return 0.0f;
}

} // namespace

Scrolling::Display& Scrolling::Display::Current()
{
    static Display fallback;
    Display* installed = InstalledDisplay();
    return installed ? *installed : fallback;
}

void Scrolling::Display::Install(Display* display)
{
    InstalledDisplay() = display;
}

Scrolling::Scrolling()
{
    counter.duration = 1.0f;
    counter.remaining = -1.0f;
}

void Scrolling::Update(float dt)
{
    if (!IsEnabled())
        return;
    // Must be read before the two steps below, which clear moved.
    const bool wasMoving = moved;
    if (!TickGlide(dt))
        EdgeScroll(dt);
    if (moved) {
        Vec2 min;
        Vec2 max;
        GetBounds(min, max);
        Clamp(position, min, max, scale);
    } else if (wasMoving) {
        OnStopped();
    }
}

bool Scrolling::TickGlide(float dt)
{
    moved = false;
    if (!IsGliding())
        return false;
    counter.Tick(dt);
    if (counter.IsExpired()) {
        counter.remaining = -1.0f;
        position = glideTo;
    } else {
        position = glideFrom + (glideTo - glideFrom) * counter.GetProgress();
    }
    moved = true;
    return true;
}

bool Scrolling::EdgeScroll(float dt)
{
    moved = false;
    if (!IsEdgeScrollEnabled())
        return false;
    const float margin = GetEdgeMargin();
    const float speed = GetEdgeSpeed();
    Vec2 cursor = input::Mouse::Instance().pointers[0].position;

    const Display& display = Display::Current();
    // Stretches the middle three quarters over the full width: 0.125 becomes 0, 0.5 stays, 0.875
    // becomes 1.
    if (UsesCursorRemap() && display.IsFullScreen() && display.IsExtremeAspect() && !display.IsPortraitDesktop())
        cursor.x = std::clamp((cursor.x - kRemapOffset) * kRemapScale, 0.0f, 1.0f);

    const Vec2 step(EdgeStep(cursor.x, margin, speed, dt), EdgeStep(cursor.y, margin, speed, dt));
    if (step.x * step.x + step.y * step.y > 0.0f) {
        moved = true;
        position += step * scale;
    }
    return moved;
}

void Scrolling::StartGlide(const Vec2& to, float seconds)
{
    glideFrom = position;
    glideTo = to;
    counter.Start(std::max(seconds, 0.0f));
}

void Scrolling::Finish()
{
    // Without a glide under way the destination is stale: the position stays.
    if (!IsGliding())
        return;
    // moved keeps its value, so a glide cut short still gets its OnStopped from a later update
    // without movement.
    counter.remaining = -1.0f;
    position = glideTo;
}

void Scrolling::Clamp(Vec2& position, const Vec2& min, const Vec2& max, float scale)
{
    if (scale <= 0.0f)
        return;
    // With max.x = 1 the limit is 0 at scale 1 and 2 - 0.5 = 1.5 at scale 2.
    const Vec2 limit(max.x * scale - 1.0f / scale, max.y * scale - 1.0f / scale);
    position.x = std::max(std::min(position.x, limit.x), min.x);
    position.y = std::max(std::min(position.y, limit.y), min.y);
}

} // namespace math
