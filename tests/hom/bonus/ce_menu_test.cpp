// The kinds of bonus content, the purchase popup's set-up from its data or
// text, the entry-pick rule, and the bonus menu reopening the list a replay
// came from. Popups here load no layout: they record what they were shown
// with.
#include <string>
#include <vector>

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/bonus/hom_ce_bonus_ui.h"
#include "hom/bonus/hom_ce_content_data.h"
#include "hom/bonus/hom_ce_purchase_ui.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/bonus/bonus_kit.h"

namespace bonustest {
namespace {

std::vector<std::string> g_shown; // popup name + ":" + text, in order

class ListPopup : public hom::HOMUIPopup {
public:
    explicit ListPopup(std::string name) : name_(std::move(name)) {}
    std::string GetName() const override { return name_; }
    gameflow::UIPopup* LoadLayout() override { return nullptr; }
    void OnLoaded(ui::UIWidget*) override {}
    bool OnShow(const std::string& text, void*) override
    {
        // The text follows the colon even when empty, so a list opened without text reads
        // "cutscene_list:" and one opened for cheating "cutscene_list:cheat".
        g_shown.push_back(name_ + ":" + text);
        return false;
    }

private:
    std::string name_;
};

class PurchasePopup : public hom::HOMCEPurchaseUI {
public:
    gameflow::UIPopup* LoadLayout() override { return nullptr; }
    // Runs the real set-up first and records afterwards, because the line names the entry that
    // set-up chose. A refused showing is recorded too, so the verdict is kept in accepted and not
    // read from the return value.
    bool OnShow(const std::string& text, void* object) override
    {
        accepted = HOMCEPurchaseUI::OnShow(text, object);
        g_shown.push_back(std::string(kName) + ":" + (entry ? entry->name : "none"));
        return false;
    }
    // Counts the call in place of the base class's reaction, so a test can tell "already bought"
    // from the other refusals.
    void OnAlreadyPurchased() override { ++alreadyPurchased; }
    bool accepted = false;
    int alreadyPurchased = 0;
};

class Menu : public hom::HOMCEBonusUI {
public:
    bool ReopensListAfterReplay() override { return true; }
};

class MenuTest : public BonusTest {
protected:
    MenuTest()
    {
        g_shown.clear();
        hom::BonusContentEnumerator& kinds = hom::BonusContentEnumerator::Get();
        for (int32_t id = hom::kBonusGuide; id <= hom::kBonusPurchase; ++id) {
            // The old setting has to be read before the next line overwrites it; the destructor
            // puts it back.
            wasEnabled_.push_back(kinds.IsKindEnabled(id));
            kinds.SetKindEnabled(id, true);
        }
        // w01 names a purchase keyword and a cost, so it is for sale until bought_w01 is set. w02
        // has neither and counts as already purchased.
        homkit::ReadRows<hom::WallpaperData>(R"(Wallpapers = {
          { Name = "w01", Purchase = "bought_w01", Cost = "mgems[2]", IconPurchase = "w01_buy.png" },
          { Name = "w02" } })");
        auto* purchase = new PurchasePopup;
        purchase_ = purchase;
        hom::HOMPopupContainer::Get().Register(purchase);
    }
    ~MenuTest() override
    {
        hom::HOMPopupContainer::Get().Clear();
        // Indexing by id works because the flags were pushed in id order, and it relies on
        // kBonusGuide being 0.
        for (int32_t id = hom::kBonusGuide; id <= hom::kBonusPurchase; ++id)
            hom::BonusContentEnumerator::Get().SetKindEnabled(id, wasEnabled_[static_cast<size_t>(id)]);
        hom::g_bonusReturningFromReplay = false;
        hom::g_bonusCutsceneReplayStarted = false;
        hom::g_bonusMinigameReplayStarted = false;
    }

