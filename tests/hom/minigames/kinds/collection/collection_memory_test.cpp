// The memory collections: turning cards, the close and match timers, the
// face and back images, deleting and flying pairs, the swap variant and the
// hints.
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/minigame_links.h"
#include "hom/minigames/kinds/collection/hom_collection_swap_anim.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_memory.h"
#include "hom/rooms/hom_layout.h"
#include "tests/hom/minigames/kinds/collection/collection_kit.h"

namespace {

using colkit::Piece;

// The tests lay out two pairs of cards on the eight-slot board, turn them with clicks and move
// time on with explicit ticks, so each timer runs out at a known point. A card's state is read
// from its image name, where the "_back" suffix means face down, and from the game's list of open
// cards, its selection and its found count. The fixture owns the game and closes it after a test
// that leaves it open. Cards are looked up by pair key, 1 or 2, because the item behind a key
// depends on the draw.
class CollectionMemory : public colkit::CollectionTest {
protected:
    // The same row serves both memory kinds, as only the type name differs. The pointer returned
    // is borrowed from game and ends with it, so tests that open several games fetch it, and their
    // cards, again.
    hom::HOMMinigameColMemory* Memory(const std::string& parameters, const std::string& type = "col_memory")
    {
        game = Make("Minigames = { { Name = 'm', Type = '" + type +
                        "', ItemC = 2, ItemList = 'fruit', Layout = 'board', Parameters = '" + parameters + "' } }",
                    "m");
        game->Open();
        return static_cast<hom::HOMMinigameColMemory*>(game.get());
    }
    ~CollectionMemory() override
    {
        if (game)
            game->Close();
    }

