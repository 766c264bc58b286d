// The scrolling image strip: where its layout puts each entry for a
// position, how targets round, how the position and the corners travel,
// which entry a point picks, and what an image entry draws (its grid and
// its darkened mirror image), on the recording renderer's 1000 x 500 screen.
#include "engine/vfx/widgets/vfx_scroll_data.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/dd/dd_man.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using vfx::VFXScrollData;
using vfx::VFXScrollEntry;
using ScrollCorner = VFXScrollEntry::Corner;

class ScrollDataTest : public ::testing::Test {
protected:
    ScrollDataTest()
    {
        // The middle entry 0.2 x 0.4, side entries half that, slots 0.1
        // apart, centred on (0.5, 0.5).
        strip.entrySize = math::Vec2(0.2f, 0.4f);
        strip.spacing = 0.1f;
    }

    // Entries of pictures "c0.png" ... that the renderer has.
    void AddCovers(int count)
    {
        for (int i = 0; i < count; ++i) {
            const std::string name = "c" + std::to_string(i) + ".png";
            gfx.pictures[name] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu);
            strip.AddImage(name);
        }
    }
    // Every corner at its target.
    void Settle()
    {
        for (const auto& entry : strip.entries)
            for (int i = 0; i < 4; ++i)
                entry->corners[i] = entry->targetCorners[i];
    }
    void PlaceAt(float position)
    {
        strip.position = strip.target = position;
        strip.Update(0.0f);
        Settle();
    }

    testkit::RecordingGraphics gfx{1000, 500};
    VFXScrollData strip;
};

void ExpectCorner(const math::Vec2& corner, float x, float y, const std::string& what)
{
    EXPECT_NEAR(corner.x, x, 1e-5f) << what;
    EXPECT_NEAR(corner.y, y, 1e-5f) << what;
}

TEST_F(ScrollDataTest, TheLayoutPutsEachEntryInTheMiddleOrToASide)
{
    struct Case {
        bool partial;
        float position;
        int32_t index;
        int32_t side;
        float corners[4][2]; // top-left, bottom-left, bottom-right, top-right
    };
    const Case cases[] = {
        // The middle entry at full size; side entries half as high at the
        // edge nearer the middle, smaller indices on the right.
        {false, 2.0f, 2, VFXScrollEntry::kMiddle, {{0.4f, 0.3f}, {0.4f, 0.7f}, {0.6f, 0.7f}, {0.6f, 0.3f}}},
        {false, 2.0f, 1, VFXScrollEntry::kRight, {{0.6f, 0.4f}, {0.6f, 0.6f}, {0.7f, 0.7f}, {0.7f, 0.3f}}},
        {false, 2.0f, 0, VFXScrollEntry::kRight, {{0.7f, 0.4f}, {0.7f, 0.6f}, {0.8f, 0.7f}, {0.8f, 0.3f}}},
        {false, 2.0f, 3, VFXScrollEntry::kLeft, {{0.3f, 0.3f}, {0.3f, 0.7f}, {0.4f, 0.6f}, {0.4f, 0.4f}}},
        {false, 2.0f, 4, VFXScrollEntry::kLeft, {{0.2f, 0.3f}, {0.2f, 0.7f}, {0.3f, 0.6f}, {0.3f, 0.4f}}},
        // Without partial movement the fraction is dropped.
        {false, 2.7f, 2, VFXScrollEntry::kMiddle, {{0.4f, 0.3f}, {0.4f, 0.7f}, {0.6f, 0.7f}, {0.6f, 0.3f}}},
        // With it, 2.5 keeps entry 2 in the middle, the row shifted right by
        // half a slot; from 2.67 on entry 3 takes the middle, shifted left.
        {true, 2.5f, 2, VFXScrollEntry::kMiddle, {{0.45f, 0.3f}, {0.45f, 0.7f}, {0.65f, 0.7f}, {0.65f, 0.3f}}},
        {true, 2.5f, 1, VFXScrollEntry::kRight, {{0.65f, 0.4f}, {0.65f, 0.6f}, {0.75f, 0.7f}, {0.75f, 0.3f}}},
        {true, 2.7f, 3, VFXScrollEntry::kMiddle, {{0.37f, 0.3f}, {0.37f, 0.7f}, {0.57f, 0.7f}, {0.57f, 0.3f}}},
        {true, 2.7f, 2, VFXScrollEntry::kRight, {{0.57f, 0.4f}, {0.57f, 0.6f}, {0.67f, 0.7f}, {0.67f, 0.3f}}},
    };
    for (const Case& c : cases) {
        strip.partialMovement = c.partial;
        VFXScrollEntry entry(strip);
        entry.SetIndex(c.index);
        entry.SetPosition(c.position);
        const std::string what = "entry " + std::to_string(c.index) + " at " + std::to_string(c.position) +
                                 (c.partial ? " partial" : "");
        EXPECT_EQ(entry.side, c.side) << what;
        for (int k = 0; k < 4; ++k)
            ExpectCorner(entry.targetCorners[k], c.corners[k][0], c.corners[k][1], what + " corner " + std::to_string(k));
    }
}

