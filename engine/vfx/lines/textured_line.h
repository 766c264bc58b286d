#pragma once
// A picture drawn along a straight line between two points: copies laid
// end to end (like a rope, chain or dotted trail) or one picture stretched
// from end to end. The link and node-path puzzles draw their connections
// with it. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace vfx {

class VFXTexturedLine {
public:
    enum TilingMode : int32_t {
        kEqualTiles = 0,     // a whole number of copies, squeezed or stretched to fill the line
        kRemainderFirst = 1, // natural copies; the first takes the rest (one to two copies long)
        kRemainderLast = 2,  // the same with the last
        kStretched = 3,      // one picture from end to end
    };
    // A tile: centre, width and length in screen fractions, rotation in
    // degrees.
    struct Tile {
        float x, y, width, length, rotation;
    };

    virtual ~VFXTexturedLine() = default;

    // The picture (a file or sprite set) and how it is laid; the half width
    // is a fraction of the screen width, half the picture's width when not
    // above 0. False, changing nothing, when the picture does not load.
    virtual bool Load(const std::string& imageName, int32_t tilingMode, float halfWidth);
    virtual void SetEnds(const math::Vec2& from, const math::Vec2& to);
    virtual void Tick(float dt);
    virtual void Render(const math::Vec2& view, float scale);
    // The tiles of the line as drawn at the view and scale: the picture's
    // height lies along the line, each tile covers whole pixels. None for
    // a picture under 2 pixels long or a line shorter than a quarter of
    // its width.
    virtual void BuildSegments(std::vector<Tile>& out, const math::Vec2& view, float scale);
    virtual void RenderStretched(const math::Vec2& view, float scale);

    int32_t tilingMode = kEqualTiles;
    ui::UISprite sprite;
    math::Vec2 start{0.25f, 0.25f};
    math::Vec2 end{0.75f, 0.75f};
    float halfWidth = 0.01f;
    uint32_t colour = 0xFFFFFFFFu;
};

} // namespace vfx
