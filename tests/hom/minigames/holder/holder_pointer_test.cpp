// What the holder does with the pointer: the item a minigame locks on the
// cursor or clears from it, the exit and force cursors, the outside flag
// that lets the room below have the mouse, the backdrop that captures the
// clicks falling through, and the click an item state lets through.
#include <memory>

#include "engine/input/mouse.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/hom_item_state.h"
#include "tests/hom/minigames/holder/holder_kit.h"

namespace {

using namespace holderkit;

// The rows differ in one pointer setting each, and opener has none, which makes it the plain case
// to compare with.
constexpr const char* kPointerRows = R"(
Minigames = {
  { Name = "opener", Type = "holder_kind" },
  { Name = "tool", Type = "holder_kind", LockMouseItem = "user" },
  { Name = "clears", Type = "holder_kind", ClearMouseItem = 1 },
  { Name = "cursors", Type = "holder_kind", ExitCursor = "down", ForceCursor = "hand" },
  { Name = "through", Type = "holder_kind", Parameters = "passes" },
}
)";

// The drag item, the mouse and the cursor manager are shared by the whole program, so this fixture
// puts them back in order around each test.
class HolderPointerTest : public HolderTest {
protected:
    HolderPointerTest()
    {
        homkit::ReadRows<hom::MinigameData>(kPointerRows);
        // The tests ask for cursors by name, so the names have to be registered first.
        hom::HOMInteractionManager::Get().RegisterCursors();
        input::Mouse::Instance().pointers[0] = input::PointerState();
    }
    ~HolderPointerTest() override
    {
        // The overlay goes first, so that a running minigame lets go of the cursor before the drag
        // item is reset.
        overlay.reset();
        hom::HOMDragItem& drag = hom::HOMDragItem::Get();
        // Release leaves a sticky item on the cursor, so the flag has to be cleared before the
        // call below can empty it.
        drag.stickyInMinigame = false;
        drag.Release(false, false);
        drag.ClearReturnAnims();
        input::Mouse::Instance().pointers[0] = input::PointerState();
    }

    // Returns null if the row does not open. The fixture owns the overlay, so a pointer from an
    // earlier call is no longer valid after the next one. The new overlay is built before the old
    // one is destroyed.
    hom::HOMMinigameOverlay* Start(const std::string& row, const std::string& backdrop = "")
    {
        overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, false);
        if (!overlay->OpenMinigame(row, false))
            return nullptr;
        overlay->Open("", backdrop);
        return overlay.get();
    }
    // Takes screen fractions, not pixels. It only places the pointer, and the minigame reacts on
    // its next tick.
    static void MouseAt(float x, float y) { input::Mouse::Instance().pointers[0].position = {x, y}; }
    // The cursor the manager shows after this frame's requests.
    static int32_t ShownCursor()
    {
        hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
        // The requests made during a tick are settled here, so the overlay must be ticked before
        // this is called.
        cursors.Update(false);
        return cursors.CurrentIndex();
    }
    // Shows the cursor of that name at once.
    static int32_t IndexOf(const std::string& name)
    {
        // Looking up an index also changes the cursor on show, which the cursor test uses to get
        // back to normal.
        hom::HOMInteractionManager::Get().SetCursor(name, true, true);
        return hom::HOMInteractionManager::Get().CurrentIndex();
    }

    std::unique_ptr<hom::HOMMinigameOverlay> overlay;
};

TEST_F(HolderPointerTest, TheRowsToolStaysOnTheCursorWhileTheMinigameRuns)
{
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    ASSERT_TRUE(inventory.AddItem("user", true, 1));
    ASSERT_TRUE(inventory.AddItem("plain", true, 1));
    hom::HOMDragItem& drag = hom::HOMDragItem::Get();
    // The cursor already carries another item, so the tool has to displace it and does not merely
    // fill an empty cursor.
    drag.Start(hom::ItemData::Get().Find("plain"));

    ASSERT_NE(Start("tool"), nullptr);
    ASSERT_NE(drag.GetItem(), nullptr);
    EXPECT_EQ(drag.GetItem()->name, "user") << "another carried item went back for the tool";
    EXPECT_TRUE(drag.stickyInMinigame);
    drag.Release(true, true);
    EXPECT_NE(drag.GetItem(), nullptr) << "locked while the inventory holds it";

    // A use of the tool that the kind does not take is a plain click.
    Item("lid", 600, 300);
    // The point is inside the lid, with the tool still on the cursor. Had the kind been given a
    // drop, the list would hold "drop lid" as well.
    EXPECT_TRUE(overlay->OnClick(At(620.0f, 320.0f), 0));
    EXPECT_EQ(Heard(), Lines{"click lid"});

    overlay->Close("");
    EXPECT_EQ(drag.GetItem(), nullptr) << "the tool goes back when the minigame stops";
    EXPECT_FALSE(drag.stickyInMinigame);
}

TEST_F(HolderPointerTest, ClearMouseItemEmptiesTheCursorAndOthersKeepIt)
{
    hom::HOMInventory& inventory = hom::HOMInventory::Current();
    ASSERT_TRUE(inventory.AddItem("plain", true, 1));
    hom::HOMDragItem& drag = hom::HOMDragItem::Get();
    drag.Start(hom::ItemData::Get().Find("plain"));
    // The plain row runs first with the same carried item, so the empty cursor after the second
    // start is due to ClearMouseItem.
    ASSERT_NE(Start("opener"), nullptr);
    EXPECT_NE(drag.GetItem(), nullptr);
    ASSERT_NE(Start("clears"), nullptr);
    EXPECT_EQ(drag.GetItem(), nullptr);
    EXPECT_FALSE(drag.stickyInMinigame);
}

