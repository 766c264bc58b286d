// The achievements' notification popup and screen (fixed rows or a scroll
// list) with the real popup manager: the highest priority is announced
// first, texts from the tables reach the widgets as they are (a '%'
// included), the rows page by the scroll step, hidden achievements wait for
// their unlock, levels and locked states pick their text keys, a progress
// bar without counters hides, and a share button carries its row's
// achievement.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/achievement_tables.h"
#include "engine/app/achievements.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widget_event.h"
#include "tests/engine/gameflow/popup_test_kit.h"

namespace {

// Layout of the notification popup, one widget for each part that is announced. The constructor
// below stores it in the in-memory files before any popup is built, so a test can still swap it
// for another text ahead of its first Tick.
const char* const kNotification = R"(Panel = { Name = "achievement", Size = { 1, 1 }, Children = {
    { Name = "achievement_header", Pos = { 0.3, 0.05 }, Size = { 0.4, 0.05 } },
    { Name = "achievement_body", Pos = { 0.3, 0.1 }, Size = { 0.4, 0.05 } },
    { Name = "achievement_icon", Pos = { 0.2, 0.05 }, Size = { 0.05, 0.05 } },
    { Name = "achievement_close", Pos = { 0.7, 0.05 }, Size = { 0.05, 0.05 }, MouseOff = "back.png" } } })";

// Builds the layout text of one fixed row. The index gets a leading zero, so Row(1) names its
// widgets achievement_header01 and so on, and i has to stay within one digit for two-digit names.
// The row's height on the screen follows from i too: 0.1 + 0.15 * 1 = 0.25 for the first row and
// 0.7 for the fourth. The text ends with a comma, so rows can be joined with further children
// after them.
std::string Row(int i)
{
    const std::string n = "0" + std::to_string(i);
    const std::string y = std::to_string(0.1 + 0.15 * i);
    return "{ Name = \"achievement_header" + n + "\", Pos = { 0.3, " + y + " }, Size = { 0.3, 0.05 } },"
           "{ Name = \"achievement_body" + n + "\", Pos = { 0.3, " + y + " }, Size = { 0.3, 0.05 } },"
           "{ Name = \"achievement_icon" + n + "\", Pos = { 0.2, " + y + " }, Size = { 0.05, 0.05 } },"
           "{ Name = \"achievement_progress" + n + "\", Type = \"Progress\", Pos = { 0.6, " + y +
           " }, Size = { 0.1, 0.03 } },";
}

// Turns on the locked variants and records shares, so that a test can see which achievement a
// share button passed on. The key's name is copied into the list, which keeps the record
// independent of the achievement's lifetime.
class LockingAchievements : public Achievements {
public:
    using Achievements::Achievements;
    bool ShowsLockedBodies() const override { return true; }
    bool ShowsLockedIcons() const override { return true; }
    void OnShareFb(AchievementInfo* achievement) override { shared.push_back(achievement->key.name); }
    std::vector<std::string> shared;
};

