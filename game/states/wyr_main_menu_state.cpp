/*
 * Runs the main menu and turns its buttons into starts of the main or the bonus game. A button
 * gathers facts from the profile, the variable store and the menu's widgets, the start rules turn
 * them into a plan, and Carry performs it. A plan that wants the start video parks the request in
 * startVideoPlaying and bonusRequested; the video's end or a click then repeats the start as
 * confirmed. While intro_ is held, the panels, the music and the profile screen wait for it.
 */
#include "game/states/wyr_main_menu_state.h"

#include "engine/app/achievements.h"
#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widgets/ui_videowidget.h"
#include "engine/util/string_utils.h"
#include "game/hud/wyr_hud_link.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/states/wyr_game_state.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/profile_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/story_data.h"

namespace {

constexpr int32_t kSlideUp = 0;
constexpr int32_t kSlideDown = 1;

bool Moving(const ui::UIGenSlidingPanel& panel)
{
    return panel.GetState() == ui::UIGenSlidingPanel::kSlidingIn ||
           panel.GetState() == ui::UIGenSlidingPanel::kSlidingOut;
}

WyrMainMenuState* FindMenu()
{
    return dynamic_cast<WyrMainMenuState*>(gameflow::GameFlowManager::Get().Find(WyrMainMenuState::kName));
}

// Without a store a variable reads as 0, so the fact gathering below needs no check of its own.
int32_t Var(const GameRMS* store, int32_t index) { return store ? store->GetIntVar(index) : 0; }

void ShowMessage(const std::string& text)
{
    hom::ShowPrompt("", text, wyr_start::kOkText, {}, false, true);
}

// The plan's variables and timers, before play begins.
void Apply(const wyr_start::Plan& plan)
{
    GameApp* app = GameApp::Get();
    if (plan.startTimers && app && app->achievements) {
        app->achievements->StartTimer(wyr_start::kGameTimer, false);
        app->achievements->StartTimer(wyr_start::kStraightTimer, plan.restartStraight);
    }
    // The timers above do not depend on the store; the changes below are dropped without one.
    GameRMS* store = GameApp::GetRMS();
    if (!store)
        return;
    for (const wyr_start::Change& change : plan.changes) {
        // With value 1 on a variable holding 2, an adding change leaves 3 and a setting one leaves
        // 1.
        if (change.add)
            store->AddIntVar(change.variable, change.value);
        else
            store->SetIntVar(change.variable, change.value);
    }
}

std::string SavedRoom()
{
    // Reads the profile's current subgame, so Carry has to select the subgame first. Empty without
    // a profile or a current subgame.
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    return profile && profile->currentSubgame ? profile->currentSubgame->currentRoom : std::string();
}

std::string SubgameOf(bool bonus) { return bonus ? wyr_start::kBonusSubgame : hom::DefaultSubgameName(); }

// Performs a plan for the main game or, with bonus set, the bonus chapter. The subgame is switched
// ahead of the switch statement because SavedRoom looks up the room in whichever subgame is
// current.
void Carry(const wyr_start::Plan& plan, bool bonus)
{
    WyrMainMenuState* menu = FindMenu();
    // A start makes its subgame current; a message leaves the profile as it is.
    if (plan.outcome != wyr_start::Outcome::Nothing && plan.outcome != wyr_start::Outcome::Message)
        if (hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent())
            profile->SetSubgame(SubgameOf(bonus));
    switch (plan.outcome) {
    case wyr_start::Outcome::Nothing: return;
    case wyr_start::Outcome::Message: ShowMessage(plan.message); return;
    case wyr_start::Outcome::PlayVideo:
        // Noted only when the video plays. If it was already playing, PlayStartVideo still answers
        // true and the latest request decides which game follows.
        if (menu && menu->PlayStartVideo())
            menu->bonusRequested = bonus;
        return;
    case wyr_start::Outcome::EnterSavedRoom:
        Apply(plan);
        EnterPlay(SavedRoom(), false);
        return;
    case wyr_start::Outcome::EnterFirstRoom: {
        // Looked up before Apply, so that with no room to enter the variables and timers stay
        // untouched. The chapter case below keeps the same order.
        const hom::RoomInfo* first = hom::RoomData::Get().FirstRoom();
        if (!first)
            return;
        Apply(plan);
        EnterPlay(first->name, plan.tutorial);
        return;
    }
    case wyr_start::Outcome::AskDifficulty: hom::HOMPopupContainer::Get().Show(WyrDifficultyUI::kName, "", nullptr); return;
    case wyr_start::Outcome::EnterChapter: {
        const auto& chapters = hom::ChapterData::Get().Chapters();
        if (chapters.empty())
            return;
        Apply(plan);
        // The last chapter in the table is the one entered.
        EnterPlayAtChapter(chapters.back()->Name);
        return;
    }
    }
}

} // namespace

