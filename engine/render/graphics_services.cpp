/*
 * Holds one replaceable pointer for each service in a function-local static, which is ready even
 * for calls made during static initialisation. Current reads it afresh on each call, so a later
 * Install takes effect at once.
 */
#include "engine/render/graphics_services.h"

namespace {

AlphaMaskRebuilder*& InstalledRebuilder()
{
    static AlphaMaskRebuilder* installed = nullptr;
    return installed;
}

VideoKitLink*& InstalledVideoKit()
{
    static VideoKitLink* installed = nullptr;
    return installed;
}

} // namespace

AlphaMaskRebuilder& AlphaMaskRebuilder::Current()
{
    static AlphaMaskRebuilder fallback;
    AlphaMaskRebuilder* installed = InstalledRebuilder();
    return installed ? *installed : fallback;
}

void AlphaMaskRebuilder::Install(AlphaMaskRebuilder* rebuilder)
{
    // The previous object is not deleted, and the new one must stay alive while installed.
    InstalledRebuilder() = rebuilder;
}

bool VideoKitLink::HoldsClip(const TheoraStream&) const
{
    return false;
}

VideoKitLink& VideoKitLink::Current()
{
    static VideoKitLink fallback;
    VideoKitLink* installed = InstalledVideoKit();
    return installed ? *installed : fallback;
}

void VideoKitLink::Install(VideoKitLink* link)
{
    InstalledVideoKit() = link;
}
