// The classic minigame interfaces on test panels: the factory's ten keys,
// the grid list's rows, the text line's palette markup, which found entries
// stay listed in each form, scrolling to an entry by its exact name, the
// skip button during the win effect, the reset and leave buttons of kinds
// that cannot reset or are not full screen, the panel loaded hidden for its
// minigame shown only while the interface serves it, the close
// confirmation answered and unhooked when its interface goes, the leave
// button's hover cursor, and the reverse list's entries picked and passed
// on to the holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <typeinfo>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/input/mouse.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widget_event.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/ui/hom_minigame_counter_ui.h"
#include "hom/minigames/ui/hom_minigame_hosprite_ui.h"
#include "hom/minigames/ui/hom_minigame_zoom_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/minigames/ui/classic_ui_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace uikit {
namespace {

TEST_F(ClassicUITest, TheTenKeysMakeTheirKinds)
{
    struct Case {
        const char* type;
        // Compares the exact type. A dynamic_cast would also accept a class derived from the
        // expected one.
        bool (*is)(hom::HOMMinigameUIBase*);
        bool hasList;
    };
    // The rows also mix in a key in capitals and one with arguments, which must find their entries
    // like the plain ones.
    const Case cases[] = {
        {"default", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMGenUI); }, false},
        {"UI_GENERIC", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMGenUI); }, false},
        {"ui_ho[top]", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMHOUI); }, true},
        {"ui_hosprite", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMHOSpriteUI); }, true},
        {"ui_horeverse", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMHOReverseUI); }, true},
        {"ui_simonsays", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMSimonSaysUI); }, false},
        {"ui_zoom", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMZoomUI); }, false},
        {"ui_ho_zoom", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMZoomHOUI); }, true},
        {"ui_counter", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMCounterUI); }, false},
        {"ui_ho_counter", [](hom::HOMMinigameUIBase* u) { return typeid(*u) == typeid(hom::HOMCounterHOUI); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Init runs at once and without a panel, so each kind has to cope with finding no widgets.
        std::unique_ptr<hom::HOMMinigameUIBase> made(
            hom::HOMMinigameUIFactory::Instance().Create(c.type, &room, nullptr, true));
        ASSERT_NE(made, nullptr);
        EXPECT_TRUE(c.is(made.get()));
        EXPECT_EQ(made->HasItemList(), c.hasList);
    }
}

TEST_F(ClassicUITest, AGridListTakesItsRowsFromTheEntriesOrRowC)
{
    struct Case {
        const char* row;
        // The rows the height is shared among, not the rows filled. RowC[2] gives no more than the
        // entries do, 2 + 1 = 3, while RowC[4] gives 4 + 1 = 5.
        int32_t rows;
    };
    // Twelve entries in five columns: 12 / 5 = 2, plus one for the rest.
    for (const Case& c : {Case{"grid5", 3}, Case{"grid5_rows2", 3}, Case{"grid5_rows4", 5}}) {
        SCOPED_TRACE(c.row);
        FreshPanel();
        ui::UIListWidget* list = AddGrid();
        ASSERT_NE(Open(c.row, "ui_ho"), nullptr);
        std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l"});
        Update(entries);
        EXPECT_EQ(list->GetColumnCount(), 5);
        // RowC does not change this: twelve entries fill three rows in all the cases.
        EXPECT_EQ(list->GetDataRowCount(), 3);
        // The list is 0.4 high and has a gap above, below and between its rows, so three rows
        // leave room for four gaps. What remains is divided evenly.
        EXPECT_NEAR(list->rowHeight, (0.4f - static_cast<float>(c.rows + 1) * list->rowSpacing) / c.rows, 1e-6f);
        ASSERT_NE(list->GetItem(2, 1), nullptr);
        // Entry 11, counted from 0, goes to row 11 / 5 = 2 and column 11 % 5 = 1.
        EXPECT_EQ(list->GetItem(2, 1)->text, u"l") << "the third row's second cell";
    }
}