    std::unique_ptr<hom::HOMMinigameCollection> game;
};

TEST_F(CollectionMemory, AThirdCardTurnsTheTwoOpenOnesDown)
{
    hom::HOMMinigameColMemory* memory = Memory("");
    ASSERT_EQ(memory->pieces.size(), 4u);
    Piece* a = WithKey(*memory, 1)[0];
    Piece* b = WithKey(*memory, 2)[0];
    Piece* c = WithKey(*memory, 2)[1];
    // The face name is the image name without the five characters of "_back", so "pear_back" gives
    // "pear". This works only while the card is still face down, which is why it is read before
    // the first click.
    const std::string face = a->item->image.substr(0, a->item->image.size() - 5);
    EXPECT_EQ(a->item->image, face + "_back") << "cards lie face down";

    Click(*memory, a);
    EXPECT_EQ(a->item->image, face);
    EXPECT_EQ(memory->selected, a);
    Hover(*memory, b);
    Click(*memory, b);
    EXPECT_EQ(memory->openCards.size(), 2u) << "a mismatch stays face up";
    EXPECT_EQ(memory->foundCount, 0);

    // One click does two things: it turns the mismatched pair a and b down, then opens c as the
    // first card of a new try. Though b and c are twins, they do not match here, because b is
    // closed before c opens.
    EXPECT_EQ(Click(*memory, c), 1);
    ASSERT_EQ(memory->openCards.size(), 1u);
    EXPECT_EQ(memory->openCards[0].second, c);
    EXPECT_EQ(memory->selected, c);
    EXPECT_EQ(a->item->image, face + "_back");
    EXPECT_FALSE(memory->IsOpen(b));
}

TEST_F(CollectionMemory, AMismatchTurnsBackWhenTheCloseTimeRunsOut)
{
    hom::HOMMinigameColMemory* memory = Memory("CloseTime[0.5]");
    Piece* a = WithKey(*memory, 1)[0];
    Piece* b = WithKey(*memory, 2)[0];
    Click(*memory, a);
    Click(*memory, b);
    // After 0.4 of the 0.5 seconds the cards are still open. The next tick brings the total to 0.6
    // and turns both down without a click.
    memory->Tick(0.4f);
    EXPECT_EQ(memory->openCards.size(), 2u);
    memory->Tick(0.2f);
    EXPECT_TRUE(memory->openCards.empty());
    EXPECT_NE(a->item->image.find("_back"), std::string::npos);
    EXPECT_NE(b->item->image.find("_back"), std::string::npos);
}

TEST_F(CollectionMemory, AMatchTimeIsCutShortByTheNextClick)
{
    hom::HOMMinigameColMemory* memory = Memory("MatchTime[2]");
    Piece* a1 = WithKey(*memory, 1)[0];
    Piece* a2 = WithKey(*memory, 1)[1];
    Piece* b = WithKey(*memory, 2)[0];
    Click(*memory, a1);
    Click(*memory, a2);
    // The count goes up at the matching click, but the cards' found flags wait for the match time
    // to end. Code that reads only the flags would miss a pair that is still being shown.
    EXPECT_EQ(memory->foundCount, 1);
    EXPECT_FALSE(memory->matchTimer.IsExpired()) << "the pair is shown";
    EXPECT_FALSE(a1->found) << "not taken as found yet";
    EXPECT_EQ(memory->ShowHint(0), 3) << "no hint while a match is shown";
    memory->Tick(1.0f);
    EXPECT_FALSE(a1->found);

    // Only one of the two seconds has passed, so it is the click that ends the wait. It is not
    // used up by that: b is also opened and selected by the same click.
    EXPECT_EQ(Click(*memory, b), 1);
    EXPECT_TRUE(a1->found && a2->found) << "the click finished the match first";
    EXPECT_TRUE(memory->matchTimer.IsExpired());
    EXPECT_EQ(memory->selected, b) << "and was then handled";
    EXPECT_EQ(a1->item->image.find("_back"), std::string::npos) << "a matched pair stays face up";
}

TEST_F(CollectionMemory, FaceAndBackImagesFollowTheirSettings)
{
    struct Case {
        const char* parameters;
        const char* secondBack;
        const char* secondFace;
    };
    // NonMatchingPair gives the second card its own face and back, such as "fig_pair" and
    // "fig_back_pair". MatchingBacks brings the second back to the plain "_back" and leaves the
    // faces alone, so by itself it changes nothing.
    const Case cases[] = {
        {"", "_back", ""},
        {"NonMatchingPair", "_back_pair", "_pair"},
        {"NonMatchingPair,MatchingBacks", "_back", "_pair"},
        {"MatchingBacks", "_back", ""},
    };
    for (const Case& c : cases) {
        hom::HOMMinigameColMemory* memory = Memory(c.parameters);
        Piece* first = WithKey(*memory, 1)[0];
        Piece* second = WithKey(*memory, 1)[1];
        // The pair's record holds the plain face name, which saves the test from knowing which
        // fruit was drawn.
        const std::string item = memory->pairs.at(1)->face;
        EXPECT_EQ(memory->pairs.at(1)->first, first);
        EXPECT_EQ(first->item->image, item + "_back") << c.parameters;
        EXPECT_EQ(second->item->image, item + c.secondBack) << c.parameters;
        // The two cards are a match and so stay face up, which lets both face images be read after
        // the second click.
        Click(*memory, first);
        Click(*memory, second);
        EXPECT_EQ(first->item->image, item) << c.parameters;
        EXPECT_EQ(second->item->image, item + c.secondFace) << c.parameters;
        game->Close();
        game.reset();
    }
}

TEST_F(CollectionMemory, DeletePairsRemovesAMatchLaterUnlessTheCardsFly)
{
    hom::HOMMinigameColMemory* memory = Memory("DeletePairs,DeleteDelay[0.5]");
    Piece* a1 = WithKey(*memory, 1)[0];
    Piece* a2 = WithKey(*memory, 1)[1];
    Click(*memory, a1);
    Click(*memory, a2);
    ASSERT_EQ(memory->pendingDeletes.size(), 1u);
    // Until the delay is over the cards still have their items and can be clicked, so the game has
    // to swallow such clicks itself.
    EXPECT_EQ(Click(*memory, a1), hom::HOMMinigameBase::kClickSwallowed) << "a card waiting to go";
    memory->Tick(0.6f);
    EXPECT_TRUE(memory->pendingDeletes.empty());
    // Only the items are deleted. The pieces stay in place with a null item, so code that walks
    // the pieces has to check for that.
    EXPECT_EQ(a1->item, nullptr);
    EXPECT_EQ(a2->item, nullptr);
    game->Close();

    memory = Memory("DeletePairs,EnableAnimation");
    // EnableAnimation wins over DeletePairs when both are given: the game clears the delete
    // setting, and nothing is queued after a match.
    EXPECT_FALSE(memory->deletePairs) << "flying cards are never deleted";
    a1 = WithKey(*memory, 1)[0];
    a2 = WithKey(*memory, 1)[1];
    Click(*memory, a1);
    Click(*memory, a2);
    EXPECT_TRUE(memory->pendingDeletes.empty());
    ASSERT_EQ(memory->swapAnims.size(), 1u);
    EXPECT_EQ(memory->swapAnims[0]->foundSlot, memory->foundSlots[0]) << "the first card flies to a found slot";
    EXPECT_EQ(a2->item, nullptr) << "the second leaves the board";
}

// Progress counts pairs, not cards, so that flown and removed cards still
// count and a skipped game reads as done.
TEST_F(CollectionMemory, ProgressCountsMatchedPairsWhereverTheirCardsWent)
{
    // The three settings leave matched cards on the board, fly them off it or delete them, and the
    // progress has to come out the same for each.
    for (const char* parameters : {"", "EnableAnimation", "DeletePairs,DeleteDelay[0.1]"}) {
        hom::HOMMinigameColMemory* memory = Memory(parameters);
        // Starting from -1 shows that the call really writes a zero, rather than leaving the
        // variable as it was.
        int32_t done = -1;
        int32_t total = -1;
        EXPECT_FLOAT_EQ(memory->GetProgress(&done, &total), 0.0f) << parameters;
        EXPECT_EQ(done, 0);
        EXPECT_EQ(total, 2);

        Click(*memory, WithKey(*memory, 1)[0]);
        Click(*memory, WithKey(*memory, 2)[0]);
        EXPECT_FLOAT_EQ(memory->GetProgress(nullptr, nullptr), 0.0f) << "a mismatch makes no progress; " << parameters;
        // The mismatched pair is still open, so this click closes it and opens the card afresh.
        // The next click then completes pair 1.
        Click(*memory, WithKey(*memory, 1)[0]);
        Hover(*memory, WithKey(*memory, 1)[1]);
        Click(*memory, WithKey(*memory, 1)[1]);
        // Half a second is well past the 0.1 second delete delay, so in the third case the cards
        // are gone by the time progress is read as one pair of two.
        memory->Tick(0.5f);
        EXPECT_FLOAT_EQ(memory->GetProgress(&done, &total), 0.5f) << parameters;
        EXPECT_EQ(done, 1);
        EXPECT_EQ(total, 2);

        memory->OnComplete();
        EXPECT_FLOAT_EQ(memory->GetProgress(&done, &total), 1.0f) << "a skipped game is done; " << parameters;
        EXPECT_EQ(done, 2);
        game->Close();
        game.reset();
    }
}

// A card still turning over when the game closes: the layout deletes it, so
// the turning animation lets go of it first.
TEST_F(CollectionMemory, ClosingWhileACardTurnsLeavesTheTurnToNobody)
{
    // The item animations come from the holder's links, as in the program.
    struct Links {
        Links() { hom::MinigameLinks::Install(&hom::HOMMinigameHolderLinks::Get()); }
        // The installed links are global, so they are taken out again when the test body ends,
        // even if an assertion leaves it early.
        ~Links() { hom::MinigameLinks::Install(nullptr); }
    } links;
    // The row is written out here because the Memory helper has no place for an ItemAnim field.
    game = Make("Minigames = { { Name = 'm', Type = 'col_memory', ItemC = 2, ItemList = 'fruit', Layout = 'board', "
                "ItemAnim = 'flipimage_h' } }",
                "m");
    game->Open();
    ASSERT_NE(game->itemAnim, nullptr);
    Click(*game, WithKey(*game, 1)[0]);
    EXPECT_TRUE(game->itemAnim->IsBusy()) << "the card turns";
    game->Close();
    // Closing may either drop the animation object or leave it idle, and the check accepts both.
    EXPECT_FALSE(game->itemAnim && game->itemAnim->IsBusy()) << "nothing left turning a deleted card";
    // The game is destroyed here, while the links are still installed. Left to the fixture, it
    // would go only after the local links object had removed them.
    game.reset();
}

TEST_F(CollectionMemory, TheSwapVariantExchangesMismatchedCards)
{
    hom::HOMMinigameColMemory* memory = Memory("", "col_memoryswap");
    Piece* a = WithKey(*memory, 1)[0];
    Piece* b = WithKey(*memory, 2)[0];
    // The slots are noted before the clicks, because the exchange overwrites the pointers in both
    // pieces.
    hom::WaypointInfo* slotA = a->slot;
    hom::WaypointInfo* slotB = b->slot;
    Click(*memory, a);
    Click(*memory, b);
    EXPECT_EQ(a->slot, slotB);
    EXPECT_EQ(b->slot, slotA);
    // A swap has to keep three things in step: the piece's slot, the layout's record of which item
    // lies on a waypoint, and the item's position on screen. No tick runs in between, so all of it
    // happens within the second click.
    EXPECT_EQ(memory->layout->GetWaypointItem(slotB), a->item);
    const math::Vec2 at = hom::HOMItem::GetTopLeftAt(*slotB, a->item->size);
    EXPECT_FLOAT_EQ(a->item->pos.x, at.x);
    EXPECT_FLOAT_EQ(a->item->pos.y, at.y);
}

TEST_F(CollectionMemory, HintsWaitWhileTwoCardsAreOpenAndOtherwiseShowAPair)
{
    hom::HOMMinigameColMemory* memory = Memory("");
    Piece* a = WithKey(*memory, 1)[0];
    Piece* b = WithKey(*memory, 2)[0];
    Click(*memory, a);
    // The result is 2 when a pair is hinted and 3 when the hint has to wait, as it does below with
    // two mismatched cards open.
    EXPECT_EQ(memory->ShowHint(0), 2);
    ASSERT_EQ(hintRoom.hinted.size(), 2u);
    EXPECT_EQ(hintRoom.hinted[0], a->item) << "the open card and its twin";
    EXPECT_EQ(hintRoom.hinted[1], WithKey(*memory, 1)[1]->item);
    Click(*memory, b);
    EXPECT_EQ(memory->ShowHint(0), 3);
}

} // namespace
