// The room graph of a five-room world: crawled from its scene files through
// the actions of the items placed in them (click and pick-up lists, an
// inventory item's list, combinations, item and room triggers, tests that
// run further sets, a minigame's completion list, a script function's
// hints, a chapter start), with links into another subgame refused unless
// forced and a depth limit; traced room by room with the items on the way;
// and read from a room-links file.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/hom/checkpoint/navigation/world_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using worldkit::Lines;

// Each test gets the tables, scene files and action rows set up anew by the base fixture's
// constructor, so a test can empty a table without touching the next one.
class RoomCrawlerTest : public worldkit::WorldTest {};

TEST_F(RoomCrawlerTest, ACrawlFollowsEveryActionThatChangesTheRoom)
{
    // The start is the Porch, with chapter starts skipped and other subgames refused. So the
    // Tower's bell, which starts the second chapter, adds no Vault, and the Hall's portal adds no
    // Attic.
    hom::HOMRoomCrawler crawler;
    ASSERT_TRUE(crawler.Build("Porch", true, false));
    // Each exit keeps the item whose actions led there, whatever the detour: the trapdoor's
    // pick-up list runs a keyword test whose set goes to the Cellar, and the stairs start a
    // minigame whose completion list goes to the Study. The lift reaches the Hall by its
    // AddInventory list and the Study by its trigger's script function; its OnUse to the Tower
    // gives no exit. The Study's way to the Tower comes from a room trigger and so has no item.
    EXPECT_EQ(Edges(crawler), (Lines{
                                  "Cellar: Hall[cellar_lift] Study[cellar_lift]",
                                  // The ladder's way into the Study comes second: the stairs keep it.
                                  "Hall: Porch[hall_exit] Cellar[trapdoor] Study[stairs]",
                                  "Porch: Hall[porch_door]",
                                  "Study: Hall[study_exit] Tower",
                                  "Tower: Porch[tower_rope] Undrawn[sketch]",
                                  "Undrawn:",
                              }));
    // The lower-case name must find the node too: lookup ignores case.
    const hom::RoomCrawlerNode* hall = crawler.FindNode("hall");
    ASSERT_NE(hall, nullptr);
    Lines incoming;
    for (const hom::RoomInfo* room : hall->incoming)
        incoming.push_back(room->name);
    // The Study is listed once, though both its exit item and the echo item's test lead to the
    // Hall.
    EXPECT_EQ(incoming, (Lines{"Porch", "Cellar", "Study"}));
    EXPECT_EQ(crawler.subgame, "main");
    EXPECT_TRUE(crawler.isDefaultSubgame);
    EXPECT_TRUE(log.Contains("Ignoring link due to subgame id: Hall x--x Attic", util::MSG_COMMENT));
    // The echo set names itself as one of its test's outcomes. The crawler must cut that loop with
    // a single warning instead of following it forever.
    EXPECT_EQ(log.Messages(util::MSG_WARNING), Lines{"Avoided re-parsing action: echo"});
    EXPECT_TRUE(log.Messages(util::MSG_ERROR).empty()) << log.All();
}

TEST_F(RoomCrawlerTest, ForceChaptersAndDepthChangeWhatIsCrawled)
{
    // Rooms are compared sorted by name. Forcing lets in the Attic through the portal; not
    // skipping chapters lets in the Vault through the bell.
    const struct {
        bool skipChapters, force;
        int32_t maxDepth;
        Lines rooms;
    } cases[] = {
        {true, true, -1, {"Attic", "Cellar", "Hall", "Porch", "Study", "Tower", "Undrawn"}},
        {false, false, -1, {"Cellar", "Hall", "Porch", "Study", "Tower", "Undrawn", "Vault"}},
        // The Hall is crawled; the rooms it leads to get nodes without exits.
        {true, false, 1, {"Cellar", "Hall", "Porch", "Study"}},
    };
    for (const auto& c : cases) {
        // A new crawler for each case keeps nodes of the case before out of the count.
        hom::HOMRoomCrawler crawler;
        crawler.maxDepth = c.maxDepth;
        ASSERT_TRUE(crawler.Build("Porch", c.skipChapters, c.force));
        EXPECT_EQ(Rooms(crawler), c.rooms) << c.skipChapters << c.force << c.maxDepth;
    }
    hom::HOMRoomCrawler shallow;
    shallow.maxDepth = 1;
    shallow.Build("Porch", true, false);
    // The second argument asks for a node that has been crawled, not just one made as the target
    // of a link. At depth 1 the Study has only the latter, and the Vault has neither.
    EXPECT_TRUE(shallow.HasNode("Hall", true));
    EXPECT_TRUE(shallow.HasNode("Study", false));
    EXPECT_FALSE(shallow.HasNode("Study", true));
    EXPECT_FALSE(shallow.HasNode("Vault", false));
}

