#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/effects/ui_cutscene.h"
#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/effects/vfx_p2d.h"
#include "engine/cutscene/effects/vfx_snow_layer.h"
#include "engine/cutscene/video/video.h"

namespace cutscene {

// One call per kind, in the order the kinds are listed: "video",
// "PartCutscene", "SnowVFX", "P2DVFX", "uianim". Each kind's source
// registers its own key and creation function.
void RegisterVFXEntryKinds(VFXEntryFactory& factory)
{
    Video::Register(factory);
    ParticleSystem::Register(factory);
    VFXSnowLayer::Register(factory);
    VFXP2D::Register(factory);
    UICutscene::Register(factory);
}

} // namespace cutscene
