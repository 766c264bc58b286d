// Tabbed scenes: tab rows gather room items under a tab item and trigger
// rows switch tabs by name or by steps that wrap round; only the current
// tab's objects show and can be found, a hint points at a trigger that
// leads to the open objects, bad rows are logged and never listed, and a
// saved scene comes back with its tabs read again.
#include <algorithm>

#include <gtest/gtest.h>

#include "hom/items/hom_item.h"
#include "hom/minigames/kinds/ho/hom_minigame_ho_tabbed.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/kinds/ho/ho_scene_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameHOTabbed;

// One record for each item the fixture puts in the room, under the same names. The coin has a
// record here and a place in page_2's tab but no list row of its own, so it comes and goes with
// the tab without being something to find.
constexpr const char* kTabbedItems = R"(
Items = {
  { Name = "page_1", IsVisible = true, IsActive = true },
  { Name = "page_2", IsVisible = true, IsActive = true },
  { Name = "page_3", IsVisible = true, IsActive = true },
  { Name = "quill", IsVisible = true, IsActive = true },
  { Name = "ink_pot", IsVisible = true, IsActive = true },
  { Name = "coin", IsVisible = true, IsActive = true },
  { Name = "seal", IsVisible = true, IsActive = true },
  { Name = "next", IsVisible = true, IsActive = true },
  { Name = "prev", IsVisible = true, IsActive = true },
  { Name = "first", IsVisible = true, IsActive = true },
  { Name = "to_inks", IsVisible = true, IsActive = true },
  { Name = "loop", IsVisible = true, IsActive = true },
  { Name = "vase", IsVisible = true, IsActive = true },
}
)";

// Case does not matter in the keys or in a tab's name: TAB[...], Trigger[-1] and PAGE_2 all work
// in the book. Tabs are numbered from 0 in row order, so page_1 is 0 and page_3 is 2, and a
// semicolon parts the objects of one tab. In bad_book the first row makes a good tab and the last
// an ordinary object; each row between them fails in its own way.
constexpr const char* kTabbedLists = R"(
ItemList = {
  { Name = "book", Item = "page_1", CustomData = "tab[quill]" },
  { Name = "book", Item = "page_2", CustomData = "TAB[ink_pot; coin]" },
  { Name = "book", Item = "page_3", CustomData = "tab[seal]" },
  { Name = "book", Item = "next", CustomData = "trigger[+1]" },
  { Name = "book", Item = "prev", CustomData = "Trigger[-1]" },
  { Name = "book", Item = "first", CustomData = "trigger[page_1]" },
  { Name = "book", Item = "to_inks", CustomData = "trigger[PAGE_2]" },
  { Name = "book", Item = "loop", CustomData = "trigger[+3]" },
  { Name = "book", Item = "quill", IsStatic = true },
  { Name = "book", Item = "ink_pot", IsStatic = true },
  { Name = "book", Item = "seal", IsStatic = true },
  { Name = "bad_book", Item = "page_1", CustomData = "tab[quill]" },
  { Name = "bad_book", Item = "page_1", CustomData = "tab[seal]" },
  { Name = "bad_book", Item = "nowhere", CustomData = "tab[seal]" },
  { Name = "bad_book", Item = "page_2", CustomData = "tab[ghost]" },
  { Name = "bad_book", Item = "nobody", CustomData = "trigger[+1]" },
  { Name = "bad_book", Item = "next", CustomData = "trigger" },
  { Name = "bad_book", Item = "vase", CustomData = "note[x]", IsStatic = true },
}
)";

// ItemC equals the number of static rows in each list: quill, ink_pot and seal for the book, the
// vase alone for bad_book.
constexpr const char* kTabbedMinigames = R"(
Minigames = {
  { Name = "book", Type = "ho_tabbed", ItemList = "book", ItemC = 3 },
  { Name = "bad_book", Type = "ho_tabbed", ItemList = "bad_book", ItemC = 1 },
}
)";

