// Motion actions on a 1366 x 768 screen: straight moves to a point and by
// an offset, waypoints picked with the generator the test installs and the
// layer walked towards theirs, placing onto another item, following an
// object inside a video, and the log lines of bad rows.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/actions/kinds/kinds_kit.h"

namespace {

using kindskit::KindsTest;

class MotionTest : public KindsTest {};

// Positions are fractions of the screen, so 683 of 1366 pixels is 0.5. Float steps may leave the
// last digits off, and the 1e-6 allowed here is still far below one pixel (1 / 1366 is about
// 0.0007).
void ExpectPos(const hom::HOMItem* item, float x, float y)
{
    EXPECT_NEAR(item->pos.x, x, 1e-6f);
    EXPECT_NEAR(item->pos.y, y, 1e-6f);
}

TEST_F(MotionTest, MoveItemReachesTheScreenCentreOverTheDefaultFourSeconds)
{
    hom::HOMItem* ball = AddItem("plain");
    const math::Vec2 start = ball->pos;
    Row("move", "MOVE_ITEM", "plain", "683", "384");
    ball->RunAction("move");
    EXPECT_TRUE(ball->IsBusy());
    Frames(ball, 1.0f, 2);
    ExpectPos(ball, (start.x + 0.5f) * 0.5f, (start.y + 0.5f) * 0.5f);
    Frames(ball, 1.0f, 2);
    ExpectPos(ball, 0.5f, 0.5f);
    // One frame past the end the finished action has left the list. The position is now compared
    // exactly, since the move must end on the target itself and not on a sum of steps, and the
    // save record must hold the same values.
    Frames(ball, 1.0f, 1);
    EXPECT_TRUE(ball->actions.Empty());
    EXPECT_EQ(ball->pos.x, 0.5f);
    EXPECT_EQ(ball->pos.y, 0.5f);
    ASSERT_NE(Saved("plain"), nullptr);
    EXPECT_EQ(Saved("plain")->pos.x, 0.5f);
    EXPECT_EQ(Saved("plain")->pos.y, 0.5f);
}

TEST_F(MotionTest, MoveItemRelativeMovesByTheOffsetInItsTime)
{
    hom::HOMItem* ball = AddItem("plain");
    const math::Vec2 start = ball->pos;
    // -76.8 of 768 pixels is -0.1, added to the start instead of being taken as a point. The three
    // frames make 0.75 seconds, longer than the 0.5 in Var3, so this also shows that the move does
    // not overshoot.
    Row("up", "MOVE_ITEM_RELATIVE", "plain", "0", "-76.8", "0.5");
    ball->RunAction("up");
    Frames(ball, 0.25f, 3);
    EXPECT_TRUE(ball->actions.Empty());
    ExpectPos(ball, start.x, start.y - 0.1f);
}

TEST_F(MotionTest, AChildMovesInItsParentsFrame)
{
    hom::HOMItem* table = AddItem("table");
    hom::HOMItem* cup = AddItem("plain");
    table->AddChild(cup);
    table->SetPos({0.25f, 0.25f}, true);
    // The target is read in the table's frame: 683 pixels give a local x of 0.5, and the table's
    // own 0.25 brings the cup to 0.75 on the screen. GetPos(false) returns the local value, while
    // pos holds the screen one.
    Row("move", "MOVE_ITEM", "plain", "683", "0", "0.5");
    cup->RunAction("move");
    Frames(cup, 0.5f, 2);
    EXPECT_NEAR(cup->GetPos(false).x, 0.5f, 1e-6f);
    EXPECT_NEAR(cup->pos.x, 0.75f, 1e-6f);
}

TEST_F(MotionTest, AWaypointIsPickedByTheGeneratorAndTheItemSitsOnItAligned)
{
    hom::HOMItem* ball = AddItem("plain");
    // 100 x 50 pixels.
    const math::Vec2 size = ball->size;
    // Each entry has a tag, a type, and then the point with its alignment (0 centred, 1 bottom
    // centre) and its layer.
    links.waypoints = {
        {"a", 0, {{0.1f, 0.1f}, 0, 1}},
        {"b", 1, {{0.5f, 0.5f}, 1, 2}},
        {"c", 2, {{0.8f, 0.2f}, 0, 3}},
        {"d", 1, {{0.3f, 0.9f}, 0, 4}},
    };
    // Types 2 and 3 in the data are the layout's 1 and 2: b, d, c in that
    // order, and 3 modulo 3 picks the first.
    links.nextRandom = 3;
    Row("set", "MOVE_ITEM_WAYPOINTSET", "plain", "2, 3", "1");
    ball->RunAction("set");
    EXPECT_EQ(links.typesAsked, (std::vector<int32_t>{1, 2}));
    // One second of movement and a frame for the action to end. The ball is 0.073 by 0.065 of the
    // screen, so its top left corner comes to 0.5 - 0.037 = 0.463 and 0.5 - 0.065 = 0.435.
    Frames(ball, 0.5f, 3);
    // b, its bottom centre on the point.
    ExpectPos(ball, 0.5f - size.x * 0.5f, 0.5f - size.y);

    // c and a; 2 modulo 2 picks c.
    links.nextRandom = 2;
    // The tab and the empty tail of the list must not count as candidates. With two candidates 2
    // modulo 2 is index 0, which is c; with more, index 2 would be neither c nor a.
    Row("tag", "MOVE_ITEM_WAYPOINT", "plain", "c,a,\t,", "1");
    ball->RunAction("tag");
    Frames(ball, 0.5f, 3);
    // c, centred.
    ExpectPos(ball, 0.8f - size.x * 0.5f, 0.2f - size.y * 0.5f);
}

TEST_F(MotionTest, AWaypointMoveWalksTheLayerWhenVar3AsksAndReSortsTheRoom)
{
    hom::HOMItem* ball = AddItem("plain", "test", 10);
    links.waypoints = {{"far", 0, {{0.5f, 0.5f}, 0, 14}}};
    Row("still", "MOVE_ITEM_WAYPOINT", "plain", "far", "1", "0");
    Row("walk", "MOVE_ITEM_WAYPOINT", "plain", "far", "1", "1");
    // This run leaves the ball on the point already, so in the second run the layer is all that
    // changes, and the walk still takes its full second.
    ball->RunAction("still");
    Frames(ball, 0.5f, 3);
    EXPECT_EQ(ball->layer, 10);

    ball->RunAction("walk");
    std::vector<int32_t> layers;
    for (int i = 0; i < 5; ++i) {
        // Cleared before each frame, so the flag tells of that frame alone. A quarter second
        // covers one of the four layers from 10 to 14, so four frames ask for a sort; in the fifth
        // the layer stays at 14 and none is needed.
        room.needsSort = false;
        Frames(ball, 0.25f, 1);
        layers.push_back(ball->layer);
        EXPECT_EQ(room.needsSort, i < 4) << "frame " << i;
    }
    EXPECT_EQ(layers, (std::vector<int32_t>{11, 12, 13, 14, 14}));
}

TEST_F(MotionTest, PlaceItemTakesTheOtherItemsLayoutOrCurrentPosition)
{
    hom::HOMItem* ball = AddItem("plain");
    hom::HOMItem* cup = AddItem("cup");
    cup->SetPos({0.7f, 0.6f}, true);
    Row("home", "PLACE_ITEM", "plain", "cup");
    Row("now", "PLACE_ITEM", "plain", "cup", "1");
    // Placing happens within RunAction: no frame is stepped before the positions are read. Without
    // Var2 the cup's homePos is used, with 1 the position SetPos gave it.
    ball->RunAction("home");
    ExpectPos(ball, cup->homePos.x, cup->homePos.y);
    ball->RunAction("now");
    ExpectPos(ball, 0.7f, 0.6f);
    EXPECT_TRUE(ball->actions.Empty());
}

TEST_F(MotionTest, SyncToVideoWaitsForThePlayerThenCentresTheItemOnTheObject)
{
    hom::HOMItem* ball = AddItem("plain");
    hom::HOMItem* video = AddItem("film", "video");
    Row("sync", "SYNC_TO_VIDEO", "plain", "film", "ball");
    ball->RunAction("sync");
    // The scripted services answer kNoEntry until told otherwise. One second of that is within the
    // action's patience, and a waiting sync does not make the item busy.
    Frames(ball, 0.5f, 2);
    ASSERT_EQ(ball->actions.Actions().size(), 1u) << "waits while the video has no player";
    EXPECT_FALSE(ball->IsBusy());

    links.videoState = hom::ItemActionServices::VideoObject::kFound;
    links.sample.alpha = 0.5f;
    links.sample.rotation = 30.0f;
    links.sample.scale = 2.0f;
    links.sample.screenPos = {0.4f, 0.4f};
    // The object is larger than the ball by 0.2 and 0.1, so centring adds half of that to its
    // corner: 0.4 + 0.1 = 0.5 and 0.4 + 0.05 = 0.45. The scale of 2 goes to the item but does not
    // enter this sum.
    links.sample.size = ball->size + math::Vec2(0.2f, 0.1f);
    Frames(ball, 0.5f, 1);
    EXPECT_FLOAT_EQ(ball->alpha, 0.5f);
    EXPECT_FLOAT_EQ(ball->rotation, 30.0f);
    EXPECT_FLOAT_EQ(ball->scale, 2.0f);
    ExpectPos(ball, 0.5f, 0.45f);

    // The video goes: the action ends with it.
    room.items.erase(std::find(room.items.begin(), room.items.end(), video));
    // The room gives up its pointer first, or it would keep one to a deleted item. videoState is
    // still kFound, so it is the missing item and not the services' answer that ends the action.
    delete video;
    Frames(ball, 0.5f, 1);
    EXPECT_TRUE(ball->actions.Empty());
}

TEST_F(MotionTest, SyncToVideoGivesUpAfterFourSecondsWithoutAPlayer)
{
    hom::HOMItem* ball = AddItem("plain");
    AddItem("film", "video");
    Row("sync", "SYNC_TO_VIDEO", "plain", "film", "ball");
    ball->RunAction("sync");
    // At exactly four seconds the action is still in the list; the next frame removes it.
    Frames(ball, 1.0f, 4);
    EXPECT_EQ(ball->actions.Actions().size(), 1u);
    Frames(ball, 1.0f, 1);
    EXPECT_TRUE(ball->actions.Empty());
}

TEST_F(MotionTest, BadRowsLogTheirLineAndLeaveTheItem)
{
    struct Case {
        const char* key;
        const char* item;
        const char* var1;
        const char* var2;
        const char* message;
    };
    // Each message starts with the name the loop makes from the row's place in the table, so a row
    // added anywhere but at the end shifts the numbers after it. The cup of bad_11 is not in the
    // room, and the item of bad_15 has the kind "test", not "video".
    const Case cases[] = {
        {"MOVE_ITEM", "ghost", "1", "1", "bad_0 Mover action needs a valid item!"},
        {"MOVE_ITEM", "plain", "1", "", "bad_1 Mover action need at least Var1 and Var2 set!"},
        {"MOVE_ITEM", "plain", "-9999", "5", "bad_2 Mover action needs valid coordinates in Var1 and Var2!!!"},
        {"MOVE_ITEM_RELATIVE", "plain", "4", "left", "bad_3 Mover action needs valid coordinates in Var1 and Var2!!!"},
        {"MOVE_ITEM_WAYPOINT", "ghost", "a", "", "bad_4 Mover action needs a valid item!"},
        {"MOVE_ITEM_WAYPOINT", "plain", "", "", "bad_5 Mover action need at least Var1 set!"},
        {"MOVE_ITEM_WAYPOINTSET", "plain", "0", "", "bad_6 Mover action found no valid waypoints!!!"},
        {"MOVE_ITEM_WAYPOINT", "plain", " , ", "", "bad_7 Mover action found no valid waypoints!!!"},
        {"MOVE_ITEM_WAYPOINT", "plain", "nowhere", "", "bad_8 Mover action found no valid waypoints!!!"},
        {"PLACE_ITEM", "ghost", "cup", "", "bad_9 Item ghost doesn't exist!"},
        {"PLACE_ITEM", "plain", "", "", "bad_10 PLACE_ITEM action need Var1 to place item!"},
        {"PLACE_ITEM", "plain", "cup", "", "bad_11 Item cup doesn't exist!"},
        {"SYNC_TO_VIDEO", "ghost", "film", "ball", "bad_12 video sync action must have a valid ItemID!!"},
        {"SYNC_TO_VIDEO", "plain", "film", "", "bad_13 video sync action must have valid VAR1, VAR2!!"},
        {"SYNC_TO_VIDEO", "plain", "reel", "ball", "bad_14 video sync could not find item 'reel' in room!!"},
        {"SYNC_TO_VIDEO", "plain", "plain", "ball", "bad_15 item 'plain' is not a valid video object!!"},
        {"SYNC_TO_VIDEO", "plain", "film", "cat", "bad_16 video sync could not find video object 'cat' in the video!!"},
    };
    links.waypoints = {{"a", 0, {{0.5f, 0.5f}, 0, 1}}};
    links.videoState = hom::ItemActionServices::VideoObject::kFound;
    hom::HOMItem* ball = AddItem("plain");
    AddItem("film", "video");
    const math::Vec2 start = ball->pos;
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "bad_" + std::to_string(n++);
        SCOPED_TRACE(name);
        // A new capture for each row, so that a line from an earlier row cannot satisfy this one.
        testkit::LogCapture log;
        Row(name, c.key, c.item, c.var1, c.var2);
        ball->RunAction(name);
        EXPECT_TRUE(Logged(log, c.message, util::MSG_BADDATA)) << log.All();
        EXPECT_TRUE(ball->actions.Empty());
        ExpectPos(ball, start.x, start.y);
    }
}

TEST_F(MotionTest, WaypointMovesNeedARoomWithALayout)
{
    hom::HOMItem* ball = AddItem("plain");
    links.hasLayout = false;
    testkit::LogCapture log;
    Row("go", "MOVE_ITEM_WAYPOINT", "plain", "a");
    ball->RunAction("go");
    EXPECT_TRUE(Logged(log, "go Mover action needs a valid room layout!", util::MSG_BADDATA)) << log.All();

    // An item with no room at all. Its action is given as text and not as a named set, so the name
    // in front of the message is empty and the expected line begins with the space that follows
    // it.
    itemkit::TestItem loose(nullptr);
    loose.Init("loose", "", 0, 0, 10, 10, 0, "");
    loose.RunAction("MOVE_ITEM_WAYPOINT[a]");
    EXPECT_TRUE(Logged(log, " Mover action needs a valid room!", util::MSG_BADDATA)) << log.All();
}

} // namespace
