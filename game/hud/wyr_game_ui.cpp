#include "game/hud/wyr_game_ui.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/audio_vohelper.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/lang/str_man.h"
#include "engine/num/hash_string.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "game/journal/wyr_guide.h"
#include "game/journal/wyr_journal_ui.h"
#include "game/data/wyr_map_areas.h"
#include "game/data/wyr_tunables.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/map/hom_map_data.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/journal/hom_journal.h"
#include "engine/util/utf.h"
#include "engine/util/string_format.h"
#include "engine/ui/ui_manager.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "engine/input/keyboard.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/checkpoint/hom_goal_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/stories/hom_story.h"
#include "hom/tables/room_data.h"
#include "platform/win32/virtual_keys.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_elsin.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/rooms/wyr_inventory.h"
#include "hom/tables/items/item_data.h"
#include "hom/overlays/hom_popup_manager.h"

namespace {

constexpr const char* kLogTag = "wyr_game_ui";

struct PanelSpec {
    const char* name;
    HudPanel::Edge edge;
};

const PanelSpec kPanels[WyrGameUI::kPanelCount] = {
    {"panel_topcenter", HudPanel::kAbove},      {"panel_bottomcenter", HudPanel::kBelow},
    {"panel_guide", HudPanel::kBelow},          {"panel_inventory", HudPanel::kBelow},
    {"panel_minigame_flex1", HudPanel::kBelow}, {"panel_minigame_flex2", HudPanel::kBelow},
    {"panel_minigame_flex3", HudPanel::kBelow}, {"panel_goals", HudPanel::kLeft},
    {"panel_globalhint", HudPanel::kLeft},      {"panel_instructions", HudPanel::kRight},
    {"panel_npchint", HudPanel::kRight},
};

// The sparks about the map's and the locket's buttons as they come and go.
constexpr const char* kButtonZoomSparks = "effects/glow_sparks.p2d";

const char* const kHintFx[3] = {"HintBtn_fx", "HintBtn_fx2", "HintCat_fx"};

// The buttons that lead to the player's progress, hidden while a minigame
// is replayed.
const char* const kProgressButtons[] = {WyrMapState::kOpenButton, WyrJournalUI::kOpenButton, WyrGuide::kGuideButton,
                                        WyrGuide::kHelpButton, WyrGameUI::kLocketButton};

GameRMS* Store() { return GameApp::GetRMS(); }

int32_t Var(int32_t index)
{
    GameRMS* store = Store();
    return store && store->GetCurrentProfile() ? store->GetIntVar(index) : 0;
}

void SetVar(int32_t index, int32_t value)
{
    if (GameRMS* store = Store(); store && store->GetCurrentProfile())
        store->SetIntVar(index, value);
}

void AddVar(int32_t index, int32_t delta)
{
    if (GameRMS* store = Store(); store && store->GetCurrentProfile())
        store->AddIntVar(index, delta);
}

Achievements* GetAchievements()
{
    GameApp* app = GameApp::Get();
    return app ? app->achievements.get() : nullptr;
}

bool TutorialsOn() { return Var(WyrGameUI::kTutorialsOnVar) > 0; }

int32_t MapVar() { return Var(IsInBonusGame() ? WyrGameUI::kBonusMapVar : WyrGameUI::kMapVar); }

bool IsCollectorsEdition()
{
    hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
    return policy && policy->IsCollectorsEdition();
}

bool PopupOpen() { return gameflow::UIPopupManager::Get().CountOpen() >= 1; }

ui::UIVideoWidget* AsVideo(ui::UIWidget* widget)
{
    return widget && widget->GetKind() == ui::UIVideoWidget::kKind ? static_cast<ui::UIVideoWidget*>(widget) : nullptr;
}

void SetVideoShown(ui::UIWidget* widget, bool shown)
{
    if (!widget)
        return;
    widget->SetVisible(shown);
    if (ui::UIVideoWidget* video = AsVideo(widget))
        video->Rewind();
}

void SetThreeImages(ui::UIWidget* widget, const std::string& image)
{
    if (!widget)
        return;
    for (int32_t state = 0; state < 3; ++state)
        widget->SetImage(state, image);
}

bool IsCloseUp(const hom::HOMMinigameBase* minigame)
{
    return minigame->familyCode == WyrGameUI::kCloseUpFamily;
}

bool IsHidObjFamily(int32_t family) { return family == WyrGameUI::kHidObjFamily || family == WyrGameUI::kHidObjFamily2; }

// A minigame of a hidden-object family stands below it on the stack.
bool UnderHidObj(const hom::HOMMinigameBase* minigame)
{
    const hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    for (const hom::HOMMinigameBase* below = hub.Below(minigame); below; below = hub.Below(below))
        if (IsHidObjFamily(below->familyCode))
            return true;
    return false;
}

int32_t NameHash(const std::string& name)
{
    return static_cast<int32_t>(num::HashString(name, true));
}

template <void (WyrGameUI::*Handler)()> void Bind(ui::UIWidget* widget, WyrGameUI* self)
{
    if (widget)
        widget->SetEventCallback(ui::kEventLmbRelease, self,
                                 [](void* me, int32_t, ui::UIWidget*) { (static_cast<WyrGameUI*>(me)->*Handler)(); });
}

void OnOpened(hom::HOMMinigameBase* minigame, hom::HOMMinigameBase*, void* self, void*)
{
    static_cast<WyrGameUI*>(self)->OnMinigameOpened(minigame);
}
void OnStarted(hom::HOMMinigameBase* minigame, hom::HOMMinigameBase*, void* self, void*)
{
    static_cast<WyrGameUI*>(self)->OnMinigameStarted(minigame);
}
void OnFinished(hom::HOMMinigameBase* minigame, hom::HOMMinigameBase*, void* self, void*)
{
    static_cast<WyrGameUI*>(self)->OnMinigameCompleted(minigame);
}
void OnRemoved(hom::HOMMinigameBase* minigame, hom::HOMMinigameBase*, void* self, void*)
{
    static_cast<WyrGameUI*>(self)->OnMinigameRemoved(minigame);
}
void OnChapter(hom::ChapterInfo* chapter, void* self, void*)
{
    if (chapter)
        static_cast<WyrGameUI*>(self)->OnChapterStarting(*chapter);
}
void OnTeleport(hom::TeleportHintInfo* hint, void* self, void*)
{
    if (hint)
        static_cast<WyrGameUI*>(self)->OnTeleportHint(*hint);
}
void OnStoryStart(hom::HOMStoryObj*, void* self, void*) { static_cast<WyrGameUI*>(self)->OnStoryStarted(); }
void OnStoryStop(hom::HOMStoryObj*, void* self, void*) { static_cast<WyrGameUI*>(self)->OnStoryClosed(); }
void OnStorySkip(hom::HOMStoryObj*, void* self, void*) { static_cast<WyrGameUI*>(self)->OnStorySkipped(); }

bool ShownOrComing(const HudPanel& panel)
{
    return panel.state == HudPanel::kShown || panel.state == HudPanel::kSlidingIn;
}

} // namespace

