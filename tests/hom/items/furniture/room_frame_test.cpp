// The room frame around a room's picture: edge tiles stretched so that whole
// tiles fit, where each edge's tiles start, the exit click mask placed by
// its alignment, the frame's layer from a marker, a parameter or the
// room's items, a frame without edge pieces, its bounds, and the frame and
// its exit made and dropped by the room through its services.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/image.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/log.h"
#include "hom/items/furniture/hom_room_frame.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/kinds/item_markers.h"
#include "hom/rooms/hom_room.h"
#include "hom/services/hom_room_services_impl.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMRoomFrame;

// Offsets and borders are in pixels, and the tests read them back as fractions of a 1000 pixel
// screen, so ExitOffsetX = 10 comes out as 0.01. The values are picked to separate the cases:
// "sideways" is no known alignment, "f_none" is a sprite the fixture does not add, and "bordered"
// pushes its corners further out than its border across but not down.
constexpr const char* kFrames = R"(
RoomFrame = {
  { Name = "full", TopLeft = "f_tl", TopRight = "f_tr", BottomLeft = "f_bl", BottomRight = "f_br", Left = "f_l",
    Right = "f_r", Top = "f_t", Bottom = "f_b", ExitName = "frame_exit", ExitImage = "f_exit",
    ExitOverImage = "f_exit_on", ExitAlignment = "Center", DefaultLayer = "bottom" },
  { Name = "left_exit", ExitName = "frame_exit", ExitImage = "f_exit", ExitAlignment = "left", ExitOffsetX = 10,
    ExitOffsetY = 20, DefaultLayer = "ui" },
  { Name = "right_exit", ExitName = "frame_exit", ExitImage = "f_exit", ExitAlignment = "sideways" },
  { Name = "bare", TopLeft = "f_tl", MidTop = "f_tl" },
  { Name = "missing_tiles", Left = "f_none", Top = "f_none", Right = "f_none", Bottom = "f_none" },
  { Name = "bordered", BorderX = 100, BorderY = 50, CornerOffsetX = -150, CornerOffsetY = 10 },
}
)";

// The name has to match ExitName in the frame rows, since the tests look the exit up in the room
// under it.
constexpr const char* kFrameItems = R"(
Items = { { Name = "frame_exit", IsVisible = 1, IsActive = 1, OnUse = "leave" } }
)";

class RoomFrameTest : public ::testing::Test {
protected:
    // Rows and sprites have to be in place before the first Load, because a frame takes its row by
    // name and its tile sizes from the pictures.
    RoomFrameTest()
    {
        homkit::ReadRows<hom::RoomFrameData>(kFrames);
        homkit::ReadRows<hom::ItemData>(kFrameItems);
        // The registry is global and is given a pointer to a member of this fixture, so the
        // destructor takes it out again before the set is gone.
        ui::SpriteRegistry::Install(&set);
        // Pixels on a screen of 1000 x 1000: the top tile 0.3 long, the
        // bottom one longer than the edge.
        const struct {
            const char* name;
            uint32_t w, h;
        } pictures[] = {{"f_tl", 40, 40}, {"f_tr", 40, 40}, {"f_bl", 40, 40}, {"f_br", 40, 40},
                        {"f_t", 300, 20}, {"f_b", 1200, 20}, {"f_l", 20, 300}, {"f_r", 20, 250},
                        {"f_exit", 50, 50}, {"f_exit_on", 50, 50}};
        for (const auto& p : pictures) {
            // The picture is stored under the same file name that AddInstance is given below; if
            // the two differed, the sprite would find no picture and the edges would have no size
            // to tile with.
            gfx.pictures[std::string(p.name) + ".png"] = testkit::SolidPicture(p.w, p.h, 0xFF808080u);
            set.AddInstance(p.name, std::string(p.name) + ".png", 1, 0, false, false, 0, 0, true, 0, false);
        }
        // These two items fix the layers the tests expect. A smaller number lies further in front,
        // so one step in front of the backmost item is 10 - 1 = 9, and one step in front of every
        // item is 5 - 1 = 4.
        back = itemkit::AddTestItem(room, "wall", 0, 0, 1000, 1000, 10);
        itemkit::AddTestItem(room, "probe", 100, 100, 10, 10, 5);
        // The picture fills the whole screen, so each edge is exactly 1.0 long and the expected
        // tile lengths are plain fractions of it.
        room.backgroundMin = {0.0f, 0.0f};
        room.backgroundMax = {1.0f, 1.0f};
    }
    ~RoomFrameTest() override
    {
        // The frame goes before the room is cleared, because RemoveItems works on the room's items
        // and the frame still points at its exit among them.
        Drop();
        room.Clear();
        ui::SpriteRegistry::Install(nullptr);
    }

