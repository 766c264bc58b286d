#pragma once
// A tip of the play screen: its text, how long it stays and how far it has
// faded in. A text with a duration of 0 or more goes once 99 % of it has
// passed; a negative duration keeps it until it is replaced.
#include <cstdint>
#include <string>

struct HudTip {
    // The share of its time after which a tip counts as over.
    static constexpr float kOverShare = 0.99f;

    std::u16string text;
    int32_t priority = -1; // -1 while empty
    float duration = -1.0f;
    float elapsed = -1.0f;
    float alpha = 0.0f;

    // A shown text still within its time keeps its place against a lower
    // priority.
    bool Refuses(int32_t newPriority) const
    {
        return !text.empty() && duration >= 0.0f && elapsed <= kOverShare * duration && newPriority < priority;
    }
    bool IsOver() const { return duration > 0.0f && elapsed > kOverShare * duration; }
    // Fades in by dt while a text shows, out twice as fast otherwise.
    void Fade(float dt)
    {
        alpha = text.empty() ? (alpha - 2.0f * dt < 0.0f ? 0.0f : alpha - 2.0f * dt)
                             : (alpha + dt > 1.0f ? 1.0f : alpha + dt);
    }
};