WyrGameUI* WyrGameUI::Get() { return dynamic_cast<WyrGameUI*>(hom::HOMGameUI::Get()); }

const char* WyrGameUI::GetPanelName(int32_t index)
{
    return index >= 0 && index < kPanelCount ? kPanels[index].name : "";
}

WyrGameUI::WyrGameUI()
{
    retry_.Start(1.0f);
    helpCounter_.Start(4.0f);
    npcCounter_.Start(0.0f);
    WyrElsin::Register();
    WyrHudLink::Install(this);
}

WyrGameUI::~WyrGameUI()
{
    Unsubscribe();
    ReleaseGoalCallbacks();
    if (WyrHudLink::Installed() == this)
        WyrHudLink::Install(nullptr);
}

// --- Setting up -------------------------------------------------------------------

void WyrGameUI::Load()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!state)
        return;
    ui::UIWidget* screen = state->panels.empty() ? nullptr : state->panels.front();
    if (screen && !util::EqualsNoCase(screen->GetName(), kScreenPanel))
        screen = screen->FindChild(kScreenPanel);
    BindScreen(screen);
}

void WyrGameUI::BindScreen(ui::UIWidget* screen)
{
    if (screen == screen_)
        return;
    screen_ = screen;
    BindWidgets();
}

void WyrGameUI::BindWidgets()
{
    auto find = [this](const char* name) { return screen_ ? screen_->FindChild(name) : nullptr; };
    for (int32_t i = 0; i < kPanelCount; ++i)
        panels_[i].Bind(find(kPanels[i].name), kPanels[i].edge);
    tooltipPanel_ = find(kTooltipPanel);
    tooltipText_ = find(kTooltipText);
    tipPanel_ = find(kTipPanel);
    tipText_ = find(kTipText);
    journalBtn_ = find(kJournalButton);
    journalImage_ = find("JournalBtn_image");
    journalFx_ = find("JournalBtn_fx");
    journalOpen_ = find("JournalBtn_open");
    mapBtn_ = find(kMapButton);
    mapFx_ = find("MapBtn_fx");
    locketBtn_ = find(kLocketButton);
    locketFx_ = find("LocketBtn_fx");
    toggleInv_ = find(kInventoryToggle);
    hintBtn_ = find(kHintButton);
    hintProgress_ = find(kHintProgress);
    hintBg_ = find(kHintBackground);
    for (int32_t i = 0; i < 3; ++i)
        hintFx_[i] = find(kHintFx[i]);
    instructionsBtn_ = find(kInstructionsButton);
    instructionsText_ = find(kInstructionsText);
    npcText_ = find(kNpcHintText);
    npcPortrait_ = find(kNpcPortrait);
    globalHintText_ = find(kGlobalHintText);
    menuBtn_ = find(kMenuButton);
    goalsBtn_ = find(kGoalsButton);
    guideBtn_ = find(WyrGuide::kGuideButton);
    helpBtn_ = find(WyrGuide::kHelpButton);
    tipRowY_ = tipPanel_ ? tipPanel_->GetPos().y : 0.0f;
    tipTextSize_ = tipText_ ? tipText_->GetSize() : math::Vec2();
    orbs_.Bind(screen_);
    for (ui::UIWidget* text : {globalHintText_, instructionsText_, npcText_})
        if (text)
            text->SetText("");
    if (instructionsBtn_)
        instructionsBtn_->SetVisible(false);

    Bind<&WyrGameUI::OnHintButton>(hintBtn_, this);
    Bind<&WyrGameUI::OnMapButton>(mapBtn_, this);
    Bind<&WyrGameUI::OnLocketButton>(locketBtn_, this);
    Bind<&WyrGameUI::OnJournalButton>(journalBtn_, this);
    Bind<&WyrGameUI::OnMenuButton>(menuBtn_, this);
    Bind<&WyrGameUI::OnGoalsButton>(goalsBtn_, this);
    Bind<&WyrGameUI::OnNpcHintClick>(npcText_, this);
    Bind<&WyrGameUI::OnNpcHintClick>(npcPortrait_, this);
    for (ui::UIWidget* widget : {instructionsBtn_, instructionsText_})
        if (widget)
            widget->SetEventCallback(ui::kEventLmbRelease, this, [](void* me, int32_t, ui::UIWidget* clicked) {
                static_cast<WyrGameUI*>(me)->OnInstructionsClick(clicked);
            });
    for (ui::UIWidget* button : {journalBtn_, mapBtn_})
        if (button)
            button->SetActive(false);
    for (ui::UIWidget* fx : hintFx_)
        if (ui::UIVideoWidget* video = AsVideo(fx)) {
            video->SetPinned(true);
            video->SetVisible(false);
        }
    for (ui::UIWidget* fx : {journalFx_, mapFx_, locketFx_, journalOpen_})
        if (ui::UIVideoWidget* video = AsVideo(fx))
            video->SetPinned(true);
    BindCompanionAndGoals();
}

void WyrGameUI::Subscribe()
{
    // The story manager may have been made anew since the last entry: its
    // subscriptions are renewed at every entry (the same owner's replaces).
    // It is made here for the play state's first story to be heard; without
    // a play state there is none to tell.
    if (hom::HOMGameState::GetActive()) {
        hom::HOMStory& story = hom::HOMStory::Get();
        story.channels[hom::HOMStory::kStarted].Subscribe(this, &OnStoryStart, nullptr);
        story.channels[hom::HOMStory::kStopped].Subscribe(this, &OnStoryStop, nullptr);
        story.channels[hom::HOMStory::kSkipped].Subscribe(this, &OnStorySkip, nullptr);
    }
    if (subscribed_)
        return;
    hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    hub.Opened.SubscribeEx(this, &OnOpened, nullptr);
    hub.Started.SubscribeEx(this, &OnStarted, nullptr);
    hub.Finished.SubscribeEx(this, &OnFinished, nullptr);
    hub.Removed.SubscribeEx(this, &OnRemoved, nullptr);
    hom::HOMChapterManager::Get().starting.Subscribe(this, &OnChapter, nullptr);
    hom::TeleportHintNotifier::Get().accepted.Subscribe(this, &OnTeleport, nullptr);
    subscribed_ = true;
}