// Only reads: the record is found by the subgame's name, so asking about the bonus chapter does
// not make it current. A missing profile, record, store or menu yields zeros and false rather than
// a failure.
wyr_start::Facts GatherStartFacts(const std::string& subgame, bool confirmed)
{
    wyr_start::Facts facts;
    const hom::ProfileInfo* profile = hom::HOMProfileData::Get().GetCurrent();
    const hom::SubGameInfo* record = profile ? profile->subgames.Find(subgame) : nullptr;
    const GameRMS* store = GameApp::GetRMS();
    facts.mainFinished = Var(store, wyr_start::kMainFinished);
    facts.bonusFinished = Var(store, wyr_start::kBonusFinished);
    facts.runCounted = Var(store, wyr_start::kRunCounted);
    facts.bonusRunCounted = Var(store, wyr_start::kBonusRunCounted);
    facts.timersStarted = Var(store, wyr_start::kTimersStarted);
    facts.tutorialStage = Var(store, wyr_start::kTutorialStage);
    // A subgame counts as started once its record names a room.
    facts.started = record && !record->currentRoom.empty();
    facts.confirmed = confirmed;
    const WyrMainMenuState* menu = FindMenu();
    facts.hasMenu = menu != nullptr;
    // True only after BindWidgets has found the clip, since startVideo is null until the menu's
    // first entry.
    facts.videoStarts = menu && menu->startVideo;
    facts.hasFirstRoom = hom::RoomData::Get().FirstRoom() != nullptr;
    facts.hasChapter = !hom::ChapterData::Get().Chapters().empty();
    return facts;
}

// Confirmed means that the wait for the start video is over; StartWaiting passes true when it
// repeats the request.
void StartMainGame(bool confirmed)
{
    Carry(wyr_start::MainStart(GatherStartFacts(SubgameOf(false), confirmed)), false);
}

void StartBonusGame(bool confirmed)
{
    Carry(wyr_start::BonusStart(GatherStartFacts(SubgameOf(true), confirmed)), true);
}

WyrMainMenuState::WyrMainMenuState(camera::FbCamera* camera) : HOMGameState(kName, camera, kScreenFile) {}

WyrMainMenuState::~WyrMainMenuState() = default;

// Has to be called before the menu is entered: OnEnter looks at intro_ to choose between silence
// and sliding the panels in at once.
void WyrMainMenuState::SetIntro(std::unique_ptr<WyrMenuIntro> intro) { intro_ = std::move(intro); }

// Called once, from the first OnEnter. A widget the screen lacks leaves its pointer null or its
// panel not set up, and the later code checks for that.
void WyrMainMenuState::BindWidgets()
{
    if (ui::UIWidget* top = FindWidget(kTopPanel))
        topPanel.Setup(top, kSlideUp, kSlideDistance, 0.0f);
    if (ui::UIWidget* bottom = FindWidget(kBottomPanel))
        bottomPanel.Setup(bottom, kSlideDown, kSlideDistance, 0.0f);
    playerName = FindWidget(kPlayerName);
    if (playerName)
        playerName->SetText("");
    // A widget of that name but of another kind gives null and is treated like a missing clip.
    startVideo = dynamic_cast<ui::UIVideoWidget*>(FindWidget(kStartVideo));
    if (startVideo) {
        // Played once through, because Tick waits for this clip to finish before it starts the
        // game.
        startVideo->SetLooping(false);
        startVideo->SetVisible(false);
    }
    stopVideo = dynamic_cast<ui::UIVideoWidget*>(FindWidget(kStopVideo));
    if (stopVideo) {
        stopVideo->SetLooping(true);
        stopVideo->SetVisible(true);
    }
    if (ui::UIWidget* play = FindWidget(kPlayButton))
        play->SetEventCallback<&WyrMainMenuState::OnPlayButton>(ui::kEventLmbRelease, this);
    // The bonus button's popup is bound by the application with the rest
    // of the collector's edition.
    bonusButton = FindWidget(kBonusButton);
    epilogueButton = FindWidget(kEpilogueButton);
    if (epilogueButton)
        epilogueButton->SetEventCallback<&WyrMainMenuState::OnEpilogueButton>(ui::kEventLmbRelease, this);
    collectiblesButton = FindWidget(kCollectiblesButton);
}

