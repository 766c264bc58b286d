// The interaction panel on the real stack, started by START_INTERACT as the
// program installs it: options fill the slots past hidden ones and failing
// conditions, and more options than slots leave the rest out; an option
// that names a room item is chosen by using the item, or with a warning by
// its text once the item is gone; ClickThru scenes let clicks reach the
// room and decide with their lists which items may be used; leaving the
// room closes the panel and runs the abort actions, last shown first; a
// Next list whose conditions all fail ends the interaction normally.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "hom/dialogs/hom_interaction_ui.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/game_state/hom_state_scene.h"
#include "hom/items/hom_item_registry.h"
#include "hom/services/hom_state_overlays.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/tables/items/interactive_data.h"
#include "tests/hom/dialogs/dialog_kit.h"

namespace {

using dialogkit::Lines;

// Two widgets named option_N_text give the panel two slots. The point (0.1, 0.1) used for outside
// clicks lies clear of it.
constexpr const char* kInteractionPanel =
    "Panel = { Name = \"talk\", Pos = { 0.5, 0.5 }, Size = { 0.4, 0.4 }, Children = {"
    " { Name = \"title_text\", Pos = { 0, 0 }, Size = { 0.4, 0.05 } },"
    " { Name = \"description_text\", Pos = { 0, 0.05 }, Size = { 0.4, 0.1 } },"
    " { Name = \"option_1_text\", Pos = { 0, 0.2 }, Size = { 0.4, 0.05 } },"
    " { Name = \"option_2_text\", Pos = { 0, 0.3 }, Size = { 0.4, 0.05 } } } }";

// Rows with the same Name make up one scene: the first carries panel, texts and abort action, and
// each adds an option. A Next entry may carry a condition in brackets, and the condition "never"
// is the one that fails here.
constexpr const char* kInteractiveScenes = R"(
InteractiveScenes = {
  { Name = "pick", Panel = "talk", Title = "PICK_TITLE", Text = "PICK_TEXT", AbortAction = "abort_pick",
    Option = "hidden", HiddenOption = 1 },
  { Name = "pick", Option = "failing", Condition = "never" },
  { Name = "pick", Option = "third", Action = "took_third", Next = "gone[never], second" },
  { Name = "pick", Option = "fourth", Action = "took_fourth", Next = "gone[never]; lost[never]" },
  { Name = "pick", Option = "fifth", Action = "took_fifth" },
  { Name = "second", Panel = "talk", AbortAction = "abort_second", ClickThru = 1, WhiteList = "key,lamp",
    BlackList = "lamp", Option = "use the key", OptionItem = "key", Action = "used_key" },
  { Name = "second", Option = "leave" },
}
)";

class InteractionTest : public dialogkit::DialogFixture {
protected:
    // The base comes first; panel file, scene rows and overlays must all be in place before a test
    // runs START_INTERACT.
    void SetUp() override
    {
        DialogFixture::SetUp();
        files.Put("ui/talk.ui", kInteractionPanel);
        homkit::ReadRows<hom::InteractiveSceneData>(kInteractiveScenes);
        hom::InstallOverlays();
        for (const char* set : {"took_third", "took_fourth", "took_fifth", "used_key", "abort_pick", "abort_second"})
            NoteSet(set);
    }
    void TearDown() override
    {
        // The base teardown runs while the overlays are still installed, because it closes what a
        // test left open.
        DialogFixture::TearDown();
        hom::RemoveOverlays();
    }
    // Runs the row and one frame, then looks the panel up. Null means the interaction did not
    // open, which the missing-scene test relies on.
    hom::HOMInteractionUI* Start(const std::string& scene)
    {
        RunRow(room, "START_INTERACT", "", scene);
        Frames(1);
        return Open();
    }
    hom::HOMInteractionUI* Open()
    {
        // The search goes by type and not by scene name, because one panel can move on from pick
        // to second while it stays open.
        return static_cast<hom::HOMInteractionUI*>(stack.FindOverlay("", hom::HOMOverlay::kInteraction, nullptr));
    }
    static std::string Text(const hom::HOMInteractionUI* ui, size_t slot)
    {
        // An unfilled slot reads "-". A slot number past the panel's widgets throws from at()
        // instead of reading beyond the end.
        return ui->slots.at(slot).option ? ui->slots.at(slot).option->option : "-";
    }
    // The player releases the mouse on the option's text.
    static void ClickSlot(hom::HOMInteractionUI* ui, size_t slot)
    {
        ui->slots.at(slot).widget->FireEvent(ui::kEventLmbRelease);
    }
};

