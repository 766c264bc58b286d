#include "hom/rooms/hom_resource_caches.h"

#include "engine/background/bg_scene_cache.h"
#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/vfx_entry_cache.h"

namespace hom {

HOMResourceCaches& HOMResourceCaches::Get()
{
    static HOMResourceCaches caches;
    return caches;
}

void HOMResourceCaches::ReleaseBGScene(const std::string& name) { background::BGSceneCache::Get().Flush(name); }

// Entries still in use stay whole; the released ones stay reusable and
// rebuild what they freed when acquired again.
void HOMResourceCaches::ReleaseVideo(const std::string& name) { cutscene::VFXEntryCacheSet::Get().UnloadFree(name); }

void HOMResourceCaches::ReleaseCharacter(const std::string& name) { cutscene::ReloadCharacterImages(name); }

} // namespace hom