// One room, one interface and one set of save links serve every scene a test opens, so a test that
// opens several closes each before it opens the next.
class TabbedTest : public ::testing::Test {
protected:
    TabbedTest()
    {
        homkit::ReadRows<hom::ItemData>(kTabbedItems);
        // No groups are defined, so each list row stands for a single item.
        homkit::ReadRows<hom::ItemGroupData>("Groups = {}");
        homkit::ReadRows<hom::ItemListData>(kTabbedLists);
        homkit::ReadRows<hom::MinigameData>(kTabbedMinigames);
        room.name = "study";
        hokit::FillRoom(room, {"page_1", "page_2", "page_3", "quill", "ink_pot", "coin", "seal", "next", "prev",
                               "first", "to_inks", "loop", "vase"});
    }
    // The transition manager is shared and outlives the test. This body runs before the members
    // are destroyed, so running transitions end while the room's items still exist.
    ~TabbedTest() override { hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr); }

    // The scene works on the fixture's room and interface and must not outlive them. Tests check
    // the result for null before using it.
    std::unique_ptr<HOMMinigameHOTabbed> Open(const std::string& row)
    {
        return hokit::OpenWithList(hokit::MakeScene<HOMMinigameHOTabbed>(row, room), ui);
    }
    hom::HOMItem* Item(const std::string& name) { return hom::FindItemByName(room.items, name); }
    int32_t Click(hom::HOMMinigameBase& scene, const std::string& name)
    {
        // The wrapper lives only for this call. The tests read 1 as a find or a tab switch, 0 as a
        // click on an item that is neither, and kClickSwallowed as a click that was taken but
        // changed nothing.
        hom::HOMGameItem click(Item(name));
        return scene.OnItemClick(&click);
    }
    // A name that is not listed also gives false, so a false result alone does not prove that the
    // object is listed and still open.
    static bool Found(const HOMMinigameHOTabbed& scene, const std::string& name)
    {
        for (const auto& entry : scene.items)
            if (entry.info && entry.info->name == name)
                return entry.found;
        return false;
    }
    // The names of the hint candidates the scene would choose from.
    static std::vector<std::string> BestHints(HOMMinigameHOTabbed& scene)
    {
        hom::HOHintList list;
        scene.CollectHintTargets(list);
        scene.ScoreHints(list);
        // The lowest priority wins. With priorities 3, 1 and 1 the two items at 1 are returned; an
        // empty list returns no names.
        int32_t best = 666;
        for (const hom::HOHintInfo& hint : list)
            best = std::min(best, hint.priority);
        std::vector<std::string> names;
        // A hint without an item still counts towards the minimum above but adds no name.
        for (const hom::HOHintInfo& hint : list)
            if (hint.priority == best && hint.item)
                names.push_back(hint.item->name);
        // Sorted so that the expected lists do not depend on the order in which the scene collects
        // its targets.
        std::sort(names.begin(), names.end());
        return names;
    }

    itemkit::ScreenSize screen{1000, 1000};
    hokit::SaveLinks links;
    hom::HOMRoom room;
    // Declared after the room because it is built with the room's address; it is also destroyed
    // before it.
    hokit::ListUI ui{&room};
};

TEST_F(TabbedTest, TabAndTriggerRowsAreNotListedAndTheFirstTabShowsAlone)
{
    auto scene = Open("book");
    ASSERT_NE(scene, nullptr);
    ASSERT_EQ(scene->tabs.size(), 3u);
    EXPECT_EQ(scene->triggers.size(), 5u);
    EXPECT_EQ(scene->CurrentTab(), 0);
    // The listed objects follow row order across all tabs, and being on a hidden tab does not keep
    // one off the list.
    std::vector<std::string> listed;
    for (const auto& entry : scene->items)
        listed.push_back(entry.info->name);
    EXPECT_EQ(listed, (std::vector<std::string>{"quill", "ink_pot", "seal"}));

    EXPECT_TRUE(Item("quill")->IsVisible());
    EXPECT_TRUE(Item("page_1")->IsVisible());
    // Both hidden tabs in full: a tab's own item is hidden together with the objects it gathers.
    for (const char* hidden : {"page_2", "ink_pot", "coin", "page_3", "seal"})
        EXPECT_FALSE(Item(hidden)->IsVisible()) << hidden;

    // An object of a hidden tab is neither ready nor found: the click is swallowed.
    EXPECT_FALSE(scene->IsItemReady(Item("ink_pot")));
    int32_t flags = 0;
    // The state query succeeds because the object belongs to the scene; only the clickable bit
    // tells that it is out of reach for now.
    ASSERT_TRUE(scene->GetItemState(Item("ink_pot"), flags));
    EXPECT_EQ(flags & hom::HOMMinigameBase::kItemClickable, 0);
    EXPECT_EQ(Click(*scene, "ink_pot"), hom::HOMMinigameBase::kClickSwallowed);
    EXPECT_FALSE(Found(*scene, "ink_pot"));

    EXPECT_EQ(Click(*scene, "quill"), 1);
    EXPECT_TRUE(Found(*scene, "quill"));
}

