// The first chapter's story as a player meets it: a new game opens with
// it over the hall; the player skips it, the summary of the chapter comes
// up with its title and both of its rows, and what the hall does after the
// story (it marks the painting's story as told) waits until the summary has
// been closed. The story plays to the main theme and the hall's music comes
// back once it is gone. The story's unlock keyword is set, a click on the
// hall's painting tells the story again, and nothing on the way logs an
// error.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/util/log.h"
#include "hom/overlays/hom_overlay.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/hom_game_rms.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_summary.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

class WyrStoryTest : public GameRunTest {
protected:
    // The widget shown, at rest and clickable.
    static bool Ready(const ui::UIWidget* widget)
    {
        return widget && widget->IsVisibleInTree() && !widget->HasMoversInTree() && Settled();
    }
    static int32_t Keyword(const char* name) { return HOMGameRMS::Get()->GetKeywordLevel(name); }
    static std::string CurrentTrack()
    {
        const audio::AudioManager& layer = audio::AudioManager::Get();
        return layer.GetDatabase() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic()) : std::string();
    }
};

TEST_F(WyrStoryTest, ASkippedStoryShowsItsSummaryAndTheHallGoesOnOnlyOnceItIsClosed)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    player.Add("the play button", [this, &player] {
        MarkLog();
        player.Click(Widget("PLAY_GAME"));
        return true;
    });
    AddDifficultyChosen(player, "DIFF_EASY");
    AddWait(player, "the story plays over the hall to the main theme", [] {
        const hom::HOMStory* story = hom::HOMStory::Find();
        return StoryOverlay() && story && story->IsActive() && story->storyName == "chapter1" &&
               Ready(story->skipButton) && CurrentTrack() == "theme";
    });
    player.Add("the story's skip button clicked", [&player] {
        player.Click(hom::HOMStory::Find()->skipButton);
        return true;
    });
    std::string title;
    int32_t rows = -1, toldWhileOpen = -1;
    auto polls = std::make_shared<int32_t>(0);
    player.Add("the summary is up and the hall waits", [&title, &rows, &toldWhileOpen, polls] {
        const hom::HOMStorySummary* summary = StorySummary();
        if (!summary || !summary->open || !Ready(summary->closeButton) || ++*polls < 30)
            return false;
        title = summary->title ? summary->title->GetDisplayText() : std::string();
        auto* list = dynamic_cast<ui::UIListWidget*>(summary->text);
        rows = list ? list->GetDataRowCount() : -1;
        toldWhileOpen = Keyword("painting_story_told");
        return StoryOverlay() != nullptr;
    });
    player.Add("the summary closed", [&player] {
        player.Click(StorySummary()->closeButton);
        return true;
    });
    AddWait(player, "the story gone and the hall's action run", [] {
        return !StoryOverlay() && !StorySummary()->open && Keyword("painting_story_told") == 1 && RoomName() == "hall";
    });
    int32_t unlocked = -1;
    std::string trackAfter;
    player.Add("the story's unlock keyword and the music after it", [&unlocked, &trackAfter] {
        unlocked = Keyword("chapter1_unlocked");
        trackAfter = CurrentTrack();
        return true;
    });
    AddClick(player, "the painting clicked", kPaintingX, kPaintingY);
    AddStorySkipped(player);
    player.AddQuit();

    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR}), "") << "no error on the way";
    EXPECT_EQ(title, "Chapter One");
    EXPECT_EQ(rows, 2) << "both rows of the summary";
    EXPECT_EQ(toldWhileOpen, 0) << "the hall's action waits for the summary";
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(trackAfter, "hall_theme") << "the hall's music is back once the story has closed";
}

} // namespace
