// The room links: the compiled links files of the archives, or the text ones
// when there are none, each a graph kept under its subgame; the rooms linked
// from a room come from the last graph that holds it, and a room's precache
// list adds them to the rooms its record names once the graphs are its link
// source, as the program installs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hom/checkpoint/hom_room_crawler.h"
#include "hom/checkpoint/room_link_graphs.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/room_data.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using Lines = std::vector<std::string>;

// Attic alone names a subgame; the others fall under the main one. Only Study lists a room of its
// own to precache.
constexpr const char* kRooms = R"(
Room = {
  { Name = "Study", File = "study.lua", Precache = "Loft" },
  { Name = "Loft", File = "loft.lua" },
  { Name = "Bare", File = "bare.lua" },
  { Name = "Cellar", File = "cellar.lua" },
  { Name = "Attic", File = "attic.lua", Subgame = "bonus" },
}
)";

class RoomLinksTest : public ::testing::Test {
protected:
    RoomLinksTest()
    {
        homkit::ReadRows<hom::RoomData>(kRooms);
        // Rooms reach the graphs through this installed source, so GetPrecacheList can be tested
        // without handing the graphs to it.
        hom::RoomLinkSource::Install(&graphs);
    }
    ~RoomLinksTest() override
    {
        // The graphs are one object for the process and do not read again once loaded. Without the
        // Clear, the next test would get this one's links.
        hom::RoomLinkSource::Install(nullptr);
        graphs.Clear();
    }

    void PutCompiled(const std::string& path, const std::string& source)
    {
        const std::string bytes = testkit::CompileLua(source);
        // An ASSERT in a helper leaves just the helper: the test goes on without the file, though
        // it is marked as failed.
        ASSERT_FALSE(bytes.empty());
        files.PutInArchive(path, bytes);
    }

    Lines Linked(const std::string& room)
    {
        Lines out;
        // The result of Find is dereferenced, so the name has to be one of kRooms.
        graphs.GetRoomLinks(*hom::RoomData::Get().Find(room), out);
        return out;
    }

    testkit::MemoryScriptSource files;
    hom::HOMRoomLinkGraphs& graphs = hom::HOMRoomLinkGraphs::Get();
};

TEST_F(RoomLinksTest, CompiledFilesAreReadInPlaceOfTextOnesAndTheLastGraphOfASubgameAnswers)
{
    files.PutInArchive("precache/room_links.lua", R"(RoomLinks = { { Name = "Study", Exits = { { Name = "Bare" } } } })");
    PutCompiled("precache/room_links_a.luac", R"(
RoomLinks = { DefaultSubgame = true,
  { Name = "Study", Exits = { { Name = "Loft" }, { Name = "Cellar" } } },
  { Name = "Cellar", Exits = { { Name = "Study" } } } })");
    // Shares the main subgame with the file before, which joins it through DefaultSubgame, hence
    // the two graphs counted below.
    PutCompiled("precache/room_links_b.luac", R"(RoomLinks = { SubgameID = "main",
  { Name = "Study", Exits = { { Name = "Bare" }, { Name = "Attic" } } } })");
    PutCompiled("precache/room_links_bonus.luac", R"(RoomLinks = { SubgameID = "bonus",
  { Name = "Attic", Exits = { { Name = "Study" } } } })");
    PutCompiled("precache/room_links_none.luac", R"(RoomLinks = { SubgameID = "", { Name = "Bare" } })");
    // Its name lacks the room_links beginning, so it has to be passed over although its content
    // would be valid.
    PutCompiled("precache/other.luac", R"(RoomLinks = { { Name = "Bare", Exits = { { Name = "Loft" } } } })");
    graphs.LoadRoomLinks();

    EXPECT_EQ(files.Reads("precache/room_links.lua"), 0);
    EXPECT_EQ(files.Reads("precache/other.luac"), 0);
    // Asked in capitals on purpose: the subgame is found whatever the case.
    ASSERT_NE(graphs.FindRoomLinks("MAIN"), nullptr);
    EXPECT_EQ(graphs.FindRoomLinks("main")->graphs.size(), 2u);
    ASSERT_NE(graphs.FindRoomLinks("bonus"), nullptr);
    EXPECT_EQ(graphs.FindRoomLinks("bonus")->graphs.size(), 1u);
    EXPECT_EQ(graphs.FindRoomLinks(""), nullptr) << "a graph without subgame is left out";

    // Study stands in both main graphs. The later one gives Bare and Attic; Attic belongs to the
    // bonus subgame and is dropped, and the earlier graph's Loft and Cellar are not added.
    EXPECT_EQ(Linked("Study"), Lines{"Bare"}) << "the last graph holding the room, within its subgame";
    // The later graph does not hold Cellar, so the earlier one answers.
    EXPECT_EQ(Linked("Cellar"), Lines{"Study"});
    EXPECT_EQ(Linked("Attic"), Lines{}) << "the bonus subgame's own graph, which leads out of it only";
    // Loft appears as an exit but has no entry of its own, and links are not followed backwards.
    EXPECT_EQ(Linked("Loft"), Lines{});

    // Once read, the links stay.
    const int reads = files.Reads("precache/room_links_a.luac");
    graphs.LoadRoomLinks();
    EXPECT_EQ(files.Reads("precache/room_links_a.luac"), reads);
}

TEST_F(RoomLinksTest, WithoutCompiledFilesTheTextOnesAreRead)
{
    // This graph names no subgame at all and still serves the main one; it is a SubgameID given as
    // empty that gets a graph left out.
    files.PutInArchive("precache/room_links.lua",
                       R"(RoomLinks = { { Name = "Study", Exits = { { Name = "Bare" }, { Name = "Loft" } } } })");
    graphs.LoadRoomLinks();
    EXPECT_EQ(files.Reads("precache/room_links.lua"), 1);
    EXPECT_EQ(Linked("Study"), (Lines{"Bare", "Loft"}));
}

TEST_F(RoomLinksTest, ARoomPrecachesItsOwnListAndTheRoomsLinkedToIt)
{
    files.PutInArchive("precache/room_links.lua",
                       R"(RoomLinks = { { Name = "Study", Exits = { { Name = "Loft" }, { Name = "Cellar" } } } })");
    hom::HOMRoom study;
    study.info = hom::RoomData::Get().Find("Study");
    Lines list;
    study.GetPrecacheList(list);
    EXPECT_EQ(list, Lines{"Loft"}) << "no links read yet";
    graphs.LoadRoomLinks();
    list.clear();
    study.GetPrecacheList(list);
    // Loft comes from the record and again from the links, and is kept once, in its first place.
    EXPECT_EQ(list, (Lines{"Loft", "Cellar"})) << "the record's room once, then the linked ones";

    hom::HOMRoom bare;
    bare.info = hom::RoomData::Get().Find("Bare");
    list.clear();
    bare.GetPrecacheList(list);
    EXPECT_EQ(list, Lines{});
    hom::HOMRoom recordless;
    // This room has no record, which has to yield nothing rather than be followed as a pointer.
    recordless.GetPrecacheList(list);
    EXPECT_EQ(list, Lines{});
}

} // namespace