TEST_F(RoomCrawlerTest, ABuildWithoutAKnownRoomStartsAtTheFirstChaptersRoom)
{
    hom::HOMRoomCrawler crawler;
    ASSERT_TRUE(crawler.Build("Nowhere", true, false));
    EXPECT_TRUE(log.Contains("    start room                : Porch", util::MSG_COMMENT));
    // With no chapters left to name a start, the room table's first row decides.
    homkit::ReadRows<hom::ChapterData>("Chapters = {}");
    ASSERT_TRUE(crawler.Build("", true, false));
    EXPECT_TRUE(log.Contains("    start room                : Porch", util::MSG_COMMENT)) << "the table's first room";
    homkit::ReadRows<hom::RoomData>("Room = {}");
    EXPECT_FALSE(crawler.Build("", true, false));
    // The same crawler has built twice by now, so a failed build has to take the flag back.
    EXPECT_FALSE(crawler.built);
}

TEST_F(RoomCrawlerTest, ATraceNamesEachRoomAndTheItemLeadingIntoIt)
{
    hom::HOMRoomCrawler crawler;
    // Logging is off for the build and on again for the traces, whose messages are checked below.
    crawler.logging = false;
    ASSERT_TRUE(crawler.Build("Porch", true, true));
    crawler.logging = true;
    // A path opens with the start room, which has no item, and each later step names the item
    // leading into it. A trace fails with no steps when start and target are the same, when the
    // start has no exits (Attic), or when the target is not in the graph (Vault, as chapters were
    // skipped).
    const struct {
        const char* from;
        const char* to;
        bool traced;
        const char* steps;
    } cases[] = {
        {"Porch", "Study", true, "Porch Hall[porch_door] Study[stairs]"},
        {"Tower", "Cellar", true, "Tower Porch[tower_rope] Hall[porch_door] Cellar[trapdoor]"},
        {"Study", "Tower", true, "Study Tower"},
        {"Porch", "Attic", true, "Porch Hall[porch_door] Attic[portal]"},
        {"Porch", "Porch", false, ""},
        {"Attic", "Porch", false, ""},
        {"Porch", "Vault", false, ""},
    };
    for (const auto& c : cases) {
        std::vector<hom::RoomStep> steps;
        // Without clearing, the result line of an earlier case could satisfy the check for this
        // one.
        log.Clear();
        EXPECT_EQ(crawler.TracePath(c.from, c.to, steps, nullptr), c.traced) << c.from << c.to;
        EXPECT_EQ(Steps(steps), c.steps) << c.from << c.to;
        EXPECT_TRUE(log.Contains(c.traced ? "Room tracing OK" : "Room tracing FAILED", util::MSG_COMMENT));
    }
    // A filter that refuses the Hall's items leaves those steps without one.
    std::vector<hom::RoomStep> steps;
    // The filter is given the room a step leaves, not the one it enters: Hall[porch_door] keeps
    // its item because that step leaves the Porch, while the step from the Hall to the Cellar
    // loses the trapdoor but stays in the path.
    ASSERT_TRUE(crawler.TracePath("Tower", "Cellar", steps, [](const hom::ItemInfo*, const hom::RoomInfo* from) {
        return from->name != "Hall";
    }));
    EXPECT_EQ(Steps(steps), "Tower Porch[tower_rope] Hall[porch_door] Cellar");
    EXPECT_TRUE(log.Contains(" 04)\tCellar", util::MSG_COMMENT));
    EXPECT_TRUE(log.Contains(" 02)\tPorch [tower_rope]", util::MSG_COMMENT));
}

TEST_F(RoomCrawlerTest, TheFirstTraceOfAnEmptyGraphCrawlsQuietlyFromItsStart)
{
    hom::HOMRoomCrawler crawler;
    std::vector<hom::RoomStep> steps;
    ASSERT_TRUE(crawler.TracePath("Cellar", "Tower", steps, nullptr));
    EXPECT_EQ(Steps(steps), "Cellar Study[cellar_lift] Tower");
    EXPECT_FALSE(log.Contains("Starting Room Crawler")) << "the crawl itself is quiet";
    // The caller's depth limit and logging switch must read the same after the built-in crawl as
    // before it.
    EXPECT_EQ(crawler.maxDepth, -1);
    EXPECT_TRUE(crawler.logging);
    // Chapters are left out and other subgames let in.
    EXPECT_TRUE(crawler.HasNode("Attic", false));
    EXPECT_FALSE(crawler.HasNode("Vault", false));
}

