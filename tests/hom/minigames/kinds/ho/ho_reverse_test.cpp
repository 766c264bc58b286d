// Reverse scenes: the items to put back wait hidden at their places; a
// click on the place puts the carried item back, the item's own picture
// may be dropped within 10 pixels of its place, a wrong place sends the
// item back to the list with ReturnOnFail, a skip of the list-chosen kind
// solves the scene without putting anything back, the late pass draws the
// places still to fill as ghosts, and the list-chosen kind warns when its
// interface takes no list clicks.
#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_reverse.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/collection/collection_kit.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameHOReverse;

// MisclickAt moves the process-wide pointer, so the fixture notes the position before a test and
// restores it afterwards, once the running transitions are completed.
class ReverseTest : public hokit::ListSceneTest {
protected:
    ReverseTest() : pointer_(input::Mouse::Instance().pointers[0].position) {}
    ~ReverseTest() override
    {
        hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
        input::Mouse::Instance().pointers[0].position = pointer_;
    }

    std::unique_ptr<HOMMinigameHOReverse> Open(const std::string& row)
    {
        return ListSceneTest::Open<HOMMinigameHOReverse>(row);
    }
    // Puts the pointer at that many pixels from the item's place and clicks
    // on no item there.
    static void MisclickAt(HOMMinigameHOReverse& scene, hom::HOMItem* item, float dx, float dy)
    {
        // A thousand pixels make one unit, so 20 pixels become 0.02 and -9 become -0.009. The
        // offsets count from the item's position: positive ones lead into the item, negative ones
        // lie outside it.
        input::Mouse::Instance().pointers[0].position = item->GetPos(true) + math::Vec2(dx / 1000.0f, dy / 1000.0f);
        scene.OnMisclick();
    }
    static bool Placed(const HOMMinigameHOReverse& scene, const std::string& name)
    {
        // The entry is found through the name in its record, and an entry without a record is
        // passed over before the name is read. A name without an entry gives false.
        for (const auto& entry : scene.items)
            if (entry.info && entry.info->name == name)
                return entry.found;
        return false;
    }

private:
    math::Vec2 pointer_;
};

TEST_F(ReverseTest, ItemsToPutBackWaitHiddenAndAClickOnThePlacePutsOneBack)
{
    auto scene = Open("rev_set");
    ASSERT_NE(scene, nullptr);
    hom::HOMItem* bowl = Item("bowl");
    EXPECT_TRUE(bowl->TempInvisible) << "still to put back";

    // The point is right, but this kind of scene needs a choice from the list first. The plain
    // "rev" row takes the same click without one, as a later test shows.
    MisclickAt(*scene, bowl, 20.0f, 20.0f);
    EXPECT_FALSE(Placed(*scene, "bowl")) << "nothing chosen in the list yet";
    EXPECT_TRUE(bowl->TempInvisible);

    EXPECT_TRUE(scene->OnUIItemSelected("bowl", 0));
    // The bowl is chosen and the plate's place is clicked, so neither is put back. The choice
    // survives the miss, because the next click places the bowl without choosing it again.
    MisclickAt(*scene, Item("plate"), 20.0f, 20.0f);
    EXPECT_FALSE(Placed(*scene, "plate")) << "not the chosen item's place";
    MisclickAt(*scene, bowl, 20.0f, 20.0f);
    EXPECT_TRUE(Placed(*scene, "bowl"));
    EXPECT_FALSE(bowl->TempInvisible);
    EXPECT_FALSE(bowl->Active) << "put back for good";
    EXPECT_EQ(scene->currentRecord, nullptr) << "the choice is dropped once it is placed";

    EXPECT_TRUE(scene->OnUIItemSelected("spoon", 0));
    // The second selection of the same entry works as a toggle. It still returns true, so the
    // return value does not tell choosing from dropping; currentRecord does.
    EXPECT_TRUE(scene->OnUIItemSelected("spoon", 0));
    EXPECT_EQ(scene->currentRecord, nullptr) << "chosen again: the choice is dropped";
    scene->Close();
}