void WyrGameUI::Unsubscribe()
{
    // Find, not Get: a story manager already gone is not made again to be left.
    if (hom::HOMStory* story = hom::HOMStory::Find())
        for (int32_t channel : {hom::HOMStory::kStarted, hom::HOMStory::kStopped, hom::HOMStory::kSkipped})
            story->channels[channel].Unsubscribe(this);
    if (!subscribed_)
        return;
    hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    for (auto* event : {&hub.Opened, &hub.Started, &hub.Finished, &hub.Removed})
        event->Unsubscribe(this);
    hom::HOMChapterManager::Get().starting.Unsubscribe(this);
    hom::TeleportHintNotifier::Get().accepted.Unsubscribe(this);
    subscribed_ = false;
}

// Every entry of play sets the display up afresh; what lasts lives in the
// save variables.
void WyrGameUI::OnEnter()
{
    Load();
    hintsEnabled_ = Var(1) < 2;
    for (int32_t i = 0; i < kPanelCount; ++i)
        panels_[i].Place(i == kInventoryPanel);
    ShowPanel(kTopPanel);
    ShowPanel(kBottomPanel);
    if (IsCollectorsEdition())
        ShowPanel(kGuidePanel);
    else
        HidePanel(kGuidePanel);
    for (const char* name : {"panel_goals", "panel_globalhint"})
        if (ui::UIWidget* panel = screen_ ? screen_->FindChild(name) : nullptr)
            panel->SetVisible(false);
    journalRefresh_ = journalOpening_ = false;
    UpdateJournalButton(true);
    orbs_.enabled = hintsEnabled_;
    orbs_.Reset(WyrTunables::GetHOTimer());
    EnterCompanionAndGoals();
    if (hintProgress_)
        hintProgress_->SetVisible(false);
    for (ui::UIWidget* fx : hintFx_)
        SetVideoShown(fx, false);
    ShowTooltip(u"", -1.0f, -1);
    ClearInventoryTip();
    if (mapBtn_) {
        mapBtn_->SetVisible(MapVar() > 0);
        mapBtn_->SetActive(MapVar() > 0);
    }
    UpdateLocketButton(true);
    UpdateMapButtonGlow();
    SetVideoShown(locketFx_, Var(kLocketGlowVar) >= 1);
    locketTutorialPending = Var(kLocketTutorialVar) == 1;
    mapTutorialPending = Var(kMapTutorialVar) == 1;
    helpTutorialPending = false;
    retry_.Restart();
    if (instructionsBtn_)
        instructionsBtn_->SetVisible(false);
    if (instructionsText_)
        instructionsText_->SetText("");
    helpCounter_.Start(WyrTunables::GetShowHelpTime());
    helpTutorialActive = false;
    goalsCounter_.Start(WyrTunables::GetShowGoalsTime());
    npcCounter_.Start(WyrTunables::GetNpcHintTime());
    DropVoiceLine();
    UpdateHintButtonLook();
    UpdateHintCatFx();
    Subscribe();
    HideProgressButtons();
}

void WyrGameUI::OnExit() { DropVoiceLine(); }

// --- Every frame --------------------------------------------------------------------

void WyrGameUI::Update(float dt)
{
    const bool cinematic = hom::HOMCutsceneBars::Get().IsShown();
    const bool hidden = !HOMPopupManager::Get().AllShowHUD();
    const float hudDt = PopupOpen() ? 0.0f : dt;

    FollowOverlays(hidden);
    TickPanels(dt);
    if (voice_) {
        voice_->SetPaused(hudDt <= 0.0f);
        voice_->Update();
    }
    UpdateTooltip(hudDt);
    UpdateHoverTips(hudDt);

    const bool bottomSliding = panels_[kBottomPanel].IsSliding();
    if (journalOpening_) {
        ui::UIVideoWidget* open = AsVideo(journalOpen_);
        if (!open || open->IsFinished()) {
            SetVideoShown(journalOpen_, false);
            SetVideoShown(journalFx_, true);
            if (journalImage_)
                journalImage_->SetVisible(true);
            journalOpening_ = false;
        }
    } else if (journalRefresh_ && !cinematic && !bottomSliding) {
        UpdateJournalButton(false);
        journalRefresh_ = false;
    }
    if (locketGlowRefresh_ && !cinematic && !bottomSliding) {
        SetVideoShown(locketFx_, Var(kLocketGlowVar) >= 1);
        locketGlowRefresh_ = false;
    }

    if (panels_[kInstructionsPanel].state != HudPanel::kHidden) {
        helpCounter_.Tick(hudDt);
        if (cinematic || hidden || helpCounter_.IsExpired())
            HidePanel(kInstructionsPanel);
    }
    if (panels_[kNpcHintPanel].state != HudPanel::kHidden) {
        npcCounter_.Tick(hudDt);
        if (cinematic || hidden || (npcCounter_.IsExpired() && !(voice_ && voice_->IsPlaying())))
            HidePanel(kNpcHintPanel);
    }
    TickGoals(hudDt);
    TickHintMeter(hudDt);
    TickCompanionAndGoals(hudDt, cinematic);
    TickTutorials(dt);
    HideProgressButtons();
}

void WyrGameUI::FollowOverlays(bool hidden)
{
    if (hidden) {
        for (int32_t index : {kTopPanel, kBottomPanel, kGuidePanel, kInstructionsPanel, kNpcHintPanel})
            if (ShownOrComing(panels_[index]))
                HidePanel(index);
        return;
    }
    for (int32_t index : {kTopPanel, kBottomPanel})
        if (!ShownOrComing(panels_[index]))
            ShowPanel(index);
    if (IsCollectorsEdition() && !ShownOrComing(panels_[kGuidePanel]))
        ShowPanel(kGuidePanel);
}

