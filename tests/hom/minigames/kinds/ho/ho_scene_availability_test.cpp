// What a hidden-object scene lets the player reach: FindHidden items shown
// only while the scene is played (and hinted while hidden), listed and
// found items kept from keyword changes, the policy's strict item checks,
// list entries coloured when nothing of them can be reached, and
// combination hints held back while their hint prerequisite's entry is
// not listed.
#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/prerequisite_data.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/log_capture.h"

namespace {

// Red 0.75, green 0.75, blue 0, opaque.
constexpr int32_t kUnavailable = static_cast<int32_t>(0xFFBFBF00u);

// Creating a policy object is enough to put it in force: the tests hand it to no scene. A test
// therefore chooses the moment from which the policy applies by where it declares the object.
class ColourPolicy : public hom::HOMSysOpt {
public:
    bool ColorUnavailableEntries() override { return colours; }
    bool colours = true;
};

class AvailabilityTest : public hokit::ListSceneTest {};

TEST_F(AvailabilityTest, FindHiddenItemsShowOnlyWhileTheSceneIsPlayed)
{
    auto scene = Open("ho_hidden");
    ASSERT_NE(scene, nullptr);
    const std::vector<std::string> listed = {"plate", "bowl", "spoon"};
    // The unlisted vase is checked along with the listed items in each state, so a scene that hid
    // or showed the whole room would be noticed.
    const auto hidden = [&](bool expected, const char* when) {
        for (const std::string& name : listed)
            EXPECT_EQ(Item(name)->TempInvisible, expected) << name << " " << when;
        EXPECT_FALSE(Item("vase")->TempInvisible) << "not listed: " << when;
    };
    hidden(true, "opened, not yet played");
    // The hint is asked for while the listed items are hidden, so this temporary hiding must not
    // count as being out of reach.
    EXPECT_EQ(scene->ShowHint(0), 2) << "hidden for now, still findable";

    scene->OnActivate();
    hidden(false, "played");
    {
        // Making a second scene is enough to cover the first, and its destruction at the end of
        // the block uncovers it. The room is declared first so that it outlives the scene using
        // it.
        hom::HOMRoom closeUp;
        auto above = Make("ho_basic", &closeUp);
        ASSERT_NE(above, nullptr);
        hidden(true, "covered by another minigame");
    }
    hidden(false, "uncovered again");

    ASSERT_EQ(Click(*scene, Item("plate")), 1);
    // Visible is the item's own state, while the scene hides through TempInvisible. Going out of
    // play and back lifts the scene's hiding alone, so the bowl must not reappear.
    Item("bowl")->Visible = false;
    scene->OnDeactivate();
    scene->OnActivate();
    EXPECT_FALSE(Item("bowl")->IsVisible()) << "hidden by the story, not by the scene: stays hidden";
    EXPECT_FALSE(Item("plate")->IsVisible()) << "found: gone for good";
    scene->Close();
}

TEST_F(AvailabilityTest, ListedAndFoundItemsAreLeftToTheScene)
{
    auto scene = Open("ho_basic");
    ASSERT_NE(scene, nullptr);
    for (const char* name : {"plate", "bowl", "spoon"})
        EXPECT_TRUE(Item(name)->MinigameControlled) << name;
    EXPECT_FALSE(Item("vase")->MinigameControlled);
    ASSERT_EQ(Click(*scene, Item("plate")), 1);
    EXPECT_TRUE(Item("plate")->MinigameControlled);
    // Finding clears Visible itself and not just the temporary flag, and the item stays under the
    // scene's control, so a keyword change does not bring it back.
    EXPECT_FALSE(Item("plate")->Visible);
    scene->Close();
}

TEST_F(AvailabilityTest, StrictItemsRefuseWhatCanNeverBeSeenOrHasAnOnUseScript)
{
    itemkit::AddTestItem(room, "ink", 600, 100, 40, 40);
    hom::HOMItem* ink = Item("ink");
    ink->Visible = false;
    auto scene = Make("ho_basic");
    ASSERT_NE(scene, nullptr);
    // These checks must run before the policy object exists, as they record the lenient behaviour
    // that the strict one is compared with.
    EXPECT_TRUE(scene->ValidateItem(ink)) << "no policy: every item with data";
    EXPECT_TRUE(scene->ValidateItem(Item("knife")));
    // Without the strict policy the call takes the item under the scene's control but leaves it
    // hidden.
    scene->ShowListedItem(ink);
    EXPECT_FALSE(ink->Visible) << "an item that is not visible by its record keeps its visibility";
    EXPECT_TRUE(ink->MinigameControlled);

    // From here on the policy is in force. The same ink and knife that passed above are now
    // refused for different reasons, and the plate passes both checks.
    hom::HOMSysOpt policy;
    policy.strictHOItems = true;
    testkit::LogCapture log;
    EXPECT_FALSE(scene->ValidateItem(ink));
    EXPECT_FALSE(scene->ValidateItem(Item("knife")));
    EXPECT_TRUE(scene->ValidateItem(Item("plate")));
    EXPECT_TRUE(log.Contains("Item ink is not visible and won't become visible via keyword, and will be ignored!!!"));
    EXPECT_TRUE(log.Contains("Item knife has OnUse script and will be ignored!!!"));
    // The same call as above now also makes the ink visible, so the policy changes more than the
    // validation.
    scene->ShowListedItem(ink);
    EXPECT_TRUE(ink->Visible) << "strict: a listed item is shown";
}

TEST_F(AvailabilityTest, AGroupWithNothingLeftToReachIsColouredByPolicy)
{
    // A single cup in view is enough to keep the entry's normal colour. With all three hidden the
    // policy decides, and without its consent the colour stays at -1.
    const struct {
        bool policyColours;
        int visibleCups;
        bool coloured;
    } cases[] = {{true, 0, true}, {true, 1, false}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.policyColours << " " << c.visibleCups);
        ColourPolicy policy;
        policy.colours = c.policyColours;
        auto scene = Open("ho_labels");
        ASSERT_NE(scene, nullptr);
        const char* cups[] = {"cup_1", "cup_2", "cup_3"};
        // A count of 1 shows cup_1 and hides the other two; a count of 0 hides all three.
        for (int i = 0; i < 3; ++i)
            Item(cups[i])->SetVisible(i < c.visibleCups);
        // The cups change after the scene was opened, so the progress is updated to bring the
        // entry's colour up to date before it is read.
        scene->UpdateProgress();
        const hom::HOListEntry* entry = ui.Entry("cups");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->colour, c.coloured ? kUnavailable : -1);
        scene->Close();
        // The next case uses the same room, so the cups are shown again before its scene is
        // opened.
        for (const char* cup : cups)
            Item(cup)->SetVisible(true);
    }
}

