#pragma once
// Recognises that the player shakes the pointer back and forth: counts
// direction reversals, grades each stroke between reversals by its length
// into levels 1 to 3, and reports the highest level once enough graded
// reversals came within the time window.
#include "engine/math/vector.h"

namespace math {

class ShakeDetector {
public:
    ShakeDetector(int requiredCount, float window, float level1Length, float level2Length,
                  float level3Length);

    // Stores the settings and stops the detector; the next Update starts it.
    void Configure(int requiredCount, float window, float level1Length, float level2Length,
                   float level3Length);
    // Restarts counting; with a point the detector runs from there, without
    // one it stops.
    void Reset(const Vec2* point = nullptr);
    // Restarts from the last point when no reversal came within the window.
    void Tick(float dt);
    // Feeds a pointer position; returns the level (1 to 3) once enough graded
    // reversals were seen, else 0. reversed, when given, tells whether this
    // position turned the stroke round.
    int Update(const Vec2& point, bool* reversed = nullptr);

    int Reversals() const { return reversals_; }
    int Level() const { return level_; }
    bool Started() const { return started_; }

private:
    int requiredCount_ = 0;
    float window_ = 0.0f;
    float level1Length_ = 0.0f;
    float level2Length_ = 0.0f;
    float level3Length_ = 0.0f;
    Vec2 strokeStart_;
    Vec2 lastPoint_;
    Vec2 direction_; // unit direction of the current stroke; (0, 0) when none yet
    int reversals_ = 0;
    float elapsed_ = 0.0f;
    int level_ = 0;
    bool started_ = false;
};

} // namespace math