    PurchasePopup* purchase_ = nullptr;
    std::vector<bool> wasEnabled_;
};

TEST_F(MenuTest, KindsAreFoundByNameAndFindOnlyEnabledContent)
{
    hom::BonusContentEnumerator& kinds = hom::BonusContentEnumerator::Get();
    EXPECT_EQ(kinds.FindKindByName("Concept_Art"), hom::kBonusConceptArt);
    EXPECT_EQ(kinds.FindKindByName(""), -1);
    EXPECT_EQ(kinds.FindKindByName("extras"), -1);
    EXPECT_EQ(kinds.GetKindName(hom::kBonusPurchase), "purchase");
    EXPECT_EQ(kinds.GetKindName(9), "unknown");
    EXPECT_FALSE(kinds.IsKindEnabled(9));
    // Enabling an unregistered id must leave no trace: the check after it still reads false.
    kinds.SetKindEnabled(9, true);
    EXPECT_FALSE(kinds.IsKindEnabled(9)) << "an id that is not registered";
    EXPECT_FALSE(Menu().ShowEmptyMessage(9));

    // The row is named "w01", so this also shows that look-up ignores case.
    ASSERT_NE(kinds.FindContent(hom::kBonusWallpapers, "W01"), nullptr);
    EXPECT_EQ(kinds.FindContent(hom::kBonusWallpapers, "w09"), nullptr);
    EXPECT_EQ(kinds.FindContent(hom::kBonusWallpapers, ""), nullptr);
    EXPECT_EQ(kinds.FindContent(hom::kBonusGuide, "w01"), nullptr) << "a kind without look-up";
    // The row stays in the table; the kind's switch alone hides it from look-up.
    kinds.SetKindEnabled(hom::kBonusWallpapers, false);
    EXPECT_EQ(kinds.FindContent(hom::kBonusWallpapers, "w01"), nullptr) << "a disabled kind";
}

TEST_F(MenuTest, ThePurchasePopupOpensOnlyForAnEntryStillForSale)
{
    struct Case {
        const char* text;
        const char* log;     // the line it writes, or ""
        const char* entry;   // the entry it set up
        bool accepted;
    };
    // The text has the form name[kind], and both parts are required. The kind is matched without
    // regard to case. w02 differs from the other refusals: its entry is found and set before the
    // purchase check turns it down, so the entry column holds "w02" and not "none".
    const Case cases[] = {
        {"w01[wallpapers]", "", "w01", true},
        {"w01[WALLPAPERS]", "", "w01", true},
        {"w01", "Incomplete data 'w01', unable to setup purchase UI", "none", false},
        {"[wallpapers]", "Incomplete data '[wallpapers]', unable to setup purchase UI", "none", false},
        {"w01[extras]", "Unrecognized content type: extras", "none", false},
        {"w09[wallpapers]", "Could not find data for content: w09[wallpapers]", "none", false},
        {"", "No data was provided to setup purchase UI", "none", false},
        {"w02[wallpapers]", "w02: already purchased, we don't need the purchase UI", "w02", false},
    };
    for (const Case& c : cases) {
        log_.Clear();
        g_shown.clear();
        hom::HOMPopupContainer::Get().Show(hom::HOMCEPurchaseUI::kName, c.text, nullptr);
        EXPECT_EQ(purchase_->accepted, c.accepted) << c.text;
        EXPECT_EQ(g_shown, (std::vector<std::string>{std::string("purchase_ce_popup:") + c.entry})) << c.text;
        // An empty log column means the log is not checked for that case, not that it must be
        // empty.
        if (*c.log) {
            EXPECT_EQ(log_.Count(c.log), 1) << c.text << "\n" << log_.All();
        }
    }
    // Of the eight cases just w02 gets as far as the purchase check; the other refusals stop
    // before it.
    EXPECT_EQ(purchase_->alreadyPurchased, 1);

    SetKeyword("bought_w01");
    purchase_->alreadyPurchased = 0;
    // With an entry passed as the object, empty text is no error; the same text with a null object
    // was refused above.
    hom::HOMPopupContainer::Get().Show(hom::HOMCEPurchaseUI::kName, "", hom::WallpaperData::Get().Find("w01"));
    EXPECT_FALSE(purchase_->accepted) << "bought already";
    EXPECT_EQ(purchase_->alreadyPurchased, 1);
}

TEST_F(MenuTest, PickingALockedEntryOffersItForSaleWhilePurchasesAreOn)
{
    Menu menu;
    hom::CEContentInfo* forSale = hom::WallpaperData::Get().Find("w01");
    EXPECT_TRUE(menu.PickEntry(hom::kBonusWallpapers, forSale, true)) << "accessible: the caller opens it";
    EXPECT_TRUE(g_shown.empty());
    // False tells the caller not to open the entry, as the purchase popup has been shown for it
    // instead.
    EXPECT_FALSE(menu.PickEntry(hom::kBonusWallpapers, forSale, false));
    EXPECT_EQ(g_shown, (std::vector<std::string>{"purchase_ce_popup:w01"}));
}

TEST_F(MenuTest, ReturningFromAReplayReopensTheListItStartedFromCutscenesFirst)
{
    hom::HOMPopupContainer::Get().Register(new ListPopup(hom::HOMCEBonusUI::kCutsceneList));
    hom::HOMPopupContainer::Get().Register(new ListPopup(hom::HOMCEBonusUI::kMinigameList));
    Menu menu;
    // Both flags are set so that the order of preference decides which list opens.
    hom::g_bonusCutsceneReplayStarted = true;
    hom::g_bonusMinigameReplayStarted = true;
    menu.OnBeforeShow();
    EXPECT_TRUE(g_shown.empty()) << "not returning from a replay";

    hom::g_bonusReturningFromReplay = true;
    menu.OnBeforeShow();
    EXPECT_EQ(g_shown, (std::vector<std::string>{"cutscene_list:"}));
    EXPECT_FALSE(hom::g_bonusReturningFromReplay);

    g_shown.clear();
    hom::g_bonusReturningFromReplay = true;
    // With cutscenes disabled the menu falls through to the minigame list, whose started flag is
    // still set from the beginning of the test.
    hom::BonusContentEnumerator::Get().SetKindEnabled(hom::kBonusCutscenes, false);
    menu.OnBeforeShow();
    EXPECT_EQ(g_shown, (std::vector<std::string>{"minigame_list:"}));

    g_shown.clear();
    hom::g_bonusReturningFromReplay = true;
    hom::HOMCEBonusUI plain; // does not reopen lists
    plain.OnBeforeShow();
    EXPECT_TRUE(g_shown.empty());
    EXPECT_FALSE(hom::g_bonusReturningFromReplay) << "cleared either way";
}

class Policy : public hom::HOMSysOpt {
public:
    explicit Policy(bool developer) : developer_(developer) {}
    bool IsDeveloperMode() override { return developer_; }

private:
    bool developer_;
};

TEST_F(MenuTest, ListsOpenWithTheCheatTextOnlyInDeveloperModeWithControlHeld)
{
    hom::HOMPopupContainer::Get().Register(new ListPopup(hom::HOMCEBonusUI::kCutsceneList));
    hom::HOMPopupContainer::Get().Register(new ListPopup(hom::HOMCEBonusUI::kMinigameList));
    struct Case {
        bool developer;
        bool control;
        const char* text;
    };
    for (const Case& c : {Case{false, true, ""}, Case{true, false, ""}, Case{true, true, "cheat"}}) {
        // The policy is not handed to the menu; it takes effect by existing, so it must live until
        // both buttons have been pressed.
        Policy policy(c.developer);
        SDL_SetModState(c.control ? KMOD_LCTRL : KMOD_NONE);
        Menu menu;
        g_shown.clear();
        menu.OnCutsceneButton();
        menu.OnMinigameButton();
        EXPECT_EQ(g_shown, (std::vector<std::string>{std::string("cutscene_list:") + c.text,
                                                     std::string("minigame_list:") + c.text}))
            << c.developer << c.control;
    }
    // SDL keeps the modifier state for the whole process, so a held Control would otherwise carry
    // over into later tests.
    SDL_SetModState(KMOD_NONE);

    g_shown.clear();
    hom::BonusContentEnumerator::Get().SetKindEnabled(hom::kBonusCutscenes, false);
    // The cutscene popup is still registered, so an empty record comes from the disabled kind and
    // not from a missing popup.
    Menu().OnCutsceneButton();
    EXPECT_TRUE(g_shown.empty()) << "a disabled kind's button does nothing";
}

} // namespace
} // namespace bonustest