TEST_F(TabbedTest, TriggersSwitchByNameOrByStepsThatWrapRound)
{
    // Tabs are given by index from 0. Steps wrap over the three tabs: 2 + 1 gives 0, 0 - 1 gives
    // 2, and 1 + 3 gives 1 again. A step that ends on the tab it started from is no switch, so
    // that click is swallowed and logged.
    struct Case {
        const char* what;
        int32_t from;
        const char* trigger;
        int32_t result;
        int32_t to;
        bool logged;
    };
    const Case cases[] = {
        {"+1 from the third tab", 2, "next", 1, 0, false},
        {"-1 from the first tab", 0, "prev", 1, 2, false},
        {"+1 from the first tab", 0, "next", 1, 1, false},
        {"a tab by name, case ignored", 0, "to_inks", 1, 1, false},
        {"+3 of three tabs leads back", 1, "loop", hom::HOMMinigameBase::kClickSwallowed, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto scene = Open("book");
        ASSERT_NE(scene, nullptr);
        // Puts the scene on the starting tab directly, so that the only trigger used in a case is
        // the one under test.
        scene->SwitchTab(scene->tabs[static_cast<size_t>(c.from)], true);
        // Capturing starts once the scene is on its starting tab, so messages from opening it do
        // not count.
        testkit::LogCapture log;
        EXPECT_EQ(Click(*scene, c.trigger), c.result);
        EXPECT_EQ(scene->CurrentTab(), c.to);
        EXPECT_TRUE(scene->tabs[static_cast<size_t>(c.to)]->item->IsVisible());
        EXPECT_EQ(log.Contains(std::string("Could not find tab for trigger: ") + c.trigger + "[+3]",
                               util::MSG_BADDATA),
                  c.logged);
        scene->Close();
    }
}

TEST_F(TabbedTest, ATriggerNamingTheCurrentTabShowsItAnew)
{
    auto scene = Open("book");
    ASSERT_NE(scene, nullptr);
    // Hides an object of the open tab by hand, so that its return can only come from the trigger.
    // Unlike a step that lands on the same tab, a trigger that names the open tab counts as a
    // switch and gives 1.
    Item("quill")->TempInvisible = true;
    Item("quill")->RefreshVisibility(false);
    EXPECT_EQ(Click(*scene, "first"), 1);
    EXPECT_EQ(scene->CurrentTab(), 0);
    EXPECT_TRUE(Item("quill")->IsVisible());

    // Objects of the tab the player leaves go with it; an unlisted one
    // comes back with its tab, a found one does not.
    EXPECT_EQ(Click(*scene, "next"), 1);
    EXPECT_FALSE(Item("quill")->IsVisible());
    EXPECT_TRUE(Item("coin")->IsVisible());
    EXPECT_EQ(Click(*scene, "ink_pot"), 1);
    // Leaves page_2 for page_1 and comes back to it, so both of page_2's objects go through a full
    // hide and show.
    EXPECT_EQ(Click(*scene, "prev"), 1);
    EXPECT_EQ(Click(*scene, "next"), 1);
    EXPECT_TRUE(Item("coin")->IsVisible());
    EXPECT_TRUE(Item("ink_pot")->TempInvisible) << "found, it stays hidden";
}

TEST_F(TabbedTest, AHintPointsAtATriggerThatLeadsToTheOpenObjects)
{
    auto scene = Open("book");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(BestHints(*scene), (std::vector<std::string>{"quill"})) << "an object on the open tab comes first";

    EXPECT_EQ(Click(*scene, "quill"), 1);
    // With the quill found, what is open lies on the other two tabs. The trigger named first drops
    // out because it names the open tab.
    EXPECT_EQ(BestHints(*scene), (std::vector<std::string>{"loop", "next", "prev", "to_inks"}))
        << "every trigger leading off the open tab, none naming it";
    EXPECT_EQ(scene->ShowHint(0), 2);

    EXPECT_EQ(Click(*scene, "to_inks"), 1);
    EXPECT_EQ(Click(*scene, "ink_pot"), 1);
    // Now page_2 is open and only page_3 holds something. Step triggers stay candidates whatever
    // tab they land on: prev would lead to page_1, where the quill is already found. Triggers by
    // name are weighed by the tab they name, so first and to_inks drop out.
    EXPECT_EQ(BestHints(*scene), (std::vector<std::string>{"loop", "next", "prev"}))
        << "only the seal is left: the triggers naming a tab lead to nothing open";

    ui.unlisted["seal"] = 1;
    EXPECT_TRUE(BestHints(*scene).empty()) << "the interface does not list what is left";
}

TEST_F(TabbedTest, BadTabAndTriggerRowsAreLoggedAndNeverListed)
{
    // The capture must exist before the scene is opened, because the rows are read and their
    // faults logged on the way.
    testkit::LogCapture log;
    auto scene = Open("bad_book");
    ASSERT_NE(scene, nullptr);
    for (const char* line :
         {"Tab 'page_1' already exists!!", "Could not find tab item 'nowhere' in room!!",
          "Could not find item 'ghost' in room!!", "Warning: Tab item 'page_2' does not have any children!!",
          "Could not find tab trigger item 'nobody' in room!!", "Tab trigger 'next' needs a valid tab name to trigger!!"})
        EXPECT_TRUE(log.Contains(line, util::MSG_BADDATA)) << line;
    // The two are page_1 from its first row and page_2, whose only object is not in the room. That
    // one row logs two messages, for the ghost and for the tab left empty.
    EXPECT_EQ(scene->tabs.size(), 2u) << "a tab without children is still made";
    EXPECT_TRUE(scene->triggers.empty());
    ASSERT_EQ(scene->items.size(), 1u);
    EXPECT_EQ(scene->items[0].info->name, "vase") << "other CustomData makes an ordinary row";
    EXPECT_EQ(Click(*scene, "next"), 0) << "a trigger row that failed is a plain item";
}

TEST_F(TabbedTest, ASavedSceneReadsItsTabsAgainAndOpensOnTheFirst)
{
    {
        auto scene = Open("book");
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(Click(*scene, "next"), 1);
        EXPECT_EQ(Click(*scene, "ink_pot"), 1);
        // Saved while page_2 is open. The finds are kept but the open tab is not: the next scene
        // starts on tab 0.
        ASSERT_TRUE(scene->SaveState(scene->data));
        scene->Close();
    }
    // Ends what the first scene left running on the shared items, so that the second one starts
    // from a settled room.
    hom::HOMItemTransitionManager::Get().CompleteAll(nullptr, nullptr);
    auto again = Open("book");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->tabs.size(), 3u);
    EXPECT_EQ(again->triggers.size(), 5u);
    EXPECT_EQ(again->CurrentTab(), 0);
    EXPECT_TRUE(Found(*again, "ink_pot"));
    EXPECT_FALSE(Found(*again, "quill"));
    EXPECT_TRUE(Item("quill")->IsVisible());
    // The found ink_pot has to stay away when its tab is shown for the first time in the new
    // scene, while the unlisted coin beside it appears.
    EXPECT_EQ(Click(*again, "to_inks"), 1);
    EXPECT_FALSE(Item("ink_pot")->IsVisible()) << "found before the save";
    EXPECT_TRUE(Item("coin")->IsVisible());
}

} // namespace
