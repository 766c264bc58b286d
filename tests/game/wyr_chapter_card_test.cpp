// The story's second chapter in the real program: the first step into the
// garden shows its title card over the garden, dark, with the chapter's
// title fading in; a click on it takes it away, the chapter's opening clip
// plays over the whole screen until its skip button is clicked, and the
// garden shows again.
// Nothing on the way logs an error or a warning.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/story/story_data.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

// The mean brightness of a part of a shot (fractions of the screen).
double Brightness(const Shot& shot, float left, float top, float width, float height)
{
    const std::vector<double> mean = shot.Mean(left, top, width, height);
    return (mean[0] + mean[1] + mean[2]) / 3.0;
}

class WyrChapterCardTest : public GameRunTest {};

TEST_F(WyrChapterCardTest, TheFirstStepIntoTheGardenShowsChapterTwosCardAndAClickTakesItAway)
{
    Player player;
    ThroughBootToMenu(player);
    AddIntoStudy(player);
    player.Add("standing in the study, no card", [] { return RoomName() == "study" && !ChapterCard(); });
    AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    Shot card, after;
    std::string title;
    auto music = std::make_shared<float>(-1.0f);
    player.Add("the card in full view over the garden", [&player, &card, &title, music] {
        hom::HOMChapterOverlay* overlay = ChapterCard();
        *music = MusicVolume();
        if (card.pixels.empty() && overlay && overlay->panel && overlay->panel->IsVisible() &&
            overlay->textAlpha >= 1.0f) {
            title = overlay->title ? overlay->title->GetDisplayText() : std::string();
            player.RequestShot(&card);
        }
        return !card.pixels.empty();
    });
    AddClick(player, "the card clicked", 0.5f, 0.3f);
    AddOpeningClipSkipped(player, music);
    player.Add("the card gone, the garden shown", [&player, &after] {
        if (after.pixels.empty() && !ChapterCard() && RoomName() == "garden")
            player.RequestShot(&after);
        return !after.pixels.empty();
    });
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA}), "")
        << "no error or warning in the hall, the study, the garden or the card";
    EXPECT_EQ(title, "Chapter Two: The Garden");
    ASSERT_EQ(card.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(after.width, card.width);
    // The sky above the title: the dark card, then the garden's bright sky.
    EXPECT_LT(Brightness(card, 0.1f, 0.05f, 0.8f, 0.2f), 20.0);
    EXPECT_GT(Brightness(after, 0.1f, 0.05f, 0.8f, 0.2f), 80.0);
    // The title's light letters on the card.
    EXPECT_GT(Changed(card, after, 0.2f, 0.42f, 0.6f, 0.1f), 200);
    EXPECT_EQ(hom::HOMChapterManager::Get().GetChapter(), nullptr) << "the chapter's start is over";
}

} // namespace