TEST_F(HolderPointerTest, TheCursorFollowsThePlayArea)
{
    const int32_t down = IndexOf("down");
    const int32_t hand = IndexOf("hand");
    // Asked for last, so the normal cursor is on show when the minigame starts.
    const int32_t normal = IndexOf("normal");
    // If the two indexes were equal, the checks inside and outside the play area could not be told
    // apart.
    ASSERT_NE(down, hand);

    ASSERT_NE(Start("cursors"), nullptr);
    MouseAt(0.5f, 0.5f);
    overlay->Tick(0.05f);
    EXPECT_EQ(ShownCursor(), hand) << "inside: the force cursor";
    MouseAt(0.05f, 0.5f);
    overlay->Tick(0.05f);
    EXPECT_EQ(ShownCursor(), down) << "outside, where a click closes it: the exit cursor";

    hom::HOMInteractionManager& locks = hom::HOMInteractionManager::Get();
    for (int32_t channel : {hom::HOMInteractionManager::kLockItemUse, hom::HOMInteractionManager::kLockItems}) {
        // The mouse is still outside, where the exit cursor would be requested. Starting from
        // normal shows that the lock holds that request back.
        IndexOf("normal");
        locks.PushLock(channel);
        overlay->Tick(0.05f);
        EXPECT_EQ(ShownCursor(), normal) << "the cursor or the room's input locked, channel " << channel;
        // Released within the pass, so that the second channel is tested alone.
        locks.PopLock(channel);
    }
}

TEST_F(HolderPointerTest, AMinigameThatPassesTheMouseFlagsItsRoomWhileTheMouseIsOutside)
{
    hom::HOMRoom below;
    below.name = "hall";
    room.SetParentRoom(&below);
    ASSERT_NE(Start("through"), nullptr);
    MouseAt(0.05f, 0.5f);
    overlay->Tick(0.05f);
    EXPECT_TRUE(room.passesInputToParent);
    MouseAt(0.5f, 0.5f);
    overlay->Tick(0.05f);
    EXPECT_FALSE(room.passesInputToParent) << "cleared before each room tick";

    // A minigame whose room lies over that one counts as closing while the
    // mouse is outside the one below.
    MouseAt(0.05f, 0.5f);
    overlay->Tick(0.05f);
    hom::HOMRoom nested;
    nested.name = "nested";
    nested.SetParentRoom(&room);
    hom::HOMMinigameOverlay above(&room, false);
    ASSERT_TRUE(above.OpenMinigame("opener", false));
    // Swaps the room by hand so that this minigame seems to lie over the first one's room. It was
    // opened on room, so that is put back before the overlay ends.
    above.holder->room = &nested;
    EXPECT_TRUE(above.IsBusy());
    above.holder->room = &room;

    overlay->Close("");
    EXPECT_FALSE(room.passesInputToParent) << "the stop clears it before the room stores its state";
    // Both local rooms end with this test while room lives on into the teardown, so the parent
    // links are cut here and do not dangle.
    nested.SetParentRoom(nullptr);
    room.SetParentRoom(nullptr);
}

TEST_F(HolderPointerTest, AClosedOffBackdropCapturesTheClicksFallingThrough)
{
    for (const char* backdrop : {"fadetoblack", "darken"}) {
        SCOPED_TRACE(backdrop);
        ASSERT_NE(Start("through", backdrop), nullptr);
        // The point is outside the play area, and the row passes outside clicks on, so the
        // minigame itself does not take this click and only the backdrop could.
        EXPECT_FALSE(overlay->OnClick({0.05f, 0.5f}, 0)) << "the scene still shows";
        // Forty ticks of 0.05 make 2 seconds, which gives the backdrop time to finish fading in.
        for (int frame = 0; frame < 40; ++frame)
            overlay->Tick(0.05f);
        EXPECT_EQ(overlay->OnClick({0.05f, 0.5f}, 0), std::string(backdrop) == "fadetoblack")
            << "only a backdrop that hides the scene takes the click";
    }
}

TEST_F(HolderPointerTest, AStateThatAllowsItAlsoTakesTheMinigamesClick)
{
    Mark("use_set", "used");
    // This item keeps the name of its design row, so the kind notes "click user". The marker set
    // added above shows whether the item's own click ran.
    itemkit::TestItem* lever = itemkit::AddTestItem(room, "user", 600, 300, 40, 40);
    ASSERT_NE(Start("opener"), nullptr);
    const math::Vec2 at = At(620.0f, 320.0f);
    EXPECT_TRUE(overlay->OnClick(at, 0));
    EXPECT_TRUE(Marks().empty()) << "the minigame has the click alone";

    hom::ItemStateInfo row;
    row.name = "open";
    row.passiveState = true;
    // The flag under test: the same click at the same point is made before and after the state is
    // attached.
    row.allowMinigameClick = true;
    auto* state = new hom::HOMItemState(lever);
    state->current = &row;
    lever->state = state;
    EXPECT_TRUE(overlay->OnClick(at, 0));
    // The list was not emptied between the clicks, so two equal lines mean that the minigame heard
    // the second click too.
    EXPECT_EQ(Heard(), (Lines{"click user", "click user"}));
    EXPECT_EQ(Marks().size(), 1u) << "the item's own click ran as well";
    // The row is a local of this test while the lever and its state stay in the room until
    // teardown, so the pointer to it is cleared first.
    state->current = nullptr;
}

} // namespace
