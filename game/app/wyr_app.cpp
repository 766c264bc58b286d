#include "game/app/wyr_app.h"
#include "game/journal/wyr_ce_bonus_ui.h"

#include <algorithm>
#include <iterator>

#include "engine/app/achievements.h"
#include "engine/app/cursor_link.h"
#include "engine/app/game_settings.h"
#include "engine/app/language_functions.h"
#include "engine/app/language_switch.h"
#include "engine/app/links_shell.h"
#include "engine/app/program_folder.h"
#include "engine/app/window_cursor.h"
#include "engine/app/window_handler.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/bones/pak_fields.h"
#include "engine/console/console.h"
#include "engine/cutscene/dialogs/dialog_char_anim.h"
#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/dd/debug_menu.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/gameflow/transitions/game_transition.h"
#include "engine/gameflow/ui_game_links.h"
#include "engine/gameflow/ui_state.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/rms/game_rms_blocks.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/widgets/ui_notifications.h"
#include "engine/util/file_io.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"
#include "game/app/wyr_entry.h"
#include "game/app/wyr_link_answers.h"
#include "game/app/wyr_sys_opt.h"
#include "game/data/wyr_achievements.h"
#include "game/data/wyr_game_rms.h"
#include "game/journal/wyr_guide.h"
#include "game/popups/wyr_game_settings.h"
#include "game/states/wyr_collectibles_state.h"
#include "game/states/wyr_credit_state.h"
#include "game/states/wyr_end_scene_state.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_loading_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_map_state.h"
#include "game/states/wyr_replay_states.h"
#include "game/states/wyr_video_state.h"
#include "hom/bonus/hom_ce_cutscene_state.h"
#include "hom/bonus/hom_ce_minigame_state.h"
#include "hom/dev_tests/hom_run_all_rooms_test.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/journal/hom_journal_ui.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/overlays/story/hom_story_anim.h"
#include "hom/sys_opt/hom_sys_opt.h"

namespace {

constexpr uint16_t kArchivePriority = 1;
constexpr const char* kLanguageArchiveExtension = ".arc";
constexpr uint32_t kDefaultFontSize = 12;
constexpr int32_t kDeveloperFontWeight = 500;
// The hand-over's steps that may run ahead of it (RunHandOverStep).
constexpr int32_t kHandOverSteps = 4;
// The main menu's buttons the game cannot do without.
constexpr const char* kMenuButtons[] = {WyrMainMenuState::kPlayButton, "QUIT_GAME"};

} // namespace

WyrApp::WyrApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath)
    : GameApp(handler, scriptPath, logPath)
{
    // Loading shows the loading state's own screen, not progress frames.
    progressFramesOff = true;
    gameflow::GameTransition::SetTimeFactor(kTransitionTimeFactor);
    app::CursorLink::Install(&WindowCursor::Get());
    // The story panel's halves slide in and out as it opens and closes.
    hom::HOMStoryAnim::Install(&hom::HOMStoryAnimSlideUpDown::Get());
    WyrStoreAnswers::Subscribe();
    WyrMapLink::Install(&WyrMapAnswers::Get());
    // Bad data found while starting up waits for the notification box.
    ui::UINotifications::Get().Listen();
}

WyrApp::~WyrApp()
{
    if (linksShell_)
        ui::UIShell::Install(nullptr);
    WyrMapLink::Install(nullptr);
    WyrStoreAnswers::Unsubscribe();
    hom::HOMStoryAnim::Install(nullptr);
    app::CursorLink::Install(nullptr);
}

// The game's archive, then the collector's edition's and the language
// archives on top of it. Without the game's archive nothing else is mounted
// and the game reads its files from its folder, as long as its menu is
// there; else the player is told which file is missing and the start ends,
// rather than showing an empty menu.
bool WyrApp::MountArchives()
{
    vfs::VFS& files = vfs::VFS::Instance();
    vfs::Archive* main = files.Mount(kMainArchive, kArchivePriority);
    if (!main) {
        hom::HOMSysOpt* policy = hom::HOMSysOpt::Get();
        collectorsEdition_ = policy && policy->IsDeveloperMode();
        if (files.Exists(kMainMenuFile))
            return true;
        ReportDamagedFile(kMainArchive);
        return false;
    }
    mountedArchives_.push_back(main);
    // The edition is the archive's presence: a standard edition has none
    // and says nothing about it, a damaged one is reported by the archive.
    vfs::Archive* bonus = util::FileIO::Exists(kCollectorsArchive) ? files.Mount(kCollectorsArchive, kArchivePriority)
                                                                    : nullptr;
    collectorsEdition_ = bonus != nullptr;
    if (bonus)
        mountedArchives_.push_back(bonus);
    const size_t before = files.Archives().size();
    files.MountLanguageArchives(kLanguageArchiveExtension, kArchivePriority);
    for (size_t i = before; i < files.Archives().size(); ++i)
        mountedArchives_.push_back(files.Archives()[i].get());
    return true;
}

