/*
 * Draws an object's image and keeps the sprite in step with that object. Each drawing copies
 * placement and colours onto the sprite, which then holds the rectangle the hit test reads. Update
 * swaps in mouth images while a voice source is set, and the swap leaves the base name untouched.
 */
#include "engine/cutscene/video/video_vis_sprite.h"

#include "engine/audio/vo_lip_sync.h"
#include "engine/cutscene/video/vidobj_base.h"
#include "engine/util/string_utils.h"

namespace cutscene {

void VideoVisSprite::Place(const math::Vec2& position, float scale)
{
    const math::Vec2 factor = object->GetScale();
    sprite.size = math::Vec2(object->size.x * scale * factor.x, object->size.y * scale * factor.y);
    sprite.pos = PlaceOnScreen(position, scale);
    // Mirroring the texture turns the picture the other way round.
    sprite.flipH = DrawsFlipped();
    sprite.rotation = sprite.flipH ? -object->rotation : object->rotation;
}

void VideoVisSprite::Render(const math::Vec2& position, float scale)
{
    if (!sprite.HasImage())
        return;
    Place(position, scale);
    // RenderDebug leaves its mask colour and blending on the sprite, so both are set again here.
    sprite.colour = object->colour;
    sprite.additive = object->additive != 0;
    sprite.RenderRotated();
    // The box is that of the unturned quad: centre 0.5 and width 0.2 give 0.4 to 0.6 at any
    // rotation.
    object->drawnMin = sprite.pos - sprite.size * 0.5f;
    object->drawnMax = sprite.pos + sprite.size * 0.5f;
}

void VideoVisSprite::RenderDebug(const math::Vec2& position, float scale)
{
    if (!mask || !sprite.HasImage())
        return;
    Place(position, scale);
    sprite.colour = kMaskDebugColour;
    sprite.additive = false;
    sprite.RenderRotated();
}

std::string VideoVisSprite::MouthImage(int32_t frame) const
{
    // With the name "door", frame 2 gives "door_vo2" and frame 0 gives "door".
    return frame < 1 ? name : name + "_vo" + std::to_string(frame);
}

void VideoVisSprite::Show(const std::string& image)
{
    // Update asks on every active tick of a talking sprite, so Create runs only when the image
    // changes.
    if (!util::EqualsNoCase(sprite.name, image))
        sprite.Create(image, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
}

bool VideoVisSprite::Update(float dt)
{
    if (!IsActive())
        return false;
    // A line that is not the one playing keeps the mouth closed.
    if (voiceSource && !name.empty())
        Show(MouthImage(voiceSource->UpdateFor(dt, voiceName)));
    return sprite.Tick(dt);
}

void VideoVisSprite::Load(const std::string& resource)
{
    VideoVisBase::Load(resource);
    sprite.Create(resource, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
    // Without an image the object keeps the size it had, such as the one read from its table.
    if (sprite.HasImage())
        object->size = sprite.GetScaledSize(1.0f);
}

void VideoVisSprite::Flush() { sprite.ReloadImage(); }

void VideoVisSprite::SetAnimTime(float seconds) { sprite.SetAnimTime(seconds); }

bool VideoVisSprite::HitTest(const math::Vec2& point) { return sprite.Contains(point, true, 0.0f); }

bool VideoVisSprite::HasHitShape()
{
    return sprite.instance ? sprite.Texture() != nullptr : sprite.HasImage();
}

void VideoVisSprite::Layout(const math::Vec2& position, float scale) { Place(position, scale); }

void VideoVisSprite::SetVoice(audio::VOLipSync* source, const std::string& line, const std::string& extra)
{
    VideoVisBase::SetVoice(source, line, extra);
    // Without a source Update no longer picks images, so the last mouth image would stay.
    if (!voiceSource && !name.empty())
        Show(name);
}

} // namespace cutscene
