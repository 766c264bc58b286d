/*
 * Runs the play screen's display. OnEnter finds the widgets of the active state's screen, places
 * the panels and restarts the timers; Update then moves panels, meters and timers on frame by
 * frame. Events arrive through small free functions that get this object back as a void pointer
 * and call its public handlers, which is why the destructor has to unsubscribe. Widgets are looked
 * up by name and may be null. Journal and locket glow refreshes are only flags that Update takes
 * up once the bottom bar is still and no cinematic bars show.
 */
#include "game/hud/wyr_game_ui.h"

#include "engine/audio/audio_vohelper.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_progress.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/string_utils.h"
#include "game/data/wyr_tunables.h"
#include "game/hud/goal_notice.h"
#include "game/hud/wyr_elsin.h"
#include "game/hud/wyr_game_ui_kit.h"
#include "game/hud/wyr_map_link.h"
#include "game/journal/wyr_guide.h"
#include "game/journal/wyr_journal_ui.h"
#include "hom/checkpoint/hom_chapter_manager.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/presentation/hom_cutscene_bars.h"
#include "hom/stories/hom_story.h"
#include "hom/sys_opt/game_state_services.h"
#include "hom/sys_opt/content_policy.h"

using namespace wyr_game_ui_kit;

namespace {

struct PanelSpec {
    const char* name;
    HudPanel::Edge edge;
};

// The order must match the Panel enum, because BindWidgets binds entry i to panels_[i]: entry 7 is
// "panel_goals" and kGoalsPanel is 7. Moving an entry without its enum value would slide the wrong
// widget.
const PanelSpec kPanels[WyrGameUI::kPanelCount] = {
    {"panel_topcenter", HudPanel::kAbove},      {"panel_bottomcenter", HudPanel::kBelow},
    {"panel_guide", HudPanel::kBelow},          {"panel_inventory", HudPanel::kBelow},
    {"panel_minigame_flex1", HudPanel::kBelow}, {"panel_minigame_flex2", HudPanel::kBelow},
    {"panel_minigame_flex3", HudPanel::kBelow}, {"panel_goals", HudPanel::kLeft},
    {"panel_globalhint", HudPanel::kLeft},      {"panel_instructions", HudPanel::kRight},
    {"panel_npchint", HudPanel::kRight},
};

// The order counts: TickHintMeter plays entry 0 when the orbs fill.
const char* const kHintFx[3] = {"HintBtn_fx", "HintBtn_fx2", "HintCat_fx"};

// The buttons that lead to the player's progress, hidden while a minigame
// is replayed.
const char* const kProgressButtons[] = {WyrMapLink::kOpenButton, WyrJournalUI::kOpenButton, WyrGuide::kGuideButton,
                                        WyrGuide::kHelpButton, WyrGameUI::kLocketButton};

bool IsCollectorsEdition()
{
    // Without a content policy the answer is no, and OnEnter then hides the guide panel.
    hom::HOMContentPolicy* policy = hom::HOMContentPolicy::Get();
    return policy && policy->IsCollectorsEdition();
}

// In these forwarders self is the pointer given to Subscribe, which has to be a WyrGameUI pointer.
// The class has two bases, so a void pointer made from its WyrHudLink part could hold another
// address and would not cast back correctly.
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
    // Null is stopped here because the handler takes a reference; the minigame forwarders above
    // pass their pointer on unchecked.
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

// A panel sliding out counts as gone, so FollowOverlays can call it back in the middle of its
// slide, while one already on its way in is left alone.
bool ShownOrComing(const HudPanel& panel)
{
    return panel.state == HudPanel::kShown || panel.state == HudPanel::kSlidingIn;
}

} // namespace

// Null also when the current display is of another class, so callers have to check.
WyrGameUI* WyrGameUI::Get() { return dynamic_cast<WyrGameUI*>(hom::HOMGameUI::Get()); }

const char* WyrGameUI::GetPanelName(int32_t index)
{
    return index >= 0 && index < kPanelCount ? kPanels[index].name : "";
}

WyrGameUI::WyrGameUI()
{
    // This length matters: OnEnter only restarts retry_, while it starts the help and NPC counters
    // anew with lengths from the tunables.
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
    // Only its own link is taken out; another display may have installed itself since.
    if (WyrHudLink::Installed() == this)
        WyrHudLink::Install(nullptr);
}

// --- Setting up -------------------------------------------------------------------

void WyrGameUI::Load()
{
    hom::HOMGameState* state = hom::HOMGameState::GetActive();
    if (!state)
        return;
    // The state's first panel is either the play screen itself or a parent that holds it. A state
    // without panels gives null, and BindScreen then lets go of the widgets bound before.
    ui::UIWidget* screen = state->panels.empty() ? nullptr : state->panels.front();
    if (screen && !util::EqualsNoCase(screen->GetName(), kScreenPanel))
        screen = screen->FindChild(kScreenPanel);
    BindScreen(screen);
}

