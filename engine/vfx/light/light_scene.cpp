/*
 * Keeps a scene's light handles in one owning list, so returned pointers stay valid as it grows.
 */
#include "engine/vfx/light/light_scene.h"

#include "engine/vfx/owned_list.h"

namespace vfx {

VFXLightObj* VFXLightScene::Adopt(std::unique_ptr<VFXLightObj> light)
{
    lights_.push_back(std::move(light));
    return lights_.back().get();
}

bool VFXLightScene::DeleteLight(VFXLightObj* light) { return EraseOwned(lights_, light); }

} // namespace vfx
