#include "hom/rooms/hom_resource_caches.h"

#include "engine/background/bg_scene_cache.h"
#include "engine/cutscene/actors/character_data.h"

namespace hom {

HOMResourceCaches& HOMResourceCaches::Get()
{
    static HOMResourceCaches caches;
    return caches;
}

void HOMResourceCaches::ReleaseBGScene(const std::string& name) { background::BGSceneCache::Get().Flush(name); }

void HOMResourceCaches::ReleaseCharacter(const std::string& name) { cutscene::ReloadCharacterImages(name); }

} // namespace hom