TEST_F(RoomCrawlerTest, TheLinkedRoomsOfARoomStayInItsSubgameUnlessAskedOtherwise)
{
    hom::HOMRoomCrawler crawler;
    crawler.Build("Porch", true, true);
    Lines names;
    EXPECT_EQ(crawler.GetLinkedRoomNames("Hall", names, false), 3);
    EXPECT_EQ(names, (Lines{"Porch", "Cellar", "Study"}));
    // The call appends to the list and returns how many names it added. Of the Hall's four linked
    // rooms the Study is already there, matched without regard to case, so three are new.
    names = {"study"};
    EXPECT_EQ(crawler.GetLinkedRoomNames("Hall", names, true), 3);
    EXPECT_EQ(names, (Lines{"study", "Porch", "Cellar", "Attic"})) << "a room already listed is not listed again";
    std::vector<hom::RoomStep> exits;
    EXPECT_EQ(crawler.GetExits("Tower", exits, false), 2);
    EXPECT_EQ(Steps(exits), "Porch[tower_rope] Undrawn[sketch]");
    EXPECT_EQ(crawler.GetExits("Nowhere", exits, false), 0);
}

TEST_F(RoomCrawlerTest, ALinksFileGivesTheGraphAsWritten)
{
    files.Put("precache/room_links.lua", R"(
RoomLinks = {
  DefaultSubgame = true, SubgameID = "bonus",
  { Name = "Porch", Exits = { { Name = "Hall", FromItem = "porch_door" }, { Name = "Nowhere" },
                              { Name = "Study", FromItem = "no_such_item" } } },
  { Name = "Hall", Exits = { { Name = "Porch" } } },
  { Name = "Porch", Exits = { { Name = "Cellar" } } },
  { Name = "Ghost" },
  { Exits = { { Name = "Porch" } } },
  "not a room",
  { Name = "Study" },
}
)");
    hom::HOMRoomCrawler crawler;
    ASSERT_TRUE(crawler.LoadRoomLinks("precache/room_links.lua"));
    // What cannot be resolved is dropped piece by piece: the unknown exit room goes, but an
    // unknown item only costs the Study exit its item. The second Porch entry adds no Cellar, and
    // the unknown, nameless and non-table entries make no nodes.
    EXPECT_EQ(Edges(crawler), (Lines{"Hall: Porch", "Porch: Hall[porch_door] Study", "Study:"}));
    EXPECT_EQ(crawler.subgame, "main") << "the default subgame; SubgameID is not read";
    EXPECT_TRUE(crawler.isDefaultSubgame);
    EXPECT_EQ(crawler.source, "precache/room_links.lua");
    // The incoming link comes from the Porch's exits, though the Study's own entry stands later in
    // the file and lists nothing.
    EXPECT_EQ(crawler.FindNode("Study")->incoming.size(), 1u);
    std::vector<hom::RoomStep> steps;
    EXPECT_TRUE(crawler.TracePath("Hall", "Study", steps, nullptr));
    // The detour through the Porch shows that the trace uses the loaded links; the crawled world
    // has a direct way by the stairs.
    EXPECT_EQ(Steps(steps), "Hall Porch Study");

    files.Put("precache/room_links_bonus.lua", R"(RoomLinks = { SubgameID = "Bonus", { Name = "Attic" } })");
    ASSERT_TRUE(crawler.LoadRoomLinks("precache/room_links_bonus.lua"));
    // The identifier keeps the file's spelling, while the room table writes it in lower case.
    EXPECT_EQ(crawler.subgame, "Bonus");
    EXPECT_FALSE(crawler.isDefaultSubgame);
    // A second load replaces the graph, so nothing of the first file remains.
    EXPECT_EQ(Edges(crawler), Lines{"Attic:"});
    EXPECT_FALSE(crawler.LoadRoomLinks("precache/missing.lua"));
    // A failed load also drops the graph loaded before it, leaving the crawler empty and unbuilt.
    EXPECT_TRUE(crawler.Nodes().Count() == 0 && !crawler.built);
}

} // namespace
