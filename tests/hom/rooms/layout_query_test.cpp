// Searches and hit tests on a layout: waypoints by tag, UID, type and
// position, links and paths, and the volumes that points and items are
// kept inside. The screen is 800 x 600 pixels.
#include <vector>

#include "tests/hom/rooms/layout_kit.h"

namespace {

// Small layouts with known coordinates are searched by name, type and position, and each answer is
// compared with the very object that was created. Coordinates are fractions of the screen, so
// pixel limits are written as n / 800. A type of -1 matches every type, and searches that fill a
// list return how many they found in that call. The volume tests also follow the correction that
// brings a point or an item back inside, first as a mere answer and then applied.
class LayoutQuery : public layoutkit::LayoutTest {
protected:
    hom::WaypointInfo* At(float x, float y, int32_t type = 0) { return layout.CreateWaypoint({x, y}, type, 0.0f, -1, -1); }
};

TEST_F(LayoutQuery, AClickWithin15PixelsFindsTheWaypointAddedLast)
{
    hom::WaypointInfo* first = At(0.5f, 0.5f);
    // The limit itself is outside: 14 pixels away is a hit, 15 is not.
    EXPECT_EQ(layout.FindWaypointAt({0.5f + 14.0f / 800.0f, 0.5f}, -1), first);
    EXPECT_EQ(layout.FindWaypointAt({0.5f + 15.0f / 800.0f, 0.5f}, -1), nullptr);
    EXPECT_EQ(layout.FindWaypointAt({0.5f, 0.5f}, 1), nullptr) << "another type";

    // Only 4 pixels right of the first, so both are within reach of the click. The first is
    // nearer, yet the one added later is returned.
    hom::WaypointInfo* second = At(0.505f, 0.5f);
    EXPECT_EQ(layout.FindWaypointAt({0.5f, 0.5f}, -1), second);
    EXPECT_EQ(layout.FindWaypointAt({0.5f, 0.5f}, 0), second);

    // A radius larger than the default widens the test that asks for it.
    second->Radius = 0.05f;
    // The radius is 40 pixels and the point lies 26 pixels from this waypoint (0.5375 - 0.505).
    // That is inside the radius but beyond the default 15, so only the call that asks for the
    // radius succeeds.
    EXPECT_TRUE(second->IsNear({0.5f + 30.0f / 800.0f, 0.5f}, true));
    EXPECT_FALSE(second->IsNear({0.5f + 30.0f / 800.0f, 0.5f}, false));
}

TEST_F(LayoutQuery, ANumericNameIsATagFirstAndAUIDOnlyWhenAllowed)
{
    hom::WaypointInfo* first = At(0.1f, 0.1f);
    // Ten fillers take the UIDs 2 to 11, which makes the next one 12. They share one position for
    // the tie at the end.
    for (int i = 0; i < 10; ++i)
        At(0.2f, 0.2f);
    hom::WaypointInfo* twelve = At(0.3f, 0.3f);
    ASSERT_EQ(twelve->UID, 12);
    EXPECT_EQ(layout.FindWaypoint("12", false), nullptr);
    EXPECT_EQ(layout.FindWaypoint("12", true), twelve);
    EXPECT_EQ(layout.FindWaypoint("", true), nullptr);
    first->SetTag("12");
    EXPECT_EQ(layout.FindWaypoint("12", true), first) << "a tag wins over a UID";
    first->SetTag("Gate");
    // Tags are compared without regard to case.
    EXPECT_EQ(layout.FindWaypoint("GATE", false), first);
    EXPECT_EQ(layout.FindWaypointByUID(99), nullptr);

    std::vector<hom::WaypointInfo*> found;
    twelve->Type = 4;
    EXPECT_EQ(layout.GetWaypoints(found, 4), 1);
    // The list is not emptied first, so the waypoint of type 4 is in it twice, while the result
    // counts only the 12 just added.
    EXPECT_EQ(layout.GetWaypoints(found, -1), 12) << "appended to what was there";
    EXPECT_EQ(found.size(), 13u);
    EXPECT_EQ(layout.FindNearestWaypoint({0.29f, 0.29f}, -1), twelve);
    // Type 0 rules out the nearest one, and the ten fillers are all equally far away. Index 1 is
    // the first of them.
    EXPECT_EQ(layout.FindNearestWaypoint({0.29f, 0.29f}, 0), layout.waypoints[1]) << "the earlier of equals";
}

TEST_F(LayoutQuery, LinksAreFoundInTheirDirections)
{
    hom::WaypointInfo* a = At(0.1f, 0.5f);
    hom::WaypointInfo* b = At(0.9f, 0.5f);
    hom::WaypointInfo* c = At(0.5f, 0.9f);
    // With true the link leads only from its first waypoint to its second.
    hom::LinkInfo* back = layout.AddLink(b, a, true);
    EXPECT_EQ(layout.FindLink(a, b), nullptr) << "the only link is one-way from b to a";
    EXPECT_EQ(layout.FindLink(b, a), back);
    hom::LinkInfo* twoWay = layout.AddLink(c, a, false);
    EXPECT_EQ(layout.FindLink(a, c), twoWay);

    std::vector<hom::LinkInfo*> from;
    EXPECT_EQ(layout.GetLinksFrom(a, from), 1) << "the two-way link only";
    EXPECT_EQ(from[0], twoWay);
    // Null stands for any start, so both links count.
    EXPECT_EQ(layout.GetLinksFrom(nullptr, from), 2);

    // Distances are measured in screen widths for y as well. Seven 800ths would be only 5.25
    // pixels of the 600 high screen, yet they are outside the limit of 6.
    EXPECT_EQ(layout.FindLinkAt({0.5f, 0.5f + 5.0f / 800.0f}, 0.0f), back) << "within 6 pixels";
    EXPECT_EQ(layout.FindLinkAt({0.5f, 0.5f + 7.0f / 800.0f}, 0.0f), nullptr);
    // A radius replaces the default limit: the point is 0.05 below this link, and about 0.25 from
    // the other.
    EXPECT_EQ(layout.FindLinkAt({0.5f, 0.55f}, 0.1f), back);
}

TEST_F(LayoutQuery, PathsAreFoundByTheirPointsAndTheirCurves)
{
    hom::WaypointInfo* a = At(0.1f, 0.1f);
    hom::WaypointInfo* b = At(0.5f, 0.1f);
    hom::WaypointInfo* c = At(0.9f, 0.1f);
    hom::WaypointInfo* d = At(0.5f, 0.8f);
    hom::PathInfo* top = layout.CreatePath(a);
    layout.AddPathPoint(top, b);
    layout.AddPathPoint(top, c);
    top->Linear = true;
    hom::PathInfo* down = layout.CreatePath(b);
    layout.AddPathPoint(down, d);
    // FindPathAt tests the built curves, so they must be rebuilt after the points and the Linear
    // flag are set. Null rebuilds all paths.
    layout.RebuildPaths(nullptr);

    std::vector<hom::PathInfo*> found;
    EXPECT_EQ(layout.GetPathsWithWaypoint(b, found), 2);
    found.clear();
    EXPECT_EQ(layout.GetPathsBetween(a, c, found), 1);
    EXPECT_EQ(found[0], top);
    // A null end matches anything, but at least one end must be given; likewise an empty list
    // matches no path rather than every path.
    EXPECT_EQ(layout.GetPathsBetween(nullptr, d, found), 1);
    EXPECT_EQ(layout.GetPathsBetween(nullptr, nullptr, found), 0);
    EXPECT_EQ(layout.GetPathsWithAll({}, found), 0);
    // Only the path's own points compete. The point d would be nearer, but it is not on this path.
    EXPECT_EQ(top->FindNearestPoint({0.6f, 0.5f}), b);

    EXPECT_EQ(layout.FindPathAt({0.3f, 0.1f + 3.0f / 800.0f}, 0.0f), top);
    EXPECT_EQ(layout.FindPathAt({0.5f, 0.45f}, 0.0f), down);
    EXPECT_EQ(layout.FindPathAt({0.9f, 0.9f}, 0.0f), nullptr);
}

TEST_F(LayoutQuery, APointIsMovedIntoTheNearerVolume)
{
    layout.AddVolume({0.2f, 0.2f}, {0.4f, 0.4f}, 1);
    layout.AddVolume({0.6f, 0.2f}, {0.8f, 0.4f}, 1);
    layout.AddVolume({0.0f, 0.0f}, {0.05f, 0.05f}, 2);

    // Exactly between the first two volumes, 0.1 from either edge.
    math::Vec2 point{0.5f, 0.3f};
    math::Vec2 delta;
    // True means the point is outside and needs moving. In test mode the needed move goes into
    // delta and the point stays.
    EXPECT_TRUE(layout.KeepPointInVolume(point, 1, true, nullptr)) << "test only: an answer, no move";
    EXPECT_FLOAT_EQ(point.x, 0.5f);
    EXPECT_TRUE(layout.KeepPointInVolume(point, 1, true, &delta));
    EXPECT_NEAR(delta.x, -0.1f, 1e-6f) << "equally near: the first volume";
    EXPECT_FLOAT_EQ(point.x, 0.5f);

    point = {0.1f, 0.3f};
    EXPECT_TRUE(layout.KeepPointInVolume(point, 1, false, &delta));
    EXPECT_FLOAT_EQ(point.x, 0.2f) << "the nearer of the two";
    EXPECT_FLOAT_EQ(point.y, 0.3f);
    EXPECT_FALSE(layout.KeepPointInVolume(point, 1, false, nullptr)) << "now inside, edge included";
    // Without a volume of the type there is nothing to keep the point in, so it counts as fine
    // where it is.
    EXPECT_FALSE(layout.KeepPointInVolume(point, 5, false, nullptr)) << "no volume of that type";

    EXPECT_TRUE(layout.IsInVolume({0.7f, 0.3f}, -1));
    EXPECT_FALSE(layout.IsInVolume({0.7f, 0.3f}, 2));
    std::vector<hom::VolumeInfo*> found;
    EXPECT_EQ(layout.GetVolumes(found, 1), 2);
    EXPECT_EQ(layout.GetVolumes(found, -1), 3);
}

TEST_F(LayoutQuery, BoxesOverlapTouchOrLieInsideVolumes)
{
    layout.AddVolume({0.2f, 0.2f}, {0.4f, 0.4f}, 0);
    const hom::VolumeInfo& volume = *layout.volumes[0];
    // The last argument chooses between overlapping and lying wholly inside. This box shares only
    // the corner from 0.35 to 0.4, so it passes the first and fails the second.
    EXPECT_TRUE(volume.TestBox({0.35f, 0.35f}, {0.5f, 0.5f}, false));
    EXPECT_FALSE(volume.TestBox({0.45f, 0.25f}, {0.5f, 0.3f}, false)) << "beside it";
    EXPECT_FALSE(volume.TestBox({0.35f, 0.35f}, {0.5f, 0.5f}, true));
    EXPECT_TRUE(volume.TestBox({0.2f, 0.2f}, {0.4f, 0.4f}, true)) << "edges included";
    EXPECT_TRUE(layout.IsBoxInVolume({0.25f, 0.25f}, {0.3f, 0.3f}, 0));
    EXPECT_FALSE(layout.IsBoxInVolume({0.25f, 0.25f}, {0.3f, 0.3f}, 1));

    std::vector<hom::VolumeInfo*> found;
    EXPECT_EQ(layout.GetVolumesTouchingBox({0.0f, 0.0f}, {0.25f, 0.25f}, found, -1, false), 1);
    EXPECT_EQ(layout.GetVolumesTouchingBox({0.0f, 0.0f}, {0.25f, 0.25f}, found, -1, true), 0);
    // The point is 80 pixels from the nearest edge, so it is found through the inside test and not
    // through closeness to an edge.
    EXPECT_EQ(layout.GetVolumesAt({0.3f, 0.3f}, found, -1, true), 1) << "inside, far from the edges";
    EXPECT_TRUE(volume.IsNearEdge({0.2f + 5.0f / 800.0f, 0.3f}));
    EXPECT_FALSE(volume.IsNearEdge({0.3f, 0.3f}));
}

TEST_F(LayoutQuery, AnItemIsPushedInsideByItsOverhang)
{
    layout.AddVolume({0.25f, 0.25f}, {0.75f, 0.75f}, 0);
    // 40 x 40 pixels at (560, 100): 0.05 wide, 0.0667 high, sticking out at the top.
    hom::HOMItem* crate = AddItem("plain", 560, 100);
    math::Vec2 delta;
    // The right edge is flush with the volume at 0.7 + 0.05 = 0.75, so only y has to change, from
    // 0.1667 to 0.25.
    EXPECT_TRUE(layout.KeepItemInVolume(crate, 0, true, &delta));
    EXPECT_FLOAT_EQ(crate->pos.y, 100.0f / 600.0f) << "test only";
    EXPECT_TRUE(layout.KeepItemInVolume(crate, 0, false, nullptr));
    EXPECT_FLOAT_EQ(crate->pos.x, 0.7f);
    EXPECT_FLOAT_EQ(crate->pos.y, 0.25f);
    EXPECT_FALSE(layout.KeepItemInVolume(crate, 0, false, nullptr)) << "inside now";

    // The right edge is now at 0.79, 0.04 too far, and the item moves back by just that much.
    crate->SetPos({0.74f, 0.5f}, true);
    EXPECT_TRUE(layout.KeepItemInVolume(crate, 0, false, nullptr));
    EXPECT_NEAR(crate->pos.x, 0.7f, 1e-6f) << "the high edge onto the volume's";
    EXPECT_FALSE(layout.KeepItemInVolume(nullptr, 0, false, nullptr));
}

} // namespace