std::unique_ptr<Achievements> WyrApp::CreateAchievements()
{
    return rms ? std::make_unique<WyrAchievements>(*rms) : nullptr;
}

std::unique_ptr<GameSettings> WyrApp::CreateSettings() { return std::make_unique<WyrGameSettings>(); }

// Whatever test is asked for, the game's one test is the walk through every
// room and minigame.
std::unique_ptr<app::AutomatedTest> WyrApp::CreateTest(const std::string& /*argument*/)
{
    return std::make_unique<hom::HOMRunAllRoomsTest>();
}

void WyrApp::LoadConfig(const std::string& path)
{
    GameApp::LoadConfig(path);
    if (rms)
        WyrGameRMS::ClearRunVariables(*rms);
}

void WyrApp::ReportDamagedFile(const std::string& file)
{
    // A file that is not there at all was looked for in the program's
    // folder, the working folder: the player is told which one.
    const bool missing = !util::FileIO::Exists(file) && !vfs::VFS::Instance().Exists(file);
    const std::string text = missing ? "The game's data file " + file + " is missing from the folder " +
                                           app::WorkingFolder() + ". Please reinstall the game."
                                     : "The game's data file " + file + " is missing or damaged. Please reinstall the game.";
    LOG_MSG(util::MSG_FATAL, "wyr_app") << text;
    if (handler)
        handler->MessageBox(kWyrTitle, text);
}

bool WyrApp::InitFonts()
{
    FontManager::Get().Init(kDefaultFace, kDefaultFontSize, kDefaultFontSize);
    // The language's own fonts from the font script replace the default.
    const std::string language = rms ? rms->GetLanguage() : std::string();
    app::SwitchLanguage(language.empty() ? GetDefaultLanguage() : language);
    // The developer menu writes with a font of its own name.
    app::CreateTrueTypeFont(dd::DebugMenu::kFontName, kDefaultFace, kDefaultFontSize, kDefaultFontSize,
                            kDeveloperFontWeight, true);
    LOG_MSG(util::MSG_INIT, "wyr_app") << "Font manager initialized";
    return true;
}

// The game's data stage belongs to the hidden-object layer's policy object.
bool WyrApp::InitScripts()
{
    if (hom::HOMSysOpt* policy = hom::HOMSysOpt::Get())
        policy->LoadData();
    return true;
}

// The console is a developer tool: its key opens it in developer mode only.
// The notification box is one too: shown only in development runs, which
// also write the animation paks.
bool WyrApp::PostInit()
{
    console::Console::Instance().SetDisabled(!IsDeveloperModeOn());
    const bool development = ReadConfigBool("DevNotifications", false);
    bones::WritePaks = development;
    if (development)
        ui::UINotifications::Get().CreatePanel();
    else
        ui::UINotifications::Get().Stop();
    return true;
}

// The loading state hands over here once its preloading is done; what the
// loading frames before did not do ahead is done first.
void WyrApp::OnLoaded()
{
    while (handOverSteps_ < kHandOverSteps)
        RunHandOverStep(handOverSteps_++);
    if (startFailed_)
        return;
    // The screens hold their pictures now.
    pictures_.Release();
    SetVersion(0, 0);
    audio::AudioManager::Get().StartMusic(true);
    GameApp::OnLoaded();
}

bool WyrApp::PrepareOnLoaded()
{
    if (handOverSteps_ < kHandOverSteps)
        RunHandOverStep(handOverSteps_++);
    return handOverSteps_ >= kHandOverSteps;
}