void WyrGameUI::TickPanels(float dt)
{
    for (int32_t i = 0; i < kPanelCount; ++i) {
        const bool slidIn = panels_[i].state == HudPanel::kSlidingIn;
        if (panels_[i].Tick(dt) && slidIn && i == kNpcHintPanel)
            PlayVoiceLine();
    }
}

void WyrGameUI::TickHintMeter(float hudDt)
{
    const bool wasReady = orbs_.IsReady();
    orbs_.Tick(hudDt);
    if (!hintProgress_)
        return;
    if (orbs_.IsReady()) {
        hintProgress_->SetVisible(false);
        if (!wasReady)
            if (ui::UIVideoWidget* fx = AsVideo(hintFx_[0]))
                fx->PlayOnce(true);
    } else {
        hintProgress_->SetVisible(true);
        if (hintProgress_->GetKind() == ui::UIProgress::kKind)
            static_cast<ui::UIProgress*>(hintProgress_)->SetValue(orbs_.GetProgress(), true);
    }
}

// The goals panel stays its while and leaves; with a popup open its time
// stands still.
void WyrGameUI::TickGoals(float hudDt)
{
    if (panels_[kGoalsPanel].state == HudPanel::kHidden)
        return;
    goalsCounter_.Tick(hudDt);
    if (goalsCounter_.IsExpired())
        HidePanel(kGoalsPanel);
}

// Hidden while a minigame is replayed, whatever shows them meanwhile.
void WyrGameUI::HideProgressButtons()
{
    if (!screen_ || replay == 0)
        return;
    for (const char* name : kProgressButtons)
        if (ui::UIWidget* button = screen_->FindChild(name); button && button->IsVisible())
            button->SetVisible(false);
}

// --- Panels ---------------------------------------------------------------------------

void WyrGameUI::ShowPanel(int32_t index)
{
    if (index >= 0 && index < kPanelCount)
        panels_[index].Show();
}

void WyrGameUI::HidePanel(int32_t index)
{
    if (index < 0 || index >= kPanelCount)
        return;
    panels_[index].Hide();
    if (index == kNpcHintPanel)
        DropVoiceLine();
}

void WyrGameUI::ShowOnlyPanel(int32_t index)
{
    for (int32_t i = kInventoryPanel; i <= kNpcHintPanel; ++i) {
        if (i == index)
            ShowPanel(i);
        else
            HidePanel(i);
    }
    if (index != kInventoryPanel)
        ClearInventoryTip();
}

int32_t WyrGameUI::FindPanelIndex(const ui::UIWidget* widget) const
{
    if (!widget)
        return kNoPanel;
    for (int32_t i = 0; i < kPanelCount; ++i)
        if (panels_[i].widget == widget)
            return i;
    return kNoPanel;
}

ui::UIWidget* WyrGameUI::TakeFlexPanel()
{
    for (int32_t i = kFirstFlexPanel; i <= kLastFlexPanel; ++i) {
        HudPanel& panel = panels_[i];
        if (panel.widget && panel.state == HudPanel::kHidden && !panel.taken) {
            panel.taken = true;
            return panel.widget;
        }
    }
    return nullptr;
}

void WyrGameUI::ReleaseFlexPanel(const ui::UIWidget* widget)
{
    const int32_t index = FindPanelIndex(widget);
    if (index >= kFirstFlexPanel && index <= kLastFlexPanel)
        panels_[index].taken = false;
}

math::Vec2 WyrGameUI::GetPanelOffset(int32_t index) const
{
    return index >= 0 && index < kPanelCount ? panels_[index].GetOffset() : math::Vec2{0.0f, 0.0f};
}

int32_t WyrGameUI::GetPanelState(int32_t index) const
{
    return index >= 0 && index < kPanelCount ? panels_[index].state : HudPanel::kHidden;
}

bool WyrGameUI::IsPanelSliding() const
{
    for (const HudPanel& panel : panels_)
        if (panel.IsSliding())
            return true;
    return false;
}

// The inventory bar leaves the room to a minigame and comes back when the
// last one has gone; close-ups keep it.
void WyrGameUI::OnMinigameOpened(hom::HOMMinigameBase* minigame)
{
    if (minigame && minigame->data && !IsCloseUp(minigame))
        HidePanel(kInventoryPanel);
}

void WyrGameUI::OnMinigameRemoved(hom::HOMMinigameBase* minigame)
{
    for (const hom::HOMMinigameBase* open : hom::HOMMinigameEventHub::Get().Stack())
        if (open != minigame && open->data && !IsCloseUp(open))
            return;
    ShowPanel(kInventoryPanel);
}

// --- Tips ------------------------------------------------------------------------------

void WyrGameUI::ShowTooltipKey(const std::string& textKey, float duration, int32_t priority)
{
    ShowTooltip(textKey.empty() ? std::u16string() : lang::StrMan::Instance().GetString(textKey, util::Utf8ToWide(textKey)),
                duration, priority);
}

void WyrGameUI::ShowTooltip(const std::u16string& text, float duration, int32_t priority)
{
    if (tooltip_.Refuses(priority))
        return;
    tooltip_.text = text;
    tooltip_.priority = priority;
    tooltip_.duration = tooltip_.elapsed = -1.0f;
    if (!text.empty()) {
        tooltip_.duration = duration;
        tooltip_.elapsed = 0.0f;
        if (tooltipText_)
            tooltipText_->SetTextW(text);
    } else if (tooltipText_) {
        tooltipText_->SetText("");
    }
}

bool WyrGameUI::ShowGlobalHint(const std::string& textKey)
{
    if (!tooltipText_)
        return false;
    ShowTooltipKey(textKey, WyrTunables::GetGlobalHintTime(), kGlobalHintPriority);
    return true;
}

void WyrGameUI::UpdateTooltip(float dt)
{
    if (!tooltip_.text.empty()) {
        if (tooltip_.duration > 0.0f) {
            tooltip_.elapsed += dt;
            if (tooltip_.IsOver())
                ShowTooltip(u"", -1.0f, -1);
        }
    }
    tooltip_.Fade(dt);
    // Faded out, the tooltip's panel leaves the room its clicks.
    if (tooltipPanel_) {
        tooltipPanel_->SetColorRGBA(1.0f, 1.0f, 1.0f, tooltip_.alpha);
        tooltipPanel_->SetVisible(tooltip_.alpha > 0.0f);
    }
}

