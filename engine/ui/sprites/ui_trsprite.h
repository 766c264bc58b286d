#pragma once
// A textured quad with four free corners and a colour per corner, for
// images that are not axis-aligned rectangles: bars and segments of
// graphs, strips along polylines, skewed or tapered panels. It has no
// rotation or hit test. Drawn with a depth hint per edge, a tapered quad
// maps its texture in perspective. A plain value embedded in its owners.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"
#include "engine/render/image.h"

namespace ui {

struct SpriteInstance;

class TrSprite {
public:
    // The corner that each entry of `corners` and `cornerColours` is.
    enum Corner : int32_t { kTopLeft = 0, kTopRight = 1, kBottomRight = 2, kBottomLeft = 3 };
    // The renderer's values the drawing passes on: the mip filter of stage
    // 0 while the alternate operation is on, and the value it goes back to.
    static constexpr uint32_t kAlternateStageValue = 10;
    static constexpr uint32_t kDefaultStageValue = 11;
    // Every vertex's reciprocal depth when drawn flat.
    static constexpr float kFlatRhw = 0.5f;

    TrSprite();
    ~TrSprite();
    TrSprite(const TrSprite&) = delete;
    TrSprite& operator=(const TrSprite&) = delete;

    // A sprite-set instance of that name, else an image file. "###" in the
    // name stands for the UI manager's current language; `name` keeps it.
    // An empty name leaves the sprite empty. True when something is bound.
    bool Load(const std::string& newName);
    // Load, then plain drawing, visible, opaque white corners and the
    // texture window.
    bool Create(const std::string& newName, const math::Vec2& uvMinimum, const math::Vec2& uvMaximum);
    // Create over the whole image when a name is given (a layout's image
    // key); an empty name leaves the sprite as it is.
    bool CreateWhole(const std::string& newName);
    // Lets go of the instance (its reference) or the file image.
    void Release();

    void SetRect(const math::Vec2& topLeft, const math::Vec2& bottomRight);
    void SetPosSize(const math::Vec2& pos, const math::Vec2& size);
    void SetCentreHalf(const math::Vec2& centre, const math::Vec2& half);
    void SetCorners(const math::Vec2& c0, const math::Vec2& c1, const math::Vec2& c2, const math::Vec2& c3);
    void OffsetY(float dy);
    void SetUV(const math::Vec2& uvMinimum, const math::Vec2& uvMaximum);
    void SetColour(uint32_t argb);
    uint32_t GetColour() const { return cornerColours[0]; }

    // An image file or an instance is bound.
    bool HasImage() const { return instance != nullptr || ownedImage != nullptr; }
    // The texture drawn: the instance's page (loaded when due) or the file
    // image; null when none.
    Image* Texture() const;

    // Flat: every vertex at the same reciprocal depth.
    void Render();
    // Each edge's reciprocal depth is its height over `depth`, so that a
    // quad with unequal left and right edges is textured in perspective.
    // A depth of 0 draws nothing.
    void RenderPerspective(float depth);

    bool visible = true;
    math::Vec2 corners[4];
    math::Vec2 uvMin{0.0f, 0.0f};
    math::Vec2 uvMax{1.0f, 1.0f};
    uint32_t cornerColours[4] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu, 0xFFFFFFFFu};
    math::Vec2 naturalSize; // the image's or frame's size in screen fractions
    bool additive = false;
    bool alternateStageOp = false;
    uint8_t renderStateValue = 0; // the alpha test while drawing
    SpriteInstance* instance = nullptr; // holds one reference
    float animTime = 0.0f;
    bool paused = false;
    bool looping = true;
    int32_t loopCount = 0;
    bool localized = false;
    std::string name;

private:
    // Six vertices with the reciprocal depth of the left and right edges.
    void Draw(float leftRhw, float rightRhw);

    std::unique_ptr<Image> ownedImage;
};

} // namespace ui
