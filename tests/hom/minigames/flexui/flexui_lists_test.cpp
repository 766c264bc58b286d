// The hidden-object list modules: the choice of widget, the cap on listed
// entries, found entries held back while their item flies, the clue texts
// and voice line, the put-back click and the release passed on to the
// holder, the fragment groups and their videos, the pair status and the
// composite row.
#include <gtest/gtest.h>

#include "engine/ui/widgets/ui_videowidget.h"

#include "hom/minigames/flexui/flexui_clue_module.h"
#include "hom/minigames/flexui/flexui_fragment_module.h"
#include "hom/minigames/flexui/flexui_ho_modules.h"
#include "hom/minigames/flexui/flexui_pair_module.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "tests/hom/minigames/flexui/flexui_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/picture_images.h"

namespace flexkit {
namespace {

// Sends its list again when asked for its progress, as the hidden-object
// kinds do.
class ListKind : public uikit::UIKind {
public:
    using UIKind::UIKind;
    // With no list set the request is only counted, so tests that do not care about the refresh
    // can use this kind too. With one set, the call goes straight back into the interface, which
    // is how a tick of the interface can end in a list update.
    void UpdateProgress() override
    {
        ++progressUpdates;
        if (ui && list)
            ui->UpdateItemList(list->data(), static_cast<int32_t>(list->size()), false);
    }
    // The put-back kind selects the entry picked in the list.
    bool OnUIItemSelected(const std::string& name, int32_t value) override
    {
        // Name and value are joined into one string, "key:0" for instance, so a test compares a
        // pick in one expectation.
        selected.push_back(name + ":" + std::to_string(value));
        return true;
    }
    // Borrowed from the test body. The minigame belongs to the fixture and outlives the test's
    // local entries, so a test that sets this clears it again before it returns.
    std::vector<hom::HOListEntry>* list = nullptr;
    std::vector<std::string> selected;
};

class ListTest : public FlexTest {
protected:
    ListTest()
    {
        // The "listkind" row names this type, so the kind has to be registered before a test body
        // opens that row. The casts to ListKind hold only for minigames made from it.
        hom::HOMMinigameFactory::Instance().Register("flex_list_kind", &minikit::Make<ListKind>, false);
    }
    // Null when the first module is of another type; with no modules at all the lookup throws.
    hom::HOMFlexUIHOModule* List() const { return ModuleAt<hom::HOMFlexUIHOModule>(0); }
    // The flags come in entry order, so one comparison checks both which entries are listed and
    // which are left out.
    std::vector<bool> ShownFlags(const std::vector<hom::HOListEntry>& entries) const
    {
        std::vector<bool> out;
        for (const hom::HOListEntry& entry : entries)
            out.push_back(entry.shown);
        return out;
    }
};

TEST_F(ListTest, TheScrollListIsPreferredUnlessTheMinigameAsksForTheList)
{
    // Both widgets are on the panel in both cases, so the row's parameters alone decide which one
    // is used.
    ui::UIListWidget* grid = AddGrid();
    ui::UIScrollList* scroll = AddScroll();
    struct Case {
        const char* row;
        bool usesScroll;
    };
    // The order matters: "uselist" comes last, so the scroll list was in use before it is passed
    // over, and the check after the loop sees it emptied.
    for (const Case& c : {Case{"plain", true}, Case{"uselist", false}}) {
        SCOPED_TRACE(c.row);
        OpenFlex(c.row, {"ho_list"});
        // Exactly one of the two pointers is set, and the presenter has to sit on that same
        // widget.
        EXPECT_EQ(List()->scrollList != nullptr, c.usesScroll);
        EXPECT_EQ(List()->gridList != nullptr, !c.usesScroll);
        ASSERT_NE(List()->presenter, nullptr);
        EXPECT_EQ(List()->presenter->widget,
                  c.usesScroll ? static_cast<ui::UIWidget*>(scroll) : static_cast<ui::UIWidget*>(grid));
    }
    EXPECT_EQ(scroll->ItemCount(), 0) << "the scroll list left out is emptied";

    FreshPanel();
    // The capture has to exist before the interface opens, because the message is logged during
    // the opening. With neither widget on the panel the module has no list, and it then answers
    // yes for a name nobody listed.
    testkit::LogCapture log;
    OpenFlex("plain", {"ho_list"});
    EXPECT_TRUE(log.Contains("Cannot initialize ho list"));
    EXPECT_TRUE(Flex()->ListsItem("anything"));
}

TEST_F(ListTest, AtMostMaxItemListCEntriesAreListedAndFoundOnesCountToo)
{
    AddGrid();
    OpenFlex("max3", {"ho_list"});
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e"});
    // With a cap of 3, a, b and c use up the places. The found b is hidden but still counts, so d
    // does not move up: shown are a and c only.
    entries[1].found = true;
    Update(entries);
    EXPECT_EQ(ShownFlags(entries), (std::vector<bool>{true, false, true, false, false}));
    // A found entry that is kept listed takes the place it was already counted for, so a, b and c
    // show and the cap still shuts out d and e.
    entries[1].keepListed = true;
    Update(entries);
    EXPECT_EQ(ShownFlags(entries), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(static_cast<uint32_t>(entries[1].displayColour), 0xFF7F7F7Fu) << "the found colour";
    EXPECT_EQ(static_cast<uint32_t>(entries[0].displayColour), 0xFFFFFFFFu);
}

TEST_F(ListTest, AnEntryFoundWhileItsItemFliesStaysListedThenIsPending)
{
    // The room item carries the same name as the first entry, which gets its kind and item row
    // below, so the flight started for this item concerns that entry.
    itemkit::TestItem* rock = itemkit::AddTestItem(room, "plain", 100, 100, 50, 50);
    AddGrid();
    OpenFlex("listkind", {"ho_sprite"});
    std::vector<hom::HOListEntry> entries = Entries({"plain", "cup"});
    entries[0].kind = hom::HOListEntry::kItem;
    entries[0].source = hom::ItemData::Get().Find("plain");
    ASSERT_NE(entries[0].source, nullptr);
    // Set before the ticks, since the refresh after the flight reaches the entries only through
    // this pointer.
    static_cast<ListKind*>(minigame.get())->list = &entries;
    hom::HOMItemTransitionManager& manager = hom::HOMItemTransitionManager::Get();
    // The flight starts before the entry is marked found. In the other order the update would see
    // a found entry with nothing in the air.
    ASSERT_NE(manager.StartForItem("found_item_ui", rock, &room, nullptr), nullptr);

    entries[0].found = true;
    Update(entries);
    EXPECT_TRUE(entries[0].shown) << "listed as not found while it flies";
    EXPECT_FALSE(entries[0].pending);
    // Taken after the first update, so the checks below count only the requests that ticks cause.
    const int updates = minigame->progressUpdates;
    Flex()->Tick(0.0f);
    EXPECT_EQ(minigame->progressUpdates, updates) << "no refresh while it flies";

    // Ending the flight changes nothing in the list by itself. The next tick notices it and calls
    // UpdateProgress once, and ListKind sends the entries back; that nested update sets pending,
    // without the test calling Update.
    manager.CompleteAll(nullptr, nullptr);
    Flex()->Tick(0.0f);
    EXPECT_EQ(minigame->progressUpdates, updates + 1) << "the minigame is asked for a fresh list";
    EXPECT_TRUE(entries[0].pending);
    EXPECT_TRUE(entries[0].shown);
    // Alpha is zero as well, so the entry keeps its place in the list while its icon is not seen.
    EXPECT_EQ(static_cast<uint32_t>(entries[0].displayColour), 0u) << "an icon list draws it transparent";
    // Pending lasts for one stage only: after a further tick and update the entry is treated as
    // plainly found and is no longer shown.
    Flex()->Tick(0.0f);
    Update(entries);
    EXPECT_FALSE(entries[0].pending);
    EXPECT_FALSE(entries[0].shown) << "then it leaves the list";
    static_cast<ListKind*>(minigame.get())->list = nullptr;
}

TEST_F(ListTest, CluesShowTheFirstItemStillToFindAndTheVoiceSpeaksTheFirst)
{
    // Four clue widgets exist but the module key asks for 2, so the slot count checked below comes
    // from the key and not from the panel.
    for (int i = 1; i <= 4; ++i) {
        auto* clue = Add(new ui::UIWidget(), "clue" + std::to_string(i), math::Vec2(0.1f * i, 0.9f),
                         math::Vec2(0.1f, 0.05f));
        clue->SetFont("fixed");
        // With localisation off, the widget's text can be compared with the clue key itself.
        clue->text.localize = false;
    }
    AddGrid();
    TestFlexUI* flex = OpenFlex("uselist", {"ho_clue_vo[2]"});
    auto* clues = ModuleAt<hom::HOMFlexUIHOClueModule>(0);
    ASSERT_EQ(clues->slots.size(), 2u);
    std::vector<hom::HOListEntry> entries = Entries({"cup", "key", "jug"});
    // With cup found, key is the first entry still to find, and both slots take its clues; jug has
    // to wait.
    entries[0].found = true;
    Update(entries);
    EXPECT_EQ(clues->slots[0].key, "key_clue_1");
    EXPECT_EQ(clues->slots[1].key, "key_clue_2");
    // The update only chooses the keys and marks the refresh. The widgets get their texts in the
    // next tick, so reading them before it would show the old ones.
    EXPECT_TRUE(clues->refreshPending);
    flex->Tick(0.0f);
    EXPECT_FALSE(clues->refreshPending);
    EXPECT_EQ(clues->slots[0].clue->GetText(), "key_clue_1");
    EXPECT_EQ(clues->slots[1].clue->GetText(), "key_clue_2");
    EXPECT_EQ(clues->GetVoiceName(clues->slots[0].key), "vo_key_clue_1");
    // The name is matched whatever its case, and only the entry whose clues are showing counts as
    // listed.
    EXPECT_TRUE(flex->ListsItem("KEY"));
    EXPECT_FALSE(flex->ListsItem("jug"));
    math::Vec2 at;
    // An entry that is not listed still gets a position. The 0.15 equals the first clue's x of 0.1
    // plus half its width of 0.1.
    EXPECT_TRUE(flex->GetItemListPosition("jug", at));
    EXPECT_NEAR(at.x, 0.15f, 1e-6f);
}

TEST_F(ListTest, PairsCountCompleteOverAll)
{
    // CustomData ties the items together: a with b, c with d. The row for e has none, so it forms
    // no pair and the total stays 2.
    homkit::ReadRows<hom::ItemListData>(R"(
ItemList = {
  { Name = "pairs", Item = "a", CustomData = "left" },
  { Name = "pairs", Item = "b", CustomData = "left" },
  { Name = "pairs", Item = "c", CustomData = "right" },
  { Name = "pairs", Item = "d", CustomData = "right" },
  { Name = "pairs", Item = "e" },
}
)");
    ui::UIWidget* status = Add(new ui::UIWidget(), "status_hopair", math::Vec2(), math::Vec2(0.2f, 0.1f));
    OpenFlex("pairs", {"ho_pair"});
    minigame->itemList = hom::ItemListData::Get().Find("pairs");
    ASSERT_NE(minigame->itemList, nullptr);
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e"});
    struct Step {
        std::vector<int> found;
        const char16_t* status;
    };
    // Each step adds to the finds before it. After a, b and c only the left pair is whole, giving
    // 1 of 2; d then completes the right one. The count reaches 2 of 2 although e is never found.
    const Step steps[] = {{{}, u"0 / 2"}, {{0, 1, 2}, u"1 / 2"}, {{3}, u"2 / 2"}};
    for (const Step& step : steps) {
        for (int index : step.found)
            entries[index].found = true;
        Update(entries);
        EXPECT_EQ(status->GetTextW(), step.status);
    }
    minigame->itemList = nullptr;
}

TEST_F(ListTest, ClickingAPutBackIconSelectsItsEntryWhileTheListIsOpen)
{
    // The icon names are built from the entry names, "icon_" + name + "_sm", so they must match
    // the entries made below.
    for (const char* icon : {"icon_cup_sm", "icon_key_sm"})
        registry.Add(icon, testkit::SolidPicture(8, 8, 0xFF00FF00u));
    ui::UIListWidget* grid = AddGrid();
    hom::SetListColumnCount(grid, 2);
    OpenFlex("listkind", {"ho_reverse"});
    EXPECT_TRUE(Flex()->IsReverseList());
    std::vector<hom::HOListEntry> entries = Entries({"cup", "key"});
    Update(entries);
    panel.Tick(0.0f);
    math::Vec2 at;
    math::Vec2 size;
    ASSERT_TRUE(Flex()->GetItemListPosition("key", at));
    ASSERT_TRUE(Flex()->GetItemListCellSize("key", size));
    // A quarter of the cell away from its position, so the point does not lie on the cell's edge,
    // where it could count for a neighbour.
    const math::Vec2 inside = at + size * 0.25f;
    auto* kind = static_cast<ListKind*>(minigame.get());
    EXPECT_TRUE(grid->OnRelease(inside, ui::UIWidget::kLeftButton));
    EXPECT_EQ(kind->selected, std::vector<std::string>{"key:0"});

    Flex()->Close();
    // The return value is left out on purpose: what counts is that the minigame hears of no second
    // pick.
    grid->OnRelease(inside, ui::UIWidget::kLeftButton);
    EXPECT_EQ(kind->selected.size(), 1u) << "the click goes nowhere once the list is closed";
}

TEST_F(ListTest, APutBackEntryLetGoInThePlayAreaReachesTheHolderWhereThePolicySaysSo)
{
    for (bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "presses pass" : "presses stay");
        hom::HOMSysOpt policy;
        policy.hoReverseListPassesPresses = passes;
        FreshPanel();
        ui::UIScrollList* list = AddIconScroll();
        // Opened without setup, because the holder must be in place before SetCurrent makes the
        // interface current.
        OpenFlex("plain", {"ho_reverse"}, false);
        uikit::ClickHolder holder(&room);
        Flex()->holder = &holder;
        hom::HOMMinigameUIStack::Get().SetCurrent(Flex(), true);
        std::vector<hom::HOListEntry> entries = Entries({"cup", "jug"});
        Update(entries);
        panel.Tick(0.0f);

        uikit::PressFirstIconAndLetGoInPlay(list);
        // The pick happens under both policies; only the release over the play area depends on the
        // setting.
        EXPECT_EQ(minigame->selected, std::vector<std::string>{"cup"}) << "the press picks the entry";
        // An assertion and not an expectation, since the first click is read right after it.
        ASSERT_EQ(holder.clicks.size(), passes ? 1u : 0u);
        if (passes) {
            EXPECT_FLOAT_EQ(holder.clicks[0].x, uikit::kInPlay.x);
            EXPECT_FLOAT_EQ(holder.clicks[0].y, uikit::kInPlay.y);
        }
        Flex()->Close();
        uikit::PressFirstIconAndLetGoInPlay(list);
        EXPECT_EQ(holder.clicks.size(), passes ? 1u : 0u) << "nothing passes once the list is closed";
        // The holder is local to this round while the interface lives on until the next opening,
        // so the pointer is cleared before the holder goes.
        Flex()->holder = nullptr;
    }
}

// The fragment groups' videos are video widgets playing a ten-frame clip
// from the program's entry caches.
TEST_F(ListTest, AFragmentGroupShowsItsVideoOnceCompleteAndItsEndOnTheFirstUpdate)
{
    // Each fragment has a normal and a found picture, so the sprite's name tells which state the
    // module has put it in.
    for (const char* name : {"cup", "jug", "key"}) {
        registry.Add(std::string("icon_") + name + "_sm", testkit::SolidPicture(8, 8, 0xFF00FF00u));
        registry.Add(std::string("icon_") + name + "_sm_found", testkit::SolidPicture(8, 8, 0xFF0000FFu));
    }
    // Made before any video widget, as SetVideo below looks for the clip through the source this
    // installs.
    Clips clips(panel);
    clips.Put("group_done", 10, "icon_cup_sm");
    ui::UIWidget* frags = Add(new ui::UIWidget(), "frags", math::Vec2(0.1f, 0.6f), math::Vec2(0.8f, 0.3f));
    // Handing over the root is enough: the groups and their videos are below it and leave the
    // panel with it.
    clips.Own(frags);

    // Two groups, each with its fragments and a video.
    auto child = [](ui::UIWidget* parent, const std::string& name, ui::UIWidget* widget) {
        widget->Init(name, math::Vec2(0.1f, 0.1f), math::Vec2(0.1f, 0.1f));
        parent->AddChild(widget);
        return widget;
    };
    auto video = [&](ui::UIWidget* parent) {
        auto* widget = new ui::UIVideoWidget();
        child(parent, "video", widget);
        // Looping is switched on here so that the checks after opening prove the module switches
        // it off, on the widget as well as on its video.
        widget->SetLooping(true);
        widget->SetVideo("group_done");
        EXPECT_NE(widget->video, nullptr);
        return widget;
    };
    // Fragment widgets bear the names of the entries they stand for. This group needs both cup and
    // jug, while the next needs only key.
    ui::UIWidget* pair = child(frags, "pair", new ui::UIWidget());
    ui::UIWidget* cup = child(pair, "cup", new ui::UIWidget());
    ui::UIWidget* jug = child(pair, "jug", new ui::UIWidget());
    ui::UIVideoWidget* pairVideo = video(pair);
    ui::UIWidget* single = child(frags, "single", new ui::UIWidget());
    ui::UIWidget* key = child(single, "key", new ui::UIWidget());
    ui::UIVideoWidget* singleVideo = video(single);
    // A plain widget of that name is no video: it is left alone.
    ui::UIWidget* lone = child(frags, "lone", new ui::UIWidget());
    ui::UIWidget* notVideo = child(lone, "video", new ui::UIWidget());

    OpenFlex("fragments", {"ho_frog"});
    for (ui::UIVideoWidget* v : {pairVideo, singleVideo}) {
        EXPECT_FALSE(v->IsVisible());
        EXPECT_FALSE(v->IsActive());
        EXPECT_FALSE(v->IsLooping());
        EXPECT_FALSE(v->video->IsLooping());
    }
    EXPECT_TRUE(notVideo->IsVisible());
    EXPECT_EQ(cup->stateSprites[0].name, "icon_cup_sm");

    // The first update after opening: the pair is complete already.
    std::vector<hom::HOListEntry> entries = Entries({"cup", "jug", "key", "lamp"});
    // Lamp has no fragment widget, so it belongs to no group and its unfound state holds none
    // back.
    entries[0].found = entries[1].found = true;
    Update(entries);
    EXPECT_TRUE(pairVideo->IsVisible());
    EXPECT_TRUE(pairVideo->IsActive());
    EXPECT_TRUE(pairVideo->IsFinished()) << "shown at its end, not played";
    EXPECT_FALSE(pairVideo->playingOnce);
    EXPECT_FALSE(cup->IsVisible());
    EXPECT_FALSE(jug->IsVisible());
    EXPECT_FALSE(singleVideo->IsVisible());
    EXPECT_TRUE(key->IsVisible());
    // The found picture is set even though the completed group has hidden the fragment.
    EXPECT_EQ(jug->stateSprites[0].name, "icon_jug_sm_found");

    // A later find completes the other group: its video plays once from the
    // start, the pair's does not play again.
    entries[2].found = true;
    Update(entries);
    EXPECT_TRUE(singleVideo->IsVisible());
    EXPECT_TRUE(singleVideo->playingOnce);
    EXPECT_EQ(singleVideo->video->Time(), 0.0f);
    EXPECT_FALSE(key->IsVisible());
    EXPECT_TRUE(pairVideo->IsFinished());
    EXPECT_FALSE(pairVideo->playingOnce);
    // The bound keeps the test from hanging if the video never hides: a ten-frame clip should end
    // well within 100 ticks of a thirtieth of a second.
    for (int frame = 0; frame < 100 && singleVideo->IsVisible(); ++frame)
        panel.Tick(1.0f / 30.0f);
    EXPECT_FALSE(singleVideo->IsVisible()) << "the one-shot play hides its widget at its end";
    // The group is still complete while its video is hidden again, so the module must not take a
    // hidden video for one yet to be played.
    Update(entries);
    EXPECT_FALSE(singleVideo->playingOnce) << "no group replays at a later update";
    EXPECT_TRUE(pairVideo->IsVisible());

    math::Vec2 at;
    EXPECT_TRUE(Flex()->GetItemListPosition("jug", at));
    // The call reports failure but still fills in the point: 0.1 + 0.8 / 2 = 0.5 across and 0.6 +
    // 0.3 / 2 = 0.75 down.
    EXPECT_FALSE(Flex()->GetItemListPosition("lamp", at)) << "no fragment: the panel's centre";
    EXPECT_FLOAT_EQ(at.x, 0.5f);
    EXPECT_FLOAT_EQ(at.y, 0.75f);

    Flex()->Close();
    EXPECT_FALSE(pairVideo->IsVisible());
    EXPECT_FALSE(singleVideo->IsActive());
}

TEST_F(ListTest, TheCompositeRowFillsTheColumnsItHadAndThenTheNewCount)
{
    ui::UIListWidget* grid = AddGrid();
    hom::SetListColumnCount(grid, 3);
    OpenFlex("columns5", {"ho_composite"});
    // The grid presenter made at activation applies "ColumnC" already; the
    // row's own update applies it again when the list lost it meanwhile.
    EXPECT_EQ(grid->GetColumnCount(), 5);
    // Put back to 3 so that the next update has something to change; left at 5, the later check
    // would pass without it.
    hom::SetListColumnCount(grid, 3);
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e", "f"});
    // A remaining count of 4 appears in the entry's cell as "x 4".
    entries[0].remaining = 4;
    Update(entries);
    EXPECT_EQ(grid->GetColumnCount(), 5);
    ASSERT_NE(grid->GetItem(0, -1), nullptr);
    EXPECT_EQ(grid->GetItem(0, -1)->text, u"x 4");
    // The update fills cells by the count it finds, columns 0 to 2, and only then widens the list
    // to 5.
    EXPECT_EQ(grid->GetItem(3, -1), nullptr) << "only the three columns it had";
    // The second update starts from 5 columns and fills 0 to 4. The sixth entry, f, still gets no
    // cell.
    Update(entries);
    EXPECT_NE(grid->GetItem(4, -1), nullptr);
    EXPECT_EQ(grid->GetItem(5, -1), nullptr);
}

} // namespace
} // namespace flexkit