void WyrGameUI::ClearInventoryTip()
{
    invTip_.text.clear();
    invTip_.priority = -1;
    invTip_.duration = invTip_.elapsed = -1.0f;
    tipItem_ = nullptr;
    tipWidget_ = nullptr;
    tipKey_.clear();
    if (tipText_)
        tipText_->SetText("");
}

void WyrGameUI::ShowInventoryTip(const hom::ItemInfo* info)
{
    if (!info) {
        if (!tipWidget_)
            ClearInventoryTip();
        return;
    }
    if (info == tipItem_) {
        invTip_.elapsed = 0.0f;
        return;
    }
    if (info->description.empty())
        return;
    tipWidget_ = nullptr;
    tipKey_.clear();
    tipItem_ = info;
    math::Vec2 slot;
    const bool inSlot = hom::HOMInventory::HasCurrent() &&
                        hom::HOMInventory::Current().GetSlotPosForItem(slot, info, true, nullptr);
    ShowTipText(lang::StrMan::Instance().GetString(info->description, util::Utf8ToWide(info->description)),
                inSlot ? &slot.x : nullptr, nullptr);
}

void WyrGameUI::ShowWidgetTip(ui::UIWidget* widget, const std::string& textKey)
{
    if (!widget || textKey.empty()) {
        if (!tipItem_)
            ClearInventoryTip();
        return;
    }
    if (widget == tipWidget_ && util::EqualsNoCase(textKey, tipKey_)) {
        invTip_.elapsed = 0.0f;
        return;
    }
    tipItem_ = nullptr;
    tipWidget_ = widget;
    tipKey_ = textKey;
    const float centre = widget->GetPos().x + widget->GetSize().x * 0.5f;
    ShowTipText(lang::StrMan::Instance().GetString(textKey, util::Utf8ToWide(textKey)), &centre, widget);
}

void WyrGameUI::ShowTipText(const std::u16string& text, const float* centreX, const ui::UIWidget* button)
{
    constexpr float kGap = 0.005f;
    invTip_.text = text;
    invTip_.elapsed = 0.0f;
    invTip_.duration = 1.0f;
    if (!tipText_ || !tipPanel_)
        return;
    // Measured in the layout's width, not in the last tip's fitted one,
    // where a longer text would wrap out of sight.
    tipText_->SetSize(tipTextSize_);
    tipText_->SetTextW(text);
    tipText_->FitToText(false);
    tipPanel_->SetSize(tipText_->GetSize());
    tipText_->SetLocalPos({0.0f, 0.0f});
    if (!centreX)
        return;
    const math::Vec2 extent = tipPanel_->GetSize();
    math::Vec2 at(*centreX - extent.x * 0.5f, tipRowY_);
    if (button && button->GetPos().y < tipRowY_ + extent.y) {
        // A button up the screen's edge, at the tip's height or above: its
        // tip beside it, not over it or far below at the bar.
        const math::Vec2 place = button->GetPos(), size = button->GetSize();
        at.x = *centreX > 0.5f ? place.x - extent.x - kGap : place.x + size.x + kGap;
        at.y = place.y + (size.y - extent.y) * 0.5f;
    }
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, 1.0f - extent.x));
    tipPanel_->SetScreenPos(at);
}

void WyrGameUI::UpdateHoverTips(float dt)
{
    const math::Vec2 mouse = ui::UIManager::Get().mousePos;
    auto over = [&mouse](ui::UIWidget* widget) {
        return widget && widget->IsVisibleInTree() && widget->ContainsPoint(mouse);
    };
    if (over(mapBtn_)) {
        ShowWidgetTip(mapBtn_, kMapTip);
    } else if (over(locketBtn_)) {
        ShowWidgetTip(locketBtn_, kLocketTip);
    } else if (over(toggleInv_) && hom::HOMInventory::HasCurrent()) {
        const auto* inventory = dynamic_cast<const WyrInventory*>(&hom::HOMInventory::Current());
        ShowWidgetTip(toggleInv_, inventory && inventory->showingOtherGroup ? kStoryBitsTip : kInventoryTip);
    } else {
        // The buttons that show only a letter name themselves too.
        const std::pair<ui::UIWidget*, const char*> named[] = {{menuBtn_, kMenuTip},
                                                               {journalBtn_, kJournalTip},
                                                               {goalsBtn_, kGoalsTip},
                                                               {guideBtn_, kGuideTip},
                                                               {helpBtn_, kHelpTip}};
        for (const auto& [button, key] : named)
            if (over(button)) {
                ShowWidgetTip(button, key);
                break;
            }
    }
    if (!invTip_.text.empty() && invTip_.duration > 0.0f) {
        invTip_.elapsed += dt;
        if (invTip_.IsOver())
            ClearInventoryTip();
    }
    invTip_.Fade(dt);
    // Faded out, a tip's panel leaves the room its clicks.
    if (tipPanel_) {
        tipPanel_->SetColorRGBA(1.0f, 1.0f, 1.0f, invTip_.alpha);
        tipPanel_->SetVisible(invTip_.alpha > 0.0f);
    }
}

// --- Instructions and NPC hint ----------------------------------------------------------

void WyrGameUI::ShowInstructionsButton(bool show)
{
    if (!instructionsBtn_)
        return;
    instructionsBtn_->SetVisible(show);
    if (show) {
        if (Var(kHelpTutorialVar) == 0 && TutorialsOn()) {
            helpTutorialPending = true;
            retry_.Restart();
        }
    } else {
        HidePanel(kInstructionsPanel);
    }
}

void WyrGameUI::ShowInstructions(const std::u16string& text)
{
    if (instructionsText_)
        instructionsText_->SetTextW(text);
    ShowPanel(kInstructionsPanel);
    helpCounter_.Restart();
}

void WyrGameUI::ShowInstructionsKey(const std::string& key)
{
    ShowInstructions(lang::StrMan::Instance().GetString(key, util::Utf8ToWide(key)));
}