// Sets up the tables, a profile and the achievements for each test. The layouts and table texts go
// into the files first, because Reload reads them from there, and the achievements come last,
// since they work on the loaded store and on both tables. Seven achievements are defined and one
// of them is hidden, so six are listed until it is unlocked.
class AchievementScreensTest : public popuptest::PopupTest {
protected:
    AchievementScreensTest()
    {
        files.Put("ui/achievement.ui", kNotification);
        files.Put("ui/show_achievement.ui",
                  "Panel = { Name = \"show_achievement\", Size = { 1, 1 }, Children = {" + Row(1) + Row(2) + Row(3) +
                      Row(4) +
                      "{ Name = \"achievement_scrollup\", Pos = { 0.8, 0.1 }, Size = { 0.05, 0.05 } },"
                      "{ Name = \"achievement_scrolldown\", Pos = { 0.8, 0.8 }, Size = { 0.05, 0.05 } },"
                      "{ Name = \"achievement_close\", Pos = { 0.4, 0.9 }, Size = { 0.1, 0.05 } } } }");
        files.Put(AchievementData::kFile, R"(Achievements = {
            { Name = "a1", Header = "A1", Body = "A1_TXT", Icon = "a1.png", Priority = -1 },
            { Name = "a2", Header = "100% of %s", Body = "A2_TXT", Priority = 5 },
            { Name = "a3", Levels = 3, Header = "A3", Body = "A3_TXT", Icon = "a3" },
            { Name = "hidden", Header = "H", Hidden = true },
            { Name = "a4", Header = "A4" }, { Name = "a5", Header = "A5" }, { Name = "a6", Header = "A6" },
        })");
        files.Put(AchievementTriggerData::kFile, R"(AchievementTriggers = {
            { Name = "a1", CounterAbove = "coins[10]" },
        })");
        table.Reload();
        triggers.Reload();
        store = std::make_unique<GameRMS>(dir.Path() + "/", "screens.sav");
        // A profile is added and selected before the achievements are made, so that unlocks and
        // counters have a player to belong to.
        store->Load();
        EXPECT_TRUE(store->AddProfile("Ann", "english", ""));
        store->SelectProfile(0);
        achievements = std::make_unique<LockingAchievements>(*store, &table, &triggers);
    }

    // Looks a widget up on the open screen. Without a screen, or with an unknown name, it records
    // a failure and returns null, and the test goes on; a caller that uses the result directly
    // relies on the name being in the layout.
    ui::UIWidget* Child(const std::string& name)
    {
        ui::UIWidget* widget = achievements->screen ? achievements->screen->FindChild(name) : nullptr;
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // Header texts in the order of the rows, which lets one comparison check both the page shown
    // and its order.
    std::vector<std::string> Headers()
    {
        std::vector<std::string> shown;
        for (const Achievements::Row& row : achievements->rows)
            shown.push_back(row.header->GetText());
        return shown;
    }
    // A widget that is not found counts as not visible, but Child still fails the test, so an
    // EXPECT_FALSE on a misspelt name cannot pass unnoticed.
    bool Visible(const std::string& name) { return Child(name) && Child(name)->IsVisible(); }

    AchievementData table;
    AchievementTriggerData triggers;
    std::unique_ptr<GameRMS> store;
    // Declared after the store and the tables, so it is destroyed before them; it was given their
    // addresses.
    std::unique_ptr<LockingAchievements> achievements;
};

TEST_F(AchievementScreensTest, TheHighestPriorityIsAnnouncedFirstWithItsTextsAsTheyAre)
{
    // The lower priority (-1) is unlocked before the higher one (5), so plain unlock order would
    // announce a1 first and fail the check.
    achievements->Unlock(table.Find("a1"), 1);
    achievements->Unlock(table.Find("a2"), 1);
    achievements->Tick(0.0f);
    ASSERT_NE(achievements->popup, nullptr) << "made by the first frame";
    ASSERT_TRUE(FramesUntil([&] { return Shown("achievement"); }));
    EXPECT_EQ(achievements->popup->FindChild("achievement_header")->GetText(), "100% of %s")
        << "a text, not a format";
    EXPECT_EQ(achievements->popup->FindChild("achievement_body")->GetText(), "A2_TXT");

    // A further Tick while a2 is up must leave a1 waiting. Only after the popup is hidden and its
    // closing has run through the frames does the next Tick announce a1.
    achievements->Tick(0.0f);
    EXPECT_EQ(achievements->pendingNotifications.size(), 1u) << "one at a time while the popup shows";
    popups.HideAll(false, {});
    ASSERT_TRUE(FramesUntil([&] { return !Shown("achievement"); }));
    achievements->Tick(0.0f);
    ASSERT_TRUE(FramesUntil([&] { return Shown("achievement"); }));
    EXPECT_EQ(achievements->popup->FindChild("achievement_header")->GetText(), "A1");
}

TEST_F(AchievementScreensTest, AMissingNotificationLayoutTurnsNotificationsOff)
{
    // Replacing the layout here still takes effect because the popup is made by the first Tick,
    // not by the constructor.
    files.Put("ui/achievement.ui", "");
    achievements->Tick(0.0f);
    EXPECT_EQ(achievements->popup, nullptr);
    EXPECT_FALSE(achievements->notificationsOn);
}

