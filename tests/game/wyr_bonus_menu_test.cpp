// The collector's edition's bonus menu, opened from the main menu's button
// in the build's program folder, which holds the edition's archive: a
// wallpaper for sale is offered with the player's gems, refused while they
// fall short, bought once they suffice, and never offered again once
// bought; nothing of it logs an error. Its guide button opens the strategy
// guide at the page of the room the profile continues in. Without the
// edition's archive there is no bonus menu, no replay state and no guide
// panel on the play screen.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/guide/guide_data.h"
#include "engine/guide/guide_ui.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/util/log.h"
#include "game/hud/hud_panel.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_guide.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/bonus/hom_ce_cutscene_state.h"
#include "hom/bonus/hom_ce_minigame_state.h"
#include "hom/game_state/hom_game_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace {

using namespace gametest;
namespace fs = std::filesystem;

// Queues named steps on a Player and runs them all inside PlayLogged: a step is called again until
// it returns true, so false means wait and true hands over to the next. Checks on the running game
// are made inside the steps, while results needed after it has quit are copied into locals and
// compared once PlayLogged returns. The sale test takes one wallpaper through a fixed order of
// states, too few gems, enough gems, bought, with the same pick each time. The other two tests
// look at the game with the edition's archive in its folder and without it.
class WyrBonusMenuTest : public GameRunTest {
protected:
    // Null when no popup of that name and type is found. PickLockedWallpaper goes straight through
    // the result, so a step picks only after the bonus menu has been shown.
    static hom::HOMCEBonusUI* Menu()
    {
        return dynamic_cast<hom::HOMCEBonusUI*>(hom::HOMPopupContainer::Get().Find(hom::HOMCEBonusUI::kName));
    }
    static std::string TextOf(const char* widget)
    {
        // A missing widget gives a text no balance can equal, so a step waiting for "2" or "1,234"
        // goes on waiting instead of reading through null.
        const ui::UIWidget* found = Widget(widget);
        return found ? found->GetText() : std::string("(none)");
    }
    // The number in brackets is the keyword's level and replaces the one before: "ceval_gems[2]"
    // reads back as 2, and a later "ceval_gems[1234]" counts as 1234, not 1236.
    static void SetKeyword(const std::string& keyword) { HOMGameRMS::Get()->SetKeywords(keyword, false, nullptr, true); }

    // The menu shown and settled, from the main menu's button.
    void AddOpenMenu(Player& player, const std::string& what)
    {
        player.Add(what + ": the main menu's extras button pressed", [&player] {
            if (!OnMenu() || !Shown("BONUS"))
                return false;
            player.Click(Widget("BONUS"));
            return true;
        });
        player.Add(what + ": the bonus menu shows", [] { return Shown("bonus_ce") && Settled(); });
    }
    // The wallpaper w01 picked while it is locked, as its list does.
    static void PickLockedWallpaper()
    {
        // The arguments are the same at each pick, so what differs between the picks is the
        // profile: its gems and whether bought_w01 is set.
        Menu()->PickEntry(hom::kBonusWallpapers, hom::WallpaperData::Get().Find("w01"), false);
    }
    void AddWaitFrames(Player& player, const std::string& what, int frames)
    {
        // The counter is shared because this method has returned by the time the step runs. With
        // 20 the step passes on its twentieth call, when the count reaches 0; with 1 or less it
        // passes on the first.
        auto left = std::make_shared<int>(frames);
        player.Add(what, [left] { return --*left <= 0; });
    }
};

