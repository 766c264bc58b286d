#pragma once
// Turns the output level of the voice line that plays into the index of a
// mouth frame. The level is smoothed at a fixed step of 1/60 s whatever the
// frame rate (rising slowly, falling quickly); each frame has a threshold,
// and a frame is refused when it would reverse the direction of the last
// change within half a second, except closing the mouth (frame 0).
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

class VOLipSync {
public:
    static constexpr float kStep = 1.0f / 60.0f;
    static constexpr float kHoldSeconds = 0.5f;

    // Ascending thresholds, one per frame; null builds the default table.
    // False, and no thresholds, for fewer than 2 frames.
    bool Setup(int32_t count, const float* thresholds);
    // The frame for this update's level (0 to 1); 0 without thresholds.
    int32_t Update(float dt, float level);
    // Update with the current voice line's level when the named line is the
    // current one; otherwise 0 and nothing changes.
    int32_t UpdateFor(float dt, const std::string& name);
    // Back to the state before the first update; the thresholds stay.
    void Reset();
    // Drops the thresholds too.
    void Clear();

    int32_t GetCount() const { return count_; }
    const std::vector<float>& GetThresholds() const { return thresholds_; }
    float GetSmoothed() const { return smoothed_; }
    float GetAccumulator() const { return accumulator_; }

private:
    int32_t FrameForLevel(float level) const;

    std::vector<float> thresholds_;
    int32_t count_ = 0;
    int32_t frame_ = -1;
    int32_t lastStep_ = 0;
    float smoothed_ = 0.0f;
    float lastChange_ = 0.0f;
    float time_ = 0.0f;
    // Time not yet taken by smoothing steps; may fall below 0.
    float accumulator_ = 0.0f;
};

} // namespace audio
