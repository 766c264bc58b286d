/*
 * Places an object by its owner's offset and scale, or as it stands without an owner, and deletes
 * its visual along with it.
 */
#include "engine/cutscene/vidobj_base.h"

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/video_vis.h"

namespace cutscene {

VidObjBase::VidObjBase(VFXEntry* owner) : owner(owner) {}

VidObjBase::~VidObjBase()
{
    delete visual;
}

math::Vec2 VidObjBase::GetScreenPos() const
{
    return owner ? position + owner->objectOffset : position;
}

math::Vec2 VidObjBase::GetScale() const
{
    return owner ? scale * owner->objectScale : scale;
}

} // namespace cutscene