TEST_F(ScrollDataTest, TargetsRoundUpToAWholeEntryWithoutPartialMovement)
{
    struct Case {
        bool partial;
        float given;
        float target;
    };
    for (const Case& c : {Case{false, 2.2f, 3.0f}, Case{false, 2.0f, 2.0f}, Case{true, 2.2f, 2.2f}}) {
        strip.partialMovement = c.partial;
        strip.SetTarget(c.given);
        EXPECT_FLOAT_EQ(strip.target, c.target) << c.given << (c.partial ? " partial" : "");
    }
}

TEST_F(ScrollDataTest, ThePositionAndTheCornersTravelAtTheirSpeeds)
{
    AddCovers(4);
    VFXScrollEntry& first = *strip.entries[0];
    // Corners start at (0, 0) and travel 5 screen fractions a second.
    strip.Update(0.02f);
    ExpectCorner(first.corners[ScrollCorner::kTopLeft], 0.08f, 0.06f, "after 0.02 s"); // 0.1 of the way to (0.4, 0.3)
    for (int i = 0; i < 4; ++i)
        strip.Update(0.02f);
    ExpectCorner(first.corners[ScrollCorner::kTopLeft], 0.4f, 0.3f, "after 0.1 s");

    // The position goes from 0 to 3 at 5 entries a second: 0.6 seconds.
    strip.SetTarget(3.0f);
    for (int i = 0; i < 25; ++i)
        strip.Update(0.02f);
    EXPECT_NEAR(strip.position, 2.5f, 1e-4f);
    for (int i = 0; i < 5; ++i)
        strip.Update(0.02f);
    EXPECT_NEAR(strip.position, 3.0f, 1e-4f);
    strip.Update(0.02f);
    EXPECT_FLOAT_EQ(strip.position, 3.0f);
    EXPECT_EQ(strip.FindCentre(), 3);
    EXPECT_EQ(first.side, VFXScrollEntry::kRight);
}

TEST_F(ScrollDataTest, APointPicksTheMiddleEntryFirstThenTheFirstEntryThatHoldsIt)
{
    EXPECT_EQ(strip.PickEntry(math::Vec2(0.5f, 0.5f)), -1); // no entries
    strip.spacing = 0.05f; // side entries reach into the middle one
    AddCovers(5);
    PlaceAt(2.0f);
    struct Case {
        float x, y;
        int32_t picked;
    };
    const Case cases[] = {
        {0.5f, 0.5f, 2},   // the middle entry
        {0.57f, 0.5f, 2},  // the middle entry over entry 1 (0.55 to 0.65)
        {0.62f, 0.5f, 0},  // entries 1 and 0 (0.6 to 0.7): the first in index order
        {0.67f, 0.5f, 0},
        {0.62f, 0.35f, -1}, // above the shorter edge of entry 1
        {0.9f, 0.5f, -1},
        {0.35f, 0.45f, 3}, // entry 3 (0.35 to 0.45) over entry 4 (0.3 to 0.4)
    };
    for (const Case& c : cases)
        EXPECT_EQ(strip.PickEntry(math::Vec2(c.x, c.y)), c.picked) << c.x << ", " << c.y;
}

TEST_F(ScrollDataTest, SideEntriesDrawFarthestFirstAndTheMiddleOneLast)
{
    AddCovers(5);
    PlaceAt(2.0f);
    std::map<Image*, int> byTexture;
    for (int i = 0; i < 5; ++i)
        byTexture[static_cast<vfx::VFXScrollImageEntry&>(*strip.entries[static_cast<size_t>(i)]).sprite.Texture()] = i;
    strip.Render(math::Vec2(), 1.0f);
    std::vector<int> order;
    for (const auto& draw : gfx.draws)
        order.push_back(byTexture.at(draw.textures[0]));
    // Each entry draws its picture, then its mirror image.
    EXPECT_EQ(order, (std::vector<int>{0, 0, 1, 1, 4, 4, 3, 3, 2, 2}));
}

