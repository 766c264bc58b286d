#pragma once
// What each draw and clear of a frame put on its target, in order: a
// signature of everything its pixels depend on and the box of pixels it may
// reach. Two frames whose marks agree on a pixel, mark for mark in order,
// leave the same picture there; a mark that only one of them has, in the
// longest run of marks they share, changes the pixels of its box.
#include <cstdint>
#include <vector>

#include "platform/d3d9/damage.h"

namespace d3d9::detail {

struct DrawMark {
    uint64_t signature = 0;
    Rect box;

    bool operator==(const DrawMark& o) const
    {
        return signature == o.signature && box.left == o.box.left && box.top == o.box.top &&
               box.right == o.box.right && box.bottom == o.box.bottom;
    }
};

// Adds the boxes of the marks that the longest run of marks common to both
// frames leaves out, of either frame, to `damage`. False, adding nothing,
// when more than `maxChanges` marks are left out: the frames are too far
// apart for the comparison to pay.
bool AddChangedMarks(const std::vector<DrawMark>& before, const std::vector<DrawMark>& now, uint32_t maxChanges,
                     Damage& damage);

} // namespace d3d9::detail