TEST_F(AvailabilityTest, ACombinationIsHintedOnlyWhileItsPrerequisiteEntryIsListed)
{
    // The row ties the hint for the knife to the list entry of the bowl; the vase has no row and
    // serves as the control.
    homkit::ReadRows<hom::HOHintPrerequisiteData>(R"(
HintPrerequisites = {
  { RoomItem = "knife", HOUIItem = "bowl" },
}
)");
    auto scene = Open("ho_basic");
    ASSERT_NE(scene, nullptr);
    EXPECT_TRUE(scene->CanHintCombinationItem(Item("knife")));
    EXPECT_TRUE(scene->CanHintCombinationItem(Item("vase"))) << "no prerequisite";
    EXPECT_TRUE(scene->CanHintCombinationItem(nullptr));
    // Taking the bowl off the list blocks the knife's hint and leaves the vase's alone.
    ui.unlisted["bowl"] = 1;
    EXPECT_FALSE(scene->CanHintCombinationItem(Item("knife")));
    EXPECT_TRUE(scene->CanHintCombinationItem(Item("vase")));
    // The bowl is still marked as unlisted, but without an interface there is no list to ask, so
    // the prerequisite does not hold the hint back.
    scene->ui = nullptr;
    EXPECT_TRUE(scene->CanHintCombinationItem(Item("knife"))) << "no list to wait on";
    scene->Close();
}

} // namespace