    // The frame and the items it made leave the room, as the room drops it.
    void Drop()
    {
        // There is no frame before the first Load or after a Drop by the test itself, so a second
        // Drop does nothing.
        if (frame)
            frame->RemoveItems();
        frame.reset();
    }
    // Dropping the old frame first lets a test load one spec after another without two exits of
    // the same name in the room. The reference returned holds only until the next Load or Drop.
    HOMRoomFrame& Load(const std::string& spec)
    {
        Drop();
        frame = std::make_unique<HOMRoomFrame>(&room);
        EXPECT_TRUE(frame->Load(spec)) << spec;
        return *frame;
    }
    // The top-left corners, in pixels, of the quads drawn with the piece.
    std::vector<math::Vec2> QuadsOf(const HOMRoomFrame& loaded, int32_t piece) const
    {
        std::vector<math::Vec2> corners;
        // Draws are told apart by their texture alone, so the result is exact only where no other
        // piece shares the picture. That holds for "full", while "bare" uses one picture for two
        // pieces.
        const Image* texture = loaded.pieces[piece].sprite.Texture();
        for (const auto& draw : gfx.draws) {
            if (draw.textures[0] != texture)
                continue;
            // Each quad is six vertices, two triangles, and one draw may hold several quads, as a
            // row of tiles can.
            for (size_t v = 0; v + 6 <= draw.vertices.size(); v += 6) {
                math::Vec2 corner(draw.vertices[v].x, draw.vertices[v].y);
                // Taking the smallest x and y over all six vertices gives the top-left corner
                // whatever order the vertices come in.
                for (size_t k = v; k < v + 6; ++k)
                    corner = {std::min(corner.x, draw.vertices[k].x), std::min(corner.y, draw.vertices[k].y)};
                corners.push_back(corner);
            }
        }
        return corners;
    }

    itemkit::ScreenSize screen{1000, 1000};
    testkit::RecordingGraphics gfx{1000, 1000};
    ui::SpriteSet set;
    hom::HOMRoom room;
    itemkit::TestItem* back = nullptr;
    std::unique_ptr<HOMRoomFrame> frame;
};