TEST_F(ReverseTest, TheItemsOwnPictureMayBeDroppedWithinTenPixelsOfItsPlace)
{
    // The margin works along each axis and not as a radius: (-9, -9) is about 12.7 pixels away and
    // still counts, while (-11, -2), about 11.2 pixels away, fails because one axis is beyond 10.
    // An inventory icon gets no margin, so even -5 is outside, but a point within the item counts.
    const struct {
        bool ownPicture; // the icon is the item's own picture, else an inventory icon
        float dx;
        float dy;
        bool over;
    } cases[] = {
        {true, -9.0f, -9.0f, true},  {true, -11.0f, -2.0f, false}, {true, -2.0f, -11.0f, false},
        {false, -5.0f, -5.0f, false}, {false, 20.0f, 20.0f, true},
    };
    auto scene = Open("rev");
    ASSERT_NE(scene, nullptr);
    hom::HOMItem* spoon = Item("spoon");
    // The scene keeps the spoon hidden until it is put back. It is shown here so that the cases
    // differ in nothing but the icon kind and the offset.
    spoon->TempInvisible = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << (c.ownPicture ? " own picture" : " icon"));
        // The flag is set by hand to test the hit rule alone; the next test has it set by a real
        // choice from the list.
        scene->iconIsItemImage = c.ownPicture;
        const math::Vec2 point = spoon->GetPos(true) + math::Vec2(c.dx / 1000.0f, c.dy / 1000.0f);
        EXPECT_EQ(scene->IsOverTarget(spoon, point), c.over);
    }
    EXPECT_FALSE(scene->IsOverTarget(nullptr, spoon->GetPos(true)));
    scene->Close();
}

TEST_F(ReverseTest, AnItemChosenWithItsPictureIsPlacedWithinTenPixels)
{
    minikit::AnySpriteRegistry pictures;
    testkit::RecordingGraphics gfx{1000, 1000};
    const struct {
        float dx;
        float dy;
        bool placed;
    } cases[] = {{-9.0f, -9.0f, true}, {-11.0f, -2.0f, false}, {-2.0f, -11.0f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        // The scene is opened anew for each offset, because the first case puts the spoon back for
        // good and the other two need it still waiting.
        auto scene = Open("rev_set");
        ASSERT_NE(scene, nullptr);
        // The choice has to come before the click: it sets both the item to place and
        // iconIsItemImage, which brings the margin of 10 pixels.
        ASSERT_TRUE(scene->OnUIItemSelected("spoon", 0));
        EXPECT_TRUE(scene->iconIsItemImage) << "the room item's own picture is on the pointer";
        MisclickAt(*scene, Item("spoon"), c.dx, c.dy);
        EXPECT_EQ(Placed(*scene, "spoon"), c.placed);
        scene->Close();
    }
}

TEST_F(ReverseTest, AWrongPlaceSendsTheItemBackOnlyWithReturnOnFail)
{
    for (const char* row : {"rev", "rev_back"}) {
        SCOPED_TRACE(row);
        auto scene = Open(row);
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(scene->OnUIItemSelected("plate", 0));
        // The click hits the middle of a valid place, but that of another item, so it counts as a
        // failed try and not as a click on nothing.
        MisclickAt(*scene, Item("spoon"), 20.0f, 20.0f);
        EXPECT_FALSE(Placed(*scene, "plate"));
        EXPECT_FALSE(Placed(*scene, "spoon")) << "only the chosen item is put back";
        if (std::string(row) == "rev_back") {
            EXPECT_EQ(scene->currentRecord, nullptr) << "sent back to the list";
            // The item is still travelling when the scene closes; the fixture's destructor
            // completes that transition.
            EXPECT_TRUE(hom::HOMItemTransitionManager::Get().IsBusy()) << "on its way to the list";
        } else
            EXPECT_NE(scene->currentRecord, nullptr) << "still chosen";
        scene->Close();
    }
}

TEST_F(ReverseTest, WithoutAChoiceAClickOnAnyPlacePutsThatItemBack)
{
    auto scene = Open("rev");
    ASSERT_NE(scene, nullptr);
    // Nothing was chosen, so the place under the pointer decides which item is put back. Once
    // something is chosen, the choice decides, as the test before shows.
    MisclickAt(*scene, Item("spoon"), 20.0f, 20.0f);
    EXPECT_TRUE(Placed(*scene, "spoon"));
    scene->Close();
}

TEST_F(ReverseTest, ASkipSolvesTheListChosenKindWithoutPuttingAnythingBack)
{
    auto scene = Open("rev_set");
    ASSERT_NE(scene, nullptr);
    // A choice is made first so that the check of currentRecord below proves that the skip drops
    // it.
    ASSERT_TRUE(scene->OnUIItemSelected("plate", 0));
    EXPECT_FALSE(scene->AllFound());
    scene->OnComplete();
    // The scene counts as solved although no entry is marked found, so the skip is kept apart from
    // the entries' own flags. Code that wants to know what was really put back has to look at the
    // entries.
    EXPECT_TRUE(scene->AllFound());
    EXPECT_EQ(scene->currentRecord, nullptr);
    for (const char* name : {"plate", "bowl", "spoon"})
        EXPECT_FALSE(Placed(*scene, name)) << name;
    scene->Close();
}

// Notes the tint and the hiding it is drawn with.
class GhostItem : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override
    {
        // Colour and hiding are noted at the moment of drawing because the scene puts both back
        // afterwards; read after the pass, they would show just the restored values.
        drawnColours.push_back(colour);
        drawnHidden.push_back(TempInvisible);
    }
    std::vector<math::Vec4> drawnColours;
    std::vector<bool> drawnHidden;
};