TEST_F(ClassicUITest, TheTextListWritesEachNameInItsPaletteColour)
{
    // "lamp" gets a text too but is never made an entry, so its absence below is not for want of a
    // translation.
    Translate({"cup", "jug", "key", "lamp"});
    ui::UIWidget* text = AddText();
    ASSERT_NE(Open("text", "ui_ho"), nullptr);
    std::vector<hom::HOListEntry> entries = Entries({"cup", "jug", "key"});
    Update(entries);
    // A name opens with the mark and a three-digit palette number and ends with the mark again,
    // which leaves the commas outside. Numbers start at 1, so 001 is palette[0]. The three entries
    // share one colour and therefore one palette entry.
    EXPECT_EQ(text->GetTextW(), u"\u00A5001Cup\u00A5, \u00A5001Jug\u00A5, \u00A5001Key\u00A5");
    ASSERT_EQ(font->palette.size(), 1u);
    EXPECT_EQ(font->palette[0], 0xFFFFFFFFu);
    // The lookup ignores case and goes by the entry's name, not by the text shown.
    EXPECT_TRUE(ui->ListsItem("JUG"));
    EXPECT_FALSE(ui->ListsItem("lamp"));
}

TEST_F(ClassicUITest, WithoutShowFoundAFoundEntryLeavesTheGridAndTextButStaysInTheScrollList)
{
    struct Case {
        const char* row;
        bool staysListed;
    };
    Translate({"cup", "jug", "key"});
    for (const Case& c : {Case{"grid", false}, Case{"text", false}, Case{"scroll", true}}) {
        SCOPED_TRACE(c.row);
        FreshPanel();
        // The panel has the widgets for all three forms in each case, so the row's parameters
        // alone decide which one is used.
        AddGrid();
        AddText();
        ui::UIScrollList* scroll = AddScroll();
        ASSERT_NE(Open(c.row, "ui_ho"), nullptr);
        std::vector<hom::HOListEntry> entries = Entries({"cup", "jug", "key"});
        Update(entries);
        // Gives the widgets a frame to take in the update without any time passing.
        panel.Tick(0.0f);
        EXPECT_TRUE(ui->ListsItem("jug"));
        // The interface is told of the change by a second update with the same entries.
        entries[1].found = true;
        Update(entries);
        panel.Tick(0.0f);
        EXPECT_EQ(ui->ListsItem("jug"), c.staysListed);
        EXPECT_TRUE(ui->ListsItem("cup"));
        if (c.staysListed) {
            const int32_t at = hom::HOScrollItems::IndexOf(scroll, "jug", false);
            ASSERT_GE(at, 0);
            EXPECT_TRUE(hom::HOScrollItems::At(scroll, at)->found) << "recoloured as found";
        }
    }
}

TEST_F(ClassicUITest, ScrollToItemNeedsTheExactName)
{
    ui::UIScrollList* scroll = AddScroll();
    ASSERT_NE(Open("scroll", "ui_ho"), nullptr);
    // Nine entries with three in view put "Lamp" at the far end, so reaching it has to move the
    // list.
    std::vector<hom::HOListEntry> entries = Entries({"a", "b", "c", "d", "e", "f", "g", "h", "Lamp"});
    Update(entries);
    auto settle = [&] {
        // Stops after 600 steps of 1/60 second, ten seconds of list time, so a list that never
        // came to rest would not hang the test.
        for (int i = 0; i < 600 && scroll->QueuedMoves() > 0; ++i)
            panel.Tick(1.0f / 60.0f);
    };
    // Moves queued by filling the list are finished first. Otherwise they would be taken for the
    // scrolling under test.
    settle();
    const float start = scroll->ScrollPosition().y;
    ui->ScrollToItem("lamp");
    settle();
    EXPECT_FLOAT_EQ(scroll->ScrollPosition().y, start) << "a name differing in case does not scroll";
    ui->ScrollToItem("Lamp");
    settle();
    EXPECT_GT(scroll->ScrollPosition().y, start);
    // Unlike ScrollToItem, this lookup ignores case.
    EXPECT_TRUE(ui->ListsItem("lamp"));
}

TEST_F(ClassicUITest, ASkipPressDuringTheWinEffectFinishesTheEffectOnly)
{
    ui::UIWidget* skip = Add(new ui::UIWidget(), "minigame_skip", math::Vec2(), math::Vec2(0.1f, 0.1f));
    ASSERT_NE(Open("plain", "ui_generic"), nullptr);
    auto* effect = new minikit::TestEndEffect(minigame.get(), "win");
    minigame->winEndEffect = effect;
    effect->Start();
    // The journal is shared and has already heard the effect start. Emptied here, it can be
    // compared as a whole, which also shows that the press did nothing more.
    minikit::Heard().clear();
    skip->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(minikit::Heard(), minikit::Journal{"effect finish forced win"});
    EXPECT_FALSE(minigame->skipped);

    // The same button and event now take the other path, as it is the running effect that catches
    // the press.
    effect->active = false;
    minikit::Heard().clear();
    skip->FireEvent(ui::kEventLmbRelease);
    // Searched for one line and not compared whole, so other notes made by a skip do not matter.
    EXPECT_NE(std::find(minikit::Heard().begin(), minikit::Heard().end(), "kind completes plain"), minikit::Heard().end())
        << "without the effect the press skips";
}

