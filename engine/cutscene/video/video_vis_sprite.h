#pragma once
// The sprite visual: one image or sprite-set animation drawn as a turned
// quad. A talking sprite follows a voice line: while the line plays, the
// lip-sync source's mouth frame n (1 and up) shows the image "<name>_vo<n>"
// in place of the base image.
#include <string>

#include "engine/cutscene/video/video_vis.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace cutscene {

class VideoVisSprite : public VideoVisBase {
public:
    static constexpr uint32_t kMaskDebugColour = 0xA0FF0000u;

    explicit VideoVisSprite(VidObjBase* object) : VideoVisBase(object) {}

    void Render(const math::Vec2& position, float scale) override;
    // A mask sprite is drawn again in translucent red.
    void RenderDebug(const math::Vec2& position, float scale) override;
    // The mouth image for the voice, then the sprite-set animation.
    bool Update(float dt) override;
    // The object's size becomes the image's size when there is one.
    void Load(const std::string& resource) override;
    void Flush() override;
    void SetAnimTime(float seconds) override;
    // The rectangle of the last drawing or layout.
    bool HitTest(const math::Vec2& point) override;
    bool HasHitShape() override;
    void Layout(const math::Vec2& position, float scale) override;
    bool SupportsVoice() const override { return true; }
    // Disconnected, the base image shows again.
    void SetVoice(audio::VOLipSync* source, const std::string& line, const std::string& extra) override;

    // The image name for a mouth frame: the base name below 1.
    std::string MouthImage(int32_t frame) const;

    ui::UISprite sprite;

private:
    // Shows the image unless the sprite shows it already (case ignored).
    void Show(const std::string& image);
    // Places the sprite as drawn; the rotation is turned back when flipped.
    void Place(const math::Vec2& position, float scale);
};

} // namespace cutscene
