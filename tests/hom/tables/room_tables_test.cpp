// The room tables: rooms grouped by subgame in file order, the enter-keyword
// corrections, frames read record by record, zoom scales and scroll actions.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/load_progress.h"
#include "engine/util/log.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/room_data.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

// Six rows, five rooms: "HALL" repeats "Hall" apart from case and is dropped. "Hall" and "Attic"
// leave Subgame out, while "Void" writes an empty one, and the two are not treated alike.
constexpr const char* kRooms = R"(
Room = {
  { Name = "Hall", File = "hall/hall", Precache = "a, b,,c", RoomTags = "dark,wet", ScrollSpeed = "fast" },
  { Name = "Cellar", Subgame = "bonus" },
  { Name = "Attic" },
  { Name = "HALL", Subgame = "third" },
  { Name = "Void", Subgame = "" },
  { Name = "Vault", Subgame = "bonus", CanScroll = 1 },
}
)";

std::vector<std::string> RoomNames(const hom::RoomSubgameInfo* subgame)
{
    // The pointer is used unchecked, so the name passed to FindSubgame must belong to a subgame
    // that exists.
    std::vector<std::string> names;
    for (const hom::RoomInfo* room : subgame->rooms)
        names.push_back(room->name);
    return names;
}

TEST(RoomTablesTest, RoomsJoinTheirSubgamesInFileOrder)
{
    // The order of declarations matters: RoomData reads its file while it is constructed and is
    // handed no source, so the file has to be put in place first. The log capture also comes
    // before it, because the duplicate message is written during that load.
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomData::kFile, kRooms);
    testkit::LogCapture log;
    hom::RoomData rooms;

    EXPECT_TRUE(log.Contains("Duplicate named set entry: HALL", util::MSG_BADDATA)) << log.All();
    ASSERT_EQ(rooms.Subgames().size(), 2u) << "the dropped HALL makes no subgame \"third\"";
    EXPECT_EQ(rooms.Subgames()[0]->name, "main");
    EXPECT_EQ(rooms.Subgames()[1]->name, "bonus");
    // "Attic" stands after "Cellar" in the file and still joins "main", so rooms are grouped by
    // name and not by runs of neighbouring rows. The lookup of "MAIN" ignores case.
    EXPECT_EQ(RoomNames(rooms.FindSubgame("MAIN")), (std::vector<std::string>{"Hall", "Attic"}));
    EXPECT_EQ(RoomNames(rooms.FindSubgame("bonus")), (std::vector<std::string>{"Cellar", "Vault"}));
    EXPECT_EQ(rooms.FindSubgame("third"), nullptr);
    EXPECT_EQ(rooms.FindSubgame(""), nullptr);
    ASSERT_NE(rooms.Find("void"), nullptr);
    EXPECT_EQ(rooms.Find("void")->subgame, "") << "an empty Subgame belongs to none";
    ASSERT_NE(rooms.FirstRoom(), nullptr);
    EXPECT_EQ(rooms.FirstRoom()->name, "Hall");

    const hom::RoomInfo* hall = rooms.Find("hall");
    EXPECT_EQ(hall->file, "hall/hall");
    // "a, b,,c" gives three entries: the blank before b is trimmed and the empty place between the
    // two commas is skipped.
    EXPECT_EQ(hall->precacheList, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(hall->roomTagList, (std::vector<std::string>{"dark", "wet"}));
    // The word "fast" is stored as the number 1.5. The row writes no scroll threshold, so 0.1 is
    // what the field holds without one.
    EXPECT_EQ(hall->scrollSpeed, 1.5f);
    EXPECT_EQ(hall->scrollThreshold, 0.1f);
    EXPECT_TRUE(rooms.Find("Vault")->canScroll);
}

TEST(RoomTablesTest, TheDefaultSubgameIsThePolicyObjectsAnswer)
{
    // Nothing hands this object to the tables; its existence is enough for its answer to be used.
    // It must therefore be alive before RoomData is constructed, as the room without a Subgame
    // gets its name during the load.
    struct Game : hom::HOMSysOpt {
        std::string GetDefaultSubgame() override { return "story"; }
    } game;
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomData::kFile, "Room = { { Name = 'Hall' } }");
    hom::RoomData rooms;
    EXPECT_EQ(rooms.Find("Hall")->subgame, "story");
    EXPECT_NE(rooms.FindSubgame("story"), nullptr);
}

TEST(RoomTablesTest, EnterKeywordsAreCorrectedWithAMessage)
{
    // A null message means that the keyword is stored as written and nothing may be logged.
    const struct {
        const char* written;
        const char* stored;
        const char* message;
    } cases[] = {
        {"door_open", "door_open", nullptr},
        {"door_open[2]", "door_open", "Room enter keyword 'door_open[2]' should not contain value tags!!"},
        {"a,b", "a", "Room enter keyword 'a,b' should be singular!!"},
        {"a;b|c", "a", "Room enter keyword 'a;b|c' should be singular!!"},
        {"!door", "", "Room enter keyword '!door' should not contain '!' qualifier!!"},
    };
    for (const auto& c : cases) {
        // Source, log and table are new for each case, so a count of one message belongs to this
        // keyword alone.
        testkit::MemoryScriptSource files;
        files.Put(hom::RoomData::kFile, std::string("Room = { { Name = 'Hall', EnterKeyword = '") + c.written + "' } }");
        testkit::LogCapture log;
        hom::RoomData rooms;
        ASSERT_NE(rooms.Find("Hall"), nullptr) << c.written;
        EXPECT_EQ(rooms.Find("Hall")->enterKeyword, c.stored) << c.written;
        if (c.message) {
            // One message per keyword, not per separator: "a;b|c" holds two separators and still
            // logs once.
            EXPECT_EQ(log.Count("Room enter keyword"), 1) << log.All();
            EXPECT_TRUE(log.Contains(c.message, util::MSG_BADDATA)) << log.All();
        } else {
            EXPECT_EQ(log.Count("Room enter keyword"), 0) << log.All();
        }
    }
}