TEST_F(InteractionTest, OptionsFillTheSlotsPastHiddenAndFailingOnesAndTheRestStayOut)
{
    hom::HOMInteractionUI* ui = Start("pick");
    ASSERT_NE(ui, nullptr);
    ASSERT_EQ(ui->slots.size(), 2u);
    // Of pick's five options the first is skipped by HiddenOption and the second by its failing
    // condition, so third and fourth land in slots 0 and 1.
    EXPECT_EQ(Text(ui, 0), "third");
    EXPECT_EQ(Text(ui, 1), "fourth") << "three usable options, two slots: the fifth cannot be chosen";
    EXPECT_TRUE(ui->panel->IsVisible());

    // A click only records the choice; its action runs in the next frame. That gap is what the
    // second click falls into, and it must not replace or add to the first.
    ClickSlot(ui, 0);
    EXPECT_TRUE(ui->IsBusy()) << "the choice waits for the next tick";
    ClickSlot(ui, 1);
    Frames(1);
    EXPECT_EQ(TakeNotes(), Lines{"took_third@hall"}) << "the second click came while the first was waiting";
    // The same panel object goes on to the next scene. In "gone[never], second" the first entry
    // fails and the second has no condition, so it is taken.
    ASSERT_EQ(Open(), ui);
    ASSERT_NE(ui->scene, nullptr);
    EXPECT_EQ(ui->scene->name, "second") << "the Next entry whose condition holds";
}

TEST_F(InteractionTest, ANextListThatFailsEndsNormallyWithoutAbortActions)
{
    hom::HOMInteractionUI* ui = Start("pick");
    ASSERT_NE(ui, nullptr);
    // Slot 1 holds fourth, whose Next entries gone and lost both carry the failing condition. With
    // nowhere to go the interaction closes, and abort_pick must not appear in the notes.
    ClickSlot(ui, 1);
    Frames(3);
    EXPECT_EQ(Open(), nullptr);
    EXPECT_EQ(TakeNotes(), Lines{"took_fourth@hall"});
}

TEST_F(InteractionTest, LeavingTheRoomClosesAtOnceAndRunsTheAbortActionsLastShownFirst)
{
    hom::HOMInteractionUI* ui = Start("pick");
    ASSERT_NE(ui, nullptr);
    // Choosing third moves on to second, so two scenes have been shown by the time the room goes
    // and both have an abort action to run.
    ClickSlot(ui, 0);
    Frames(1);
    // Throws away took_third@hall, so the next check sees the abort actions alone.
    TakeNotes();
    hom::HOMRoomCache::Get().Event(hom::HOMRoomCache::kReleased).Notify(&room);
    // Read before another frame runs: the panel has to close within the room's event itself, while
    // the pointer is still good.
    EXPECT_TRUE(ui->closed);
    EXPECT_EQ(TakeNotes(), (Lines{"abort_second@hall", "abort_pick@hall"}));
    Frames(2);
    EXPECT_EQ(Open(), nullptr);
    // The frames that remove the closed panel must not run the abort actions a second time.
    EXPECT_TRUE(TakeNotes().empty());
}

