// The bonus area's replay lists on the demo's screens: the cutscene list
// keeps the cutscenes in their file's order, lists a locked one only with
// its locked picture and says it is locked when picked; cheat mode opens
// every one, and a list a replay was started from comes back with its
// setting and scroll position; "Reload scripts" takes the rows away before
// their records go, and a cutscene offered for sale with them. The minigame list's rule of what is open.
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_widget.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_currency.h"
#include "hom/bonus/hom_ce_cutscene_list_ui.h"
#include "hom/bonus/hom_ce_minigame_list_ui.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/hom/bonus/viewers_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/demo_files.h"
#include "tests/support/memory_script_source.h"

namespace bonustest {
namespace {

using hom::CutsceneInfo;

// In file order zeta (open by its Unlock), alpha (locked, with a locked
// picture), hidden (locked without one), then eight open ones: more rows
// than the list shows at once.
std::string CutsceneRows()
{
    std::string rows = R"(CutsceneList = {
  { Name = "zeta", Unlock = "zeta_seen", Title = "T_ZETA", Image = "zeta.png", ImageOn = "zeta_on.png",
    ImageLocked = "lock.png" },
  { Name = "alpha[video]", Title = "T_ALPHA", Image = "alpha.png", ImageLocked = "lock.png" },
  { Name = "hidden", Title = "T_HIDDEN", Image = "hidden.png" },
)";
    for (int i = 0; i < 8; ++i)
        rows += "  { Name = \"open" + std::to_string(i) + "\", Unlock = \"always\", Image = \"o.png\" },\n";
    return rows + "}";
}

class CutsceneListTest : public ViewersTest {
protected:
    CutsceneListTest()
    {
        files_.Put("ui/cutscene_list.ui", testkit::ReadDemoFile("ui/cutscene_list.ui"));
        homkit::ReadRows<hom::CutsceneData>(CutsceneRows());
        SetKeyword("zeta_seen,always");
        hom::g_bonusCutsceneReplayStarted = false;
        list_ = Register(new hom::HOMCECutsceneListUI);
    }
    ~CutsceneListTest() override { hom::g_bonusCutsceneReplayStarted = false; }

    void Open(const std::string& text)
    {
        hom::HOMPopupContainer::Get().Show(hom::HOMCECutsceneListUI::kName, text, nullptr);
        ASSERT_TRUE(FramesUntil([&] { return Shown(list_->GetName()) && list_->list->GetItemWidget(0); }));
    }
    void Close()
    {
        list_->Hide();
        ASSERT_TRUE(FramesUntil([&] { return !Shown(list_->GetName()); }));
    }
    ui::UIWidget* Row(const std::string& name)
    {
        return list_->list->GetItemWidget(list_->list->IndexOfValue(hom::CutsceneData::Get().Find(name)));
    }
    // The row's icon in states 0 to 2 and its caption.
    std::string Look(const std::string& name)
    {
        ui::UIWidget* row = Row(name);
        if (!row)
            return "(not shown)";
        const ui::UIWidget* icon = row->FindChild("video_icon");
        return icon->stateSprites[0].name + "|" + icon->stateSprites[1].name + "|" + icon->stateSprites[2].name +
               "|" + row->FindChild("video_title")->GetText();
    }

    hom::HOMCECutsceneListUI* list_ = nullptr;
};

TEST_F(CutsceneListTest, RowsInFileOrderALockedOneOnlyWithItsPictureAndSaidToBeLockedWhenPicked)
{
    hom::BonusContentEnumerator::Get().SetKindEnabled(hom::kBonusPurchase, false);
    Open("");
    const std::vector<std::string> names = Names<CutsceneInfo>(list_->list);
    ASSERT_EQ(names.size(), 10u) << "hidden is locked and has no locked picture";
    EXPECT_EQ(names[0], "zeta");
    EXPECT_EQ(names[1], "alpha[video]");
    EXPECT_EQ(names[2], "open0");
    EXPECT_EQ(names[9], "open7");
    EXPECT_TRUE(hom::BonusContentEnumerator::Get().IsKindEnabled(hom::kBonusCutscenes));
    EXPECT_EQ(Look("zeta"), "zeta.png|zeta_on.png|zeta_on.png|T_ZETA");
    EXPECT_EQ(Look("alpha[video]"), "lock.png|||") << "a locked row shows no hover picture and no caption";

    list_->list->SelectItem(1);
    ASSERT_TRUE(FramesUntil([] { return !PromptText().empty(); }));
    EXPECT_EQ(PromptText(), "txt_content_locked");
    EXPECT_FALSE(hom::g_bonusCutsceneReplayStarted) << "nothing was replayed";

    // Its unlock keyword is the name before "[" with "_unlocked".
    SetKeyword("alpha_unlocked");
    EXPECT_TRUE(list_->IsAccessible(hom::CutsceneData::Get().Find("alpha[video]")));
}

TEST_F(CutsceneListTest, CheatModeAndTheScrollPositionComeBackAfterAReplay)
{
    Open("CHEAT");
    EXPECT_TRUE(list_->cheat);
    EXPECT_EQ(Names<CutsceneInfo>(list_->list).size(), 11u) << "cheat mode lists every cutscene";
    EXPECT_EQ(Look("hidden"), "hidden.png|hidden.png|hidden.png|T_HIDDEN");
    list_->list->SetVertPosition(1.0f, true);
    ASSERT_TRUE(FramesUntil([&] { return list_->list->ScrollPosition().y > 0.99f; }));

    // A pick starts the replay (there is no replay state here) and notes
    // where the list stood.
    list_->OnItemClicked(hom::CutsceneData::Get().Find("open7"));
    EXPECT_TRUE(hom::g_bonusCutsceneReplayStarted);
    EXPECT_GT(list_->savedScroll.y, 0.99f);
    Close();

    // The menu shows it again with an empty text, as after a replay.
    EXPECT_TRUE(list_->ShowInstantly());
    list_->list->SetVertPosition(0.0f, true);
    Open("");
    EXPECT_TRUE(list_->cheat) << "the setting stays";
    EXPECT_FALSE(hom::g_bonusCutsceneReplayStarted) << "showing clears the flag";
    EXPECT_TRUE(FramesUntil([&] { return list_->list->ScrollPosition().y > 0.99f; }));
    Close();

    // Opened from the menu's button again, the text decides.
    Open("");
    EXPECT_FALSE(list_->cheat);
    EXPECT_EQ(Names<CutsceneInfo>(list_->list).size(), 10u);
}

TEST_F(CutsceneListTest, ReloadingTheTableTakesTheRowsAwayAndTheNextShowingFillsThemAgain)
{
    Open("");
    ASSERT_GT(list_->list->ItemCount(), 0);
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::CutsceneData::kFile, R"(CutsceneList = {
  { Name = "new_one", Unlock = "always", Image = "n.png" },
})");
        hom::CutsceneData::Get().Reload();
    }
    EXPECT_EQ(list_->list->ItemCount(), 0) << "no row points at a deleted record";
    for (int i = 0; i < 5; ++i)
        Frame();
    Close();
    Open("");
    EXPECT_EQ(Names<CutsceneInfo>(list_->list), (std::vector<std::string>{"new_one"}));
}

