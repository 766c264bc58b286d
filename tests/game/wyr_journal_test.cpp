// The journal in the real program: the game switches journals on at
// start-up, so the new profile's subgame has one, which the story a new
// game opens with writes the diary's pages into; an entry added through
// the story links that the journal actions use is saved with the profile
// when the game closes and is there again, still new, after a restart,
// where the journal opens and closes as in the first run. Nothing on the
// way logs an error or a warning.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_page.h"
#include "hom/journal/hom_journal_ui.h"
#include "game/journal/wyr_journal_ui.h"
#include "tests/game/game_run.h"

namespace {

using namespace gametest;

class WyrJournalTest : public GameRunTest {};

// The states of the entries of the journal's page of that name.
std::vector<int32_t> States(const char* name)
{
    std::vector<int32_t> states;
    const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    const hom::HOMJournalPage* page = journal ? journal->FindPage(name, nullptr) : nullptr;
    for (int32_t i = 0; page && i < page->GetEntryCount(); ++i)
        states.push_back(page->GetState(i));
    return states;
}

TEST_F(WyrJournalTest, AnEntryAddedInPlayIsThereAfterARestart)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    bool storyPagesOnly = false;
    bool added = false;
    player.Add("standing in the hall, the door's page added", [&] {
        if (RoomName() != "hall")
            return false;
        const hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
        storyPagesOnly = journal && journal->GetPages().size() == 1 && States("diary") == std::vector<int32_t>{1, 1};
        hom::StoryActionLinks& links = hom::StoryActionLinks::Current();
        added = links.JournalEnabled() && links.AddJournalEntry("door_opened", "1") &&
                links.PageHasNewEntry("door_opened");
        return true;
    });
    player.AddQuit();
    const std::string problems =
        TextsAt(PlayLogged(player), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING});
    ASSERT_FALSE(player.failed);
    EXPECT_EQ(problems, "");
    EXPECT_TRUE(storyPagesOnly) << "a new profile's journal holds the opening story's two diary pages";
    EXPECT_TRUE(added);

    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    std::vector<int32_t> states, diary;
    second.Add("standing in the hall again", [&] {
        if (RoomName() != "hall")
            return false;
        states = States("door_opened");
        diary = States("diary");
        return true;
    });
    // The second run's journal screen is a new panel; the entry layouts of
    // the first run's went with it.
    second.Add("the journal button clicked", [&second] {
        ui::UIWidget* button = Widget(WyrJournalUI::kOpenButton);
        if (!button || !button->IsVisibleInTree() || button->HasMoversInTree() || !Settled())
            return false;
        second.Click(button);
        return true;
    });
    bool opened = false;
    second.Add("the book open", [&opened] {
        hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing();
        ui::UIWidget* close = screen && screen->GetPanel() ? screen->GetPanel()->FindChild("close_btn") : nullptr;
        opened = close && close->IsVisibleInTree() && !close->HasMoversInTree() && Settled();
        return opened;
    });
    second.Add("the book's cross clicked", [&second] {
        second.Click(hom::HOMJournalUI::Existing()->GetPanel()->FindChild("close_btn"));
        return true;
    });
    second.Add("the book closed",
               [] { return !hom::HOMJournalUI::Existing()->IsPanelVisible() && Settled() && RoomName() == "hall"; });
    second.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(second), {util::MSG_BADDATA, util::MSG_FATAL, util::MSG_ERROR, util::MSG_WARNING}),
              "");
    ASSERT_FALSE(second.failed) << second.failedStep;
    EXPECT_EQ(states, (std::vector<int32_t>{1}));
    EXPECT_EQ(diary, (std::vector<int32_t>{1, 1}));
    EXPECT_TRUE(opened);
}

} // namespace
