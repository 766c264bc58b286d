// Layout files: what is read from each table and what bad entries become,
// positions saved at another screen size, and writing the same file back.
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "tests/hom/rooms/layout_kit.h"
#include "tests/support/temp_dir.h"

namespace {

using LayoutFile = layoutkit::LayoutTest;

// The five entries hold one full waypoint, two without a UID, one with a lower UID and a string
// that is no table. The string is skipped without failing the load, which leaves four.
TEST_F(LayoutFile, WaypointsTakeTheirFieldsAndMissingUIDsFollowTheHighest)
{
    ASSERT_TRUE(LoadText(R"(
Waypoints = {
  { UID = 5, Pos = { 0.25, 0.5 }, Type = 2, Rot = 90, Layer = 7, Alignment = 1, CustomType = 4, Radius = 0.1,
    Tag = "Door" },
  { Pos = { 0.1, 0.2 }, Layer = 0 },
  "not a waypoint",
  { UID = 2 },
  { Tag = "DOOR" },
}
)")) << log.All();
    ASSERT_EQ(layout.waypoints.Count(), 4u);
    std::vector<int32_t> uids;
    for (uint32_t at = 0; at < layout.waypoints.Count(); ++at)
        uids.push_back(layout.waypoints[at]->UID);
    // The highest stored UID is 5, so the entries without one get 6 and 7 in file order; the lower
    // 2 is kept as it is.
    EXPECT_EQ(uids, (std::vector<int32_t>{5, 6, 2, 7}));
    // The counter holds the last UID given out, so the next waypoint created would get 8.
    EXPECT_EQ(layout.uidCounter, 7);

    const hom::WaypointInfo& door = *layout.waypoints[0];
    EXPECT_FLOAT_EQ(door.Pos.x, 0.25f) << "no Settings: positions as they stand";
    EXPECT_FLOAT_EQ(door.Pos.y, 0.5f);
    EXPECT_EQ(door.Type, 2);
    EXPECT_FLOAT_EQ(door.Rot, 90.0f);
    EXPECT_EQ(door.Layer, 7);
    EXPECT_EQ(door.Alignment, 1);
    EXPECT_EQ(door.CustomType, 4);
    EXPECT_FLOAT_EQ(door.Radius, 0.1f);
    EXPECT_EQ(door.Tag, "Door");

    const hom::WaypointInfo& plain = *layout.waypoints[1];
    EXPECT_EQ(plain.Layer, -1) << "a stored 0 is no layer";
    EXPECT_EQ(plain.CustomType, -1);
    EXPECT_EQ(plain.Alignment, 0);

    // The later waypoint loses its tag and its hash but stays in the layout, so a tag leads to one
    // waypoint at most.
    EXPECT_EQ(layout.waypoints[3]->Tag, "") << "a tag differing only in case is a duplicate";
    EXPECT_EQ(layout.waypoints[3]->tagHash, 0u);
    // The message names UID 0 although the waypoint ends up as 7: the tag is checked before the
    // missing UID is filled in.
    EXPECT_EQ(log.Count("Duplicate tag 'DOOR' found on waypoint UID: 0", util::MSG_BADDATA), 1) << log.All();
    // The search ignores case as well, and finds the first waypoint, the one that kept its tag.
    EXPECT_EQ(layout.FindWaypoint("door", false), &door);
}

TEST_F(LayoutFile, NegativeOrTopUIDsNeverLeadToARepeatedOrWrappedUID)
{
    struct Case {
        const char* waypoints;
        int32_t created; // the UID of a waypoint created after loading
    };
    // A negative UID counts as missing, so the first case loads 1 and 2 and creates 3. The largest
    // 32-bit value must not raise the counter, since one more would wrap round: in the second case
    // the other two waypoints take 1 and 2, and the new one is 3.
    const Case cases[] = {
        {"{ UID = -3 }, { }", 3},
        {"{ UID = 2147483647 }, { }, { UID = 1 }", 3},
        {"{ }, { UID = 2147483647 }", 2},
        {"{ UID = 2 }, { UID = 2 }", 4}, // the second 2 counts as missing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waypoints);
        ASSERT_TRUE(LoadText(std::string("Waypoints = { ") + c.waypoints + " }")) << log.All();
        std::vector<int32_t> uids;
        for (uint32_t at = 0; at < layout.waypoints.Count(); ++at)
            uids.push_back(layout.waypoints[at]->UID);
        // The created waypoint joins the list, so it too is compared with the loaded ones. Each
        // case loads into the same layout, and the numbers expected hold because a load starts the
        // counter afresh.
        uids.push_back(layout.CreateWaypoint({0.5f, 0.5f}, 0, 0.0f, -1, -1)->UID);
        for (size_t i = 0; i < uids.size(); ++i) {
            EXPECT_GT(uids[i], 0) << i;
            for (size_t j = 0; j < i; ++j)
                EXPECT_NE(uids[i], uids[j]) << i << " and " << j;
        }
        EXPECT_EQ(uids.back(), c.created);
    }
}

TEST_F(LayoutFile, LinksPathsAndVolumesKeepTheUsableEntries)
{
    // The eight links cover OneWay as a number, as a boolean and left out, then two ends that lead
    // to no waypoint. Paths come in both accepted forms: UIDs directly in the table, or under
    // PathPoints.
    ASSERT_TRUE(LoadText(R"(
Waypoints = { { UID = 1 }, { UID = 2 }, { UID = 3 }, { UID = 4 } }
Links = {
  { LinkFrom = 1, LinkTo = 2, OneWay = 1, IsTagged = true },
  { LinkFrom = 2, LinkTo = 3, OneWay = true },
  { LinkFrom = 3, LinkTo = 4, OneWay = 2 },
  { LinkFrom = 4, LinkTo = 1, OneWay = 0 },
  { LinkFrom = 1, LinkTo = 3, OneWay = false },
  { LinkFrom = 2, LinkTo = 4 },
  { LinkFrom = 0, LinkTo = 4 },
  { LinkFrom = 1, LinkTo = 9 },
}
Paths = {
  { 3, 3, 4, Linear = 1 },
  { 3, 99 },
  { PathPoints = { 1, 2, 0, "x", 4 }, Closed = true },
}
Volumes = {
  { From = { 0.5, 0.6 }, To = { 0.1, 0.2 }, Type = 3 },
  { From = { 0.4, 0.4 }, To = { 0.4, 0.4 } },
}
)"));
    ASSERT_EQ(layout.links.size(), 6u);
    std::vector<bool> oneWay;
    for (const auto& link : layout.links)
        oneWay.push_back(link->OneWay);
    // A number other than 0 counts as true, 2 included; 0, false and a missing field all give a
    // two-way link.
    EXPECT_EQ(oneWay, (std::vector<bool>{true, true, true, false, false, false}));
    EXPECT_TRUE(layout.links[0]->IsTagged);
    EXPECT_FALSE(layout.links[1]->IsTagged);
    EXPECT_EQ(log.Count("Could not load links 1, 9 from layout layouts/test.lua !!!", util::MSG_WARNING), 1)
        << log.All();
    EXPECT_EQ(log.Count("Could not load links 0"), 0) << "a zero UID is skipped without a word";

    // The path { 3, 99 } loses the unknown 99 and is left with one point, which is too short to
    // keep.
    ASSERT_EQ(layout.paths.size(), 2u) << "a path of one valid point is dropped";
    const hom::PathInfo& first = *layout.paths[0];
    ASSERT_EQ(first.points.size(), 2u) << "a repeated point counts once";
    EXPECT_EQ(first.points[0]->UID, 3);
    EXPECT_EQ(first.points[1]->UID, 4);
    EXPECT_TRUE(first.Linear);
    ASSERT_NE(first.spline, nullptr);
    EXPECT_EQ(first.spline->kind, math::Spline2D::kStraight);
    const hom::PathInfo& second = *layout.paths[1];
    // The 0 and the string are passed over, leaving 1, 2 and 4 in their order.
    ASSERT_EQ(second.points.size(), 3u);
    EXPECT_EQ(second.points[2]->UID, 4);
    EXPECT_TRUE(second.Closed);
    EXPECT_TRUE(second.spline->closed);
    // Closing the path adds no node: there are as many as there are points.
    EXPECT_EQ(second.spline->GetNodeCount(), 3);

    ASSERT_EQ(layout.volumes.size(), 1u) << "a volume whose corners coincide is dropped";
    // From and To may be given in either order: the corner with the smaller coordinates becomes
    // lower, here (0.1, 0.2), which was written as To.
    EXPECT_FLOAT_EQ(layout.volumes[0]->lower.x, 0.1f);
    EXPECT_FLOAT_EQ(layout.volumes[0]->lower.y, 0.2f);
    EXPECT_FLOAT_EQ(layout.volumes[0]->upper.x, 0.5f);
    EXPECT_FLOAT_EQ(layout.volumes[0]->upper.y, 0.6f);
    EXPECT_EQ(layout.volumes[0]->Type, 3);
}

TEST_F(LayoutFile, PositionsSavedAtAnotherSizeAreCentredOnThisScreen)
{
    // The screen size has to be set before the load, because the positions are converted while the
    // file is read.
    itemkit::ScreenSize wide{1366, 768};
    ASSERT_TRUE(LoadText(R"(
Settings = { OrigWidth = 1024, OrigHeight = 768 }
Waypoints = { { Pos = { 0, 0.25 } }, { Pos = { 1, 0.75 } } }
Volumes = { { From = { 0, 0 }, To = { 1, 1 } } }
)"));
    EXPECT_EQ(layout.OrigWidth, 1024);
    // At equal heights the old screen is 1024 of 1366 pixels wide, with (1366 - 1024) / 2 = 171
    // left on each side. The left edge moves to 171 / 1366, about 0.1252, and the right edge to
    // 1195 / 1366, about 0.8748.
    EXPECT_NEAR(layout.waypoints[0]->Pos.x, 0.1252f, 1e-4f);
    EXPECT_NEAR(layout.waypoints[1]->Pos.x, 0.8748f, 1e-4f);
    EXPECT_FLOAT_EQ(layout.waypoints[0]->Pos.y, 0.25f) << "the height matches";
    EXPECT_NEAR(layout.volumes[0]->lower.x, 0.1252f, 1e-4f);
    EXPECT_NEAR(layout.volumes[0]->upper.x, 0.8748f, 1e-4f);

    ASSERT_TRUE(LoadText("Settings = { OrigWidth = 1366, OrigHeight = 768 }\nWaypoints = { { Pos = { 0, 0 } } }"));
    EXPECT_FLOAT_EQ(layout.waypoints[0]->Pos.x, 0.0f) << "saved at this size";
}

TEST_F(LayoutFile, AFileThatDoesNotRunLeavesTheLayoutEmpty)
{
    // Something must be loaded first, so that the checks show a failed load clearing the old marks
    // and not merely finding none.
    ASSERT_TRUE(LoadText("Waypoints = { { UID = 1 } }\nVolumes = { { From = { 0, 0 }, To = { 1, 1 } } }"));
    EXPECT_FALSE(layout.Load("layouts/missing.lua"));
    EXPECT_EQ(layout.waypoints.Count(), 0u);
    EXPECT_TRUE(layout.volumes.empty());
    // The text breaks off inside a table, so the script cannot be run; the result is the same as
    // for a missing file.
    EXPECT_FALSE(LoadText("Waypoints = { {"));
    EXPECT_EQ(layout.waypoints.Count(), 0u);
}

TEST_F(LayoutFile, SavingWritesTheSameMarksBack)
{
    // The values are picked for what could be lost in writing: a position of six digits, quotes
    // inside a tag, a radius close to zero, a stored layer of 0 and flags given as numbers.
    ASSERT_TRUE(LoadText(R"(
Waypoints = {
  { UID = 3, Pos = { 0.123456, 0.5 }, Type = 1, Rot = 45.5, Layer = 0, Alignment = 1, Radius = 0.000005, Tag = "a \"b\"" },
  { UID = 8, Pos = { 0.75, 0.25 }, CustomType = 6, Radius = 0.5 },
  { UID = 9, Pos = { 0.5, 0.5 } },
}
Links = { { LinkFrom = 3, LinkTo = 8, OneWay = 1, IsTagged = 1 }, { LinkFrom = 8, LinkTo = 9 } }
Paths = { { PathPoints = { 9, 3, 8 }, Linear = 1, Closed = 1 }, { 3, 8 } }
Volumes = { { From = { 0.2, 0.3 }, To = { 0.6, 0.7 }, Type = 2 } }
)"));
    testkit::TempDir folder;
    const std::string path = folder.Join("saved.lua");
    ASSERT_TRUE(layout.Save(path));
    // A successful save makes the new file the layout's path; a failed one leaves the old path, as
    // the next test shows.
    EXPECT_EQ(layout.path, path);
    const std::string text = folder.ReadFile("saved.lua");
    // The loaded text had no Settings, so this width is supplied by the layout when it saves.
    EXPECT_NE(text.find("OrigWidth = 800,"), std::string::npos) << text;
    EXPECT_NE(text.find("Layer = -1,"), std::string::npos) << "a stored 0 is written back as no layer";
    EXPECT_EQ(text.find("Radius = 0.000005"), std::string::npos) << "a radius that small is not written";
    EXPECT_NE(text.find("Radius = 0.5"), std::string::npos);
    // The spaces and line breaks are part of the check, three spaces for each level, so a change
    // of the writer's indentation fails here.
    EXPECT_NE(text.find("PathPoints =\n      {\n         9,\n         3,\n         8,\n      },"), std::string::npos)
        << "one UID a line:\n" << text;
    EXPECT_LT(text.find("Settings"), text.find("Waypoints"));
    EXPECT_LT(text.find("Links"), text.find("Paths"));
    EXPECT_LT(text.find("Paths"), text.find("Volumes"));

    // A second layout reads the saved text, which leaves the first one untouched for comparison.
    hom::HOMLayout copy(nullptr, false);
    files.Put("layouts/copy.lua", text);
    ASSERT_TRUE(copy.Load("layouts/copy.lua"));
    ASSERT_EQ(copy.waypoints.Count(), 3u);
    for (uint32_t at = 0; at < 3; ++at) {
        // The copy is compared with the layout in memory and not with the text above, so what the
        // first load had already changed, such as layer 0 to -1, counts as right.
        const hom::WaypointInfo& was = *layout.waypoints[at];
        const hom::WaypointInfo& is = *copy.waypoints[at];
        SCOPED_TRACE(at);
        EXPECT_EQ(is.UID, was.UID);
        EXPECT_FLOAT_EQ(is.Pos.x, was.Pos.x);
        EXPECT_FLOAT_EQ(is.Pos.y, was.Pos.y);
        EXPECT_EQ(is.Type, was.Type);
        EXPECT_FLOAT_EQ(is.Rot, was.Rot);
        EXPECT_EQ(is.Layer, was.Layer);
        EXPECT_EQ(is.Alignment, was.Alignment);
        EXPECT_EQ(is.CustomType, was.CustomType);
        EXPECT_EQ(is.Tag, was.Tag);
    }
    // Radii are checked against numbers because the first one does not survive the trip: 0.000005
    // is not written and so comes back as 0.
    EXPECT_FLOAT_EQ(copy.waypoints[0]->Radius, 0.0f);
    EXPECT_FLOAT_EQ(copy.waypoints[1]->Radius, 0.5f);
    ASSERT_EQ(copy.links.size(), 2u);
    EXPECT_TRUE(copy.links[0]->OneWay && copy.links[0]->IsTagged);
    EXPECT_FALSE(copy.links[1]->OneWay || copy.links[1]->IsTagged);
    EXPECT_EQ(copy.links[1]->from->UID, 8);
    ASSERT_EQ(copy.paths.size(), 2u);
    // The points keep the order of the path, 9, 3, 8, and are not sorted by UID.
    EXPECT_EQ(copy.paths[0]->points[0]->UID, 9);
    EXPECT_TRUE(copy.paths[0]->Linear && copy.paths[0]->Closed);
    EXPECT_FALSE(copy.paths[1]->Linear || copy.paths[1]->Closed);
    ASSERT_EQ(copy.volumes.size(), 1u);
    EXPECT_FLOAT_EQ(copy.volumes[0]->upper.y, 0.7f);
    EXPECT_EQ(copy.volumes[0]->Type, 2);
}

TEST_F(LayoutFile, AnUnwritablePathFailsWithAnErrorAndChangesNothing)
{
    ASSERT_TRUE(LoadText("Waypoints = { { UID = 1 } }"));
    // The folder does not exist, so the file cannot be opened for writing. The path must keep
    // naming the file that was loaded, and the waypoint must still be there.
    EXPECT_FALSE(layout.Save("/nonexistent-folder/sub/layout.lua"));
    EXPECT_EQ(log.Count("Unable to save layout file /nonexistent-folder/sub/layout.lua!", util::MSG_ERROR), 1)
        << log.All();
    EXPECT_EQ(layout.path, "layouts/test.lua");
    EXPECT_EQ(layout.waypoints.Count(), 1u);
}

TEST_F(LayoutFile, RemovingTheNewestWaypointHandsItsUIDOutAgainUnlessRemovedByPosition)
{
    hom::WaypointInfo* a = layout.CreateWaypoint({0.1f, 0.1f}, 0, 0.0f, -1, -1);
    hom::WaypointInfo* b = layout.CreateWaypoint({0.5f, 0.5f}, 0, 0.0f, -1, -1);
    hom::WaypointInfo* c = layout.CreateWaypoint({0.9f, 0.9f}, 0, 0.0f, -1, -1);
    // The link and the path both use a and c, so removing c has to clear up both; b stays out of
    // them.
    layout.AddLink(a, c, false);
    hom::PathInfo* path = layout.CreatePath(a);
    layout.AddPathPoint(path, c);
    // A point already in the path is refused even when it is not the last one; a path is closed by
    // its flag, not by repeating its first point.
    EXPECT_FALSE(layout.AddPathPoint(path, a));
    EXPECT_EQ(b->UID, 2);

    // The waypoint with UID 3 is the newest, so the counter steps back to 2 and the next one
    // created gets 3 again.
    layout.RemoveWaypoint(c, true);
    EXPECT_TRUE(layout.links.empty()) << "its links go with it";
    EXPECT_TRUE(layout.paths.empty()) << "a path left with one point goes too";
    EXPECT_EQ(layout.CreateWaypoint({0.9f, 0.9f}, 0, 0.0f, -1, -1)->UID, 3);

    // Removing by position leaves the counter at 3, so the next waypoint gets 4 and the number 3
    // stays unused. The second call finds nothing at that place and returns false.
    EXPECT_TRUE(layout.RemoveWaypointAt({0.9f, 0.9f}, -1, true));
    EXPECT_FALSE(layout.RemoveWaypointAt({0.9f, 0.9f}, -1, true));
    EXPECT_EQ(layout.CreateWaypoint({0.9f, 0.9f}, 0, 0.0f, -1, -1)->UID, 4);

    // The UIDs 1, 2 and 4 become 1, 2 and 3, and the counter drops to 3 so that numbering goes on
    // without a gap.
    layout.RenumberWaypoints();
    EXPECT_EQ(layout.uidCounter, 3);
    EXPECT_EQ(layout.waypoints[2]->UID, 3);
}

} // namespace
