// The travel map's tables: which map is shown, the areas found by room and
// by item, and the areas' open tasks and progress from the checkpoints,
// keywords and global hints of the current profile.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/map/hom_map_data.h"
#include "hom/save/profile_data.h"
#include "hom/tables/story/hint_data.h"
#include "tests/hom/map/map_kit.h"
#include "tests/support/memory_script_source.h"

namespace maptest {
namespace {

// The rows land between the braces of the Maps table, so a test writes only the rows and can leave
// them out to get a table without maps.
const hom::HOMMapData& Maps(const std::string& rows) { return homkit::ReadRows<hom::HOMMapData>("Maps = {" + rows + "}"); }

// A null map becomes "none", so the case without a map compares as text like the others and a
// failing check prints a name.
std::string CurrentMap(const hom::HOMMapData& maps)
{
    const hom::MapInfo* map = maps.GetCurrentMap();
    return map ? map->Name : "none";
}

using MapDataTest = MapTest;

TEST_F(MapDataTest, RowsWithoutTheirRequiredKeysAreDroppedAndARepeatedNameStaysListed)
{
    // The in-memory source has to exist before the table below, whose constructor takes no
    // argument and reads its rows from it.
    testkit::MemoryScriptSource files;
    // Row two lacks a Room and row three a Name, so two of the four rows stay. The Chapter text
    // covers list splitting: " ch1 ;; ch2| " is cut at ";" and "|", blanks are trimmed and empty
    // pieces dropped, which leaves ch1 and ch2.
    files.Put(hom::HOMMapData::kFile, R"(Maps = {
      { Name = "a", Room = "r1", Chapter = " ch1 ;; ch2| " }, { Name = "no_room" }, { Room = "r2" },
      { Name = "A", Room = "r3" } })");
    const hom::HOMMapData maps;
    ASSERT_EQ(maps.Maps().size(), 2u);
    EXPECT_EQ(maps.Maps()[1]->Room, "r3") << "listed after the first";
    EXPECT_EQ(maps.Find("a")->Room, "r1") << "found by name: the first";
    EXPECT_EQ(maps.Find("a")->chapters, (std::vector<std::string>{"ch1", "ch2"}));
    // "A" counts as a repeat of "a", so names are compared without regard to case, while the log
    // keeps the spelling of the later row.
    EXPECT_EQ(log_.Count("Duplicate named set entry: A"), 1);

