// The gallery's window as a player plays it: a click on the window opens
// the charm tune, a repeat-the-sequence puzzle over the gallery; its
// messages come up in a prompt with an OK button; the charms ring a tune of
// two notes, the player clicks them back, then a tune of three; the puzzle
// is won, closes and leaves its keyword. Nothing on the way logs an error
// or a warning.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/selection/hom_minigame_simonsays.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/steps/gallery_steps.h"

namespace {

using namespace gametest;

// The window's middle and the charms', in screen fractions (data/gallery/gallery.lua).
constexpr float kWindowX = 755.0f / kWidth;
constexpr float kWindowY = 90.0f / kHeight;
constexpr float kCharmY = 372.0f / kHeight;
constexpr float kThrobX = 1052.0f / kWidth;
constexpr float kBobX = 1152.0f / kWidth;
constexpr float kJiggleX = 1252.0f / kWidth;

class WyrGalleryTuneTest : public GalleryRun {
protected:
    static hom::HOMMinigameSimonSays* Tune()
    {
        return dynamic_cast<hom::HOMMinigameSimonSays*>(hom::HOMMinigameEventHub::Get().Top());
    }
    // The puzzle waits for the player: no prompt, no demonstration.
    static bool Ready()
    {
        hom::HOMMinigameSimonSays* tune = Tune();
        return tune && !Shown("messagebox") && !tune->IsDemonstrating() && !tune->demoPending &&
               !tune->roundEndPending && tune->pendingMessage.empty() && Settled();
    }
    // The prompt's OK, once a message is up.
    static void AddMessage(Player& player, const std::string& what, std::vector<std::string>& texts)
    {
        player.Add(what, [&texts] {
            if (!Shown("messagebox") || !Settled())
                return false;
            texts.push_back(Widget("messagebox")->GetDisplayText());
            return true;
        });
        player.Add(what + " taken", [&player] {
            player.Click(Widget("btn_ok"));
            return true;
        });
    }
    // One charm a step, each once the puzzle has taken the one before.
    static void AddTune(Player& player, const std::string& what, const std::vector<float>& charms)
    {
        for (size_t note = 0; note < charms.size(); ++note) {
            const float x = charms[note];
            player.Add(what + ", note " + std::to_string(note + 1), [&player, x, note] {
                if (!Ready() || Tune()->selected.size() != note)
                    return false;
                player.Click(x, kCharmY);
                return true;
            });
        }
    }
};

TEST_F(WyrGalleryTuneTest, TheWindowOpensACharmTuneThatThePlayerPlaysBack)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    AddIntoGallery(player);
    AddGalleryClick(player, "the window clicked", kWindowX, kWindowY);
    std::vector<std::string> texts;
    AddMessage(player, "the start message", texts);
    AddTune(player, "the tune of two played back", {kThrobX, kJiggleX});
    AddMessage(player, "the round message", texts);
    AddTune(player, "the tune of three played back", {kThrobX, kJiggleX, kBobX});
    AddMessage(player, "the win message", texts);
    int32_t played = 0;
    player.Add("the puzzle closed", [&played] {
        if (hom::HOMMinigameEventHub::Get().Top() || RoomName() != "gallery")
            return false;
        HOMGameRMS* store = HOMGameRMS::Get();
        played = store ? store->GetKeywordLevel("charm_tune_played") : 0;
        return true;
    });
    player.AddQuit();

    const auto lines = PlayLogged(player);
    EXPECT_EQ(TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL}), "");
    EXPECT_EQ(texts, (std::vector<std::string>{"Listen to the charms, then ring them in the same order.",
                                               "Right! Now a longer tune.", "The charms are in tune."}));
    EXPECT_GE(played, 1);
}

} // namespace