void WyrMainMenuState::SlideIn()
{
    topPanel.SlideIn();
    bottomPanel.SlideIn();
}

bool WyrMainMenuState::PanelsMoving() const { return Moving(topPanel) || Moving(bottomPanel); }

bool WyrMainMenuState::PanelsShown() const
{
    // A panel the screen does not have counts as in place.
    const auto shown = [](const ui::UIStdSlidingPanel& panel) {
        return !panel.IsReady() || panel.GetState() == ui::UIGenSlidingPanel::kShown;
    };
    return shown(topPanel) && shown(bottomPanel);
}

void WyrMainMenuState::OnEnter()
{
    HOMGameState::OnEnter();
    if (firstEnter) {
        // Binding comes first: the panels, the clips and the name used further down are set up
        // here.
        BindWidgets();
        WyrHudLink::Current().EnsureDisplay();
        firstEnter = false;
    }
    // Both panels are put away without a slide, so that SlideIn brings them in afresh, now or
    // after the intro.
    topPanel.Finish(false);
    bottomPanel.Finish(false);
    // The intro plays in silence; the menu's music follows it.
    if (intro_)
        hom::HOMAudioManager::Get().PlayMusic(hom::HOMAudioManager::kStopMusic, "");
    else
        SlideIn();
    GameApp* app = GameApp::Get();
    GameRMS* store = GameApp::GetRMS();
    // With no profile yet there are no timers to stop and no name to show; OnTick opens the
    // profile screen later.
    if (store && store->GetProfileCount() > 0) {
        if (app && app->achievements) {
            app->achievements->StopTimer(wyr_start::kGameTimer, false);
            app->achievements->StopTimer(wyr_start::kStraightTimer, false);
        }
        // Passes once: with the main game finished and the variable at 0 it is set to -1, and on
        // the next entry -1 is no longer 0, so the keyword is not set again.
        if (store->GetIntVar(wyr_start::kMainFinished) > 0 && store->GetIntVar(kNoSkipVariable) == 0) {
            store->SetIntVar(kNoSkipVariable, -1);
            if (app && app->achievements)
                app->achievements->SetKeyword(kNoSkipKeyword);
        }
        Refresh();
    }
    if (startVideo)
        startVideo->SetVisible(false);
    if (stopVideo) {
        stopVideo->SetVisible(true);
        stopVideo->Rewind();
    }
    // A start still waiting from an earlier visit must not fire on this one.
    startVideoPlaying = false;
    bonusRequested = false;
}

// Also frees an intro cut short by leaving, so that the next entry slides the panels in directly
// unless a new one is set.
void WyrMainMenuState::OnExit()
{
    HOMGameState::OnExit();
    intro_.reset();
    if (startVideo)
        startVideo->SetVisible(false);
    if (stopVideo)
        stopVideo->SetVisible(false);
    startVideoPlaying = false;
    bonusRequested = false;
}

void WyrMainMenuState::Refresh()
{
    GameApp* app = GameApp::Get();
    const GameRMS* store = GameApp::GetRMS();
    if (playerName && store)
        playerName->SetText(store->GetCurrentProfileName());
    if (app && app->achievements && store) {
        // A value of 1 or more suspends the achievements, 0 or less lets them run.
        app->achievements->suspended = store->GetIntVar(kAchievementsSuspendedVariable) >= 1;
        // The player's choice of achievement notices (the settings' box)
        // holds from the start of the game, not from the settings' first showing.
        if (app->achievements->HasNotifications())
            app->achievements->SetNotificationsOn(store->GetNotificationsFlag());
    }
    WyrHudLink::Current().ClearGoalNotice();
}