TEST_F(ScrollDataTest, AnImageEntryDrawsAGridAndItsDarkenedMirrorImageUpsideDown)
{
    AddCovers(1);
    PlaceAt(0.0f);
    strip.Render(math::Vec2(), 1.0f);
    ASSERT_EQ(gfx.draws.size(), 2u);
    for (const auto& draw : gfx.draws) {
        EXPECT_EQ(draw.kind, testkit::RecordingGraphics::DrawKind::kIndexed);
        ASSERT_EQ(draw.vertices.size(), 40u);
        ASSERT_EQ(draw.indices.size(), 162u);
        EXPECT_EQ(std::vector<uint16_t>(draw.indices.begin(), draw.indices.begin() + 6),
                  (std::vector<uint16_t>{0, 5, 4, 0, 1, 5}));
    }
    // The picture: 10 rows of 4 vertices from its top edge to its bottom
    // edge, in pixels, white.
    struct Vertex {
        int at;
        float x, y, u, v;
        uint32_t colour;
    };
    auto expect = [](const std::vector<ScreenVertex>& drawn, std::initializer_list<Vertex> cases) {
        for (const Vertex& c : cases) {
            const ScreenVertex& v = drawn[static_cast<size_t>(c.at)];
            EXPECT_NEAR(v.x, c.x, 1e-2f) << c.at;
            EXPECT_NEAR(v.y, c.y, 1e-2f) << c.at;
            EXPECT_NEAR(v.u, c.u, 1e-5f) << c.at;
            EXPECT_NEAR(v.v, c.v, 1e-5f) << c.at;
            EXPECT_EQ(v.colour, c.colour) << c.at;
        }
    };
    expect(gfx.draws[0].vertices, {Vertex{0, 400.0f, 150.0f, 0.0f, 0.0f, 0xFFFFFFFFu},
                                   Vertex{3, 600.0f, 150.0f, 1.0f, 0.0f, 0xFFFFFFFFu},
                                   Vertex{5, 466.667f, 172.222f, 1.0f / 3.0f, 1.0f / 9.0f, 0xFFFFFFFFu},
                                   Vertex{39, 600.0f, 350.0f, 1.0f, 1.0f, 0xFFFFFFFFu}});
    // The mirror image: 10 pixels below, from its far edge (the picture's
    // top, grey 127) up to the picture (grey 12).
    expect(gfx.draws[1].vertices, {Vertex{0, 400.0f, 560.0f, 0.0f, 0.0f, 0xFF7F7F7Fu},
                                   Vertex{4, 400.0f, 537.778f, 0.0f, 1.0f / 9.0f, 0xFF727272u},
                                   Vertex{36, 400.0f, 360.0f, 0.0f, 1.0f, 0xFF0C0C0Cu},
                                   Vertex{39, 600.0f, 360.0f, 1.0f, 1.0f, 0xFF0C0C0Cu}});
}

TEST_F(ScrollDataTest, OnlyEntriesOnTheScreenDrawAndAMissingPictureDrawsNothing)
{
    AddCovers(1);
    strip.AddImage("missing.png");
    PlaceAt(0.0f);
    // The entry without a picture still takes part in picking.
    EXPECT_EQ(strip.PickEntry(math::Vec2(0.3f, 0.5f)), 1);
    strip.Render(math::Vec2(), 1.0f);
    EXPECT_EQ(gfx.draws.size(), 2u);

    // Seen from far to the left nothing is on the screen.
    gfx.ClearRecords();
    strip.Render(math::Vec2(-2.0f, 0.0f), 1.0f);
    EXPECT_TRUE(gfx.draws.empty());

    // A picture wider than the screen is on it though no corner is.
    strip.entrySize = math::Vec2(2.0f, 0.4f);
    PlaceAt(0.0f);
    gfx.ClearRecords();
    strip.Render(math::Vec2(), 1.0f);
    EXPECT_EQ(gfx.draws.size(), 2u);
}

TEST_F(ScrollDataTest, APlainEntryDrawsTheOutlinesOfItsQuadAndOfItsMirrorImage)
{
    dd::DdMan& dd = dd::DdMan::Instance();
    const int32_t queued = dd.QueuedCount(dd::DdMan::kLine);
    strip.entrySize = math::Vec2(0.2f, 0.2f); // the mirror image ends on the screen
    strip.AddEntry(std::make_unique<VFXScrollEntry>(strip));
    PlaceAt(0.0f);
    strip.Render(math::Vec2(), 1.0f);
    EXPECT_EQ(dd.QueuedCount(dd::DdMan::kLine), queued + 8);
    dd.Render2D(); // empties the queues
}

} // namespace