void WyrGameUI::OnInstructionsClick(ui::UIWidget* widget)
{
    if (helpTutorialActive) {
        if (hom::HOMGameState* state = hom::HOMGameState::GetActive(); state && state->currentRoom)
            state->currentRoom->StopActionsNamed("hint_widget");
        helpTutorialActive = false;
    }
    if (widget && widget == instructionsText_) {
        HidePanel(kInstructionsPanel);
        return;
    }
    if (!widget || widget != instructionsBtn_)
        return;
    if (panels_[kInstructionsPanel].state != HudPanel::kHidden) {
        HidePanel(kInstructionsPanel);
        return;
    }
    const hom::HOMMinigameEventHub& hub = hom::HOMMinigameEventHub::Get();
    hom::HOMMinigameBase* minigame = hub.Top();
    if (minigame && IsCloseUp(minigame))
        minigame = hub.Below(minigame);
    if (!minigame || !minigame->data || !minigame->IsIdle() || !instructionsText_)
        return;
    const std::string key = minigame->GetName() + "_help";
    const std::u16string text = lang::StrMan::Instance().GetString(key, u"");
    if (!text.empty())
        ShowInstructions(text);
    else
        ShowInstructionsKey(kNoHelpText);
}

void WyrGameUI::ShowNpcHint(const std::string& text, const std::string& portraitImage)
{
    if (npcText_)
        npcText_->SetText(text);
    if (npcPortrait_ && !portraitImage.empty())
        npcPortrait_->SetImage(0, portraitImage);
    ShowPanel(kNpcHintPanel);
    npcCounter_.Restart();
}

void WyrGameUI::OnNpcHintClick() { HidePanel(kNpcHintPanel); }

void WyrGameUI::PlayVoiceLine()
{
    if (!npcText_ || !audio::AudioManager::Exists())
        return;
    // A voice file of the line streams, and so pauses with the display; a
    // sound event of that name plays as it is.
    const std::string line = "vo_" + npcText_->GetText();
    const audio::AudioManager& layer = audio::AudioManager::Get();
    if (!layer.HasVoice(line) && !layer.HasSound(line))
        return;
    if (!voice_)
        voice_ = std::make_unique<audio::VOHelper>();
    voice_->Stop();
    if (!voice_->Play(line))
        voice_.reset();
}

void WyrGameUI::DropVoiceLine() { voice_.reset(); }

// --- Buttons ------------------------------------------------------------------------------

bool WyrGameUI::ButtonPos(const ui::UIWidget* button, bool centre, math::Vec2& pos)
{
    if (!button)
        return false;
    pos = button->GetPos();
    if (centre) {
        pos.x += button->GetSize().x * 0.5f;
        pos.y += button->GetSize().y * 0.5f;
    }
    return true;
}

void WyrGameUI::OnHintButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!hintsEnabled_ || panels_[kBottomPanel].IsSliding() || !orbs_.IsReady() || !state)
        return;
    // The button clears the line for its answer, but a global hint still
    // within its time keeps its place against the answer that there is
    // nothing to hint.
    if (!(tooltip_.priority == kGlobalHintPriority && tooltip_.Refuses(0)))
        ShowTooltip(u"", 0.0f, 9999);
    if (state->Hint(0) != kHintGiven) {
        ShowTooltipKey(kNoHintsText, WyrTunables::GetGlobalHintTime(), 0);
        if (WyrElsinWidget* elsin = GetElsinWidget())
            elsin->PlayAction(kNoHintAction, false);
        return;
    }
    AddVar(kChapterHintsVar, 1);
    AddVar(kTotalHintsVar, 1);
    AddVar(kTrackedHintsVar, 1);
    if (Achievements* achievements = GetAchievements()) {
        const std::vector<hom::HOMMinigameBase*>& stack = hom::HOMMinigameEventHub::Get().Stack();
        for (auto it = stack.rbegin(); it != stack.rend(); ++it)
            if (!IsCloseUp(*it))
                achievements->SetKeyword("hint_" + (*it)->GetName());
    }
    orbs_.Use();
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->SetMood(WyrElsinWidget::kCasting);
    if (ui::UIVideoWidget* fx = AsVideo(hintFx_[1]))
        fx->PlayOnce(true);
}

void WyrGameUI::OnMenuButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (panels_[kBottomPanel].IsSliding() || !state)
        return;
    hom::HOMPopupContainer& popups = hom::HOMPopupContainer::Get();
    if (popups.Find(kPausePopup)) {
        popups.Show(kPausePopup, "", nullptr);
        return;
    }
    input::KeyState escape;
    escape.code = platform::VK_ESCAPE;
    escape.changed = escape.down = true;
    state->OnKeyDown(escape);
}

void WyrGameUI::OnGoalsButton()
{
    if (panels_[kBottomPanel].IsSliding())
        return;
    if (panels_[kGoalsPanel].state != HudPanel::kHidden) {
        HidePanel(kGoalsPanel);
        return;
    }
    if (hom::HOMGoalManager* goals = hom::HOMGoalManager::Get())
        goals->Update();
    if (panels_[kGoalsPanel].widget)
        panels_[kGoalsPanel].widget->SetVisible(true);
    goalsCounter_.Restart();
    ShowPanel(kGoalsPanel);
}

void WyrGameUI::OnMapButton()
{
    if (panels_[kBottomPanel].IsSliding() || panels_[kInventoryPanel].IsSliding() || MapVar() <= 0)
        return;
    mapTutorialPending = false;
    SetVar(kMapTutorialVar, 2);
    if (!IsInBonusGame() && TutorialsOn() && Var(kFirstMapPressVar) < 1)
        SetVar(kFirstMapPressVar, 1);
    WyrMapState::OpenMap(true);
}

void WyrGameUI::OnJournalButton()
{
    if (panels_[kBottomPanel].IsSliding())
        return;
    if (hom::HOMJournalUI* journal = hom::HOMJournalUI::Get())
        journal->Open("", -1);
}

void WyrGameUI::OnLocketButton()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (Var(kLocketVar) <= 0 || IsInBonusGame() || panels_[kBottomPanel].IsSliding() ||
        panels_[kInventoryPanel].IsSliding() || !state)
        return;
    locketTutorialPending = false;
    SetVar(kLocketTutorialVar, 2);
    if (hom::HOMMinigameBase* open = hom::HOMMinigameEventHub::Get().FindByName(kLocketGame)) {
        // Closed as its own close button would: only when it may close.
        if (!open->closing && open->RequestClose(true)) {
            if (hom::HOMMinigameUIBase* face = open->GetUI())
                face->OnClose();
            open->closing = true;
        }
        return;
    }
    if (!state->currentRoom || !hom::OpenMinigameOverlay(state->currentRoom, kLocketGame, ""))
        LOG_MSG(util::MSG_WARNING, kLogTag) << "The locket's minigame '" << kLocketGame << "' did not open";
}

