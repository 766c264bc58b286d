#pragma once
// A magnifying lens. The owner renders the magnified scene into the source
// image whenever what it shows changed; Update redraws the lens image from
// it (plainly or through a distortion grid) cut to the alpha of a mask
// picture, and Render draws the lens image on screen at the lens position. Both images
// are power-of-two render targets from the renderer's pool; without one
// nothing is drawn. Main thread only.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

class ImageCache;

namespace vfx {

class VFXVertGrid;

class VFXZoom {
public:
    VFXZoom() = default;
    // Gives both images back, deletes an owned grid.
    virtual ~VFXZoom();
    VFXZoom(const VFXZoom&) = delete;
    VFXZoom& operator=(const VFXZoom&) = delete;

    // Draws the lens image at the lens position and size; the arguments
    // are not used.
    virtual void Render(const math::Vec2& view = math::Vec2(), float zoom = 1.0f);
    // Updates the grid and redraws the lens image from the source image.
    virtual void Update(float dt);

    // Takes the rectangles (the source's within the lens image, the lens's
    // on screen), loads the mask picture and makes both images anew.
    void Setup(const math::Vec2& sourcePosition, const math::Vec2& sourceSize, const math::Vec2& lensPosition,
               const math::Vec2& lensSize, const std::string& maskName);
    // A grid the source is drawn through (null for none), made at that
    // size when `create` is set. An owned grid is deleted when replaced and
    // with the effect.
    void SetGrid(VFXVertGrid* newGrid, bool owns, bool create, uint32_t columns, uint32_t rows);
    void SetLensPosition(const math::Vec2& lensPosition) { lensPosition_ = lensPosition; }
    // Centres the mask on the point and answers its new position.
    math::Vec2 CenterMask(const math::Vec2& point);

    // The owner draws the magnified scene into it.
    ImageCache* SourceImage() const { return source_; }
    ImageCache* LensImage() const { return lens_; }
    VFXVertGrid* Grid() const { return grid_; }
    // Used pixels of each image over its texture size.
    const math::Vec2& SourceExtent() const { return sourceExtent_; }
    const math::Vec2& LensExtent() const { return lensExtent_; }

    // The lens shape: only its alpha is used.
    ui::UISprite mask;

private:
    void FreeImages();

    VFXVertGrid* grid_ = nullptr;
    ImageCache* source_ = nullptr;
    ImageCache* lens_ = nullptr;
    math::Vec2 sourcePosition_;
    math::Vec2 sourceSize_;
    math::Vec2 lensPosition_;
    math::Vec2 lensSize_;
    math::Vec2 lensExtent_;
    math::Vec2 sourceExtent_;
    bool ownsGrid_ = false;
};

} // namespace vfx