TEST_F(RoomFrameTest, EdgeTilesAreStretchedSoThatWholeTilesSpanTheEdge)
{
    HOMRoomFrame& full = Load("full");
    struct Case {
        const char* what;
        int32_t piece;
        float along;
    };
    // Worked in screen fractions: the 300 pixel top tile is 0.3, three of them fit in 1.0, and
    // each is stretched to 1/3. The 1200 pixel bottom tile is 1.2, no whole one fits, and a single
    // tile is shrunk to 1.0. The 250 pixel right tile fits exactly four times and stays 0.25.
    const Case cases[] = {
        {"tiles of 0.3 on an edge of 1.0: three of a third", HOMRoomFrame::kTop, 1.0f / 3.0f},
        {"a tile longer than the edge shrinks to it", HOMRoomFrame::kBottom, 1.0f},
        {"down the left edge", HOMRoomFrame::kLeft, 1.0f / 3.0f},
        {"a tile that divides the edge stays", HOMRoomFrame::kRight, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const math::Vec2 size = full.pieces[c.piece].size;
        // Left and right tiles repeat downwards, so their length along the edge is size.y and
        // their thickness size.x; for top and bottom it is the other way round.
        const bool vertical = c.piece == HOMRoomFrame::kLeft || c.piece == HOMRoomFrame::kRight;
        EXPECT_NEAR(vertical ? size.y : size.x, c.along, 1e-5f);
        EXPECT_NEAR(vertical ? size.x : size.y, 0.02f, 1e-5f) << "across the edge the tile keeps its size";
    }
}

TEST_F(RoomFrameTest, TheLeftEdgeStartsOneTileDownAndTheOthersAtTheCorner)
{
    HOMRoomFrame& full = Load("full");
    // Whatever loading may have drawn is cleared, so the quads counted below come from this one
    // Render.
    gfx.ClearRecords();
    full.Render({0.0f, 0.0f}, 1.0f);
    struct Case {
        const char* what;
        int32_t piece;
        std::vector<math::Vec2> corners;
    };
    const float third = 1000.0f / 3.0f;
    // The left edge has only two quads although its tile is a third long: it starts one tile down,
    // at 333, and the second quad ends at 1000. The right edge starts at the corner and needs all
    // four. The far edges lie at 1000 - 20 = 980.
    const Case cases[] = {
        {"left", HOMRoomFrame::kLeft, {{0.0f, third}, {0.0f, 2.0f * third}}},
        {"right", HOMRoomFrame::kRight, {{980.0f, 0.0f}, {980.0f, 250.0f}, {980.0f, 500.0f}, {980.0f, 750.0f}}},
        {"top", HOMRoomFrame::kTop, {{0.0f, 0.0f}, {third, 0.0f}, {2.0f * third, 0.0f}}},
        {"bottom", HOMRoomFrame::kBottom, {{0.0f, 980.0f}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<math::Vec2> corners = QuadsOf(full, c.piece);
        // The counts must match before the loop, which uses one index for both lists.
        ASSERT_EQ(corners.size(), c.corners.size());
        for (size_t i = 0; i < corners.size(); ++i) {
            EXPECT_NEAR(corners[i].x, c.corners[i].x, 1.0f) << i;
            EXPECT_NEAR(corners[i].y, c.corners[i].y, 1.0f) << i;
        }
    }
    EXPECT_EQ(QuadsOf(full, HOMRoomFrame::kBottomRight).size(), 1u);
    ASSERT_EQ(QuadsOf(full, HOMRoomFrame::kTopRight).size(), 1u);
    // The corner piece is 40 pixels wide and ends at the right side, so it starts at 1000 - 40 =
    // 960.
    EXPECT_NEAR(QuadsOf(full, HOMRoomFrame::kTopRight)[0].x, 960.0f, 1.0f);
}

TEST_F(RoomFrameTest, TheExitIsAClickMaskPlacedByItsAlignment)
{
    struct Case {
        const char* spec;
        math::Vec2 at;
    };
    // The exit picture is 50 pixels, 0.05 of the screen. Centred it starts at (1 - 0.05) / 2 =
    // 0.475, and on the right at 1 - 0.05 = 0.95. Offsets of 10 and 20 pixels move the left one to
    // 0.01 and 0.02.
    const Case cases[] = {
        {"full", {0.475f, 0.0f}},       // "Center" with a capital C
        {"left_exit", {0.01f, 0.02f}},  // with its offsets
        {"right_exit", {0.95f, 0.0f}},  // anything else: right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.spec);
        HOMRoomFrame& loaded = Load(c.spec);
        ASSERT_NE(loaded.exitItem, nullptr);
        EXPECT_EQ(loaded.exitItem->GetKindName(), "clickmask");
        EXPECT_EQ(loaded.exitItem->name, "frame_exit");
        EXPECT_NEAR(loaded.exitItem->pos.x, c.at.x, 1e-3f);
        EXPECT_NEAR(loaded.exitItem->pos.y, c.at.y, 1e-3f);
        // The exit's layer does not follow the frame's: "full" asks for "bottom" and its frame
        // lies on 9, yet its exit is on 4 like those of the other rows.
        EXPECT_EQ(loaded.exitItem->layer, 4) << "in front of every item";
        EXPECT_TRUE(loaded.exitItem->HitTest(loaded.exitItem->GetCenter(true)));
        // The next Load calls RemoveItems on this frame once more through Drop, so a second call
        // has to be harmless.
        loaded.RemoveItems();
        EXPECT_EQ(hom::FindItemByName(room.items, "frame_exit"), nullptr) << "its own exit leaves with the frame";
    }
}

TEST_F(RoomFrameTest, TheLayerComesFromAMarkerAParameterOrTheRoomsItems)
{
    struct Case {
        const char* what;
        const char* spec;
        bool marker;
        int32_t layer;
    };
    // The marker row gives both sources at once, 7 from the marker and 3 in the brackets, to show
    // which one counts. "bare" has no DefaultLayer, so without brackets its layer stays -1.
    const Case cases[] = {
        {"a number", "bare[3]", false, 3},
        {"in front of a named item", "bare[probe]", false, 4},
        {"a marker wins over the parameter", "full[3]", true, 7},
        {"just in front of the backmost item", "full", false, 9},
        {"in front of every item", "left_exit", false, 4},
        {"none asked for", "bare", false, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hom::HOMRoomFrameMarker* marker = nullptr;
        if (c.marker) {
            // The marker has to be in the room before Load, which looks for it there. Its last
            // Init argument names the frame it is meant for, and the 7 before it is the layer it
            // hands over.
            marker = new hom::HOMRoomFrameMarker(&room);
            marker->Init("marker", "", 0, 0, 0, 0, 7, "full");
            room.AddItem(marker);
        }
        EXPECT_EQ(Load(c.spec).layer, c.layer);
        if (marker) {
            EXPECT_TRUE(marker->done);
            // The marker is taken out before the next case, which loads the same frame name and
            // expects its layer from DefaultLayer instead.
            Drop();
            room.RemoveItem(marker, true);
        }
    }
}

TEST_F(RoomFrameTest, AFrameWithoutEdgePiecesDrawsWhatItHasAndReturns)
{
    for (const char* spec : {"bare", "missing_tiles"}) {
        SCOPED_TRACE(spec);
        HOMRoomFrame& loaded = Load(spec);
        gfx.ClearRecords();
        loaded.Render({0.0f, 0.0f}, 1.0f);
        // "bare" draws its corner and its middle piece, both with the same picture, hence two
        // draws. The other row has no picture for any edge, so there is no tile length to step
        // along by, and Render must still come back.
        EXPECT_EQ(gfx.draws.size(), std::string(spec) == "bare" ? 2u : 0u);
    }
}

TEST_F(RoomFrameTest, TheBorderWidensTheBoundsAndTheFramesHitArea)
{
    HOMRoomFrame& bordered = Load("bordered");
    math::Vec2 min, max;
    bordered.GetBounds(min, max);
    // Corners set further out than the border widen the bounds to them.
    EXPECT_NEAR(min.x, -0.15f, 1e-5f);
    EXPECT_NEAR(max.x, 1.15f, 1e-5f);
    // Downwards the corners are set 10 pixels inwards, so the 50 pixel border decides: -0.05 and 1
    // + 0.05.
    EXPECT_NEAR(min.y, -0.05f, 1e-5f);
    EXPECT_NEAR(max.y, 1.05f, 1e-5f);
    EXPECT_TRUE(bordered.Contains({-0.0999f, -0.0499f})) << "the rectangle widened by the border";
    // The hit area follows the border alone: x = -0.11 lies inside the bounds, which reach -0.15
    // for the corners, but outside the border of 0.1.
    EXPECT_FALSE(bordered.Contains({-0.11f, 0.5f}));
    EXPECT_TRUE(bordered.Contains({1.0999f, 1.0499f}));
    EXPECT_FALSE(bordered.Contains({0.5f, 1.06f}));
}

TEST_F(RoomFrameTest, TheRoomMakesItsFrameAndItemThroughItsServicesAndDropsThem)
{
    hom::HOMSysOpt policy;
    // The services are global, so the test takes them out again at its end.
    hom::RoomServices::Install(&hom::HOMRoomServices::Get());
    testkit::LogCapture log;
    EXPECT_TRUE(room.CreateFrame("full"));
    hom::HOMRoomFrame* made = hom::HOMRoomServices::Get().FindFrame(&room);
    ASSERT_NE(made, nullptr);
    hom::HOMItem* item = hom::FindItemByName(room.items, "full_ROOM_FRAME_OBJ");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKindName(), "frame");
    EXPECT_EQ(item->layer, 9);
    EXPECT_EQ(item->info, nullptr) << "no item record for the frame";
    // The frame spans the whole picture, so a hit in its middle would compete with the items lying
    // inside it.
    EXPECT_FALSE(item->HitTest({0.5f, 0.5f}));
    ASSERT_NE(hom::FindItemByName(room.items, "frame_exit"), nullptr);

    // The frame picks between its two exit pieces by what the room holds as the hovered item, so
    // setting that pointer is enough to light the exit.
    room.hoveredItems[0] = made->exitItem;
    gfx.ClearRecords();
    item->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(QuadsOf(*made, HOMRoomFrame::kExitOver).size(), 1u) << "the lit exit under the pointer";
    EXPECT_TRUE(QuadsOf(*made, HOMRoomFrame::kExit).empty());
    // The exit is removed with its frame by the next CreateFrame, so the room must not go on
    // pointing at it.
    room.hoveredItems[0] = nullptr;

    // A failed CreateFrame still drops what was there: the frame, its item and its exit are all
    // gone afterwards.
    EXPECT_FALSE(room.CreateFrame("unknown"));
    EXPECT_TRUE(log.Contains("Failed to load room frame unknown", util::MSG_WARNING)) << log.All();
    EXPECT_EQ(hom::HOMRoomServices::Get().FindFrame(&room), nullptr) << "the old frame went first";
    EXPECT_EQ(hom::FindItemByName(room.items, "full_ROOM_FRAME_OBJ"), nullptr);
    EXPECT_EQ(hom::FindItemByName(room.items, "frame_exit"), nullptr);
    hom::RoomServices::Install(nullptr);
}

TEST_F(RoomFrameTest, AMarkerWithAnImageGivesAFramelessRoomItsFrameOnce)
{
    hom::HOMSysOpt policy;
    hom::RoomServices::Install(&hom::HOMRoomServices::Get());
    auto* marker = new hom::HOMRoomFrameMarker(&room);
    // Here the frame's name stands in the image argument and the last argument is empty; this is
    // the form that makes the marker create a frame on its Tick rather than wait for one to be
    // loaded.
    marker->Init("marker", "left_exit", 0, 0, 0, 0, 2, "");
    room.AddItem(marker);
    marker->Tick(0.01f);
    EXPECT_TRUE(marker->done);
    EXPECT_TRUE(room.hasFrame);
    hom::HOMRoomFrame* made = hom::HOMRoomServices::Get().FindFrame(&room);
    ASSERT_NE(made, nullptr);
    // The row's own DefaultLayer "ui" would have put the frame in front of the room's items, so a
    // 2 can only come from the marker.
    EXPECT_EQ(made->layer, 2) << "the marker's layer";
    marker->Tick(0.01f);
    EXPECT_EQ(hom::HOMRoomServices::Get().FindFrame(&room), made) << "once";
    // An empty name drops the frame and makes no new one.
    room.CreateFrame("");
    EXPECT_EQ(hom::HOMRoomServices::Get().FindFrame(&room), nullptr);
    hom::RoomServices::Install(nullptr);
}

} // namespace