void WyrApp::RunHandOverStep(int32_t step)
{
    if (startFailed_)
        return;
    switch (step) {
    case 0: {
        if (hom::HOMSysOpt* policy = hom::HOMSysOpt::Get())
            policy->OnDataLoaded();
        // The archives are mounted by now, so the links file can be read; the
        // screens made from here on get their entries.
        linksShell_ = std::make_unique<app::LinksShell>();
        ui::UIShell::Install(linksShell_.get());
        gameflow::UIGameLink& links = gameflow::UIGameLink::Get();
        links.SetClosable(true);
        links.SetListening(true);
        return;
    }
    // The menu and the play screen are the largest screens: the menu in a
    // step of its own, the play screen with the small ones.
    case 1: AddScreens(camera.get(), IsCollectorsEdition(), 0, 1); return;
    case 2: AddScreens(camera.get(), IsCollectorsEdition(), 1, SIZE_MAX); return;
    default: break;
    }
    // The guide's tables are read by now; its screens are made once.
    WyrGuide::Get().Open();
    // Dialog scenes are read now, so that the first dialog finds them; its
    // characters' animation kinds are at hand from then on.
    cutscene::DialogSceneData::Get();
    cutscene::DialogAnimFactory::Get();
    // A menu without its layout, or without the buttons that start and end
    // the game, would leave the player facing a screen that can only be
    // closed: its file is damaged, and the start fails.
    auto* menu = dynamic_cast<gameflow::UIState*>(gameflow::GameFlowManager::Get().Find(WyrMainMenuState::kName));
    const bool complete = menu && std::all_of(std::begin(kMenuButtons), std::end(kMenuButtons),
                                              [menu](const char* button) { return menu->FindWidget(button); });
    if (!complete) {
        ReportDamagedFile(kMainMenuFile);
        startFailed_ = true;
        Quit();
        return;
    }
    SetupMainMenu();
}

namespace {

gameflow::GameState* MakeMenu(camera::FbCamera* c) { return new WyrMainMenuState(c); }
gameflow::GameState* MakeGame(camera::FbCamera* c) { return new WyrGameState(c); }
gameflow::GameState* MakeMap(camera::FbCamera* c) { return new WyrMapState(c); }
gameflow::GameState* MakeVideo(camera::FbCamera* c) { return new WyrVideoState(c); }
gameflow::GameState* MakeCredits(camera::FbCamera* c) { return new WyrCreditState(c); }
gameflow::GameState* MakeEndScene(camera::FbCamera* c) { return new WyrEndSceneState(c); }
gameflow::GameState* MakeCollectibles(camera::FbCamera* c)
{
    return new WyrCollectiblesState(c, WyrCollectiblesState::kScreenFile);
}

// The play screen's map, guide and help buttons open the map, the strategy
// guide and the help screen (the display binds the journal's).
void WireGame(gameflow::GameState* state)
{
    WyrMapState::BindOpenButton(state);
    WyrGuide::BindOpenButtons(state);
}

// The game's named states, in the order they join the flow manager; a name
// registered already keeps its state, and the new one is not wired. A
// collector's-edition row joins only in that edition.
struct StateRow {
    const char* name;
    gameflow::GameState* (*make)(camera::FbCamera* frameCamera);
    void (*wire)(gameflow::GameState* state);
    bool collectorsOnly = false;
};

const StateRow kStateRows[] = {
    {WyrMainMenuState::kName, &MakeMenu, nullptr},
    {WyrGameState::kName, &MakeGame, &WireGame},
    {WyrMapState::kName, &MakeMap, nullptr},
    {WyrVideoState::kStateName, &MakeVideo, nullptr},
    {WyrCreditState::kName, &MakeCredits, nullptr},
    {WyrEndSceneState::kName, &MakeEndScene, nullptr},
    {WyrCollectiblesState::kName, &MakeCollectibles, nullptr},
    // The bonus area's replays of a cutscene and of a minigame.
    {hom::HOMCECutsceneState::kStateName, &MakeCECutsceneState, nullptr, true},
    {hom::HOMCEMinigameState::kStateName, &MakeCEMinigameState, nullptr, true},
};

} // namespace

void WyrApp::AddScreens(camera::FbCamera* frameCamera, bool collectorsEdition, size_t first, size_t end)
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    for (size_t i = first; i < std::min(end, std::size(kStateRows)); ++i) {
        const StateRow& row = kStateRows[i];
        if (row.collectorsOnly && !collectorsEdition)
            continue;
        if (gameflow::GameState* state = flow.AddState(row.name, row.make(frameCamera)); state && row.wire)
            row.wire(state);
    }
}