void WyrGameUI::UpdateMapButton(bool silent)
{
    if (!mapBtn_)
        return;
    const bool shown = MapVar() > 0;
    mapBtn_->SetVisible(shown);
    mapBtn_->SetActive(shown);
    if (silent)
        return;
    ui::UIWidget::StartPartZoom(mapBtn_, 0.0f, 0.5f, shown, kButtonZoomSparks);
    if (shown && TutorialsOn() && Var(kTutorialStageVar) == 2) {
        mapTutorialPending = true;
        retry_.Restart();
        SetVar(kMapTutorialVar, 1);
    }
}

void WyrGameUI::UpdateLocketButton(bool silent)
{
    if (!locketBtn_)
        return;
    const bool wasShown = locketBtn_->IsVisible();
    const bool shown = Var(kLocketVar) > 0 && !IsInBonusGame();
    locketBtn_->SetVisible(shown);
    const int32_t look = Var(kLocketLookVar);
    SetThreeImages(locketBtn_, look > 0 ? util::Format("ui/ui_locket%d_btn.png", look) : std::string("ui/ui_locket_btn.png"));
    if (silent)
        return;
    if (shown != wasShown)
        ui::UIWidget::StartPartZoom(locketBtn_, 0.0f, 0.5f, shown, kButtonZoomSparks);
    if (shown && TutorialsOn() && Var(kTutorialStageVar) == 1) {
        locketTutorialPending = true;
        retry_.Restart();
        SetVar(kLocketTutorialVar, 1);
        hom::HOMGameState* state = hom::HOMGameState::GetActive();
        locketRoom_ = state && state->currentRoom ? state->currentRoom->GetName() : std::string();
    }
}

void WyrGameUI::UpdateJournalButton(bool quiet)
{
    hom::HOMJournal* journal = hom::HOMJournal::GetCurrent();
    if (!journalBtn_ || !journal)
        return;
    journalBtn_->SetActive(true);
    if (!journalImage_)
        return;
    if (journal->HasNewEntries(false)) {
        SetThreeImages(journalImage_, "ui/ui_journal_on.png");
        if (quiet || !journalOpen_) {
            SetVideoShown(journalFx_, !quiet);
        } else {
            SetVideoShown(journalOpen_, true);
            journalOpening_ = true;
        }
        return;
    }
    SetThreeImages(journalImage_, "ui/ui_journal_off.png");
    SetVideoShown(journalFx_, false);
    SetVideoShown(journalOpen_, false);
}

void WyrGameUI::UpdateMapButtonGlow()
{
    if (!mapBtn_)
        return;
    bool glows = false;
    for (const hom::MapAreaInfo* area : hom::HOMMapAreaData::Get().Areas())
        glows = glows || WyrMapAreas::IsAreaNew(area->Name);
    SetThreeImages(mapBtn_, glows ? "ui/ui_map_on.png" : "ui/ui_map_off.png");
    SetVideoShown(mapFx_, glows);
}

void WyrGameUI::UpdateHintButtonLook()
{
    const int32_t look = Var(kHintLookVar) + 1;
    if (hintBg_) {
        hintBg_->SetVisible(true);
        hintBg_->SetImage(0, util::Format("ui/hint_btn_off_%i.png", look));
        hintBg_->SetImage(1, util::Format("ui/hint_btn_on_%i.png", look));
        hintBg_->SetImage(2, util::Format("ui/hint_btn_on_%i.png", look));
    }
    if (hintProgress_ && hintProgress_->GetKind() == ui::UIProgress::kKind) {
        hintProgress_->SetStateImageAt(ui::UIProgress::kEmptySprite, util::Format("ui/hint_progress_empty_%i.png", look));
        hintProgress_->SetStateImageAt(ui::UIProgress::kFullSprite, util::Format("ui/hint_progress_full_%i.png", look));
    }
}

void WyrGameUI::UpdateHintCatFx()
{
    const WyrElsinWidget* elsin = GetElsinWidget();
    if (hintFx_[2])
        hintFx_[2]->SetVisible(elsin && elsin->GetPet());
}

// --- Tutorials --------------------------------------------------------------------------

void WyrGameUI::TickTutorials(float dt)
{
    void (WyrGameUI::*attempt)() = nullptr;
    if (locketTutorialPending)
        attempt = &WyrGameUI::TryStartLocketTutorial;
    else if (mapTutorialPending)
        attempt = &WyrGameUI::TryStartMapTutorial;
    else if (helpTutorialPending)
        attempt = &WyrGameUI::TryStartHelpTutorial;
    if (!attempt)
        return;
    retry_.Advance(dt);
    if (!retry_.IsExpired())
        return;
    retry_.Restart();
    (this->*attempt)();
}

bool WyrGameUI::SceneIsQuiet(const ui::UIWidget* button, bool wantsMinigame) const
{
    if (!button || !button->IsVisibleInTree() || button->HasActiveMover())
        return false;
    if (hom::HOMItemTransitionManager::Get().IsBusy() || PopupOpen())
        return false;
    hom::GameStateOverlays& overlays = hom::GameStateOverlays::Current();
    if (wantsMinigame ? !overlays.HasOpenOfKind(1) : overlays.HasOpen())
        return false;
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    // An open minigame holds the game, which the play state counts as busy:
    // the help's tutorial, which waits for one, asks only that no change of
    // room, chapter or screen is on its way.
    const bool busy = wantsMinigame ? state && state->IsBusyChanging(true) : state && state->IsBusy();
    return state && state->currentRoom && !state->tutorial && !busy && !state->IsRoomChangePending() &&
           !state->currentRoom->ActionsBusy();
}

void WyrGameUI::TryStartLocketTutorial()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!SceneIsQuiet(locketBtn_, false) || util::EqualsNoCase(state->currentRoom->GetName(), locketRoom_))
        return;
    locketTutorialPending = false;
    SetVar(kLocketTutorialVar, 2);
    SetVar(kTutorialStageVar, 2);
    state->StartTutorial("tutorial_locket");
}

void WyrGameUI::TryStartMapTutorial()
{
    if (!SceneIsQuiet(mapBtn_, false))
        return;
    mapTutorialPending = false;
    SetVar(kMapTutorialVar, 2);
    SetVar(kTutorialStageVar, 3);
    hom::HOMGameState::GetActive()->StartTutorial("tutorial_map");
}