void WyrGameUI::BindScreen(ui::UIWidget* screen)
{
    // Entering again with the same screen skips BindWidgets and its resets, so whatever must be
    // fresh at each entry, such as the instructions text, is reset in OnEnter as well.
    if (screen == screen_)
        return;
    screen_ = screen;
    BindWidgets();
}

void WyrGameUI::BindWidgets()
{
    // Without a screen each lookup gives null, so binding null also clears the pointers into the
    // old screen.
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
    // Read at binding, before a tip is shown: ShowTipText fits and moves the panel, so later
    // readings would give the last tip's place and not the layout's.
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
    // Not done through Bind, because this handler needs to know which of the two widgets was
    // clicked, while those bound above take no argument.
    for (ui::UIWidget* widget : {instructionsBtn_, instructionsText_})
        if (widget)
            widget->SetEventCallback(ui::kEventLmbRelease, this, [](void* me, int32_t, ui::UIWidget* clicked) {
                static_cast<WyrGameUI*>(me)->OnInstructionsClick(clicked);
            });
    // Both start out inactive; OnEnter turns the map button on when MapVar is above 0.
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
    // The channels below are joined once and kept through later entries. Unsubscribe reads the
    // same flag to know whether it has to leave them.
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
    // Values 0 and 1 leave hints on; 2 and above turn them off, for the orbs as well.
    hintsEnabled_ = Var(1) < 2;
    // The inventory panel alone gets true here, and no ShowPanel call below brings it in. Placing
    // comes before those calls so that the slides they start are not undone.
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
    // An opening film cut short by leaving must not be waited for at the next entry, or Update
    // would hold back the journal's refresh.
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
    // The locket and map tutorials are pending when their variable is exactly 1; 0 or 2 leaves the
    // flag down. The help tutorial is not read from the save here and starts each entry not
    // pending.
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
    // Comes after the button updates, since the map button, for one, may just have been made
    // visible above.
    HideProgressButtons();
}

// Just the voice line is stopped; subscriptions and bound widgets are kept for the next entry.
void WyrGameUI::OnExit() { DropVoiceLine(); }

// --- Every frame --------------------------------------------------------------------

void WyrGameUI::Update(float dt)
{
    const bool cinematic = hom::HOMCutsceneBars::Get().IsShown();
    const bool hidden = !HOMPopupManager::Get().AllShowHUD();
    // Two clocks run from here. dt moves the panels and tutorials even under a popup; hudDt is 0
    // then, so tips, orbs, panel timers and the voice line wait.
    const float hudDt = PopupOpen() ? 0.0f : dt;

    // Done before TickPanels, so a panel sent away or called back starts moving in this same
    // frame.
    FollowOverlays(hidden);
    TickPanels(dt);
    if (voice_) {
        voice_->SetPaused(hudDt <= 0.0f);
        voice_->Update();
    }
    UpdateTooltip(hudDt);
    UpdateHoverTips(hudDt);

    const bool bottomSliding = panels_[kBottomPanel].IsSliding();
    // While the film plays, a refresh request stays set and waits for a later frame. A missing
    // film counts as finished, so the journal's image and glow return at once.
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

    // The state stays other than hidden during the slide out, so HidePanel is called again in each
    // of those frames. Hide therefore has to bear repeated calls; the same holds for the NPC hint
    // and the goals panel.
    if (panels_[kInstructionsPanel].state != HudPanel::kHidden) {
        helpCounter_.Tick(hudDt);
        if (cinematic || hidden || helpCounter_.IsExpired())
            HidePanel(kInstructionsPanel);
    }
    if (panels_[kNpcHintPanel].state != HudPanel::kHidden) {
        npcCounter_.Tick(hudDt);
        // A voice line still playing keeps the panel past its time. Cinematic bars or an overlay
        // end both at once, because HidePanel drops the line too.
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
        // The inventory, flex and goals panels are not in this list, so an overlay leaves their
        // state as it was.
        for (int32_t index : {kTopPanel, kBottomPanel, kGuidePanel, kInstructionsPanel, kNpcHintPanel})
            if (ShownOrComing(panels_[index]))
                HidePanel(index);
        return;
    }
    // Tested on each frame and not just when an overlay closes, so a top or bottom bar hidden by
    // other code is shown again at the next Update. The instructions and the NPC hint are not
    // called back.
    for (int32_t index : {kTopPanel, kBottomPanel})
        if (!ShownOrComing(panels_[index]))
            ShowPanel(index);
    if (IsCollectorsEdition() && !ShownOrComing(panels_[kGuidePanel]))
        ShowPanel(kGuidePanel);
}