// While the intro plays, only it and the base state advance; the panels stand still. On the frame
// it ends, control falls through, so the panels take their first step in that same tick.
void WyrMainMenuState::Tick(float dt)
{
    if (intro_) {
        intro_->Tick(dt);
        if (!intro_->IsDone()) {
            HOMGameState::Tick(dt);
            return;
        }
        // Released before the audio starts, because GetMusicName answers without a track as long
        // as intro_ is held.
        intro_.reset();
        SlideIn();
        PlayStateAudio(true);
    }
    // StartWaiting clears startVideoPlaying, so the finished clip starts the game once and not on
    // later ticks.
    if (startVideoPlaying && startVideo && startVideo->IsFinished())
        StartWaiting();
    topPanel.Tick(dt);
    bottomPanel.Tick(dt);
    HOMGameState::Tick(dt);
}

bool WyrMainMenuState::RenderOverUI()
{
    // The base draws first, which puts the intro on top of whatever it draws; the answer stays the
    // base's.
    const bool drawn = HOMGameState::RenderOverUI();
    if (intro_)
        intro_->Render();
    return drawn;
}

void WyrMainMenuState::OnTick(float /*dt*/, bool /*flag*/)
{
    GameApp* app = GameApp::Get();
    const GameRMS* store = GameApp::GetRMS();
    // Tested on each tick, so the screen opens as soon as the last condition is met, for instance
    // on the first tick with both panels in place.
    if (!app || !app->settings || !store || store->GetProfileCount() > 0 || !PanelsShown() || intro_)
        return;
    // Open popups and a state change under way hold the request back; it is tried again on the
    // next tick.
    if (gameflow::UIPopupManager::Get().CountOpen() > 0 || gameflow::GameFlowManager::Get().IsChanging())
        return;
    app->settings->ShowProfileScreen();
}

void WyrMainMenuState::OnRelease(Button button, Pointer pointer)
{
    // The intro takes the release for itself, so the menu's base handling does not see it.
    if (intro_) {
        intro_->SpeedUp();
        return;
    }
    if (hom::GameStateOverlays::Current().HasOpen() || !startVideoPlaying) {
        HOMGameState::OnRelease(button, pointer);
        return;
    }
    // A release while the panels still slide out is swallowed, so a second click right after Play
    // does not skip the video.
    if (PanelsMoving())
        return;
    StartWaiting();
}

void WyrMainMenuState::StartWaiting()
{
    // Copied and cleared before the start. With startVideoPlaying still set, a plan asking for the
    // video would be told that it already plays and would wait on a clip that is over.
    const bool bonus = bonusRequested;
    startVideoPlaying = false;
    bonusRequested = false;
    if (bonus)
        StartBonusGame(true);
    else
        StartMainGame(true);
}

bool WyrMainMenuState::PlayStartVideo()
{
    // A repeated call neither rewinds the clip nor restarts the panels' slide.
    if (startVideoPlaying)
        return true;
    if (!startVideo)
        return false;
    // The idle clip gives way to the start video; the next OnEnter shows it again from its
    // beginning.
    if (stopVideo)
        stopVideo->SetVisible(false);
    startVideo->SetVisible(true);
    startVideo->Rewind();
    startVideoPlaying = true;
    topPanel.SlideOut();
    bottomPanel.SlideOut();
    return true;
}

void WyrMainMenuState::OnPlayButton(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    GameApp* app = GameApp::Get();
    const GameRMS* store = GameApp::GetRMS();
    // Play needs a player: without one the profile screen asks for a name.
    if (!store || !store->GetCurrentProfile()) {
        if (app && app->settings)
            app->settings->ShowProfileScreen();
        return;
    }
    // Further presses during the video or a state change are ignored, so one start is carried out
    // at a time.
    if (startVideoPlaying || gameflow::GameFlowManager::Get().IsChanging())
        return;
    const wyr_start::Plan plan = wyr_start::PlayButton(GatherStartFacts(SubgameOf(false), false));
    Carry(plan, false);
}

// Works on the bonus subgame. Unlike Play, it does nothing without a player instead of opening the
// profile screen.
void WyrMainMenuState::OnEpilogueButton(int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    const GameRMS* store = GameApp::GetRMS();
    if (!store || !store->GetCurrentProfile() || startVideoPlaying || gameflow::GameFlowManager::Get().IsChanging())
        return;
    Carry(wyr_start::EpilogueButton(GatherStartFacts(SubgameOf(true), false)), true);
}