    // An area needs both a Name and an Item: "no_item" and the nameless row go, and x, y and z
    // stay. An empty StartRoom or Rooms, as in z, does not drop a row.
    const hom::HOMMapAreaData& areas = Areas(R"(
      { Name = "x", Map = "World", Item = "ix", ItemCurrent = "cx", ItemProgress = "px", StartRoom = "hall" },
      { Name = "no_item", Map = "world" }, { Map = "world", Item = "i" },
      { Name = "y", Map = "WORLD", Item = "iy", ItemText = "tx", StartRoom = "study[k],garden", Rooms = "cellar| attic" },
      { Name = "z", Map = "other", Item = "iz", StartRoom = "", Rooms = "" })");
    ASSERT_EQ(areas.Areas().size(), 3u);
    // The index counts kept rows only: y is the fourth row of the text but the second area kept.
    EXPECT_EQ(areas.Find("y")->index, 1);
    std::vector<const hom::MapAreaInfo*> onWorld;
    EXPECT_EQ(areas.GetAreasOfMap("world", onWorld), 2) << "map names ignore case";
    EXPECT_EQ(onWorld[1], areas.Find("y"));
    EXPECT_EQ(areas.FindAreaByItem("CX"), areas.Find("x"));
    // Item, ItemCurrent and ItemText all lead back to their area, again ignoring case.
    EXPECT_EQ(areas.FindAreaByItem("tx"), areas.Find("y"));
    EXPECT_EQ(areas.FindAreaByItem("px"), nullptr) << "the progress item names no area";
    EXPECT_EQ(areas.FindAreaByItem(""), nullptr);
}

TEST_F(MapDataTest, TheCurrentMapIsTheFirstWhoseKeywordsHoldElseTheFirstDefault)
{
    // Two defaults: the one listed first wins and the warning names the other.
    const hom::HOMMapData& maps = Maps(R"(
      { Name = "later_default_listed_first", Room = "r" },
      { Name = "bonus_only", Room = "r", Keywords = "k_map", Subgame = "bonus" },
      { Name = "second_chapter", Room = "r", Keywords = "k_map", Chapter = "ch2" },
      { Name = "other_default", Room = "r" },
      { Name = "keyed", Room = "r", Keywords = "k_map" })");
    // k_map is not set yet, so no keyed row can qualify and the default is taken.
    EXPECT_EQ(CurrentMap(maps), "later_default_listed_first");
    EXPECT_EQ(log_.Count("Warning!! More than one map is default (has empty Keywords)!! Ignoring entry "
                         "'other_default' !!",
                         util::MSG_BADDATA),
              1);

    // A map whose keywords hold but whose subgame differs is never chosen;
    // nor is one of another chapter.
    hom::HOMProfileData::Get().GetCurrent()->SetSubgame("main");
    // With k_map set, three rows have their keyword. "bonus_only" fails on the subgame and
    // "second_chapter" because ch1 is still current, so "keyed" wins although it is listed last,
    // and a keyed map goes before a default listed ahead of it.
    SetKeyword("k_map");
    EXPECT_EQ(CurrentMap(maps), "keyed");
    // The subgame matches in any case. "bonus_only" and "keyed" both qualify now, and file order
    // decides.
    hom::HOMProfileData::Get().GetCurrent()->SetSubgame("BONUS");
    EXPECT_EQ(CurrentMap(maps), "bonus_only");
    hom::HOMProfileData::Get().GetCurrent()->SetSubgame("main");
    // In the kit's chapter table ch1_done is the keyword of ch2, so setting it makes ch2 current.
    // "second_chapter" then qualifies ahead of "keyed".
    SetKeyword("ch1_done");
    EXPECT_EQ(CurrentMap(maps), "second_chapter");

    // None qualifies: the first map of the file.
    const hom::HOMMapData& keyedOnly =
        Maps(R"({ Name = "first", Room = "r", Keywords = "nope" }, { Name = "second", Room = "r", Keywords = "never" })");
    EXPECT_EQ(CurrentMap(keyedOnly), "first");
    EXPECT_EQ(CurrentMap(Maps("")), "none");
}

TEST_F(MapDataTest, AStartRoomFindsItsAreaAsAnEntryAsTheDefaultAndThroughTheRoomList)
{
    const hom::HOMMapAreaData& areas = Areas(R"(
      { Name = "conditional", Map = "m", Item = "i1", StartRoom = "study[k_never]" },
      { Name = "by_default", Map = "m", Item = "i2", StartRoom = "garden[k_never], Hall" },
      { Name = "listed", Map = "m", Item = "i3", StartRoom = "hall", Rooms = "attic|cellar" })");
    // Both "by_default" and "listed" have the hall as an entry without a condition, so the earlier
    // row wins. The bracketed part of "garden[k_never], Hall" is a condition on the garden entry
    // alone.
    EXPECT_EQ(areas.FindAreaByRoom("HALL"), areas.Find("by_default")) << "the default, first in the file";
    EXPECT_EQ(areas.FindAreaByRoom("study"), areas.Find("conditional")) << "whether its condition holds or not";
    // The cellar is no StartRoom anywhere and is found only through Rooms, the list of the third
    // area.
    EXPECT_EQ(areas.FindAreaByRoom("cellar"), areas.Find("listed"));
    EXPECT_EQ(areas.FindAreaByRoom("kitchen"), nullptr);
    EXPECT_EQ(areas.FindAreaByRoom(""), nullptr);
}

TEST_F(MapDataTest, ProgressCountsTheCurrentChaptersCheckpointsOfActiveTasks)
{
    Areas(R"({ Name = "study", Map = "m", Item = "i" }, { Name = "garden", Map = "m", Item = "j" },
             { Name = "cellar", Map = "m", Item = "k" })");
    // Tasks belong to the area whose name they carry, and an area may have several. The last row
    // has no name, so its c1 adds nothing to the study's count.
    const hom::HOMMapTaskData& tasks = Tasks(R"(
      { Name = "study", ProgressCheckpoints = "c1, c2 ;c3" },
      { Name = "study", ProgressCheckpoints = "c4", ActiveKeyword = "k_late" },
      { Name = "study", ProgressCheckpoints = "d1" },
      { Name = "garden", DoneKeyword = "k_done" },
      { ProgressCheckpoints = "c1" })");
    const hom::MapAreaInfo* study = hom::HOMMapAreaData::Get().Find("study");
    Complete("c1");
    // Starting from -5 shows that both outputs are really written, not left as they were.
    int32_t done = -5, total = -5;
    EXPECT_FLOAT_EQ(tasks.GetProgress(study, &done, &total), 1.0f / 3.0f)
        << "the task of an inactive keyword and the checkpoint of another chapter do not count";
    EXPECT_EQ(done, 1);
    EXPECT_EQ(total, 3);
    // The keyword activates the task with c4, so the total grows from 3 to 4 while one stays done:
    // 1/4. d1 still does not count, as it belongs to ch2.
    SetKeyword("k_late");
    EXPECT_FLOAT_EQ(tasks.GetProgress(study, &done, &total), 0.25f);

    // The garden has a task without progress checkpoints and the cellar has no task at all. Both
    // give -1, which callers must tell apart from 0, meaning that there is something to count but
    // none of it is done.
    for (const char* area : {"garden", "cellar"}) {
        EXPECT_FLOAT_EQ(tasks.GetProgress(hom::HOMMapAreaData::Get().Find(area), &done, &total), -1.0f) << area;
        EXPECT_EQ(total, 0) << area;
    }
    EXPECT_FLOAT_EQ(tasks.GetProgress(nullptr, nullptr, nullptr), -1.0f);
}

TEST_F(MapDataTest, OpenTasksFollowCheckpointsDueProgressGlobalHintsAndKeywords)
{
    Areas(R"({ Name = "due", Map = "m", Item = "i1" }, { Name = "passed", Map = "m", Item = "i2" },
             { Name = "progress", Map = "m", Item = "i3" }, { Name = "hinted", Map = "m", Item = "i4" },
             { Name = "keyed", Map = "m", Item = "i5" }, { Name = "done_only", Map = "m", Item = "i6" },
             { Name = "other_chapter", Map = "m", Item = "i7" })");
    const hom::HOMMapTaskData& tasks = Tasks(R"(
      { Name = "due", Checkpoint = "c2" },
      { Name = "passed", Checkpoint = "c1" },
      { Name = "progress", ProgressCheckpoints = "c1" },
      { Name = "hinted", GlobalHint = "listen" },
      { Name = "keyed", ActiveKeyword = "k_on", DoneKeyword = "k_off" },
      { Name = "done_only", DoneKeyword = "k_off" },
      { Name = "other_chapter", Checkpoint = "d1" })");
    // The answer is worked out anew at each call, so the same rows open and close below as the
    // profile changes.
    const auto open = [&tasks](const char* area) { return tasks.HasOpenTasks(hom::HOMMapAreaData::Get().Find(area)); };

    EXPECT_FALSE(open("due")) << "c1 is due first";
    EXPECT_TRUE(open("passed"));
    EXPECT_TRUE(open("progress"));
    // Completing c1 makes c2 the due checkpoint. That opens "due" and closes "passed", and
    // "progress" closes because c1 was the only checkpoint it counted.
    Complete("c1");
    EXPECT_TRUE(open("due"));
    EXPECT_FALSE(open("passed")) << "a checkpoint already done is no longer due";
    EXPECT_FALSE(open("progress"));
    EXPECT_FALSE(open("other_chapter")) << "its chapter is not the current one";

    // The fixture starts each test at hint 0, "look"; index 1 is "listen", the hint this task
    // names.
    EXPECT_FALSE(open("hinted"));
    hom::GlobalHintData::Get().SetCurrentIndex(1);
    EXPECT_TRUE(open("hinted")) << "while its global hint is the current one";

    EXPECT_FALSE(open("keyed"));
    SetKeyword("k_on");
    EXPECT_TRUE(open("keyed"));
    EXPECT_FALSE(open("done_only")) << "without an ActiveKeyword a plain task never opens";
    // k_on still holds here, so a DoneKeyword that holds outweighs the ActiveKeyword.
    SetKeyword("k_off");
    EXPECT_FALSE(open("keyed"));
    EXPECT_FALSE(open("done_only"));
    EXPECT_FALSE(tasks.HasOpenTasks(nullptr));
}

} // namespace
} // namespace maptest