TEST(RoomTablesTest, FramesAreReadRecordByRecordWithOneLoadingStep)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::RoomFrameData::kFile, R"(
RoomFrame = { { Name = "Gold", TopLeft = "tl.png", ExitName = "exit", BorderX = 12, CornerOffsetY = "3" } })");
    // Static storage lets the lambda below count without a capture.
    static int32_t steps = 0;
    // A static keeps its value if the test runs again in the same process, so the count is set
    // back by hand.
    steps = 0;
    script::SetLoadProgressReporter([] { ++steps; });
    hom::RoomFrameData frames;
    // The reporter is taken out before the checks, so loads in later tests do not call it.
    script::SetLoadProgressReporter(nullptr);
    EXPECT_EQ(steps, 1);
    const hom::RoomFrameInfo* gold = frames.Find("gold");
    ASSERT_NE(gold, nullptr);
    EXPECT_EQ(gold->topLeft, "tl.png");
    EXPECT_EQ(gold->exitName, "exit");
    EXPECT_EQ(gold->borderX, 12);
    // CornerOffsetY is written as the string "3", which is not converted to a number: the field
    // reads 0, while the plain number 12 of BorderX is kept.
    EXPECT_EQ(gold->cornerOffsetY, 0);
}

TEST(RoomTablesTest, ZoomScales)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ZoomData::kFile, R"(
Zoom = {
  { Name = "Fallback", Scale = { 2, 0 }, ScaleX = 3, ScaleY = 0.5 },
  { Name = "Huge", ScaleX = 40 },
  { Name = "Plain", Scale = { 2, 4 }, ScaleX = 9, HiddenItems = "a| b ,c", HideItems = "" },
  { Name = "Tiny", Scale = { 0.01, -2 }, ScaleX = 0.01, ScaleY = -2 },
  { Name = "Three", Scale = { 2, 2, 2 } },
  { Name = "NaN", Scale = { 0/0, 2 }, ScaleX = 3 },
  { Name = "NaNX", ScaleX = 0/0, ScaleY = 2 },
})");
    // A Scale pair is taken or refused as a whole. "Fallback" has { 2, 0 }; the 0 refuses the
    // pair, so ScaleX 3 and ScaleY 0.5 count. "Plain" has a good pair and its ScaleX 9 is ignored.
    // "Three" is no pair and has no axes, which leaves 1 and 1. Axes are held in bounds: 40
    // becomes 16 and 0.01 becomes 0.1, but -2 gives 1.
    hom::ZoomData zooms;
    const struct {
        const char* name;
        float x, y;
    } cases[] = {{"Fallback", 3.0f, 0.5f}, {"Huge", 16.0f, 1.0f}, {"Plain", 2.0f, 4.0f}, {"Tiny", 0.1f, 1.0f}, {"Three", 1.0f, 1.0f},
                 // NaN is no scale: a NaN in Scale falls back to ScaleX and ScaleY, a NaN axis is 1.
                 {"NaN", 3.0f, 1.0f}, {"NaNX", 1.0f, 2.0f}};
    for (const auto& c : cases) {
        const hom::ZoomInfo* zoom = zooms.Find(c.name);
        ASSERT_NE(zoom, nullptr) << c.name;
        EXPECT_FLOAT_EQ(zoom->scale.x, c.x) << c.name;
        EXPECT_FLOAT_EQ(zoom->scale.y, c.y) << c.name;
    }
    // Bars and commas both separate items and blanks around them go. An empty string gives an
    // empty list, not a list with one empty name.
    EXPECT_EQ(zooms.Find("Plain")->hiddenItems, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(zooms.Find("Plain")->hideItems.empty());
}

TEST(RoomTablesTest, ScrollActionsKeepTheirOrder)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::ScrollData::kFile, R"(
ScrollLayers = {
  { Name = "Clouds", Speed = { 0.5, -1 }, Duration = 8, EndActions = "STOP",
    Actions = { { Time = 5, Actions = "late" }, "skip", { Time = 1, Actions = "early" }, { Actions = "untimed" } } },
  { Name = "Still", Speed = { 1 }, Actions = "not a table" },
})");
    hom::ScrollData layers;
    const hom::ScrollInfo* clouds = layers.Find("Clouds");
    ASSERT_NE(clouds, nullptr);
    // Four elements are written, and the string "skip" is passed over because it is no table.
    ASSERT_EQ(clouds->actions.size(), 3u);
    // The list is not sorted by Time: "late" at 5 stays ahead of "early" at 1, and the action
    // without a Time reads 0.
    EXPECT_EQ(clouds->actions[0].actions, "late");
    EXPECT_EQ(clouds->actions[1].time, 1.0f);
    EXPECT_EQ(clouds->actions[2].time, 0.0f);
    EXPECT_EQ(clouds->speed.y, -1.0f);
    EXPECT_EQ(clouds->endActions, "STOP");
    const hom::ScrollInfo* still = layers.Find("Still");
    // A string in place of the Actions table gives no actions, and the row itself is still kept.
    EXPECT_TRUE(still->actions.empty());
    // { 1 } is one number short of a pair, so its 1 is not used for x.
    EXPECT_EQ(still->speed.x, 0.0f);
}

} // namespace
