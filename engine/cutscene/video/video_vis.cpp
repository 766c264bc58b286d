/*
 * Creates visuals from a kind key and supplies what the kinds share: voice connection, mirroring,
 * placement and box hit tests. The creator functions sit in a factory filled once, and a new
 * visual gets its kind and hash only after construction, so a kind's constructor cannot rely on
 * them. The geometry helpers read the object afresh at each call, so a moved or rescaled object
 * needs no notification.
 */
#include "engine/cutscene/video/video_vis.h"

#include "engine/cutscene/vfx_entry.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/cutscene/video/video_vis_biped.h"
#include "engine/cutscene/video/video_vis_p2d.h"
#include "engine/cutscene/video/video_vis_softbody.h"
#include "engine/cutscene/video/video_vis_sprite.h"
#include "engine/cutscene/video/video_vis_stream.h"
#include "engine/cutscene/video/video_vis_vanim.h"
#include "engine/num/hash_string.h"
#include "engine/num/meta_factory.h"
#include "engine/util/log.h"

namespace cutscene {

namespace {

using VideoVisFactory = num::MetaFactory1<VideoVisBase, VidObjBase*>;

// Wraps each constructor in a plain function of one common type, since a constructor's address
// cannot be taken.
template <typename Kind> VideoVisBase* Make(VidObjBase* object) { return new Kind(object); }

// Built at first use, in the order the kinds are listed.
const VideoVisFactory& Factory()
{
    static VideoVisFactory factory;
    // The static initialiser runs the registrations once; later calls skip straight to the return.
    static const bool built = [] {
        factory.Register("sprite", &Make<VideoVisSprite>);
        factory.Register("biped", &Make<VideoVisBiped>);
        factory.Register("p2d", &Make<VideoVisP2D>);
        factory.Register("alpha_biped", &Make<VideoVisAlphaBiped>);
        factory.Register("softbody", &Make<VideoVisSoftbody>);
        factory.Register("vanim", &Make<VideoVisVAnim>);
        factory.Register("ogv", &Make<VideoVisStream>);
        return true;
    }();
    (void)built;
    return factory;
}

} // namespace

void VideoVisBase::SetVoice(audio::VOLipSync* source, const std::string& line, const std::string& extra)
{
    // The three voice fields are set or cleared as one, so a name never outlives its source.
    if (source && SupportsVoice()) {
        voiceSource = source;
        voiceName = line;
        voiceExtra = extra;
    } else {
        voiceSource = nullptr;
        voiceName.clear();
        voiceExtra.clear();
    }
}

bool VideoVisBase::DrawsFlipped() const
{
    const bool mirrored = object->owner && object->owner->mirrored != 0;
    // Two flips cancel out: a flipped object in a mirrored video draws unflipped. An object
    // without an owner counts as unmirrored.
    return mirrored != (object->flipped != 0);
}

bool VideoVisBase::IsActive() const { return object->enabled != 0 && object->visible != 0; }

math::Vec2 VideoVisBase::PlaceOnScreen(const math::Vec2& position, float scale) const
{
    // With the centre at (0.5, 0.5), position (0.1, 0.2) and scale 2, the result is (0.8, 0.6).
    return (object->GetScreenPos() - position) * scale;
}

bool VideoVisBase::BoxContains(const math::Vec2& point) const
{
    const math::Vec2 centre = object->GetScreenPos();
    const math::Vec2 factor = object->GetScale();
    // Size (0.2, 0.1) at factor 0.5 gives half extents (0.05, 0.025). Rotation plays no part in
    // this test.
    const math::Vec2 half(object->size.x * factor.x * 0.5f, object->size.y * factor.y * 0.5f);
    return point.x >= centre.x - half.x && point.x <= centre.x + half.x && point.y >= centre.y - half.y &&
           point.y <= centre.y + half.y;
}

VideoVisBase* CreateVideoVisual(const std::string& kind, VidObjBase* object)
{
    // An empty kind skips the factory but ends in the same logged failure as an unknown one.
    VideoVisBase* made = kind.empty() ? nullptr : Factory().Create(kind, object);
    if (!made) {
        LOG_MSG(util::MSG_ERROR, "video_vis") << "unable to create visual object " << kind;
        return nullptr;
    }
    made->kind = kind;
    made->kindHash = static_cast<int32_t>(num::HashString(kind, true));
    return made;
}

} // namespace cutscene