TEST_F(ReverseTest, TheLatePassDrawsThePlacesStillToFillAsGhosts)
{
    // The scene needs items that record their drawing, so it gets a room of its own. The room is
    // declared before the scene and therefore outlives it.
    hom::HOMRoom shelf;
    std::map<std::string, GhostItem*> ghosts;
    int32_t x = 0;
    for (const char* name : {"plate", "bowl", "spoon"}) {
        auto* item = new GhostItem(&shelf);
        // The items stand 50 pixels apart and are 40 wide: plate from 50, bowl from 100, spoon
        // from 150. A click 20 pixels into one of them hits its middle and cannot touch a
        // neighbour.
        item->Init(name, "", x += 50, 100, 40, 40, 0, "");
        shelf.AddItem(item);
        ghosts[name] = item;
    }
    auto scene = Make<HOMMinigameHOReverse>("rev", &shelf);
    ASSERT_NE(scene, nullptr);
    scene->Open();
    // No choice is needed in this row, so the click puts the bowl back and leaves two places to
    // fill.
    MisclickAt(*scene, ghosts["bowl"], 20.0f, 20.0f);
    ASSERT_TRUE(Placed(*scene, "bowl"));

    scene->RenderOverlay(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_TRUE(ghosts["bowl"]->drawnColours.empty()) << "put back: no ghost";
    for (const char* name : {"plate", "spoon"}) {
        SCOPED_TRACE(name);
        GhostItem* ghost = ghosts[name];
        // Exactly one drawing per place: a second one would lay the tint over itself and make the
        // ghost stronger.
        ASSERT_EQ(ghost->drawnColours.size(), 1u);
        const math::Vec4 tint = ghost->drawnColours[0];
        EXPECT_EQ(tint.x, 0.0f);
        EXPECT_EQ(tint.y, 1.0f);
        EXPECT_EQ(tint.z, 0.0f);
        EXPECT_FLOAT_EQ(tint.w, 0.33f);
        // The item has to be unhidden for the moment of drawing and hidden again afterwards, or it
        // would look as if it were already put back.
        EXPECT_FALSE(ghost->drawnHidden[0]) << "drawn as if shown";
        EXPECT_TRUE(ghost->TempInvisible) << "hidden again after";
        EXPECT_EQ(ghost->colour.w, 1.0f) << "its own colour back";
    }
    scene->Close();
}

// A put-back list: its entries report clicks.
class PutBackUI : public hokit::ListUI {
public:
    using ListUI::ListUI;
    // This answer is the one difference from the plain list, so the warning below depends on it
    // alone.
    bool IsReverseList() override { return true; }
};

TEST_F(ReverseTest, TheListChosenKindWarnsWhenItsInterfaceTakesNoListClicks)
{
    const std::string warning = "Minigame 'rev_set' requires current item selection, but UI does not provide list "
                                "item clicks!!";
    PutBackUI putBack{&room};
    // The warning needs both conditions: a row that works by choice from the list, and an
    // interface that does not report list clicks. Changing either one silences it.
    const struct {
        const char* row;
        hokit::ListUI* ui;
        bool warned;
    } cases[] = {{"rev_set", &ui, true}, {"rev_set", &putBack, false}, {"rev", &ui, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << (c.warned ? " warned" : ""));
        auto scene = Make<HOMMinigameHOReverse>(c.row);
        ASSERT_NE(scene, nullptr);
        // Scene and interface are linked in both directions by hand, and before Open, since the
        // check for list clicks is made there.
        scene->ui = c.ui;
        c.ui->minigame = scene.get();
        testkit::LogCapture log;
        scene->Open();
        EXPECT_EQ(log.Contains(warning), c.warned);
        scene->Close();
    }
}

} // namespace
