#include "engine/util/profiler.h"

#include <algorithm>
#include <utility>

#include "engine/util/clock.h"

namespace util {

namespace {

// A frame start below this means no frame has begun.
constexpr float kNoFrameStart = 0.0001f;

float Ratio(float total, int32_t count) { return count > 0 ? total / static_cast<float>(count) : 0.0f; }

// Every group in set order; an entry added as null through the set is skipped.
template <typename Visit> void ForEachGroup(const Profiler& profiler, Visit visit)
{
    for (Profiler::Item item : profiler)
        if (item.value)
            visit(*item.value);
}

void ClearFrame(ProfilingGroup& group)
{
    group.start = 0.0f;
    group.accumulated = 0.0f;
}

} // namespace

float ProfilingGroup::Average() const { return Ratio(total, frameCount); }

Profiler& Profiler::Instance()
{
    static Profiler profiler;
    return profiler;
}

Profiler::Profiler() : num::NamedSet<ProfilingGroup*>(true, true, false)
{
    GetGroup("Render");
    GetGroup("UI");
}

void Profiler::BeginFrame()
{
    if (!enabled_)
        return;
    ForEachGroup(*this, ClearFrame);
    frameStart_ = GetTimeSecondsF();
}

void Profiler::EndFrame()
{
    if (!enabled_)
        return;
    if (static_cast<double>(frameStart_) < static_cast<double>(kNoFrameStart))
        return;
    ForEachGroup(*this, [](ProfilingGroup& group) {
        ++group.frameCount;
        group.last = group.accumulated;
        group.accumulated = 0.0f;
        group.total += group.last;
        if (!(group.last < group.longest))
            group.longest = group.last;
    });
    const float now = GetTimeSecondsF();
    ++frameCount_;
    lastFrameTime_ = now - frameStart_;
    totalFrameTime_ += lastFrameTime_;
    longestFrameTime_ = std::max(longestFrameTime_, lastFrameTime_);
}

void Profiler::AddTime(const std::string& name, float seconds)
{
    if (!enabled_)
        return;
    GetGroup(name)->accumulated += seconds;
}

ProfilingGroup* Profiler::GetGroup(const std::string& name)
{
    if (ProfilingGroup* group = Find(name))
        return group;
    auto* group = new ProfilingGroup;
    group->name = name;
    Add(name, group);
    return group;
}

void Profiler::Reset()
{
    ForEachGroup(*this, ClearFrame);
    frameStart_ = 0.0f;
}

float Profiler::AverageFrameTime() const { return Ratio(totalFrameTime_, frameCount_); }

ProfileSample::ProfileSample(std::string name) : name_(std::move(name)), start_(GetTimeSecondsF()) {}

ProfileSample::~ProfileSample()
{
    Profiler::Instance().AddTime(name_, GetTimeSecondsF() - start_);
}

} // namespace util
