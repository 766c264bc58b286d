#pragma once
// Where a picture that is not opaque everywhere is opaque in part: the
// largest rectangle of texels whose alpha is 255 (a panel's face within
// its rounded corners), so that a quad sampling only inside it certainly
// writes alpha 255 there. Looked at once per version of the pixels, from
// the system copy, once the version is asked about in a second round (a
// bounded number of texels a round), and remembered while the texture
// keeps being asked about.
#include <cstdint>
#include <vector>

#include "platform/d3d9/kept_answers.h"
#include "platform/d3d9/types.h"

namespace d3d9 {
class BaseTexture;
}

namespace d3d9::detail {

// The largest rectangle of a mask's cells that are all set, `width` cells a
// row of `height` rows, `set(x, y)` telling a cell; empty when none is set.
template <class Set>
Rect LargestSetRect(uint32_t width, uint32_t height, const Set& set);

class OpaqueRegion {
public:
    // Texels looked at in a round, a few milliseconds' worth.
    static constexpr uint64_t kTexelsARound = uint64_t(1) << 20;

    // Main thread. The texels of an A8R8G8B8 flat texture of one level with
    // a system copy, found as above; false where none is known (another
    // kind of texture, a level locked elsewhere, no texel opaque, a
    // version first asked about this round).
    bool Find(const BaseTexture* texture, Rect* texels);
    // Ends a round: the versions not asked about in the last
    // kAnswerKeptRounds rounds are forgotten.
    void Settle();

    // Versions whose pixels were looked at so far.
    uint64_t Looks() const { return looks_; }

private:
    struct Known {
        bool looked = false;      // false: asked about, not yet looked at
        uint32_t firstAsked = 0;  // the round
        Rect texels;
    };
    // By version (unique over every store's pixels).
    KeptAnswers<Known> known_;
    uint64_t lookedTexels_ = 0;  // this round
    uint64_t looks_ = 0;
};

template <class Set>
Rect LargestSetRect(uint32_t width, uint32_t height, const Set& set)
{
    // Row by row, each column's run of set cells ending in the row; the
    // largest rectangle standing on the row is found with a stack of
    // columns whose runs grow from left to right.
    std::vector<uint32_t> runs(width + 1, 0), stack;
    Rect best;
    uint64_t bestArea = 0;
    for (uint32_t y = 0; y < height; ++y) {
        for (uint32_t x = 0; x < width; ++x)
            runs[x] = set(x, y) ? runs[x] + 1 : 0;
        stack.clear();
        for (uint32_t x = 0; x <= width; ++x) {
            while (!stack.empty() && runs[stack.back()] >= runs[x]) {
                const uint32_t run = runs[stack.back()];
                stack.pop_back();
                const uint32_t left = stack.empty() ? 0 : stack.back() + 1;
                const uint64_t area = uint64_t(run) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = {int32_t(left), int32_t(y + 1 - run), int32_t(x), int32_t(y + 1)};
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

} // namespace d3d9::detail
