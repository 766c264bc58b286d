/*
 * Turns a stream of pointer positions into a shake level. Update compares each step with the
 * direction in which the current stroke began, and a turn against it closes the stroke, grades its
 * length and starts the next. Tick supplies the time: the clock restarts at a stroke's first
 * movement and at each reversal, so the window limits the gap between reversals and not the whole
 * shake.
 */
#include "engine/math/shake_detector.h"

#include <algorithm>
#include <cmath>

namespace math {

ShakeDetector::ShakeDetector(int requiredCount, float window, float level1Length, float level2Length,
                             float level3Length)
{
    Configure(requiredCount, window, level1Length, level2Length, level3Length);
}

void ShakeDetector::Configure(int requiredCount, float window, float level1Length, float level2Length,
                              float level3Length)
{
    requiredCount_ = requiredCount;
    window_ = window;
    level1Length_ = level1Length;
    level2Length_ = level2Length;
    level3Length_ = level3Length;
    reversals_ = 0;
    level_ = 0;
    elapsed_ = 0.0f;
    started_ = false;
}

void ShakeDetector::Reset(const Vec2* point)
{
    elapsed_ = 0.0f;
    reversals_ = 0;
    level_ = 0;
    if (!point) {
        started_ = false;
        return;
    }
    lastPoint_ = strokeStart_ = *point;
    direction_.SetZero();
    started_ = true;
}

void ShakeDetector::Tick(float dt)
{
    if (!started_)
        return;
    elapsed_ += dt;
    if (elapsed_ > window_) {
        const Vec2 from = lastPoint_;
        Reset(&from);
    }
}

int ShakeDetector::Update(const Vec2& point, bool* reversed)
{
    if (reversed)
        *reversed = false;
    if (!started_) {
        Reset(&point);
        return 0;
    }

    Vec2 step = point - lastPoint_;
    lastPoint_ = point;
    // A resting pointer leaves the clock running, so a pause can still use up the window.
    if (!(Dot(step, step) > 0.0f))
        return 0;
    if (!(Dot(direction_, direction_) > 0.0f)) {
        // The first movement of a stroke sets its direction.
        direction_ = step.Normalize();
        elapsed_ = 0.0f;
        return 0;
    }

    const Vec2 fromStart = point - strokeStart_;
    const float stroke = std::sqrt(Dot(fromStart, fromStart));
    const Vec2 u = step.Normalize();
    // Only a turn of more than 90 degrees from the stroke's first step is a reversal; gentler
    // bends leave direction_ unchanged.
    if (!(Dot(direction_, u) < 0.0f))
        return 0;

    strokeStart_ = point;
    elapsed_ = 0.0f;
    direction_ = u;
    if (reversed)
        *reversed = true;

    int grade = 0;
    if (stroke >= level3Length_)
        grade = 3;
    else if (stroke >= level2Length_)
        grade = 2;
    else if (stroke >= level1Length_)
        grade = 1;
    // A stroke too short to grade still turns the direction but does not count.
    if (grade > 0) {
        level_ = std::max(level_, grade);
        ++reversals_;
    }
    // level_ is the highest grade since the last reset, so one long stroke also raises the result
    // of later, shorter ones.
    return reversals_ >= requiredCount_ ? level_ : 0;
}

} // namespace math
