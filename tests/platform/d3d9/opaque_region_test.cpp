// The largest rectangle of a mask's set cells: the part of a picture that
// is certainly opaque; a picture's part looked for once a version is asked
// about in a second round, however many rounds skip it afterwards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/d3d9/device.h"
#include "platform/d3d9/opaque_region.h"
#include "platform/d3d9/texture.h"
#include "tests/support/offscreen_device.h"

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

// A managed 8 x 8 A8R8G8B8 picture, opaque but for its bottom row.
d3d9::Ref<d3d9::Texture> PanelPicture(testkit::OffscreenDevice& dev, uint32_t colour)
{
    using namespace d3d9;
    Ref<Texture> t;
    EXPECT_EQ(dev.Device()->CreateTexture(8, 8, 1, 0, Format::A8R8G8B8, Pool::Managed, t.Out()), Result::Ok);
    LockedRect lr;
    if (!t || t->LockRect(0, &lr, nullptr, 0) != Result::Ok)
        return t;
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] = (y == 7 ? 0x00000000u : 0xFF000000u) | colour;
    EXPECT_EQ(t->UnlockRect(0), Result::Ok);
    return t;
}

TEST(OpaqueRegion, AVersionIsLookedAtInItsSecondRoundAndKeptThroughRoundsThatSkipIt)
{
    testkit::OffscreenDevice dev;
    ASSERT_TRUE(dev.Ok()) << dev.Error();
    const d3d9::Ref<d3d9::Texture> panel = PanelPicture(dev, 0x102030u);
    ASSERT_TRUE(panel);
    d3d9::detail::OpaqueRegion region;
    Rect texels;
    EXPECT_FALSE(region.Find(panel.Get(), &texels)) << "a version first asked about: not yet looked at";
    EXPECT_FALSE(region.Find(panel.Get(), &texels)) << "nor when asked again in the same round";
    region.Settle();
    ASSERT_TRUE(region.Find(panel.Get(), &texels));
    EXPECT_EQ(texels.left, 0);
    EXPECT_EQ(texels.top, 0);
    EXPECT_EQ(texels.right, 8);
    EXPECT_EQ(texels.bottom, 7) << "all but the transparent bottom row";
    EXPECT_EQ(region.Looks(), 1u);
    // A still picture beside a small change: most rounds do not ask about it.
    for (uint32_t round = 0; round < 3 * d3d9::detail::kAnswerKeptRounds / 4; ++round)
        region.Settle();
    ASSERT_TRUE(region.Find(panel.Get(), &texels));
    EXPECT_EQ(region.Looks(), 1u) << "a still picture was looked at again";
    // New pixels are a new version, looked at in their second round.
    const d3d9::Ref<d3d9::Texture> other = PanelPicture(dev, 0x405060u);
    EXPECT_FALSE(region.Find(other.Get(), &texels));
    region.Settle();
    EXPECT_TRUE(region.Find(other.Get(), &texels));
    EXPECT_EQ(region.Looks(), 2u);
}

} // namespace