TEST_F(WyrBonusMenuTest, LockedContentIsOfferedForSaleAndBoughtContentIsNot)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("the log is watched from here", [this] {
        MarkLog();
        return true;
    });
    AddOpenMenu(player, "first");
    player.Add("the tables are read, their currencies known and purchases enabled", [] {
        hom::HOMCECurrencyManager& currencies = hom::HOMCECurrencyManager::Get();
        std::vector<std::string> names;
        // Names are gathered in index order, so the comparison checks the order of the currencies
        // as well as which ones there are.
        for (int32_t i = 0; i < currencies.GetCount(); ++i)
            names.push_back(currencies.GetCurrency(i, nullptr)->name);
        EXPECT_EQ(names, (std::vector<std::string>{"gems", "coins"}));
        EXPECT_TRUE(hom::BonusContentEnumerator::Get().IsKindEnabled(hom::kBonusPurchase));
        EXPECT_NE(hom::WallpaperData::Get().Find("w01"), nullptr);
        // The balance is set before the pick, as the offer must open with it. Coins are not set at
        // all and are expected to read 0.
        SetKeyword("ceval_gems[2]");
        PickLockedWallpaper();
        return true;
    });
    player.Add("the locked wallpaper is offered with the player's 2 gems", [] {
        return Shown("purchase_ce_popup") && Settled() && TextOf("currency_gems") == "2" &&
               TextOf("currency_coins") == "0";
    });
    player.Add("buy pressed with too few gems", [&player] {
        player.Click(Widget("purchase_button"));
        return true;
    });
    // A refusal leaves the screen as it was, so there is no change to wait for; the press gets 20
    // calls of this step to take effect before the state is checked.
    AddWaitFrames(player, "the press is handled", 20);
    player.Add("the purchase is refused: the offer stays, nothing is spent", [] {
        EXPECT_TRUE(Shown("purchase_ce_popup"));
        EXPECT_EQ(HOMGameRMS::Get()->GetKeywordLevel("ceval_gems"), 2);
        EXPECT_FALSE(HOMGameRMS::Get()->TestKeywords("bought_w01", false, nullptr));
        return true;
    });
    player.Add("the offer closed", [&player] {
        // Looked up under the popup itself, because the bonus menu has an exit_btn of its own.
        player.Click(Widget("purchase_ce_popup")->FindChild("exit_btn"));
        return true;
    });
    player.Add("back on the bonus menu", [] { return !Shown("purchase_ce_popup") && Settled(); });
    player.Add("the bonus menu closed", [&player] {
        player.Click(Widget("bonus_ce")->FindChild("exit_btn"));
        return true;
    });
    player.Add("back on the main menu; the player earns gems", [] {
        // The gems are raised only once the bonus menu is closed, so the second opening has to
        // show the new balance and not the 2 it showed before.
        if (Shown("bonus_ce") || !OnMenu())
            return false;
        SetKeyword("ceval_gems[1234]");
        return true;
    });
    AddOpenMenu(player, "again");
    player.Add("the wallpaper picked again", [] {
        PickLockedWallpaper();
        return true;
    });
    player.Add("the offer shows the balance read afresh, grouped by thousands", [] {
        return Shown("purchase_ce_popup") && Settled() && TextOf("currency_gems") == "1,234";
    });
    player.Add("buy pressed", [&player] {
        player.Click(Widget("purchase_button"));
        return true;
    });
    player.Add("the wallpaper is bought, its price paid, the offer closed", [] {
        if (Shown("purchase_ce_popup") || !Settled())
            return false;
        EXPECT_TRUE(HOMGameRMS::Get()->TestKeywords("bought_w01", false, nullptr));
        // The price is 5 gems: 1234 - 5 = 1229. The earlier balance of 2 was 3 short of it.
        EXPECT_EQ(HOMGameRMS::Get()->GetKeywordLevel("ceval_gems"), 1229);
        PickLockedWallpaper();
        return true;
    });
    AddWaitFrames(player, "a bought wallpaper picked", 20);
    player.Add("no offer for what is bought", [] {
        EXPECT_FALSE(Shown("purchase_ce_popup"));
        return true;
    });
    player.AddQuit();
    const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);

    int notes = 0;
    for (const testkit::LogCapture::Line& line : lines) {
        EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
        // The comparison adds 1 for a line that holds the note. Exactly one is expected, from the
        // pick after the purchase: it proves that the pick was looked at and turned down, which a
        // missing popup alone would not.
        notes += line.text.find("w01: already purchased, we don't need the purchase UI") != std::string::npos;
    }
    EXPECT_EQ(notes, 1);
}

