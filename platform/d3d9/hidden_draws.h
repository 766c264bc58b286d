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
// alphas 255. A command hidden so writes neither depth nor stencil, which
// later draws could read.
#include <cstddef>
#include <span>
#include <vector>

#include "platform/d3d9/frame_record.h"
#include "platform/d3d9/opaque_texels.h"

namespace d3d9::detail {

class HiddenDraws {
public:
    // Finds the draw commands that later ones hide within `area`.
    void Find(std::span<const FrameRecord::Command> commands, const Rect& area);
    // Whether command `index` of the last Find is hidden.
    bool Hidden(size_t index) const { return index < hidden_.size() && hidden_[index]; }
    // The record was drawn: opacity not asked about since the last call is forgotten.
    void Settle() { opaque_.Settle(); }

private:
    // The pixels command `c` certainly covers, added to `covers`.
    void AddCovers(const FrameRecord::Command& c);

    OpaqueTexels opaque_;
    std::vector<bool> hidden_;
    std::vector<Rect> covers_;
};

} // namespace d3d9::detail
