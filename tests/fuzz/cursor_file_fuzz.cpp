// Decodes arbitrary bytes as a cursor file: directories, bitmaps with their
// palettes and masks, PNG pictures and animated cursors with their headers,
// frame lists, orders and rates.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/win32/cursor_file.h"

namespace {

// A picture that exists, of a cursor's size, with its hot spot on it.
bool IsSound(const platform::CursorImage& image)
{
    return image.width != 0 && image.height != 0 && image.width <= 256 && image.height <= 256 &&
           image.bgra.size() == size_t(image.width) * image.height * 4 && image.hotX < image.width &&
           image.hotY < image.height;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    platform::CursorAnimation animation;
    std::string reason;
    if (platform::DecodeCursorAnimation(data, size, &animation, &reason)) {
        if (animation.frames.empty() || animation.frames.size() > platform::kMaxCursorFrames ||
            animation.steps.empty() || animation.steps.size() > platform::kMaxCursorSteps)
            std::abort();
        for (const platform::CursorImage& frame : animation.frames)
            if (!IsSound(frame))
                std::abort();
        for (const platform::CursorStep& step : animation.steps)
            if (step.frame >= animation.frames.size() || step.seconds < 0.0f ||
                (animation.steps.size() > 1 && !(step.seconds > 0.0f)))
                std::abort();
        // The timeline steps through any of them.
        platform::CursorTimeline timeline(animation.steps);
        timeline.Advance(0.5f);
        if (timeline.Frame() >= animation.frames.size())
            std::abort();
    } else if (reason.empty()) {
        std::abort();
    }
    platform::CursorImage image;
    reason.clear();
    if (platform::DecodeCursorFile(data, size, &image, &reason) ? !IsSound(image) : reason.empty())
        std::abort();
    return 0;
}
