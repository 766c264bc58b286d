#pragma once
// Frame-by-frame timing of named groups of code, for the developer
// overlay. Measured code wraps itself in a ProfileSample (or adds seconds
// with AddTime); the main loop brackets every frame with BeginFrame and
// EndFrame. Profiling is off at start: until SetEnabled(true) nothing is
// recorded and a sample costs two clock readings. Times are seconds of
// the engine clock, kept as floats.
#include <cstdint>
#include <string>

#include "engine/num/named_set.h"

namespace util {

struct ProfilingGroup {
    float start = 0.0f;       // cleared with each frame; not read
    float accumulated = 0.0f; // charged in the current frame
    float last = 0.0f;        // charged in the last finished frame
    float longest = 0.0f;     // largest `last` so far
    float total = 0.0f;       // sum of `last` over the finished frames
    int32_t frameCount = 0;   // frames finished since the group was made, charged or not
    std::string name;

    // total / frameCount, or 0 before the first finished frame.
    float Average() const;
};

// The groups, found by name without regard to case; readers walk them in
// the set's order.
class Profiler : public num::NamedSet<ProfilingGroup*> {
public:
    // The process's profiler, built on first use.
    static Profiler& Instance();

    // A profiler of its own, with the groups "Render" and "UI"; disabled.
    Profiler();

    void SetEnabled(bool on) { enabled_ = on; }
    bool IsEnabled() const { return enabled_; }

    // Starts a frame: every group's charge of the frame goes back to 0.
    // Nothing while disabled.
    void BeginFrame();
    // Ends the frame begun last: every group counts the frame, then the
    // profiler measures it. Nothing while disabled, nor when no frame has
    // begun since creation or Reset.
    void EndFrame();
    // Charges seconds to the group of that name, made when absent.
    // Nothing while disabled.
    void AddTime(const std::string& name, float seconds);
    // The group of that name, made when absent, enabled or not.
    ProfilingGroup* GetGroup(const std::string& name);
    // Drops the current frame (charges and frame start) whatever the
    // enabled flag; totals, maxima and counts stay.
    void Reset();

    float FrameStart() const { return frameStart_; }
    float LastFrameTime() const { return lastFrameTime_; }
    float TotalFrameTime() const { return totalFrameTime_; }
    float LongestFrameTime() const { return longestFrameTime_; }
    int32_t FrameCount() const { return frameCount_; }
    // TotalFrameTime / FrameCount, or 0 before the first counted frame.
    float AverageFrameTime() const;

private:
    float frameStart_ = 0.0f;
    float lastFrameTime_ = 0.0f;
    float totalFrameTime_ = 0.0f;
    float longestFrameTime_ = 0.0f;
    int32_t frameCount_ = 0;
    bool enabled_ = false;
};

// Charges the time from its making to the end of its scope (also when an
// exception leaves it) to the named group.
class ProfileSample {
public:
    explicit ProfileSample(std::string name);
    ~ProfileSample();
    ProfileSample(const ProfileSample&) = delete;
    ProfileSample& operator=(const ProfileSample&) = delete;

private:
    std::string name_;
    float start_;
};

} // namespace util
