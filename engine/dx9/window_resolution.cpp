/*
 * Picks a full-screen size by holding the best mode so far and measuring each new offer against
 * it. Init has to run first with four non-zero sizes, because Offer refuses everything while valid
 * is false. Get then answers with the forced size or, without one, the held choice.
 */
#include "engine/dx9/window_resolution.h"

#include <cstdlib>

#include "engine/util/log.h"

bool IsWideAspect(float ratio)
{
    // 1920x1080 gives 1.78 and 1080x1920 gives 0.56, both wide; 1280x1024 gives 1.25 and 1024x1280
    // gives 0.8, both not.
    return ratio > 1.5f || ratio < 0.7f;
}

namespace {

float Ratio(uint32_t width, uint32_t height)
{
    return static_cast<float>(width) / static_cast<float>(height);
}

} // namespace

void WindowResolution::Clear()
{
    *this = WindowResolution();
}

void WindowResolution::Init(uint32_t newDesignWidth, uint32_t newDesignHeight, uint32_t newNativeWidth,
                            uint32_t newNativeHeight)
{
    // Clear wipes the forced size too, so SetForced has to be called again after a repeated Init.
    if (valid)
        Clear();
    valid = newDesignWidth != 0 && newDesignHeight != 0 && newNativeWidth != 0 && newNativeHeight != 0;
    if (!valid)
        return;
    designWidth = newDesignWidth;
    designHeight = newDesignHeight;
    nativeWidth = newNativeWidth;
    nativeHeight = newNativeHeight;
    const float nativeRatio = Ratio(nativeWidth, nativeHeight);
    nativeWide = IsWideAspect(nativeRatio);
    nativePortrait = nativeRatio < 1.0f;
}

bool WindowResolution::Offer(uint32_t width, uint32_t height)
{
    if (!valid || exact || height < designHeight || width > nativeWidth || height > nativeHeight)
        return false;
    const float ratio = Ratio(width, height);
    if (IsWideAspect(ratio) != nativeWide || (ratio < 1.0f) != nativePortrait)
        return false;
    if (width == designWidth && height == designHeight) {
        chosenWidth = width;
        chosenHeight = height;
        exact = true;
        widthExcess = heightExcess = 0;
        exactIsNative = width == nativeWidth && height == nativeHeight;
        return true;
    }
    // The height is at least designHeight by now, so the unsigned difference cannot wrap. The
    // width may be below the design, hence the signed subtraction.
    const int32_t newHeightExcess = static_cast<int32_t>(height - designHeight);
    const int32_t newWidthExcess = static_cast<int32_t>(width) - static_cast<int32_t>(designWidth);
    if (chosenWidth != 0 || chosenHeight != 0) {
        // For a 1024x768 design on a 1280x1024 desktop, 1280x960 is taken first with an excess of
        // 192; 1152x864 replaces it with 96, and another 1280x960 would be refused.
        if (newHeightExcess > heightExcess)
            return false;
        if (newHeightExcess == heightExcess && std::abs(newWidthExcess) > std::abs(widthExcess))
            return false;
    }
    chosenWidth = width;
    chosenHeight = height;
    widthExcess = newWidthExcess;
    heightExcess = newHeightExcess;
    return true;
}

bool WindowResolution::Get(uint32_t& width, uint32_t& height) const
{
    if (forcedWidth != 0 && forcedHeight != 0) {
        // Without a valid Init the native sizes are 0 and would trigger false warnings, so both
        // checks are skipped.
        if (valid && (forcedWidth > nativeWidth || forcedHeight > nativeHeight))
            LOG_MSG(util::MSG_WARNING, "window_resolution")
                << "Forced res " << forcedWidth << "x" << forcedHeight << " is larger than native desktop res "
                << nativeWidth << "x" << nativeHeight;
        if (valid && (forcedWidth < forcedHeight) != nativePortrait)
            LOG_MSG(util::MSG_WARNING, "window_resolution")
                << "Forced res " << forcedWidth << "x" << forcedHeight
                << " is a different orientation from native desktop res " << nativeWidth << "x" << nativeHeight;
        width = forcedWidth;
        height = forcedHeight;
        return true;
    }
    if (!valid || (chosenWidth == 0 && chosenHeight == 0))
        return false;
    width = chosenWidth;
    height = chosenHeight;
    return true;
}

void WindowResolution::SetForced(uint32_t width, uint32_t height)
{
    forcedWidth = width;
    forcedHeight = height;
}
