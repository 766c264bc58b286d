// The largest rectangle of a mask's set cells: the part of a picture that
// is certainly opaque.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d9/opaque_region.h"

namespace {

using d3d9::Rect;
using d3d9::detail::LargestSetRect;

TEST(LargestSetRect, TheLargestRectangleOfSetCellsOrNoneWhereNoCellIsSet)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // '#' set
        Rect expected;
    };
    const std::vector<Case> cases = {
        {"nothing set", {"....", "...."}, {0, 0, 0, 0}},
        {"everything set", {"###", "###"}, {0, 0, 3, 2}},
        {"a panel within rounded corners",
         {".####.", "######", "######", ".####."},
         {1, 0, 5, 4}},
        {"a frame around a hole: its widest side", {"#####", "#...#", "#...#", "#####"}, {0, 0, 5, 1}},
        {"a tall run beside a wide one, the tall one larger",
         {"##....", "##....", "##....", "######"},
         {0, 0, 2, 4}},
        {"a lone cell", {"...", ".#.", "..."}, {1, 1, 2, 2}},
        {"a block whose runs end at the last column", {"..##", "..##", "####"}, {2, 0, 4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const uint32_t width = uint32_t(c.rows[0].size()), height = uint32_t(c.rows.size());
        const Rect r = LargestSetRect(width, height, [&](uint32_t x, uint32_t y) { return c.rows[y][x] == '#'; });
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

} // namespace
