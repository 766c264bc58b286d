#pragma once
// What draws a video object: a visual turns the object's state (position,
// size, scale, rotation, colour, flags) into drawing, animation time, hit
// tests and the screen box it covered. The kinds (a sprite or sprite-set
// animation with lip sync, a biped plain or faded as one picture, a vertex
// animation, a soft body, a particle system, a video stream) live in
// video_vis_*.h and are made by kind key through CreateVideoVisual.
//
// Common to the kinds: Render(position, scale) places the object at
// (GetScreenPos - position) * scale, sized by the object's size (or the
// resource's own) * scale * GetScale; the drawing is mirrored when the
// video's mirrored flag differs from the object's flipped flag; Update does
// nothing unless the object is enabled and visible (particle systems run
// on regardless); after drawing, the screen box goes into the object.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"

namespace audio {
class VOLipSync;
}

namespace cutscene {

class VidObjBase;

class VideoVisBase {
public:
    explicit VideoVisBase(VidObjBase* object) : object(object) {}
    virtual ~VideoVisBase() = default;
    VideoVisBase(const VideoVisBase&) = delete;
    VideoVisBase& operator=(const VideoVisBase&) = delete;

    // --- In slot order -----------------------------------------------------
    virtual void Render(const math::Vec2& position, float scale) = 0;
    virtual void RenderDebug(const math::Vec2& position, float scale) = 0;
    // The result means nothing to the object.
    virtual bool Update(float dt) = 0;
    // Drawing into the visual's own targets, once per video tick.
    virtual bool RenderOffscreen(float /*dt*/) { return true; }
    // Takes the resource of that name.
    virtual void Load(const std::string& resource) { name = resource; }
    virtual void ResetAnimation() {}
    // Gives back images and streams that can be had again.
    virtual void Flush() {}
    // Seconds into the video.
    virtual void SetAnimTime(float /*seconds*/) {}
    // The video stops: the voice goes.
    virtual void Unload() { SetVoice(nullptr, "", ""); }
    // The video is reset: what can be made again is made.
    virtual void Renew() {}
    // A key changed the object's visibility.
    virtual void SetVisible(bool /*shown*/) {}
    virtual bool HitTest(const math::Vec2& point) = 0;
    virtual bool HasHitShape() = 0;
    // Places the drawing for a position and scale without drawing.
    virtual void Layout(const math::Vec2& /*position*/, float /*scale*/) {}
    virtual bool SupportsVoice() const { return false; }
    // Follows the voice line with the lip-sync source (not owned) when the
    // kind supports voices; otherwise, or with no source, disconnects.
    virtual void SetVoice(audio::VOLipSync* source, const std::string& line, const std::string& extra);

    // --- For the kinds -------------------------------------------------------
    // The video's mirrored flag differs from the object's flipped flag.
    bool DrawsFlipped() const;
    // The object is enabled and visible.
    bool IsActive() const;
    // Where the object's centre lands for a render position and scale.
    math::Vec2 PlaceOnScreen(const math::Vec2& position, float scale) const;
    // The object's box: centre GetScreenPos, half size size * GetScale / 2,
    // edges included.
    bool BoxContains(const math::Vec2& point) const;

    VidObjBase* object; // the owner
    int32_t kindHash = -1; // of the kind, case ignored; -1 for none
    std::string kind;
    uint8_t mask = 0; // a mask shape of its video
    std::string name; // the loaded resource
    audio::VOLipSync* voiceSource = nullptr;
    std::string voiceName;
    std::string voiceExtra;
};

// A new visual of the kind for the object, knowing its kind; null, logged,
// for a kind that is not registered. The keys: "sprite", "biped", "p2d",
// "alpha_biped", "softbody", "vanim", "ogv" (case ignored).
VideoVisBase* CreateVideoVisual(const std::string& kind, VidObjBase* object);

} // namespace cutscene