TEST_F(ClassicUITest, ResetAndLeaveShowOnlyWhereTheMinigameAllowsThem)
{
    struct Case {
        bool resettable;
        bool fullscreen;
    };
    // All four combinations, which shows that each button follows its own flag and not the
    // other's.
    for (const Case& c : {Case{false, false}, Case{true, true}, Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(testing::Message() << "reset " << c.resettable << ", full screen " << c.fullscreen);
        FreshPanel();
        ui::UIWidget* reset = Add(new ui::UIWidget(), "minigame_reset", math::Vec2(), math::Vec2(0.1f, 0.1f));
        ui::UIWidget* leave = Add(new ui::UIWidget(), "ho_leave", math::Vec2(), math::Vec2(0.1f, 0.1f));
        // The steps of Open are written out here because the minigame must be able to reset, or
        // not, before the interface is set up, and Open does both in one call.
        minigame.reset(static_cast<UIKind*>(Create("plain").release()));
        minigame->resettable = c.resettable;
        minigame->fullscreen = c.fullscreen;
        ui.reset(hom::HOMMinigameUIFactory::Instance().Create("ui_ho", &room, &panel, true));
        ui->minigame = minigame.get();
        ui->Setup();
        EXPECT_EQ(reset->IsVisible(), c.resettable);
        EXPECT_EQ(leave->IsVisible(), c.fullscreen);
        // Fired at a hidden button as well, so hiding alone is not enough: a minigame that is not
        // full screen must stay open all the same.
        leave->FireEvent(ui::kEventLmbRelease);
        EXPECT_EQ(minigame->closing, c.fullscreen);
    }
}

TEST_F(ClassicUITest, APanelHiddenWhenBoundShowsOnlyWhileItsMinigameRuns)
{
    for (const bool hiddenAtFirst : {true, false}) {
        SCOPED_TRACE(testing::Message() << "hidden when bound " << hiddenAtFirst);
        FreshPanel();
        // Set before the interface is made, since it is the state found at binding that Close goes
        // back to.
        panel.SetVisible(!hiddenAtFirst);
        ASSERT_NE(Open("plain", "ui_generic"), nullptr);
        EXPECT_TRUE(panel.IsVisible()) << "shown while the minigame runs";
        ui->Close();
        EXPECT_EQ(panel.IsVisible(), !hiddenAtFirst) << "a panel shown by others stays shown";
    }
}

TEST_F(ClassicUITest, TheCloseConfirmationClosesOnYesOnlyAndIsUnhookedWhenItsInterfaceGoes)
{
    testkit::MemoryScriptSource files;
    files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
    // The policy is not passed to anything. It takes effect by existing, so it has to outlive each
    // question asked below.
    hom::HOMSysOpt policy;
    policy.minigameConfirmsClose = true;
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    auto openAndAsk = [&] {
        // Each question starts with a new minigame and interface, so a closing flag from the round
        // before cannot carry over.
        FreshPanel();
        ui::UIWidget* close = Add(new ui::UIWidget(), "minigame_close", math::Vec2(), math::Vec2(0.1f, 0.1f));
        ASSERT_NE(Open("plain", "ui_generic"), nullptr);
        ui->Setup();
        close->FireEvent(ui::kEventLmbRelease);
        ASSERT_NE(popups.yesButton, nullptr);
        EXPECT_FALSE(minigame->closing) << "asked first";
    };

    openAndAsk();
    popups.noButton->FireEvent(ui::kEventLmbRelease);
    EXPECT_FALSE(minigame->closing) << "no keeps the minigame open";

    openAndAsk();
    // Destroys the interface while its question is still open, the moment at which the popup could
    // be left with a pointer to it.
    FreshPanel();
    EXPECT_EQ(popups.yesCallback.object, nullptr) << "the answer no longer reaches the interface gone";
    EXPECT_EQ(popups.noCallback.object, nullptr);

    openAndAsk();
    popups.yesButton->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(minigame->closing) << "the button labelled yes closes";

    // The popup manager outlives the test, and the last question was answered with its callbacks
    // still set. They are emptied along with the queued requests and the loaded windows, so the
    // next test finds none of them.
    popups.yesCallback = {};
    popups.noCallback = {};
    popups.showRequests.Clear();
    popups.hideRequests.Clear();
    ui::UIManager::Get().ClearAll();
}

TEST_F(ClassicUITest, TheLeaveButtonShowsTheDownCursorWhileItsSceneMayClose)
{
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    // The place in the manager's list, not the built-in number 4, because ShownCursor reports
    // places.
    const int32_t down = BuiltInCursorIndex(4);
    input::PointerState& pointer = input::Mouse::Instance().pointers[0];
    struct Case {
        const char* what;
        bool fullscreen;
        math::Vec2 mouse;
        bool locked;
        bool done;
        bool shown;
    };
    // The button covers x from 0.8 to 0.9 and y from 0.0 to 0.1, so the first point lies in its
    // middle and the second well outside.
    const math::Vec2 over(0.85f, 0.05f), beside(0.5f, 0.5f);
    // Each later row changes one value of the first, so the missing cursor has a single cause.
    for (const Case& c : {Case{"over it", true, over, false, false, true},
                          Case{"beside it", true, beside, false, false, false},
                          Case{"cursor locked", true, over, true, false, false},
                          Case{"scene done", true, over, false, true, false},
                          Case{"hidden button", false, over, false, false, false}}) {
        SCOPED_TRACE(c.what);
        FreshPanel();
        Add(new ui::UIWidget(), "ho_leave", math::Vec2(0.8f, 0.0f), math::Vec2(0.1f, 0.1f));
        ASSERT_NE(Open("plain", "ui_ho", c.fullscreen), nullptr);
        ui->Setup();
        minigame->done = c.done;
        pointer.position = c.mouse;
        // The down cursor may still be showing from the case before or from the lookup above.
        // Starting from the default one makes sure that what is seen below was asked for by this
        // Tick.
        cursors.SetDefaultCursor(true, false);
        ASSERT_NE(ShownCursor(), down);
        // The lock is held only while the interface ticks and is gone before the cursor is read.
        // It must therefore stop the request itself, not just the showing.
        if (c.locked)
            cursors.PushLock(hom::HOMInteractionManager::kLockItemUse);
        ui->Tick(0.0f);
        if (c.locked)
            cursors.PopLock(hom::HOMInteractionManager::kLockItemUse);
        EXPECT_EQ(ShownCursor() == down, c.shown);
    }
    // The pointer and the cursor manager are shared, so both are put back for the tests that
    // follow.
    pointer.position = math::Vec2(0.0f, 0.0f);
    cursors.SetDefaultCursor(true, false);
    ShownCursor();
}

TEST_F(ClassicUITest, TheReverseListPicksEntriesAndPassesReleasesToTheHolderWhereThePolicySaysSo)
{
    for (bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "presses pass" : "presses stay");
        hom::HOMSysOpt policy;
        // Set before the interface is opened and again for each pass, so both values are tried on
        // a new panel.
        policy.hoReverseListPassesPresses = passes;
        FreshPanel();
        ui::UIScrollList* list = AddIconScroll();
        ASSERT_NE(Open("scroll", "ui_horeverse"), nullptr);
        ClickHolder holder(&room);
        // Hooked up before Setup. The holder lives only for this pass of the loop, so the
        // interface has to let go of it at the end.
        ui->holder = &holder;
        ui->Setup();
        std::vector<hom::HOListEntry> entries = Entries({"cup", "jug"});
        Update(entries);
        panel.Tick(0.0f);

        // The list starts at (0.6, 0.1) with cells of 0.1 by 0.1, so the press at (0.65, 0.15)
        // falls in the first one. The release at (0.3, 0.5) is left of the whole list.
        PressFirstIconAndLetGoInPlay(list);
        // Picking does not depend on the policy and must happen in both passes.
        EXPECT_EQ(minigame->selected, std::vector<std::string>{"cup"}) << "the press picks the entry";
        // One click at most for the press and the release together, and it carries the point of
        // the release.
        ASSERT_EQ(holder.clicks.size(), passes ? 1u : 0u);
        if (passes) {
            EXPECT_FLOAT_EQ(holder.clicks[0].x, kInPlay.x);
            EXPECT_FLOAT_EQ(holder.clicks[0].y, kInPlay.y);
        }
        ui->Close();
        // The fixture destroys the interface later than this holder, so the pointer is cleared
        // while both still exist.
        ui->holder = nullptr;
    }
}

} // namespace
} // namespace uikit
