/*
 * Keeps the one journal screen and runs its popup from opening to closing. Get makes and loads the
 * screen, Open shows the popup and picks a tab, the popup's tick reaches Update, which carries out
 * the switches asked for through SetPendingTab, and Close releases the tabs and hides the popup.
 * The journal and the game state come in through one service object that forwards to the same
 * screen; its visibility check and its drawing use Existing, so that they do not make a screen.
 */
#include "hom/journal/hom_journal_ui.h"

#include "engine/dd/debug_menu.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/game_state/hom_touch_scroll.h"
#include "hom/game_state/state_journal_screen.h"
#include "hom/journal/hom_journal.h"
#include "hom/journal/hom_journal_goals_tab.h"
#include "hom/journal/hom_journal_layout.h"
#include "hom/journal/hom_journal_screen_links.h"
#include "hom/journal/hom_journal_story_tab.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/sys_opt/factory_policy.h"
#include "hom/sys_opt/help_policy.h"
#include "hom/sys_opt/input_policy.h"
#include "hom/tables/story/story_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_journal_ui.cpp";

// Handed out by reference, so that Get and Destroy write the same pointer they read.
HOMJournalUI*& Screen()
{
    static HOMJournalUI* screen = nullptr;
    return screen;
}

// Open freezes touch scrolling and Close releases it; under an input policy without touch scroll
// neither call does anything.
void SuspendTouchScroll(bool on)
{
    HOMInputPolicy* policy = HOMInputPolicy::Get();
    if (!policy || !policy->UsesTouchScroll())
        return;
    if (HOMTouchScroll* touch = HOMTouchScroll::Get())
        touch->SetFrozen(on);
}

void AddAllFromMenu(uintptr_t, uintptr_t) { HOMJournalUI::AddAllEntries(HOMJournalUI::Get()); }

// The screen as the journal and the game state reach it.
class JournalScreenService final : public JournalScreenLinks, public StateJournalScreen {
public:
    ui::UIWidget* GetPanel() override
    {
        HOMJournalUI* screen = HOMJournalUI::Get();
        return screen ? screen->GetPanel() : nullptr;
    }
    bool IsPanelVisible() override
    {
        const HOMJournalUI* screen = HOMJournalUI::Existing();
        return screen && screen->IsPanelVisible();
    }
    void Open(const std::string& page, int32_t index) override
    {
        if (HOMJournalUI* screen = HOMJournalUI::Get())
            screen->Open(page, index);
    }
    // Drawing never makes the screen: nothing of it shows before it is asked for.
    void RenderUnder(const math::Vec2& pos, float alpha) override
    {
        if (HOMJournalUI* screen = HOMJournalUI::Existing())
            screen->RenderUnder(pos, alpha);
    }
    void RenderOver(const math::Vec2& pos, float alpha) override
    {
        if (HOMJournalUI* screen = HOMJournalUI::Existing())
            screen->RenderOver(pos, alpha);
    }
};

} // namespace

void InstallJournalScreen(bool on)
{
    // One object fills both slots, each through its own base class.
    static JournalScreenService service;
    JournalScreenLinks::Install(on ? &service : nullptr);
    StateJournalScreen::Install(on ? &service : nullptr);
}

HOMJournalUI* HOMJournalUI::Get()
{
    HOMJournalUI*& screen = Screen();
    // Whether journals are on matters only for making the screen: one that exists is returned even
    // after they go off.
    if (screen || !JournalsEnabled())
        return screen;
    HOMFactoryPolicy* policy = HOMFactoryPolicy::Get();
    // Stored before Load runs, so that a call to Get from within Load finds this screen and does
    // not make a second one.
    screen = policy ? policy->CreateJournalUI() : nullptr;
    if (screen)
        screen->Load();
    return screen;
}

HOMJournalUI* HOMJournalUI::Existing() { return Screen(); }

void HOMJournalUI::Destroy()
{
    delete Screen();
    Screen() = nullptr;
}

HOMJournalUI::~HOMJournalUI()
{
    // The tabs go while the panel is still there: their destructors reach into its widgets to
    // unhook the buttons.
    for (HOMJournalTabUI* tab : tabs)
        delete tab;
    tabs.clear();
    if (hookedPanel_ && panel)
        panel->SetEventCallback(ui::kEventLmbRelease, nullptr, nullptr);
    if (subscribed_)
        gameflow::UIPopupManager::Get().hidden.Unsubscribe(this);
    // The popup stays registered for the next screen; its tick must not
    // reach this one. A record the engine has dropped is not made again.
    HOMPopupManager& popups = HOMPopupManager::Get();
    if (popup && popups.FindRecord(layoutName_))
        popups.RegisterUIPopup("ui/" + layoutName_ + ".ui", nullptr, nullptr, nullptr, nullptr);
    if (DebugMenuOn())
        dd::DebugMenu::Instance().RemoveCategory(kDebugGroup);
}

bool HOMJournalUI::DebugMenuOn() const
{
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode() && policy->UsesDebugMenu();
}

bool HOMJournalUI::IsPanelVisible() const { return panel && panel->IsVisible(); }

// A plain function for the popup manager; self is the screen that Load passed along when it
// registered the popup.
void HOMJournalUI::Tick(gameflow::UIPopup*, void* self)
{
    static_cast<HOMJournalUI*>(self)->Update(util::FrameTimer::Instance().SmoothedDelta());
}

