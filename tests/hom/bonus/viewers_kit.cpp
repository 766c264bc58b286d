/*
 * Sets up the demo's popup layouts for a test, drives the popups frame by frame on the test clock,
 * and puts the shared state back afterwards. The constructor loads the layouts into the memory
 * source and saves which bonus kinds are enabled; the destructor closes what is open, then
 * restores those flags and removes added texts. Showing goes through the popup container, while
 * the checks look at the engine's popup manager, so a change becomes visible only after Frame has
 * run the managers.
 */
#include "tests/hom/bonus/viewers_kit.h"

#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/frame_timer.h"
#include "hom/bonus/bonus_content_enumerator.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/support/demo_files.h"

namespace bonustest {

ViewersTest::ViewersTest()
{
    testkit::SettleFrameTimer(clock_, kFrame);
    for (const char* layout : {"wallpaper_ce", "wallpaper_popup", "concept_art_ce", "concept_art_popup_ce",
                               "soundtrack_ce", "purchase_ce_popup"})
        files_.Put(std::string("ui/") + layout + ".ui", testkit::ReadDemoFile(std::string("ui/") + layout + ".ui"));
    // Stored with a capital letter, as the popups' names are spelled in the lookups, although the
    // demo's files are lower case.
    files_.Put("ui/Prompt.ui", testkit::ReadDemoFile("ui/prompt.ui"));
    files_.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
    hom::BonusContentEnumerator& kinds = hom::BonusContentEnumerator::Get();
    // Pushed in order of id, while the destructor indexes by the id itself, so the first id has to
    // be 0.
    for (int32_t id = hom::kBonusGuide; id <= hom::kBonusPurchase; ++id)
        wasEnabled_.push_back(kinds.IsKindEnabled(id));
}

ViewersTest::~ViewersTest()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    // Emptied before anything is hidden: the derived test is already destroyed here, and a
    // callback could still refer to its members.
    popups.yesCallback = {};
    popups.noCallback = {};
    popups.promptCallback = {};
    popups.HideAll(false, gameflow::FlowCallback());
    for (int i = 0; i < 10; ++i)
        Frame();
    hom::HOMPopupContainer::Get().Clear();
    popups.showRequests.Clear();
    popups.hideRequests.Clear();
    ui::UIManager::Get().ClearAll();
    for (int32_t id = hom::kBonusGuide; id <= hom::kBonusPurchase; ++id)
        hom::BonusContentEnumerator::Get().SetKindEnabled(id, wasEnabled_[static_cast<size_t>(id)]);
    for (const std::string& key : texts_)
        lang::StrMan::Instance().Remove(key, true);
}

void ViewersTest::Show(const std::string& popup, void* object)
{
    hom::HOMPopupContainer::Get().Show(popup, "", object);
}

void ViewersTest::Frame()
{
    // The clock moves first, so that the frame timer reads the new time before the screens and
    // popup managers tick.
    clock_.Advance(kFrame);
    util::FrameTimer::Instance().Update();
    ui::UIManager::Get().Tick(kFrame);
    gameflow::UIPopupManager::Get().Tick();
    HOMPopupManager::Get().Tick(kFrame);
}

void ViewersTest::CloseAll()
{
    // The open popups are noted before any is hidden, and the wait covers just those. A popup
    // missing from the names is not waited for.
    std::vector<hom::HOMUIPopup*> open;
    for (const char* name : {"wallpaper_ce", "wallpaper_popup", "concept_art_ce", "concept_art_popup_ce",
                             "soundtrack_ce", "purchase_ce_popup"})
        if (hom::HOMUIPopup* popup = hom::HOMPopupContainer::Get().Find(name); popup && popup->open)
            open.push_back(popup);
    for (hom::HOMUIPopup* popup : open)
        popup->Hide();
    EXPECT_TRUE(FramesUntil([&] {
        for (const hom::HOMUIPopup* popup : open)
            if (popup->open)
                return false;
        return true;
    }));
    gameflow::UIPopupManager::Get().HideAll(false, gameflow::FlowCallback());
    EXPECT_TRUE(FramesUntil([] { return !Shown("Prompt") && !Shown("Yesno"); }));
}

bool ViewersTest::Shown(const std::string& popup)
{
    const gameflow::UIPopup* found = gameflow::UIPopupManager::Get().FindPopup(popup, false, false);
    return found && found->IsVisible();
}

ui::UIWidget* ViewersTest::Child(const std::string& popup, const std::string& child)
{
    const gameflow::UIPopup* found = gameflow::UIPopupManager::Get().FindPopup(popup, false, false);
    return found ? found->FindChild(child) : nullptr;
}

std::string ViewersTest::PromptText()
{
    const ui::UIWidget* text = Child("Prompt", "messagebox");
    return Shown("Prompt") && text ? text->GetText() : std::string();
}

void ViewersTest::AddText(const std::string& key)
{
    lang::StrMan::Instance().Add(key, new lang::StrEntry{u"text", key});
    texts_.push_back(key);
}

} // namespace bonustest