void WyrGameUI::TryStartHelpTutorial()
{
    if (!SceneIsQuiet(instructionsBtn_, true))
        return;
    helpTutorialPending = false;
    helpTutorialActive = true;
    SetVar(kHelpTutorialVar, 1);
    hom::HOMGameState::GetActive()->StartTutorial("tutorial_help");
}

// --- Minigame events ----------------------------------------------------------------------

void WyrGameUI::OnMinigameStarted(hom::HOMMinigameBase* minigame)
{
    if (!minigame || !minigame->data || IsCloseUp(minigame) || UnderHidObj(minigame))
        return;
    const int32_t hash = NameHash(minigame->GetName());
    if (hash != Var(kTrackedMinigameVar)) {
        SetVar(kTrackedMinigameVar, hash);
        SetVar(kTrackedHintsVar, 0);
    }
}

void WyrGameUI::OnMinigameCompleted(hom::HOMMinigameBase* minigame)
{
    if (!minigame || !minigame->solved || !minigame->done || !minigame->data || IsCloseUp(minigame) ||
        UnderHidObj(minigame))
        return;
    const std::string name = minigame->GetName();
    if (NameHash(name) != Var(kTrackedMinigameVar))
        return;
    SetVar(kTrackedMinigameVar, 0);
    if (Var(kTrackedHintsVar) != 0)
        return;
    Achievements* achievements = GetAchievements();
    if (!achievements) {
        LOG_MSG(util::MSG_ERROR, kLogTag) << "No achievements class to set minigame completion triggers!!";
        return;
    }
    if (achievements->TestKeyword("hint_" + name))
        return;
    achievements->IncCounter("complete_without_hint");
    if (IsHidObjFamily(minigame->familyCode)) {
        achievements->SetKeyword("ho_without_hint_" + name);
        achievements->IncCounter("ho_without_hint");
    }
}

// --- Stories ------------------------------------------------------------------------------

void WyrGameUI::OnStoryStarted()
{
    HidePanel(kTopPanel);
    HidePanel(kBottomPanel);
}

void WyrGameUI::OnStoryClosed()
{
    ShowPanel(kTopPanel);
    ShowPanel(kBottomPanel);
}

void WyrGameUI::OnStorySkipped() { AddVar(kSkippedStoriesVar, 1); }

// --- Chapters and the teleport hint ---------------------------------------------------------

void WyrGameUI::OnChapterStarting(const hom::ChapterInfo& chapter)
{
    const std::vector<hom::ChapterInfo*>& chapters = hom::ChapterData::Get().Chapters();
    if (chapters.empty() || chapters.front() == &chapter || IsInBonusGame())
        return;
    const int32_t hints = Var(kChapterHintsVar);
    SetVar(kChapterHintsVar, 0);
    if (hints < 1)
        if (Achievements* achievements = GetAchievements())
            achievements->SetKeyword(kNoHintChapter);
}

void WyrGameUI::OnTeleportHint(const hom::TeleportHintInfo& hint)
{
    if (!hint.room)
        return;
    if (const hom::MapAreaInfo* area = hom::HOMMapAreaData::Get().FindAreaByRoom(hint.room->name))
        WyrMapAreas::MarkAreaVisited(area->Name, true);
}

// --- The companion and the goal notice ---------------------------------------------------

WyrElsinWidget* WyrGameUI::GetElsinWidget() { return WyrElsinWidget::Get(); }

void WyrGameUI::ClearGoalNotice()
{
    if (goalNotice_)
        goalNotice_->Reset();
}

void WyrGameUI::OnGoalChanged(void* self) { static_cast<WyrGameUI*>(self)->goalsRefresh_ = true; }

// The companion widget once per screen, standing on the whole of its
// holder; the goal notice with the goals button.
void WyrGameUI::BindCompanionAndGoals()
{
    goalNotice_.reset();
    goalsRefresh_ = false;
    if (!screen_)
        return;
    ui::UIWidget* holder = screen_->FindChild(kElsinHolder);
    if (!holder)
        holder = hintBtn_;
    if (holder && !holder->FindChild(WyrElsinWidget::kWidgetName) &&
        !(hintBtn_ && hintBtn_->FindChild(WyrElsinWidget::kWidgetName))) {
        auto* widget = new WyrElsinWidget();
        widget->Init(WyrElsinWidget::kWidgetName, math::Vec2(0.0f, 0.0f), holder->GetSize());
        holder->AddChild(widget);
        // Made at the screen's corner: it stands on its holder from there on.
        widget->SetLocalPos(math::Vec2(0.0f, 0.0f));
        Bind<&WyrGameUI::OnHintButton>(widget, this);
    }
    if (goalsBtn_)
        goalNotice_ = std::make_unique<GoalNotice>(screen_);
    if (hom::HOMGoalManager* goals = hom::HOMGoalManager::Get()) {
        auto changed = [](hom::GoalInfo*, void* self) { OnGoalChanged(self); };
        goals->goalStarted = {changed, this};
        goals->goalDone = {changed, this};
    }
}

void WyrGameUI::ReleaseGoalCallbacks()
{
    hom::HOMGoalManager* goals = hom::HOMGoalManager::Get();
    if (!goals)
        return;
    for (auto* callback : {&goals->goalStarted, &goals->goalDone})
        if (callback->user == this)
            *callback = {};
}

// The profile's companion, and its goals read afresh: the active goal is
// new to this entry.
void WyrGameUI::EnterCompanionAndGoals()
{
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->LoadFromSave(hintsEnabled_);
    goalsRefresh_ = false;
    if (goalNotice_) {
        goalNotice_->ForgetCurrentGoal();
        goalNotice_->Refresh();
    }
}

// On hard the notice is never ticked, so no banner shows.
void WyrGameUI::TickCompanionAndGoals(float hudDt, bool cinematic)
{
    if (WyrElsinWidget* elsin = GetElsinWidget())
        elsin->frozen = hudDt <= 0.0f;
    if (!goalNotice_)
        return;
    if (goalsRefresh_ && !panels_[kBottomPanel].IsSliding()) {
        goalNotice_->Refresh();
        goalsRefresh_ = false;
    }
    if (!hintsEnabled_)
        return;
    const bool blocked = cinematic || !HOMPopupManager::Get().AllShowHUD();
    goalNotice_->Tick(hudDt, !blocked && !PopupOpen(), blocked);
}