void WyrApp::SetupMainMenu()
{
    GameApp::SetupMainMenu();
    gameflow::UIPopupManager::Get().SetDimmer(kDimmerFile, true, kDimmerFadeTime);
    auto* menu = dynamic_cast<gameflow::UIState*>(gameflow::GameFlowManager::Get().Find(WyrMainMenuState::kName));
    if (!menu) {
        LOG_MSG(util::MSG_ERROR, "wyr_app") << "No game state \"" << WyrMainMenuState::kName << "\": the menu's buttons stay unbound";
        return;
    }
    BindMainMenuButtons(*menu, {"SETTINGS", "CHANGE_USER", "QUIT_GAME", "ACHIEVEMENTS", "credits"});
    if (ui::UIWidget* button = menu->FindWidget("MORE_GAMES")) {
        button->SetEventCallback(ui::kEventLmbRelease, this, &WyrApp::OnMoreGames);
        button->SetVisible(gameflow::GameLinkData::Get().Count() >= 1);
    }
    gameflow::UIGameLink::Get().RegisterPopups();
    WyrCEBonusUI::Install(*menu, IsCollectorsEdition());
}

void WyrApp::OnMoreGames(void* app, int32_t /*event*/, ui::UIWidget* /*widget*/)
{
    gameflow::UIGameLink::Get().ShowByName(kMoreGamesKey);
    static_cast<WyrApp*>(app)->linksOpen_ = true;
}

void WyrApp::WarmUpAhead()
{
    const auto* loading =
        dynamic_cast<const gameflow::LoadingState*>(gameflow::GameFlowManager::Get().GetCurrentState());
    // Seen in phase 4 before the frame, it hands over in it; once the
    // hand-over's first step has run in phase 3, its steps read and decode
    // what is left themselves. The boot pages' phase waits for its first
    // page, which is the first frame the player sees.
    if (!loading || loading->phase < 1 || loading->phase > 3 || loading->worker || handOverSteps_ > 0)
        return;
    if (loading->phase == 1 && !(loading->bootLoader && loading->bootLoader->CurrentPage()))
        return;
    if (auto* policy = dynamic_cast<WyrSysOpt*>(hom::HOMSysOpt::Get()))
        policy->ReadTableShare();
    pictures_.DecodeShare();
}

bool WyrApp::Tick()
{
    WarmUpAhead();
    if (!IsStartingUp() && linksOpen_)
        linksOpen_ = gameflow::UIGameLink::Get().Update(util::FrameTimer::Instance().SmoothedDelta());
    const bool running = GameApp::Tick();
    // The audio manager's frame: queued sounds start, loops that ended start
    // again, the music moves on to its next track and fades.
    audio::AudioManager::Get().Tick(util::FrameTimer::Instance().SmoothedDelta());
    return running;
}

bool WyrApp::CreateFirstState()
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    if (!flow.Find(kFirstState))
        flow.AddState(kFirstState, new WyrLoadingState(camera.get()));
    return GameApp::CreateFirstState();
}

bool WyrApp::Shutdown()
{
    ui::UINotifications::Get().Stop();
    // An overlay still open does what its close does while the screens it
    // writes to are there: a story told when the game closes writes its
    // pages into the journal now, not into a screen made anew after it.
    HOMPopupManager::Get().CloseAll(false);
    // Their screens go with this start's panels; a later start makes new ones.
    if (WyrGuide::Get().IsOpen())
        WyrGuide::Get().Close();
    hom::HOMHelpUI::Destroy();
    hom::HOMJournalUI::Destroy();
    // A start that ended before its hand-over still holds them.
    pictures_.Release();
    const bool done = GameApp::Shutdown();
    audio::BassAudio::Get().Shutdown();
    // A later start in this process mounts the archives it finds then.
    for (const vfs::Archive* archive : mountedArchives_)
        vfs::VFS::Instance().Unmount(archive);
    mountedArchives_.clear();
    return done;
}

std::string WyrApp::GetSaveFileName() const { return "emberlorn3_" + saveFileCode + ".rms"; }

std::unique_ptr<GameRMS> WyrApp::CreateRMS()
{
    auto store = std::make_unique<WyrGameRMS>(handler->GetUserDataFolder(), GetSaveFileName());
    store->SetCheatCode(GetCheatCode());
    return store;
}
