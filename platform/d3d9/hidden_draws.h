#pragma once
// Draws of a kept picture's record that a later draw paints over: where a
// room stacks full-screen pictures (a view under an opaque layer), the one
// beneath is shaded for every pixel and then wholly overwritten. Within an
// area drawn again, a draw command whose pixels all lie under a later one
// that certainly writes every pixel it covers, whatever was there before,
// is left out; the picture is the same, byte for byte.
//
// A command certainly covers the pixels of each of its axis-aligned
// pre-transformed quads (two triangles of the rectangle's corners, not
// culled, depth within 0 .. 1) whose centres lie inside, within its
// viewport and scissor, when it writes every colour channel with no
// depth, stencil or alpha test that may discard, and its blend, if any,
// writes the source unchanged at the alpha it then has, 255: its textures
// fully opaque in every level (opaque_texels.h), its vertex and factor
// alphas 255. Where a quad's picture is opaque in part (opaque_region.h)
// and its texture coordinates run along its edges, it covers the pixels
// whose every texel sampled, point or bilinear, lies in that part.
//
// A quad beneath a cover that fills its own quad, through the same
// viewport and at the same rhw in every corner, each edge on the cover's
// very edge or clear inside it, is covered whole: the rasteriser rounds an
// edge at one position alike for both (quads on whole coordinates, whose
// edges run through pixel centres, share edges so). A command hidden so
// writes neither depth nor stencil, which later draws could read.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/opaque_region.h"
#include "platform/d3d9/opaque_texels.h"

namespace d3d9::detail {

// The rectangle a quad's two triangles fill: its left and right, top and
// bottom edges, and the rhw its corners share (NaN where they differ).
struct QuadCorners {
    float x[2], y[2];
    float rhw;
};

class HiddenDraws {
public:
    // Finds the draws of `commands` that later ones hide within `area`.
    void Find(std::span<const FrameRecord::Command> commands, const Rect& area);
    // Whether every draw of command `index` of the last Find that reaches its area is hidden.
    bool Hidden(size_t index) const { return index < hidden_.size() && hidden_[index]; }
    // Where some but not all of those are, the others within the area as
    // contents of their own in `out`; false, leaving `out` alone, when none is.
    bool Shown(size_t index, const FrameRecord::Command& c, BatchContents& out);
    // Draws left out so far, each within each area it was hidden in.
    uint64_t LeftOut() const { return leftOut_; }
    // The record was drawn: a round of the opacity answers ends.
    void Settle()
    {
        opaque_.Settle();
        region_.Settle();
    }

private:
    // A span drawn as one axis-aligned quad of pre-transformed vertices.
    struct SpanQuad {
        QuadCorners corners;
        uint8_t slot = 0;            // the first stage's texture
        bool diffuseOpaque = false;  // every vertex's alpha is 255, or it has none
        // The first texture coordinates at the left and right edges, the
        // top and bottom ones, where every corner has its edges' (else NaN).
        float u[2], v[2];
    };
    // The pixels of quad `quad` of command `c` whose samples all read
    // inside `texels` of its texture.
    Rect SampledWithin(const FrameRecord::Command& c, const SpanQuad& quad, const Rect& texels) const;
    // Whether draw `span` of command `c` is such a quad, none of its triangles culled.
    bool ReadQuad(const FrameRecord::Command& c, const DrawSpan& span, SpanQuad* out) const;
    // The pixels of the area that draw `span` of command `c` shades: a
    // quad's pixels, another draw's box.
    Rect Reached(const FrameRecord::Command& c, const DrawSpan& span) const;
    // The pixels that draw `span` of command `c` certainly covers, added to covers_.
    void AddCover(const FrameRecord::Command& c, const DrawSpan& span, bool needsOpaque);
    // Whether command `c` may hide what lies beneath: whether it writes
    // every pixel it covers, and whether only at alpha 255.
    bool Covers(const FrameRecord::Command& c, bool* needsOpaque) const;

    OpaqueTexels opaque_;
    OpaqueRegion region_;
    Rect area_;
    std::vector<bool> hidden_;
    // Each command's first span in spanHidden_, and whether some span of it is hidden.
    std::vector<size_t> firstSpan_;
    std::vector<bool> partly_;
    std::vector<bool> spanHidden_;
    // What a draw certainly covers: the pixels whose centres lie clear
    // inside, and the quad it is with what bounds it.
    struct Cover {
        Rect pixels;
        bool edges = false;  // it fills the quad to its edges
        QuadCorners corners;
        Viewport viewport;
        Rect bounds;
    };
    // Whether quad `q` of a draw with `state`, reaching `reached` (its
    // whole box within its bounds and the area), lies under `cover`.
    static bool QuadUnder(const QuadCorners& q, const DrawState& state, const Rect& reached, const Cover& cover);

    std::vector<Cover> covers_;
    std::vector<DrawSpan> shown_;
    uint64_t leftOut_ = 0;
};

} // namespace d3d9::detail