TEST_F(AchievementScreensTest, FixedRowsPageByTheStepAndHiddenOnesWaitForTheirUnlock)
{
    achievements->OpenScreen();
    ASSERT_TRUE(FramesUntil([&] { return Shown("show_achievement"); }));
    ASSERT_EQ(achievements->rows.size(), 4u);
    // Six achievements are listed and four rows exist, so the offset can run from 0 to 2. The
    // hidden one would stand between A3 and A4.
    EXPECT_EQ(Headers(), (std::vector<std::string>{"A1", "100% of %s", "A3", "A4"}));
    EXPECT_TRUE(Visible("achievement_scrolldown"));
    EXPECT_FALSE(Visible("achievement_scrollup"));

    Child("achievement_scrolldown")->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(Headers(), (std::vector<std::string>{"100% of %s", "A3", "A4", "A5"}));
    EXPECT_TRUE(Visible("achievement_scrolldown"));
    EXPECT_TRUE(Visible("achievement_scrollup"));
    achievements->ScrollDown();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"A3", "A4", "A5", "A6"}));
    // At offset 2 the last row shows the sixth of six entries (2 + 4 = 6), so there is nothing
    // further down.
    EXPECT_FALSE(Visible("achievement_scrolldown"));
    // Two releases bring the offset from 2 back to 0; the third checks that it stops there and
    // does not turn negative.
    Child("achievement_scrollup")->FireEvent(ui::kEventLmbRelease);
    Child("achievement_scrollup")->FireEvent(ui::kEventLmbRelease);
    Child("achievement_scrollup")->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(achievements->scrollOffset, 0);

    achievements->Unlock(table.Find("hidden"), 1);
    achievements->OpenScreen();
    EXPECT_EQ(achievements->scrollOffset, 0) << "each opening starts at the top";
    // With the seventh entry listed the largest offset is 7 - 4 = 3. Three steps reach it, and the
    // first row then shows index 3, the place the unlocked entry has in the table.
    achievements->ScrollDown();
    achievements->ScrollDown();
    achievements->ScrollDown();
    EXPECT_EQ(Headers(), (std::vector<std::string>{"H", "A4", "A5", "A6"})) << "listed once unlocked";
}

TEST_F(AchievementScreensTest, RowsShowLevelsLockedBodiesAndProgress)
{
    // Reaching level 3 adds "_3" to both text keys, while a1, left locked, gets "_locked" on its
    // body key. The counter stands at 4 and the trigger of a1 asks for coins[10], which gives the
    // progress text "4/10 ", trailing space included.
    achievements->Unlock(table.Find("a3"), 3);
    achievements->SetCounter("coins", 4);
    achievements->OpenScreen();
    const Achievements::Row& first = achievements->rows[0];
    const Achievements::Row& third = achievements->rows[2];
    EXPECT_EQ(third.header->GetText(), "A3_3");
    EXPECT_EQ(third.body->GetText(), "A3_TXT_3");
    EXPECT_EQ(first.body->GetText(), "A1_TXT_locked");

    EXPECT_TRUE(first.progress->IsVisible());
    EXPECT_EQ(first.progress->GetText(), "4/10 ");
    EXPECT_FALSE(achievements->rows[1].progress->IsVisible()) << "no counters: the bar hides";
}

TEST_F(AchievementScreensTest, AScrollListGetsAnItemPerVisibleAchievementFilledByItsRow)
{
    // This layout has a list and a sample item in place of numbered rows, so the screen fills the
    // list and keeps rows empty. It must be stored before OpenScreen for the screen to be built
    // from it.
    AddPicture("cell.png", 100, 50);
    files.Put("ui/show_achievement.ui", R"(Panel = { Name = "show_achievement", Size = { 1, 1 }, Children = {
        { Name = "Item", Size = { 0.3, 0.1 }, MouseOff = "cell.png", Children = {
            { Name = "achievement_header", Pos = { 0, 0 }, Size = { 0.2, 0.05 } },
            { Name = "achievement_fb", Pos = { 0.25, 0 }, Size = { 0.05, 0.05 }, MouseOff = "cell.png" } } },
        { Name = "scrolllist", Type = "ScrollList", Pos = { 0.1, 0.1 }, Size = { 0.3, 0.8 }, CanScrollVert = 1,
          Sample = "Item" },
        { Name = "achievement_close", Pos = { 0.4, 0.9 }, Size = { 0.1, 0.05 } } } })");
    achievements->Unlock(table.Find("a2"), 1);
    achievements->OpenScreen();
    ASSERT_NE(achievements->scrollList, nullptr);
    EXPECT_TRUE(achievements->rows.empty());
    EXPECT_EQ(achievements->scrollList->ItemCount(), 6) << "the hidden one waits";
    ASSERT_TRUE(FramesUntil([&] { return Shown("show_achievement"); }));
    // Items follow the table order with the hidden entry left out, so index 1 is a2, the one
    // unlocked above, and index 0 is the still locked a1, whose share button stays hidden.
    ui::UIWidget* second = achievements->scrollList->GetItemWidget(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->FindChild("achievement_header")->GetText(), "100% of %s");
    ui::UIWidget* share = second->FindChild("achievement_fb");
    EXPECT_TRUE(share->IsVisible()) << "unlocked";
    EXPECT_FALSE(achievements->scrollList->GetItemWidget(0)->FindChild("achievement_fb")->IsVisible());
    // The release has to travel from the item's button to OnShareFb with that item's own
    // achievement; a button tied to another row would record a different name.
    share->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(achievements->shared, std::vector<std::string>{"a2"});
}

} // namespace
