#pragma once
// The biped visuals: a skeletal character of the biped set, drawn part by
// part (VideoVisBiped), or first drawn into a screen-sized render target
// and then shown as one picture (VideoVisAlphaBiped), so that a
// translucent character fades as a whole instead of showing its
// overlapping parts through each other.
#include <string>

#include "engine/bones/biped.h"
#include "engine/cutscene/video/video_vis.h"

class ImageCache;

namespace cutscene {

class VideoVisBiped : public VideoVisBase {
public:
    static constexpr uint32_t kMaskDebugColour = 0x96FF0000u;

    explicit VideoVisBiped(VidObjBase* object) : VideoVisBase(object) {}

    void Render(const math::Vec2& position, float scale) override;
    // A mask biped is drawn again in translucent red.
    void RenderDebug(const math::Vec2& position, float scale) override;
    bool Update(float dt) override;
    // The object takes the animation's size, and its box at the object.
    void Load(const std::string& resource) override;
    void ResetAnimation() override { biped.ResetTime(); }
    void Flush() override { biped.ReloadPartImages(); }
    // Seconds times the biped's frame rate.
    void SetAnimTime(float seconds) override { biped.SetTime(biped.fps * seconds); }
    // A part lies under the point, as last placed.
    bool HitTest(const math::Vec2& point) override;
    bool HasHitShape() override { return biped.GetAnimation() != nullptr; }

    bones::Biped biped;

protected:
    // Loads the animation and its part images; logged when the set has no
    // such animation.
    void LoadBiped(const std::string& resource);
    // Places, mirrors and draws the biped; answers its drawn box.
    void DrawPlaced(const math::Vec2& position, float scale, uint32_t colour, bool additive, math::Vec2& min,
                    math::Vec2& max);
};

class VideoVisAlphaBiped : public VideoVisBiped {
public:
    // Takes its target at once.
    explicit VideoVisAlphaBiped(VidObjBase* object);
    ~VideoVisAlphaBiped() override;

    // The picture of the last off-screen drawing as one quad, moved and
    // scaled when drawn at another place; the biped itself when there is
    // no target or no picture in it.
    void Render(const math::Vec2& position, float scale) override;
    // Draws the biped into the target at the video's render place.
    bool RenderOffscreen(float dt) override;
    // As the biped, without touching the object's size or box.
    void Load(const std::string& resource) override { LoadBiped(resource); }
    // Gives the target back.
    void Unload() override;
    // Takes a target when it has none.
    void Renew() override;
    void SetVisible(bool shown) override;

    // Draws the biped placed as the plain biped, remembering its box and
    // the place; into the target untinted, else as the plain biped.
    void DrawBiped(const math::Vec2& position, float scale, bool intoTarget);

    ImageCache* target = nullptr; // from the renderer's pool
    uint32_t targetWidth = 0;     // the size asked for: the screen's, up to powers of two
    uint32_t targetHeight = 0;
    // The last drawing's box and the render place it was drawn for.
    math::Vec2 boxMin{0.0f, 0.0f};
    math::Vec2 boxMax{0.0f, 0.0f};
    math::Vec2 drawnPosition{0.0f, 0.0f};
    float drawnScale = 1.0f;

private:
    void FreeTarget();
};

} // namespace cutscene