void HOMJournalUI::Load()
{
    // Kept for the destructor, where a virtual call to GetLayoutName would no longer reach an
    // override in a derived class.
    layoutName_ = GetLayoutName();
    popup = HOMPopupManager::Get().RegisterUIPopup("ui/" + layoutName_ + ".ui", &Tick, nullptr, nullptr, this);
    panel = popup ? popup->root : nullptr;
    if (panel) {
        JournalLayoutSet::Get().Load(panel);
        CreateTabs();
        if (ClosesOnPanelClick())
            hookedPanel_ = panel->SetEventCallback<&HOMJournalUI::OnPanelClick>(ui::kEventLmbRelease, this);
        gameflow::UIPopupManager::Get().hidden.Subscribe(this, &OnEngineHidden, nullptr);
        subscribed_ = true;
    } else {
        LOG_MSG(util::MSG_ERROR, kLog) << "The journal screen ui/" << GetLayoutName() << ".ui could not be loaded";
    }
    for (HOMJournalTabUI* tab : tabs)
        tab->BindWidgets();
}

void HOMJournalUI::CreateTabs()
{
    // The story tab goes in first because Open falls back on tabs.front(), which makes it the
    // default tab.
    tabs.push_back(new HOMJournalStoryTabUI(panel));
    HOMHelpPolicy* policy = HOMHelpPolicy::Get();
    if (policy && policy->HasJournalGoalsTab())
        tabs.push_back(new HOMJournalGoalsTabUI(panel));
}

void HOMJournalUI::OnEngineHidden(gameflow::UIPopup* hidden, void* self, void*)
{
    auto* screen = static_cast<HOMJournalUI*>(self);
    // The signal belongs to the popup manager and not to this popup, so the hiding of other popups
    // is filtered out here.
    if (hidden && hidden == screen->popup && screen->open_)
        screen->Close();
}

void HOMJournalUI::OnPanelClick(int32_t, ui::UIWidget*)
{
    // A click while the panel has movers is dropped. Otherwise the current tab gets the request,
    // so that a busy tab can refuse to close.
    if (panel && panel->HasMovers())
        return;
    if (currentTab)
        currentTab->OnClose();
    else
        Close();
}

void HOMJournalUI::Open(const std::string& entryName, int32_t entryIndex)
{
    HOMJournal* journal = HOMJournal::GetCurrent();
    if (ClearsNewOnOpen() && journal)
        journal->MarkAllSeen();
    if (panel && HOMPopupManager::Get().ShowUIPopup(GetLayoutName(), mode != 0, true)) {
        open_ = true;
        // A tab asked for earlier wins over the first one. With the goals tab current and nothing
        // pending, the default ResetsTabOnOpen leads back to the story tab, while an override
        // returning false stays on goals.
        if ((!tabs.empty() && !currentTab) || pendingTab || ResetsTabOnOpen()) {
            currentTab = pendingTab ? pendingTab : (tabs.empty() ? nullptr : tabs.front());
            pendingTab = nullptr;
        }
        if (currentTab)
            for (HOMJournalTabUI* tab : tabs) {
                if (tab == currentTab)
                    tab->Show(entryName, entryIndex);
                else
                    tab->Hide();
            }
    }
    SuspendTouchScroll(true);
    if (DebugMenuOn())
        dd::DebugMenu::Instance().AddItem(kAddAllItem, kDebugGroup, kAddAllId, true, &AddAllFromMenu);
}

void HOMJournalUI::Close()
{
    // Cleared first: hiding the popup can call OnEngineHidden, which would enter Close a second
    // time if this were still set. A pending tab is not cleared, so one still waiting is what the
    // next Open shows.
    open_ = false;
    for (HOMJournalTabUI* tab : tabs) {
        if (!tab) {
            LOG_MSG(util::MSG_FATAL, kLog) << "--- PROGRAMMER ASSERT!!! ---";
            continue;
        }
        tab->ReleaseResources(tab == currentTab);
    }
    if (panel)
        HOMPopupManager::Get().HideUIPopup(GetLayoutName(), mode != 0);
    SuspendTouchScroll(false);
    const std::string sound = GetCloseSound();
    if (!sound.empty())
        HOMAudioManager::Get().PlaySoundAtVolume(sound, 1.0f);
    if (DebugMenuOn())
        dd::DebugMenu::Instance().RemoveCategory(kDebugGroup);
}

void HOMJournalUI::Update(float dt)
{
    if (!panel || !panel->IsVisible() || !currentTab)
        return;
    // While the current tab is busy the request simply waits for a later tick. On the first idle
    // one the old tab hides before the new one shows, and the new tab gets its first Update in
    // that same tick. The empty name and -1 ask for no particular entry.
    if (pendingTab && !currentTab->IsBusy()) {
        currentTab->Hide();
        currentTab = pendingTab;
        pendingTab = nullptr;
        currentTab->Show("", -1);
        OnTabChanged(currentTab);
    }
    currentTab->Update(dt);
}

void HOMJournalUI::RenderUnder(const math::Vec2& pos, float alpha)
{
    if (IsPanelVisible() && currentTab)
        currentTab->RenderUnder(pos, alpha);
}

void HOMJournalUI::RenderOver(const math::Vec2& pos, float alpha)
{
    if (IsPanelVisible() && currentTab)
        currentTab->RenderOver(pos, alpha);
}

void HOMJournalUI::SetPendingTab(HOMJournalTabUI* tab)
{
    // Asking for the current tab changes nothing, not even a request already waiting: with story
    // current and goals pending, a call for story leaves goals pending.
    if (tab && tab != currentTab)
        pendingTab = tab;
}

void HOMJournalUI::AddAllEntries(HOMJournalUI* screen)
{
    HOMJournal* journal = HOMJournal::GetCurrent();
    // Without a journal the screen is not opened either. A null screen is accepted, and then the
    // entries are added without showing them.
    if (!journal)
        return;
    for (const auto item : JournalData::Get().Records())
        if (item.value)
            journal->AddEntry(item.value->ID, "", true);
    if (screen)
        screen->Open("", -1);
}

} // namespace hom
