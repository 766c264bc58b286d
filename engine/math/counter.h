#pragma once
// The time counter that timed objects embed by value: set to a duration in
// seconds, counted down with the frame time, asked whether it has run out and
// how far it has progressed. It never loops; the owner restarts it.
#include <vector>

#include "engine/math/vector.h"

namespace math {

class Counter {
public:
    virtual ~Counter() = default;

    // remaining -= dt.
    virtual void Advance(float dt);
    // Advances, then holds remaining at -kEpsilon once it has run out, so the
    // elapsed time and the progress stay put however long ticking goes on.
    virtual void Tick(float dt);

    // duration = remaining = seconds.
    void Start(float seconds) { duration = remaining = seconds; }
    // remaining = duration.
    void Restart() { remaining = duration; }

    // Strictly below zero: a counter at exactly 0 has not run out.
    bool IsExpired() const { return remaining < 0.0f; }
    // 1 - remaining / duration clamped to [0, 1]; 1 for a duration that is
    // not above kEpsilon. Inline: every particle asks it every frame.
    float GetProgress() const
    {
        const float progress = 1.0f - (duration > kEpsilon ? remaining / duration : 0.0f);
        return progress < 0.0f ? 0.0f : (1.0f < progress ? 1.0f : progress);
    }
    // duration - remaining while running, the duration once expired.
    float GetElapsed() const;

    float duration = 0.0f;
    float remaining = 0.0f;
};

// Splits one progress value into consecutive phases between ascending
// breakpoints; phase i runs from breakpoint i - 1 to breakpoint i.
class PhaseTrack {
public:
    // Holds a and b in this order (every user passes 0 and 1).
    PhaseTrack(float a, float b);

    // Ignored when a breakpoint lies within kEpsilon of x; otherwise added
    // and the list sorted ascending.
    void AddBreak(float x);
    // The smallest index i >= 1 with breakpoint i above t, else the last.
    int GetPhase(float t) const;
    // How far t is through its phase, clamped to [0, 1].
    float GetPhaseProgress(float t) const;

private:
    std::vector<float> breaks_;
};

} // namespace math
