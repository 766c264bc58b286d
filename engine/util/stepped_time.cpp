#include "engine/util/stepped_time.h"

namespace util {

namespace {
constexpr int32_t kDefaultFramesPerSecond = 60;
constexpr int32_t kMaxFramesPerSecond = 1000;
} // namespace

SteppedTime::SteppedTime(int32_t framesPerSecond)
    : framesPerSecond_(framesPerSecond >= 1 && framesPerSecond <= kMaxFramesPerSecond ? framesPerSecond
                                                                                      : kDefaultFramesPerSecond)
{
}

uint32_t SteppedTime::Milliseconds() { return static_cast<uint32_t>(steps_.load() * 1000 / framesPerSecond_); }

} // namespace util
