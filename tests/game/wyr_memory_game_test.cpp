// The memory game on the study's desk as a player plays it, by clicks
// through the window: a click on the box of cards beside the lens opens the
// game with its cards face down; the two cards of a pair turned over stay
// face up, two cards that differ turn face down again after a moment. The
// back button of the game's flex interface leaves the game for the study,
// the panel gone with it. Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "game/wyr_flex_ui.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/collection/hom_minigame_col_memory.h"
#include "hom/tables/minigame_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;
using Piece = hom::HOMMinigameCollection::COL_PIECE;

// The box of cards on the desk's right end (data/study/study.lua).
constexpr float kBoxX = 835.0f / kWidth;
constexpr float kBoxY = 613.0f / kHeight;

class WyrMemoryGameTest : public GameRunTest {
protected:
    static hom::HOMMinigameColMemory* Memory()
    {
        hom::HOMMinigameBase* open =
            hom::HOMMinigameEventHub::Get().FindByFamily(hom::HOMMinigameCollection::kFamily, -1, nullptr);
        return open && open->data && open->data->Name == "desk_memory" ? static_cast<hom::HOMMinigameColMemory*>(open)
                                                                       : nullptr;
    }
    // The cards of the pair with the key, in the order they were dealt.
    static std::vector<Piece*> Cards(int32_t key)
    {
        std::vector<Piece*> cards;
        if (hom::HOMMinigameColMemory* memory = Memory())
            for (Piece* piece : memory->pieces)
                if (piece->key == key)
                    cards.push_back(piece);
        return cards;
    }
    // A widget of the game's panel, the host of its flex interface.
    static ui::UIWidget* DeskPanelChild(const char* name)
    {
        ui::UIWidget* panel = ui::UIManager::Get().FindPanel("desk_cards");
        return panel ? panel->FindChild(name) : nullptr;
    }
    static bool FaceDown(const Piece* card) { return card->item && card->item->image.ends_with("_back"); }
    static void ClickCard(Player& player, const Piece* card)
    {
        const math::Vec2 centre = card->item->GetCenter(true);
        player.Click(centre.x, centre.y);
    }
};

TEST_F(WyrMemoryGameTest, TheDesksCardsOpenAMatchStaysTurnedAMismatchTurnsBackAndBackLeaves)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    auto frames = std::make_shared<int>(0);
    player.Add("standing in the study", [frames] { return RoomName() == "study" && Settled() && ++*frames > 10; });
    AddClick(player, "the box of cards clicked", kBoxX, kBoxY);

    int32_t dealt = 0;
    bool flexUI = false;
    bool allFaceDown = false;
    auto quiet = std::make_shared<int>(0);
    player.Add("the cards dealt face down", [&, quiet] {
        hom::HOMMinigameColMemory* memory = Memory();
        if (!memory || memory->pieces.size() != 6 || !Settled() || memory->IsBusy() || ++*quiet < 30)
            return false;
        dealt = static_cast<int32_t>(memory->pieces.size());
        flexUI = dynamic_cast<const WyrFlexUI*>(memory->ui) != nullptr;
        allFaceDown = true;
        for (const Piece* card : memory->pieces)
            allFaceDown = allFaceDown && FaceDown(card);
        return true;
    });
    player.Add("the first card of a pair turned", [&player] {
        ClickCard(player, Cards(1).at(0));
        return true;
    });
    player.Add("its twin turned", [&player] {
        if (FaceDown(Cards(1).at(0)))
            return false;
        ClickCard(player, Cards(1).at(1));
        return true;
    });
    bool pairFound = false;
    player.Add("the pair is found", [&] {
        pairFound = Memory() && Memory()->foundCount == 1;
        return pairFound;
    });
    player.Add("a card of a second pair turned", [&player] {
        ClickCard(player, Cards(2).at(0));
        return true;
    });
    player.Add("a card of a third pair turned", [&player] {
        if (FaceDown(Cards(2).at(0)))
            return false;
        ClickCard(player, Cards(3).at(0));
        return true;
    });
    bool bothUp = false;
    player.Add("both differing cards are face up", [&] {
        bothUp = !FaceDown(Cards(2).at(0)) && !FaceDown(Cards(3).at(0));
        return bothUp;
    });
    player.Add("they turn face down again", [] { return FaceDown(Cards(2).at(0)) && FaceDown(Cards(3).at(0)); });
    bool pairStillUp = false;
    int32_t found = -1;
    player.Add("the matched pair stays turned", [&] {
        pairStillUp = !FaceDown(Cards(1).at(0)) && !FaceDown(Cards(1).at(1)) && Cards(1).at(0)->found;
        found = Memory()->foundCount;
        return true;
    });
    player.Add("the back button clicked", [&player] {
        const ui::UIWidget* back = DeskPanelChild("minigame_close");
        if (!back || !back->IsVisibleInTree())
            return false;
        player.Click(CentreX(back), CentreY(back));
        return true;
    });
    player.Add("back in the study, the game's panel gone",
               [] { return !Memory() && RoomName() == "study" && Settled() && !Shown("desk_cards"); });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "")
        << "no error or warning on the way";
    EXPECT_EQ(dealt, 6);
    EXPECT_TRUE(flexUI) << "the game's interface is built from its flex row";
    EXPECT_TRUE(allFaceDown);
    EXPECT_TRUE(pairFound);
    EXPECT_TRUE(bothUp);
    EXPECT_TRUE(pairStillUp);
    EXPECT_EQ(found, 1) << "a mismatch finds nothing";
}

} // namespace