// A cutscene offered for sale goes with its record on "Reload scripts": the
// offer closes, and its button buys nothing.
TEST_F(ViewersTest, AnOfferedCutsceneLeavesThePurchasePopupWhenTheTableIsReloaded)
{
    const std::string rows = R"(CutsceneList = {
  { Name = "film", Unlock = "never", Purchase = "film_bought", Cost = "gems[5]", Image = "f.png" },
})";
    homkit::ReadRows<hom::CutsceneData>(rows);
    hom::BonusContentEnumerator::Get().SetKindEnabled(hom::kBonusCutscenes, true);
    auto* offer = Register(new hom::HOMCEPurchaseUI);
    SetKeyword("ceval_gems[9]");
    hom::HOMCECurrencyManager::Get().ResetBalances();
    hom::HOMPopupContainer::Get().Show(hom::HOMCEPurchaseUI::kName, "film[cutscenes]", nullptr);
    ASSERT_TRUE(FramesUntil([] { return Shown(hom::HOMCEPurchaseUI::kName); })) << log_.All();
    ASSERT_NE(offer->entry, nullptr);
    {
        testkit::MemoryScriptSource files;
        files.Put(hom::CutsceneData::kFile, rows);
        hom::CutsceneData::Get().Reload();
    }
    EXPECT_EQ(offer->entry, nullptr) << "nothing points at the deleted record";
    EXPECT_TRUE(FramesUntil([] { return !Shown(hom::HOMCEPurchaseUI::kName); }));
    offer->OnPurchaseButton();
    EXPECT_EQ(Level("film_bought"), 0);
    EXPECT_EQ(Balance("gems"), 9);
}

// What the minigame list counts as open: each case its own minigame row
// and replay entry.
TEST_F(ViewersTest, AReplayedMinigameIsOpenAsItsRowAndEntrySay)
{
    struct Case {
        const char* what;
        const char* completedKeyword; // the minigame row's; nullptr: the entry has no minigame row
        const char* unlock;
        const char* purchase;
        const char* keywords; // set before the test, or ""
        bool cheat;
        bool open;
    };
    const Case cases[] = {
        {"a row without a completed keyword, not for sale", "", "", "", "", false, true},
        {"for sale and not bought", "", "", "g1_bought", "", false, false},
        {"bought", "", "", "g2_bought", "g2_bought", false, true},
        {"not completed", "g3_played", "", "", "", false, false},
        {"completed in the game", "g4_played", "", "", "g4_played", false, true},
        {"not completed but bought", "g5_played", "", "g5_bought", "g5_bought", false, true},
        {"bought but its Unlock does not hold", "g6_played", "g6_open", "g6_bought", "g6_bought", false, false},
        {"its Unlock does not hold, in cheat mode", "g7_played", "g7_open", "", "", true, true},
        {"its minigame has no row, in cheat mode", nullptr, "", "", "", true, false},
    };
    std::string games = "Minigames = {\n";
    std::string replays = "MinigameReplay = {\n";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "g" + std::to_string(i);
        if (cases[i].completedKeyword)
            games += "  { Name = \"" + name + "\", Type = \"pair\", Room = \"r\", CompletedKeyword = \"" +
                     cases[i].completedKeyword + "\" },\n";
        replays += "  { Name = \"" + name + "\", Unlock = \"" + cases[i].unlock + "\", Purchase = \"" +
                   cases[i].purchase + "\" },\n";
    }
    homkit::ReadRows<hom::MinigameData>(games + "}");
    homkit::ReadRows<hom::MinigameReplayData>(replays + "}");
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const hom::MinigameReplayInfo* entry = hom::MinigameReplayData::Get().Find("g" + std::to_string(i));
        ASSERT_NE(entry, nullptr);
        if (*c.keywords)
            SetKeyword(c.keywords);
        hom::HOMCEMinigameListUI list;
        list.cheat = c.cheat;
        EXPECT_EQ(list.IsAccessible(entry), c.open);
        EXPECT_FALSE(list.IsAccessible(nullptr));
    }
}

} // namespace
} // namespace bonustest
