// Close-ups and notes: closing on a click outside, on other minigames, on
// the minigame beneath and on a used-up item; the note's texts and images.
#include "hom/inventory/hom_inventory.h"
#include "hom/minigames/kinds/selection/hom_minigame_cu.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/kinds/selection/selection_kit.h"
#include "tests/support/log_capture.h"

namespace {

using hom::HOMMinigameCU;
using hom::HOMMinigameNote;

// For the seal, CustomData is a key into the image set: "broken" picks the entry
// seal_broken[broken]. The stamp has no image set, so its CustomData is the image itself. The
// ghost has no item in the room and must only be logged.
constexpr const char* kLists = R"(
ItemList = {
  { Name = "letter_images", Item = "seal", CustomData = "broken", ImageSet = "seal_whole,seal_broken[broken]" },
  { Name = "letter_images", Item = "stamp", CustomData = "stamp_red" },
  { Name = "letter_images", Item = "ghost", CustomData = "x" },
}
)";

// The value decides, not the mere presence of the parameter: DisableClickClose with 1 keeps the
// close-up open, with 0 it acts like the plain row.
constexpr const char* kRows = R"(
Minigames = {
  { Name = "view", Type = "closeup" },
  { Name = "held", Type = "closeup", Param1 = "DisableClickClose", Value1 = 1 },
  { Name = "held_zero", Type = "closeup", Param1 = "DisableClickClose", Value1 = 0 },
  { Name = "letter", Type = "note", ItemList = "letter_images" },
  { Name = "auto", Type = "note", Param1 = "AutoClose", Value1 = 1 },
  { Name = "through", Type = "note", Param1 = "ClickThru", Value1 = 1 },
  { Name = "other", Type = "closeup" },
}
)";

// The bracket after the minigame's name holds the tag that is compared with the note's text; one
// entry is in capitals to show that case does not matter.
constexpr const char* kInteractive = R"(
InteractiveItems = {
  { Name = "tolerant", Type = "use", Minigame = "LETTER[PAGE2]" },
  { Name = "user", Type = "use", Minigame = "letter[page1]" },
}
)";

class CloseUpTest : public selkit::SelectionTest {
protected:
    CloseUpTest()
    {
        Tables(kLists, kRows);
        homkit::ReadRows<hom::InteractiveItemData>(kInteractive);
    }
    // Reports the event as if the given minigame had raised it, so a test need not really solve or
    // stop anything.
    static void Fire(hom::HOMMinigameEventHub::MinigameEvent& event, hom::HOMMinigameBase* minigame)
    {
        event.Notify(minigame, nullptr);
    }
};

TEST_F(CloseUpTest, AClickOutsideClosesUnlessDisableClickClose)
{
    struct Case {
        const char* row;
        bool closes;
    };
    for (const Case& c : {Case{"view", true}, Case{"held", false}, Case{"held_zero", true}}) {
        auto* view = Make<HOMMinigameCU>(c.row);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->familyCode, 2);
        view->OnClickOutside();
        EXPECT_EQ(view->closing, c.closes) << c.row;
        EXPECT_FALSE(view->IsRoundComplete());
        // Each row gets its own close-up; the one before must not stay alive beside it.
        minigames.clear();
    }
}

TEST_F(CloseUpTest, AutoCloseClosesWhenAnotherMinigameOpensNotOnItsOwnOpening)
{
    auto* note = Make<HOMMinigameNote>("auto");
    ASSERT_NE(note, nullptr);
    auto& hub = hom::HOMMinigameEventHub::Get();
    // The note hears its own opening as well and has to tell by the sender that it is not another
    // minigame.
    Fire(hub.Opened, note);
    EXPECT_FALSE(note->closing);
    auto* other = Make<HOMMinigameCU>("other");
    Fire(hub.Opened, other);
    EXPECT_TRUE(note->closing);
}

TEST_F(CloseUpTest, ClickThroughClosesWithThePuzzleBeneath)
{
    auto& hub = hom::HOMMinigameEventHub::Get();
    // Solved and Stopped each get a new pair, because a note that is already closing could not
    // show what the second event does. The puzzle is made before the note and so lies beneath it.
    for (auto* event : {&hub.Solved, &hub.Stopped}) {
        auto* puzzle = Make<HOMMinigameCU>("other");
        auto* note = Make<HOMMinigameNote>("through");
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->PassesOutsideClicks());
        EXPECT_FALSE(note->HintsThroughRoom()) << "no hint falls through to the room";
        EXPECT_FALSE(note->HintsThroughGame());
        Fire(*event, note);
        EXPECT_FALSE(note->closing) << "its own event";
        Fire(*event, puzzle);
        EXPECT_TRUE(note->closing);
        minigames.clear();
    }
    // The counter-check: this note has neither parameter, so the same event must leave it open.
    auto* plain = Make<HOMMinigameNote>("letter");
    auto* above = Make<HOMMinigameCU>("other");
    Fire(hub.Solved, above);
    EXPECT_FALSE(plain->closing) << "without ClickThru or AutoClose";
}

TEST_F(CloseUpTest, ATaggedNoteClosesWhenItsItemIsUsedUp)
{
    // Made without opening, so that the text is in place when Open runs.
    auto* note = Make<HOMMinigameNote>("letter", false);
    ASSERT_NE(note, nullptr);
    note->text = "page2";
    note->Open();
    auto& used = hom::InventoryRegistry::Get().used;
    // This entry names letter[page1] while the note's text is page2: the right minigame with the
    // wrong tag must not close it. The cast is needed because Find gives a const row and the event
    // takes a plain pointer.
    used.Notify(nullptr, const_cast<hom::ItemInfo*>(hom::ItemData::Get().Find("user")));
    EXPECT_FALSE(note->closing) << "an entry naming page1";
    used.Notify(nullptr, const_cast<hom::ItemInfo*>(hom::ItemData::Get().Find("tolerant")));
    EXPECT_TRUE(note->closing) << "the same name in capitals";
}

TEST_F(CloseUpTest, TextItemsAreNumberedFromTheHighestLayerAndListImagesApplied)
{
    testkit::LogCapture log;
    // Added in the order 5, 9, 1, so numbering by room order would give t5 the first number. By
    // layer, 9 becomes note1, 5 becomes note2 and 1 becomes note3.
    hom::HOMItem* layer5 = Item("t5", 5);
    hom::HOMItem* layer9 = Item("t9", 9);
    hom::HOMItem* layer1 = Item("t1", 1);
    // The kind key is what marks these as text items, and it has to be set before Make opens the
    // note, which hands out the numbers.
    for (hom::HOMItem* text : {layer5, layer9, layer1})
        text->kindKey = "text";
    hom::HOMItem* seal = Item("seal");
    hom::HOMItem* stamp = Item("stamp");
    auto* note = Make<HOMMinigameNote>("letter");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(layer9->image, "letter_note1");
    EXPECT_EQ(layer5->image, "letter_note2");
    EXPECT_EQ(layer1->image, "letter_note3");
    EXPECT_EQ(seal->image, "seal_broken") << "the image set's entry for the CustomData key";
    EXPECT_EQ(stamp->image, "stamp_red");
    EXPECT_TRUE(log.Contains("ghost: does not exist in room!!"));
}

} // namespace