// The menu's guide button opens the strategy guide at the player's
// progress: over the main menu, at the page of the room the profile
// continues in.
TEST_F(WyrBonusMenuTest, TheMenusGuideButtonOpensTheGuideAtTheProfilesRoom)
{
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    AddPlay(player);
    bool guidePanel = false;
    player.Add("in the hall, at rest, the guide panel in", [&guidePanel] {
        const auto* display = dynamic_cast<WyrGameUI*>(hom::HOMGameUI::Get());
        if (RoomName() != "hall" || !Settled() || !display)
            return false;
        guidePanel = display->GetPanelState(WyrGameUI::kGuidePanel) == HudPanel::kShown;
        return guidePanel;
    });
    AddPauseToMenu(player);
    player.Add("the log is watched from here", [this] {
        MarkLog();
        return true;
    });
    AddOpenMenu(player, "the extras");
    player.Add("the guide's button pressed", [&player] {
        player.Click(Widget("bonus_ce")->FindChild("guide_btn"));
        return true;
    });
    std::string page;
    player.Add("the guide's page shows", [&page] {
        WyrGuide& guide = WyrGuide::Get();
        // The list is tested first because back() on an empty container is undefined. The cast
        // gives null for an active entry of another type, so only a page gets past the next check.
        auto* shown = guide.GetActive().empty() ? nullptr : dynamic_cast<guide::GuideUIPage*>(guide.GetActive().back());
        if (!shown || !shown->GetPanel() || !shown->GetPanel()->IsVisible() || !shown->GetEntry() || !Settled())
            return false;
        page = shown->GetEntry()->name;
        return true;
    });
    player.AddQuit();
    const std::vector<testkit::LogCapture::Line> lines = PlayLogged(player);
    // Ends the test when a step failed, so that locals the steps never filled do not add failures
    // of their own.
    ASSERT_FALSE(player.failed) << player.failedStep;
    for (const testkit::LogCapture::Line& line : lines)
        EXPECT_GT(line.level, util::MSG_ERROR) << line.text;
    EXPECT_TRUE(guidePanel) << "the edition's play screen shows its guide panel";
    EXPECT_EQ(page, "guide_hall") << "the hall's page, not the contents";
}

TEST_F(WyrBonusMenuTest, WithoutTheEditionsArchiveThereIsNoBonusMenuAndNoGuidePanel)
{
    testkit::TempDir folder;
    const fs::path program = folder.Join("program");
    fs::create_directories(program);
    LinkTree(QUILLFEN_BIN_DIR, program, {"ce_wy.arc"});
    // Declared after the temporary folder and so destroyed before it: the folder outlasts the run
    // that works inside it.
    testkit::WorkingFolder inProgram(program.string());

    // Each flag starts at the value its check rejects, so a step that never ran cannot pass for an
    // absent menu or panel.
    bool menuButton = true, popup = true, replayStates = true, guidePanel = true;
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ann");
    player.Add("the main menu at rest", [&] {
        if (!OnMenu() || !Settled())
            return false;
        menuButton = Shown("BONUS");
        // Asks whether the popup is registered at all, which is stricter than asking whether it is
        // on the screen.
        popup = hom::HOMPopupContainer::Get().Find(hom::HOMCEBonusUI::kName) != nullptr;
        replayStates = Flow().Find(hom::HOMCECutsceneState::kStateName) != nullptr ||
                       Flow().Find(hom::HOMCEMinigameState::kStateName) != nullptr;
        return true;
    });
    AddPlay(player);
    player.Add("in the hall, the play screen at rest", [&] {
        const auto* display = dynamic_cast<WyrGameUI*>(hom::HOMGameUI::Get());
        // The top panel fully in is the sign that the screen has brought in its panels; read
        // earlier, the guide panel could be hidden merely because nothing had come in yet.
        if (RoomName() != "hall" || !Settled() || !display ||
            display->GetPanelState(WyrGameUI::kTopPanel) != HudPanel::kShown)
            return false;
        // Any state other than kHidden counts as present, so a panel caught on its way in fails
        // the test too.
        guidePanel = display->GetPanelState(WyrGameUI::kGuidePanel) != HudPanel::kHidden;
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(TextsAt(PlayLogged(player), {util::MSG_ERROR, util::MSG_FATAL}), "");
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_FALSE(menuButton) << "the main menu shows no extras button";
    EXPECT_FALSE(popup) << "the bonus popup does not exist";
    EXPECT_FALSE(replayStates) << "nor the edition's two replay states";
    EXPECT_FALSE(guidePanel) << "the play screen's guide panel stays hidden";
}

} // namespace
