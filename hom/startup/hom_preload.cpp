/*
 * Answers the loading screen's preload requests by passing them to the engine's animation
 * preloader and soft-body cache, with the name "_default" replaced by the cache's own default
 * file.
 */
#include "hom/startup/hom_preload.h"

#include "engine/bones/animation_preload.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/softbody/soft_body_cache.h"

namespace hom {

HOMPreload& HOMPreload::Get()
{
    static HOMPreload preload;
    return preload;
}

void HOMPreload::LoadBipedPack() { bones::AnimationPreload::Get().LoadBipedPack(); }

void HOMPreload::LoadSoftbodyCache(const std::string& name)
{
    vfx::SFXSoftbodyCache::Get().LoadFile(util::EqualsNoCase(name, "_default") ? vfx::SFXSoftbodyCache::kDefaultFile
                                                                                : name);
}

} // namespace hom