TEST_F(InteractionTest, AnOptionItemIsChosenByUsingTheItemAndByItsTextOnlyOnceTheItemIsGone)
{
    hom::HOMItem* key = AddItem("key");
    hom::HOMInteractionUI* ui = Start("second");
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Text(ui, 0), "use the key");
    ClickSlot(ui, 0);
    // While the key can be used, clicking its text makes no choice; the option waits for the item
    // itself.
    EXPECT_FALSE(ui->choiceMade) << "the key is there to be used";
    // Letting go of the mouse on the key, reported through the item registry, is what chooses the
    // option.
    hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kReleased, key);
    Frames(1);
    EXPECT_EQ(TakeNotes(), Lines{"used_key@hall"});

    testkit::LogCapture log;
    ui = Start("second");
    ASSERT_NE(ui, nullptr);
    // The item still exists but can no longer be seen. That is enough for the option to fall back
    // to its text, with a warning naming the key.
    key->Visible = false;
    key->RefreshVisibility(true);
    ClickSlot(ui, 0);
    Frames(1);
    EXPECT_EQ(TakeNotes(), Lines{"used_key@hall"});
    EXPECT_TRUE(Logged(log, "OptionItem is not valid or unclickable, ignoring item: key", util::MSG_BADDATA));
}

TEST_F(InteractionTest, ClickThruLetsClicksReachTheRoomAndItsListsDecideWhichItemsMayBeUsed)
{
    hom::HOMStateScene scene;
    // The scene is a local installed globally, so it is taken out again at the end of the test
    // before it is destroyed.
    hom::GameStateScene::Install(&scene);
    hom::HOMItem* key = AddItem("key");
    hom::HOMItem* lamp = AddItem("lamp");
    hom::HOMItem* vase = AddItem("vase");
    hom::HOMInteractionManager& locks = hom::HOMInteractionManager::Get();
    const math::Vec2 outside{0.1f, 0.1f};

    ASSERT_NE(Start("second"), nullptr);
    // False means the overlays did not consume the click; in the pick scene below the same point
    // gives true.
    EXPECT_FALSE(stack.OnClick(outside, 0)) << "the click goes on to the room";
    EXPECT_FALSE(locks.IsItemLocked(key, false)) << "white-listed";
    // With WhiteList "key,lamp" and BlackList "lamp", the lamp is on both lists and the black list
    // wins.
    EXPECT_TRUE(locks.IsItemLocked(lamp, false)) << "white- and black-listed";
    EXPECT_TRUE(locks.IsItemLocked(vase, false)) << "not on the white list";
    stack.CloseAll(false);
    // Drops what closing second left in the notes, so it cannot mix with took_third below.
    TakeNotes();

    hom::HOMInteractionUI* ui = Start("pick");
    ASSERT_NE(ui, nullptr);
    // The key was usable under second's lists, so the lock seen here comes from the open scene and
    // not from the item.
    EXPECT_TRUE(locks.IsItemLocked(key, false)) << "a scene without ClickThru keeps the room to itself";
    EXPECT_TRUE(stack.OnClick(outside, 0));
    Frames(1);
    EXPECT_EQ(TakeNotes(), Lines{"took_third@hall"}) << "a click outside takes the first option";
    stack.CloseAll(false);
    EXPECT_FALSE(locks.IsItemLocked(vase, false)) << "no interaction open";
    hom::GameStateScene::Install(nullptr);
}

TEST_F(InteractionTest, AMissingSceneOrPanelIsReportedAndOpensNothing)
{
    testkit::LogCapture log;
    // No row is named nowhere, and the failure is reported twice: once for setting the scene up,
    // once for starting it.
    EXPECT_EQ(Start("nowhere"), nullptr);
    EXPECT_TRUE(Logged(log, "Could not initialize interaction: nowhere", util::MSG_BADDATA));
    EXPECT_TRUE(Logged(log, "Failed to start interaction: nowhere", util::MSG_BADDATA));
    // The replacement panel has no children and so no option slots; the scene rows are fine, yet
    // pick cannot open.
    files.Put("ui/talk.ui", "Panel = { Name = \"talk\", Pos = { 0, 0 }, Size = { 1, 1 } }");
    EXPECT_EQ(Start("pick"), nullptr);
    EXPECT_TRUE(Logged(log, "No valid UI or no option widgets to setup interaction: pick", util::MSG_BADDATA));
}

} // namespace