void WyrGameUI::TickPanels(float dt)
{
    for (int32_t i = 0; i < kPanelCount; ++i) {
        // Read before Tick, which may change the state. It tells the end of a slide in from the
        // end of a slide out, so the voice line starts when the NPC panel has arrived and not when
        // it is asked for.
        const bool slidIn = panels_[i].state == HudPanel::kSlidingIn;
        if (panels_[i].Tick(dt) && slidIn && i == kNpcHintPanel)
            PlayVoiceLine();
    }
}

void WyrGameUI::TickHintMeter(float hudDt)
{
    // Compared with the state after the tick, so the effect plays once, in the frame the orbs
    // fill, and not in each frame they are ready.
    const bool wasReady = orbs_.IsReady();
    orbs_.Tick(hudDt);
    // The orbs tick above even when the layout has no meter, because IsHintReady answers from
    // them.
    if (!hintProgress_)
        return;
    if (orbs_.IsReady()) {
        hintProgress_->SetVisible(false);
        if (!wasReady)
            if (ui::UIVideoWidget* fx = AsVideo(hintFx_[0]))
                fx->PlayOnce(true);
    } else {
        hintProgress_->SetVisible(true);
        // The layout may use another kind of widget under this name; it is then shown and hidden
        // but given no value, since the cast would be wrong for it.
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
    // This only hides. Making a button visible again is left to other code, as OnEnter does for
    // the map button.
    for (const char* name : kProgressButtons)
        if (ui::UIWidget* button = screen_->FindChild(name); button && button->IsVisible())
            button->SetVisible(false);
}

// --- Panels ---------------------------------------------------------------------------

void WyrGameUI::ShowPanel(int32_t index)
{
    // An index outside 0 to 10 does nothing, so the result of FindPanelIndex can be passed in
    // unchecked, kNoPanel (13) included.
    if (index >= 0 && index < kPanelCount)
        panels_[index].Show();
}

void WyrGameUI::HidePanel(int32_t index)
{
    if (index < 0 || index >= kPanelCount)
        return;
    panels_[index].Hide();
    // The line stops as the slide out begins, not when it ends.
    if (index == kNpcHintPanel)
        DropVoiceLine();
}

void WyrGameUI::ShowOnlyPanel(int32_t index)
{
    // Covers 3 to 10, so the top, bottom and guide panels are left alone. With 9 the instructions
    // are shown while 3 to 8 and 10 are hidden, which also drops the NPC voice line; with kNoPanel
    // all eight are hidden.
    for (int32_t i = kInventoryPanel; i <= kNpcHintPanel; ++i) {
        if (i == index)
            ShowPanel(i);
        else
            HidePanel(i);
    }
    // The tip may name an item on the bar that has just been sent away.
    if (index != kInventoryPanel)
        ClearInventoryTip();
}

int32_t WyrGameUI::FindPanelIndex(const ui::UIWidget* widget) const
{
    // A panel missing from the layout holds a null widget, so without this check null would match
    // the first such panel.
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
        // Being hidden is not enough: a panel handed out but not yet shown is hidden too, and the
        // taken mark keeps it from going to a second caller. One given back while still sliding
        // out is passed over until it is hidden. With 4 taken and 5 free, 5 is the answer; with
        // none free, the result is null.
        if (panel.widget && panel.state == HudPanel::kHidden && !panel.taken) {
            panel.taken = true;
            return panel.widget;
        }
    }
    return nullptr;
}

void WyrGameUI::ReleaseFlexPanel(const ui::UIWidget* widget)
{
    // Gives up the claim without hiding the panel. A null or unknown widget becomes 13 here and
    // fails the range test.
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
    // A minigame without data is passed over here and in OnMinigameRemoved alike; the two tests
    // have to stay the same, or the bar could be sent away and called back by different rules.
    if (minigame && minigame->data && !IsCloseUp(minigame))
        HidePanel(kInventoryPanel);
}

void WyrGameUI::OnMinigameRemoved(hom::HOMMinigameBase* minigame)
{
    // The minigame going away may still be on the stack, so it is left out of the count. With a
    // close-up open over a puzzle, removing the close-up finds the puzzle and keeps the bar away;
    // removing the puzzle then finds nothing else and brings the bar back.
    for (const hom::HOMMinigameBase* open : hom::HOMMinigameEventHub::Get().Stack())
        if (open != minigame && open->data && !IsCloseUp(open))
            return;
    ShowPanel(kInventoryPanel);
}
