/*
 * Keeps one replaceable pointer to the scene links, and Current answers a built-in fallback object
 * while none is installed or after Install(nullptr).
 */
#include "hom/scene_links.h"

namespace hom {

namespace {

SceneLinks*& Installed()
{
    static SceneLinks* installed = nullptr;
    return installed;
}

} // namespace

SceneLinks& SceneLinks::Current()
{
    static SceneLinks fallback;
    SceneLinks* installed = Installed();
    return installed ? *installed : fallback;
}

void SceneLinks::Install(SceneLinks* links) { Installed() = links; }

} // namespace hom
