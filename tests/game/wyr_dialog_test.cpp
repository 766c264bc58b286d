// The keeper's talk in the study as a player meets it: the keeper's lantern
// starts the dialog; the keeper fades in and speaks, and his options come
// once he stands; asking about the lamps brings Wren in beside him, and a
// shot shows both, the bubble whole on the screen; promising to find the oil
// keeps a keyword; the keeper's goodbye ends the talk, the overlay closes and
// the panel is gone. Nothing on the way logs an error. Without a sound
// device, whose voice lines the bubble's lines follow, the keeper's words
// show whole.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/bass_audio.h"
#include "engine/util/log.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The lantern's middle (data/study/study.lua).
const math::Vec2 kLantern(448.0f / kWidth, 268.0f / kHeight);
// Where the pointer rests for the shots: on the bubble, clear of the buttons.
const math::Vec2 kDialogRest(0.5f, 0.05f);
// The coats of the two places (dialog/dialog_data.lua puts the places'
// lower middles at x 0.25 and 0.75, y 0.86; the characters are 256 pixels
// square, their coats between 63 and 88 hundredths of their height).
constexpr float kCoatTop = 0.76f, kCoatHeight = 0.04f, kCoatWidth = 0.06f;
constexpr float kKeeperX = 0.25f - kCoatWidth / 2, kWrenX = 0.75f - kCoatWidth / 2;

class WyrDialogTest : public GameRunTest {
protected:
    static hom::HOMOverlay* Dialog()
    {
        return HOMPopupManager::Get().FindOverlay("keeper_hello", hom::HOMOverlay::kDialog, nullptr);
    }
    // The panel slid into its place (a button of a panel on its way takes no
    // click) with the options offered, the first one reading `text`.
    static bool Offers(const char* text)
    {
        const ui::UIWidget* panel = Widget("dialog");
        const ui::UIWidget* option = Widget("dialog_option1");
        return panel && option && panel->IsVisibleInTree() && !panel->HasMoversInTree() &&
               std::abs(panel->GetPos().y) < 0.02f &&
               option->IsVisibleInTree() && option->GetText() == text && Settled();
    }
    // Clicks the option offering `offered` until `next` holds: a choice made
    // while a character is still coming in is not taken, and the options
    // can show a few frames before the last one stands.
    static void AddChoice(Player& player, const std::string& what, const char* option, const char* offered,
                          bool (*next)())
    {
        auto polls = std::make_shared<int32_t>(0);
        player.Add(what, [&player, option, offered, next, polls] {
            if (next())
                return true;
            if (Offers(offered) && (*polls)++ % 30 == 0)
                player.Click(Widget(option));
            return false;
        });
    }
    static int32_t Keyword(const char* name) { return HOMGameRMS::Get()->GetKeywordLevel(name); }
    static std::vector<double> Coat(const Shot& shot, float left)
    {
        return shot.Mean(left, kCoatTop, kCoatWidth, kCoatHeight);
    }
};

TEST_F(WyrDialogTest, TheKeepersTalkPlaysItsBranchAndKeepsThePromise)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddWait(player, "standing in the study", [] { return RoomName() == "study" && Settled(); });
    Shot before;
    AddShot(player, "a shot of the study before the talk", kDialogRest, before);

    AddClick(player, "the keeper's lantern clicked", kLantern);
    AddWait(player, "the keeper stands and offers his options",
            [] { return Dialog() && Offers("What happened to them?"); });
    AddChoice(player, "asked what happened to the lamps, Wren has joined him", "dialog_option1",
              "What happened to them?", [] { return Offers("Then I will find more oil."); });
    Shot both;
    AddShot(player, "a shot of the two", kDialogRest, both);
    // The bubble of Wren's line, moved by its scene, stands whole on the
    // screen.
    math::Vec2 bubbleAt(-1.0f, -1.0f), bubbleSize;
    player.Add("the bubble of Wren's line", [&bubbleAt, &bubbleSize] {
        const ui::UIWidget* bubble = Widget("dialog_bubble");
        if (!bubble || bubble->HasMoversInTree())
            return false;
        bubbleAt = bubble->GetPos();
        bubbleSize = bubble->GetSize();
        return true;
    });
    int32_t promisedBefore = -1;
    player.Add("the promise not made yet", [&promisedBefore] {
        promisedBefore = Keyword("keeper_oil_promised");
        return true;
    });
    AddChoice(player, "promised to find oil, the keeper says goodbye", "dialog_option1",
              "Then I will find more oil.", [] { return Offers("I will."); });
    AddChoice(player, "agreed, the talk is over", "dialog_option1", "I will.",
              [] { return !Dialog() && !Shown("dialog") && Settled(); });
    int32_t promised = -1;
    player.Add("the keyword", [&promised] {
        promised = Keyword("keeper_oil_promised");
        return true;
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "") << "no error on the way";
    EXPECT_EQ(promisedBefore, 0);
    EXPECT_EQ(promised, 1) << "the chosen option ran the room's action list";
    EXPECT_GE(bubbleAt.y, 0.0f) << "the bubble's top edge on the screen";
    EXPECT_LE(bubbleAt.y + bubbleSize.y, 1.0f);
    ASSERT_FALSE(before.pixels.empty());
    ASSERT_FALSE(both.pixels.empty());
    // Green coat on the left, red coat on the right, where the floor was.
    const std::vector<double> keeper = Coat(both, kKeeperX), wren = Coat(both, kWrenX);
    EXPECT_GT(keeper[1], std::max(keeper[0], keeper[2]) + 20.0) << "the keeper's green coat";
    EXPECT_GT(std::max(wren[0], wren[2]), wren[1] + 50.0) << "Wren's red coat";
    EXPECT_GT(Distance(Coat(before, kKeeperX), keeper), 40.0);
    EXPECT_GT(Distance(Coat(before, kWrenX), wren), 40.0);
}

// No voice line plays without a sound device, so none of its time passes:
// the bubble shows the whole of what the keeper says, both sentences.
TEST_F(WyrDialogTest, WithoutASoundDeviceTheKeepersWordsShowWhole)
{
    testkit::ScopedEnv noSound{"SDL_AUDIODRIVER", "none"};
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddWait(player, "standing in the study", [] { return RoomName() == "study" && Settled(); });
    AddClick(player, "the keeper's lantern clicked", kLantern);
    AddWait(player, "the keeper stands and offers his options",
            [] { return Dialog() && Offers("What happened to them?"); });
    bool device = true;
    std::string said;
    auto frames = std::make_shared<int>(0);
    player.Add("a while later, what the bubble says", [&device, &said, frames] {
        if (++*frames < 60)
            return false;
        device = audio::BassAudio::Get().IsEnabled();
        said = Widget("dialog_bubble_text")->GetText();
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "") << "no error on the way";
    EXPECT_FALSE(device) << "no sound device in this run";
    EXPECT_EQ(said, "The lamps went dark last night. Not one of them would light again.");
}

} // namespace
