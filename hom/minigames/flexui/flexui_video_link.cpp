/*
 * Hands callers the installed link or a shared do-nothing one, so Get needs no null check.
 */
#include "hom/minigames/flexui/flexui_video_link.h"

namespace hom {

namespace {

FlexUIVideoLink* g_installed = nullptr;

} // namespace

FlexUIVideoLink& FlexUIVideoLink::Get()
{
    static FlexUIVideoLink idle;
    return g_installed ? *g_installed : idle;
}

void FlexUIVideoLink::Install(FlexUIVideoLink* link) { g_installed = link; }

} // namespace hom
