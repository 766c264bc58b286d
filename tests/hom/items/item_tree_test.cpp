// The item's parent/child tree and geometry: cycles refused, moves and
// layer changes reaching the children, visibility through the parents, the
// rotated extent and the sampling grid.
#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"

namespace {

using itemkit::TestItem;

TEST(ItemTreeTest, AParentChildCycleIsRefusedAndTheTreeStaysAsItWas)
{
    // The chain built here is a over b over c. Adding a under c would close a loop of three, and
    // adding a under b a loop of two; both are refused before any link changes.
    TestItem a(nullptr), b(nullptr), c(nullptr);
    a.name = "a", b.name = "b", c.name = "c";
    a.AddChild(&b);
    b.AddChild(&c);
    testkit::LogCapture log;
    c.AddChild(&a);
    b.AddChild(&a);
    EXPECT_EQ(log.Count("Circular referencing in parent-child hierarchy detected, parent 'c', child 'a' !!",
                        util::MSG_ERROR),
              1)
        << log.All();
    EXPECT_EQ(log.Count("parent 'b', child 'a'"), 1);
    EXPECT_EQ(a.parent, nullptr);
    EXPECT_EQ(b.parent, &a);
    EXPECT_EQ(c.parent, &b);
    EXPECT_TRUE(c.children.empty());

    // Re-parenting inside one tree needs the child taken out first.
    a.AddChild(&c);
    // Adding a child that already has a parent in the same tree does not move it: c stays under b
    // until it is removed there.
    EXPECT_EQ(c.parent, &b);
    b.RemoveChild(&c);
    a.AddChild(&c);
    EXPECT_EQ(c.parent, &a);
    EXPECT_FALSE(b.HasChild(&c));
}

TEST(ItemTreeTest, SetPosMovesEveryChildAndThePivotByTheSameDelta)
{
    TestItem parent(nullptr), child(nullptr), grandchild(nullptr);
    // Positions are written directly, before the items are linked, so setting them up moves
    // nothing else.
    parent.pos = {0.1f, 0.1f};
    child.pos = {0.3f, 0.2f};
    grandchild.pos = {0.5f, 0.5f};
    parent.AddChild(&child);
    child.AddChild(&grandchild);
    parent.hasPivot = true;
    parent.pivot = {0.15f, 0.15f};

    // The parent moves from (0.1, 0.1) to (0.2, 0.3), a delta of (0.1, 0.2). The child goes from
    // (0.3, 0.2) to (0.4, 0.4), and the grandchild and the pivot shift by the same amount.
    parent.SetPos({0.2f, 0.3f}, true);
    EXPECT_FLOAT_EQ(child.pos.x, 0.4f);
    EXPECT_FLOAT_EQ(child.pos.y, 0.4f);
    EXPECT_FLOAT_EQ(grandchild.pos.x, 0.6f);
    EXPECT_FLOAT_EQ(grandchild.pos.y, 0.7f);
    EXPECT_FLOAT_EQ(parent.pivot.x, 0.25f);
    EXPECT_FLOAT_EQ(parent.pivot.y, 0.35f);

    // A relative position is taken from the parent.
    child.SetPos({0.05f, 0.0f}, false);
    // The parent's x of 0.2 plus 0.05 gives 0.25. The child thereby moves by -0.15, which takes
    // the grandchild from 0.6 to 0.45.
    EXPECT_FLOAT_EQ(child.pos.x, 0.25f);
    EXPECT_FLOAT_EQ(child.GetPos(false).x, 0.05f);
    EXPECT_FLOAT_EQ(grandchild.pos.x, 0.45f);
}

TEST(ItemTreeTest, SetLayerShiftsChildrenExceptThoseKeepingTheirLayer)
{
    hom::HOMRoom room;
    // Items handed to AddItem come from new and are not deleted here, unlike the stack items of
    // the other tests, which are never added to a room.
    auto* parent = new TestItem(&room);
    auto* shifted = new TestItem(&room);
    auto* kept = new TestItem(&room);
    for (TestItem* item : {parent, shifted, kept})
        room.AddItem(item);
    parent->layer = 10;
    shifted->layer = 12;
    kept->layer = 15;
    kept->KeepLayer = true;
    parent->AddChild(shifted);
    parent->AddChild(kept);
    parent->LayerSaved = true;
    // Cleared after the items are added, so that finding it set later can only come from SetLayer.
    room.needsSort = false;

    // The parent goes from 10 to 20, so children shift by 10: 12 becomes 22, while the one with
    // KeepLayer stays at 15.
    parent->SetLayer(20, true);
    EXPECT_EQ(shifted->layer, 22);
    EXPECT_EQ(shifted->baseLayer, 22);
    EXPECT_TRUE(shifted->LayerSaved) << "the child inherits the saved layer";
    EXPECT_EQ(kept->layer, 15);
    EXPECT_TRUE(room.needsSort);

    // Puts the child out of step by hand. Setting the parent to the 20 it already has must not
    // move the child again.
    shifted->layer = 30;
    parent->SetLayer(20, false);
    EXPECT_EQ(shifted->layer, 30) << "an unchanged layer changes nothing else";
}

TEST(ItemTreeTest, AHiddenParentHidesTheSubtreeWithoutTouchingItsFlags)
{
    TestItem parent(nullptr), child(nullptr);
    parent.AddChild(&child);
    // IsVisible asks the parents each time and writes nothing to the child, so showing the parent
    // again is enough to bring the child back.
    parent.TempInvisible = true;
    EXPECT_FALSE(child.IsVisible());
    EXPECT_TRUE(child.Visible);
    parent.TempInvisible = false;
    EXPECT_TRUE(child.IsVisible());
}

TEST(ItemTreeTest, DestroyingAParentLeavesItsChildrenAliveWithoutAParent)
{
    TestItem child(nullptr);
    {
        TestItem parent(nullptr);
        parent.AddChild(&child);
        // Declared after the parent, the grandparent is destroyed first. The parent then goes with
        // its own parent already gone, so links have to be cut in both directions.
        TestItem grandparent(nullptr);
        grandparent.AddChild(&parent);
    }
    EXPECT_EQ(child.parent, nullptr);
}

TEST(ItemTreeTest, RotatedExtentAndSamplingGrid)
{
    // On a square screen a fraction means the same length on both axes, so a turn of 90 degrees
    // simply swaps 0.2 and 0.1.
    itemkit::ScreenSize screen(1000, 1000);
    TestItem item(nullptr);
    item.size = {0.2f, 0.1f};
    EXPECT_EQ(item.GetRotatedExtent().x, 0.2f);
    item.rotation = 0.000005f;
    EXPECT_EQ(item.GetRotatedExtent().y, 0.1f) << "below the threshold the item counts as unrotated";
    item.rotation = 90.0f;
    EXPECT_NEAR(item.GetRotatedExtent().x, 0.1f, 1e-4f);
    EXPECT_NEAR(item.GetRotatedExtent().y, 0.2f, 1e-4f);

    item.rotation = 0.0f;
    // The list starts with one point, which shows that a spacing of 0 neither adds to the output
    // nor clears it.
    std::vector<math::Vec2> points = {{9.0f, 9.0f}};
    EXPECT_EQ(item.SampleGrid(points, 0.0f, 2, 4), 0);
    EXPECT_EQ(points.size(), 1u) << "spacing 0 leaves the output alone";
}

} // namespace
