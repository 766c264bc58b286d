/*
 * Feeds the level through two stages: a smoothing loop driven by an accumulator, then a table
 * lookup whose answer must pass a hold check before it becomes the current frame. Setup comes
 * first, since Update returns 0 while the table is empty. Frame -1 marks the state before the
 * first update, which forces a smoothing step and accepts its frame unchecked.
 */
#include "engine/audio/vo_lip_sync.h"

#include "engine/audio/audio_vohelper.h"

namespace audio {

bool VOLipSync::Setup(int32_t count, const float* thresholds)
{
    Clear();
    if (count <= 1)
        return false;
    count_ = count;
    if (thresholds) {
        thresholds_.assign(thresholds, thresholds + count);
        return true;
    }
    // Each threshold halves the one above it, plus a floor.
    thresholds_.resize(count);
    thresholds_[0] = 0.025f;
    thresholds_[count - 1] = 1.0f;
    // With 4 frames the table becomes 0.025, 0.2875, 0.525, 1.0; with 2 the loop does not run.
    for (int32_t i = count - 2; i >= 1; --i)
        thresholds_[i] = thresholds_[i + 1] * 0.5f + 0.025f;
    return true;
}

void VOLipSync::Reset()
{
    frame_ = -1;
    lastStep_ = 0;
    smoothed_ = 0.0f;
    lastChange_ = 0.0f;
    time_ = 0.0f;
    accumulator_ = 0.0f;
}

void VOLipSync::Clear()
{
    thresholds_.clear();
    count_ = 0;
    Reset();
}

int32_t VOLipSync::FrameForLevel(float level) const
{
    if (level < 0.0f)
        return frame_ == -1 ? 0 : frame_;
    for (int32_t i = 0; i < count_; ++i) {
        if (thresholds_[i] > level)
            return i;
    }
    return level > 0.0f ? count_ - 1 : 0;
}

int32_t VOLipSync::Update(float dt, float level)
{
    if (thresholds_.empty())
        return 0;
    const float rate = level > smoothed_ ? 0.75f : 0.5f;
    const float start = smoothed_;
    float delta = level - start;
    accumulator_ += dt;

    // Every step starts again from the smoothed level on entry; the first
    // update always takes one.
    float result = start;
    if (frame_ == -1 || accumulator_ > kStep) {
        do {
            result = rate * start + (1.0f - rate) * delta;
            accumulator_ -= kStep;
            delta = level - result;
        } while (accumulator_ > kStep);
    }

    const int32_t frame = FrameForLevel(result);
    time_ += dt;
    smoothed_ = result;

    if (frame == frame_) {
        // Staying closed clears the last direction, so the next opening is never held as a
        // reversal.
        if (frame <= 0) {
            lastChange_ = time_;
            lastStep_ = 0;
        }
        return frame;
    }
    if (frame_ == -1) {
        lastChange_ = time_;
        lastStep_ = frame;
        frame_ = frame;
        return frame;
    }
    const bool reverses = (frame > frame_ && lastStep_ < 0) || (frame < frame_ && lastStep_ > 0);
    // After a change from 1 to 3, a drop to 2 within the half second still returns 3. lastChange_
    // is left alone, so the hold runs out even if such requests go on.
    if (frame > 0 && time_ - lastChange_ < kHoldSeconds && reverses)
        return frame_;
    lastChange_ = time_;
    lastStep_ = frame - frame_;
    frame_ = frame;
    return frame;
}

int32_t VOLipSync::UpdateFor(float dt, const std::string& name)
{
    if (name.empty() || !VOHelper::IsCurrentLine(name))
        return 0;
    return Update(dt, VOHelper::GetCurrentLevel());
}

} // namespace audio
