#include "engine/math/screen_metrics.h"

#include "engine/util/log.h"

namespace math {

namespace {

ScreenMetrics& Metrics()
{
    static ScreenMetrics metrics;
    return metrics;
}

} // namespace

const ScreenMetrics& GetScreenMetrics()
{
    return Metrics();
}

void SetScreenSize(uint32_t width, uint32_t height)
{
    // A zero side would turn every ratio into an infinity or a NaN that
    // spreads into all positions derived from it.
    if (width == 0 || height == 0) {
        LOG_MSG(util::MSG_ERROR, "screen_metrics") << "Refused screen size " << width << "x" << height;
        return;
    }
    ScreenMetrics& m = Metrics();
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    m.width = width;
    m.height = height;
    m.heightOverWidth = h / w;
    m.widthOverHeight = w / h;
    m.invWidth = 1.0f / w;
    m.invHeight = 1.0f / h;
}

} // namespace math
