/*
 * Counts time down and splits a progress value into phases.
 */
#include "engine/math/counter.h"

#include <algorithm>

#include "engine/math/vector.h"

namespace math {

void Counter::Advance(float dt)
{
    remaining -= dt;
}

void Counter::Tick(float dt)
{
    Advance(dt);
    // Held just below zero, not at it, because IsExpired needs a negative value.
    if (remaining < -kEpsilon)
        remaining = -kEpsilon;
}

float Counter::GetElapsed() const
{
    return remaining >= 0.0f ? duration - remaining : duration;
}

PhaseTrack::PhaseTrack(float a, float b) : breaks_{a, b} {}

void PhaseTrack::AddBreak(float x)
{
    for (float b : breaks_)
        if (NearlyEqual(b, x))
            return;
    breaks_.push_back(x);
    std::sort(breaks_.begin(), breaks_.end());
}

// A breakpoint belongs to the phase it starts: with 0, 0.5 and 1, t = 0.5 gives phase 2, and so
// does t = 1. The result is at least 1, so GetPhaseProgress can read the breakpoint before it.
int PhaseTrack::GetPhase(float t) const
{
    const int count = static_cast<int>(breaks_.size());
    for (int i = 1; i < count; ++i)
        if (breaks_[i] > t)
            return i;
    return count - 1;
}

float PhaseTrack::GetPhaseProgress(float t) const
{
    const int i = GetPhase(t);
    const float from = breaks_[i - 1];
    const float span = breaks_[i] - from;
    // A phase of no length is either not reached yet or complete.
    if (span == 0.0f)
        return t >= from ? 1.0f : 0.0f;
    return std::clamp((t - from) / span, 0.0f, 1.0f);
}

} // namespace math
