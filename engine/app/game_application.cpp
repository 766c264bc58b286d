// The application's life: construction, the start-up order (Init and
// Startup), one frame (Tick), the progress frames drawn while loading, the
// shut-down order and its callbacks, and the automated tests.
#include "engine/app/game_application.h"

#include <algorithm>
#include <ctime>
#include <iterator>

#include "engine/app/absent_service.h"
#include "engine/app/achievements.h"
#include "engine/app/automated_test.h"
#include "engine/app/cursor_link.h"
#include "engine/app/flow_link.h"
#include "engine/app/game_application_views.h"
#include "engine/app/game_settings.h"
#include "engine/app/language_name.h"
#include "engine/app/script_functions.h"
#include "engine/app/ui_link.h"
#include "engine/app/window_handler.h"
#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "engine/background/bg_state_scene.h"
#include "engine/camera/fb_camera.h"
#include "engine/console/console.h"
#include "engine/dd/dd_man.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/popup_link.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/input/auto_reload.h"
#include "engine/lang/lang_manager.h"
#include "engine/lang/str_man.h"
#include "engine/math/crt_rand.h"
#include "engine/part2d/part2d_ui_cache.h"
#include "engine/render/alpha_mask_cache.h"
#include "engine/rms/load_damage.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/render/graphics.h"
#include "engine/res/res_man.h"
#include "engine/rms/game_rms.h"
#include "engine/script/state_cache.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/clock.h"
#include "engine/util/file_io.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "engine/util/profiler.h"
#include "engine/util/swear_filter.h"
#include "engine/vfs/vfs.h"
#include "engine/vfx/blur/box_filter.h"
#include "engine/vfx/grids/swirl_grid_maker.h"
#include "engine/vfx/softbody/soft_body_scene.h"
#include "engine/vfx/widgets/vfx_widget_kinds.h"

namespace {

#define APP_LOG(level) LOG_MSG((level), "game_application")

constexpr const char* kConsoleScript = "scripts/console.lua";
constexpr const char* kConsoleFont = "verdana";
constexpr const char* kLoadingSprites = "ui_img/loadingsprites.lua";
constexpr const char* kLoadingPanel = "ui/loading.ui";
constexpr const char* kLoadingProgress = "LoadingProgress";
constexpr uint32_t kProgressClearColour = 0xFFFFFFFFu;

// Set by the constructor and cleared by the destructor. The free functions below reach the
// application through it, so each checks it for null first.
GameApp* g_app = nullptr;

// The language manager reads its fonts from the application's font script.
std::string FontScript()
{
    return g_app ? g_app->GetFontScript() : lang::LangManager::kDefaultFontScript;
}

// How the script cache and other late comers register their clean-up.
void RegisterShutdown(void (*callback)(), bool early)
{
    // Without an application there is no list to join, and the request is dropped.
    if (g_app)
        g_app->AddShutdownCallback(callback, early);
}

// The text key of a queued warning's message.
std::string WarningKey(int32_t kind)
{
    static const char* const keys[] = {"RESOLUTION_TOO_SMALL_TXT", "PORTRAIT_MODE_IS_NOT_SUPPORTED_TXT",
                                       "NO_SOUND_DETECTED_TXT", "LOW_HARDWARE_SPEC_TXT", "PROFILES_DAMAGED_TXT"};
    // Kinds 0 to 4 index the table; anything else, such as -1 or 5, gets the fallback key instead
    // of reading outside it.
    return kind >= 0 && kind < std::ssize(keys) ? keys[kind] : "UNKNOWN_APPWARNING_ERROR";
}

// The progress frame's step, measured like the frame timer's.
float ClampedStep(double seconds)
{
    return std::clamp(static_cast<float>(seconds), util::FrameTimer::kMinDelta, util::FrameTimer::kMaxDelta);
}

} // namespace

GameApp* GameApp::Get() { return g_app; }

// Null both without an application and while the application has no store, so callers need a
// single check.
GameRMS* GameApp::GetRMS() { return g_app ? g_app->rms.get() : nullptr; }

GameApp::GameApp(WindowHandler* windowHandler, const std::string& /*scriptPath*/, const std::string& logPath)
    : handler(windowHandler)
    , views_(std::make_unique<Views>(*this))
{
    // Set ahead of the hooks below, since the font script query and the shutdown registrar both
    // work through this pointer.
    g_app = this;
    // From here on the window handler's focus notices reach the states.
    gameflow::GameFlowManager::Connect();
    gameflow::UIPopupManager::Connect();
    lang::LangManager::SetFontScriptQuery(&FontScript);
    script::StateCache::Instance().SetShutdownRegistrar(&RegisterShutdown);
    vfx::InstallWidgetKinds();
    vfx::InstallSwirlGrids();
    vfx::InstallBoxFilter();
    background::InstallStateScenes();
    part2d::InstallParticleCache();
    vfx::InstallSoftbodyScenes();

    // The base rule on purpose: a derived game's own paths are not usable
    // before the game has finished constructing.
    const std::string system = handler->GetSystemLanguage();
    const std::string path = GameApp::GetLocalizationPath(system);
    // A system language without a localization path on disk falls back to the default language.
    lang::StrMan::Instance().SetLanguage(
        util::FileIO::Exists(path) ? path : GameApp::GetLocalizationPath(GameApp::GetDefaultLanguage()), false, false);

    util::Log& log = util::Log::Instance();
    log.Open(logPath, false);
    log.tags = true;
    log.flushPerEntry = true;
    APP_LOG(util::MSG_INIT) << "Logfile created";
}

GameApp::~GameApp()
{
    // The interface outlives the application: its progress hook must not
    // reach a deleted one.
    app::UiLink::Current().SetLoadProgressCallback(nullptr, nullptr);
    test.reset();
    handler.reset();
    config.ReleaseState();
    views_.reset();
    vfx::UninstallSwirlGrids();
    vfx::UninstallBoxFilter();
    vfx::UninstallWidgetKinds();
    background::UninstallStateScenes();
    part2d::UninstallParticleCache();
    vfx::UninstallSoftbodyScenes();
    // These two hooks point at functions that read g_app, so they are taken back before it is
    // cleared.
    script::StateCache::Instance().SetShutdownRegistrar(nullptr);
    lang::LangManager::SetFontScriptQuery(nullptr);
    gameflow::GameFlowManager::Disconnect();
    gameflow::UIPopupManager::Disconnect();
    // The clock was handed steppedTime_ by reference. It goes back to system time here, because
    // the member is destroyed once this body ends.
    if (steppedTime_)
        util::Clock::Instance().SetSource(util::SystemTimeSource());
    // An application constructed later has already taken the pointer over; it must not be cleared
    // under that one.
    if (g_app == this)
        g_app = nullptr;
}

void GameApp::UseFixedStep(int32_t framesPerSecond)
{
    // The first call decides the rate. A later call with another rate changes nothing, and the
    // clock keeps the source it holds.
    if (steppedTime_)
        return;
    steppedTime_ = std::make_unique<util::SteppedTime>(framesPerSecond);
    util::Clock::Instance().SetSource(*steppedTime_);
    APP_LOG(util::MSG_INIT) << "Fixed time step: " << steppedTime_->FramesPerSecond() << " frames a second";
}

bool GameApp::Init()
{
    // Stays true beyond the end of Init; OnLoaded clears it once loading has finished.
    initialising = true;
    if (!MountArchives())
        return false;
    if (UseVersionTags())
        AddVersionTags();
    if (!Startup())
        return false;
    if (UseAutoReload())
        AutoReload::Instance();
    // Seeded from whole seconds, so two starts within the same second draw the same random
    // sequence.
    math::CrtSrand(static_cast<uint32_t>(std::time(nullptr)));
    console::Console::Instance().Execute("ReloadGame()");
    PostInit();
    // Hooked up only now, after Startup has loaded the panel and the progress widget that
    // ProgressFrame draws.
    app::UiLink::Current().SetLoadProgressCallback(&GameApp::ProgressFrame, this);
    // The result is ignored on purpose of the flow: without a registered first state this only
    // logs, and Init still succeeds.
    CreateFirstState();
    if (loadingPanel)
        loadingPanel->SetVisible(false);
    initialised = true;
    shuttingDown = false;
    return true;
}

bool GameApp::Startup()
{
    LoadConfig(kConfigFile);
    // The store is optional. Each use of it in this class tests for null, and without one the
    // full-screen flag keeps its value.
    if (rms)
        fullscreen = rms->GetFullscreenFlag();
    settings = CreateSettings();

    // With graphics already up, the window set-up and title are skipped. Otherwise SetupWindow
    // runs only after InitGraphics has succeeded, and either failure ends the start.
    if (!Graphics::Get()) {
        if (!handler->InitGraphics() || !SetupWindow())
            return false;
        handler->ApplyTitle();
    }

    if (rms) {
        std::string language = rms->GetLanguage();
        if (language.empty())
            language = "english";
        console::Console& console = console::Console::Instance();
        console.Execute("OnStartUp()");
        // The name is pasted between quotes into a line of script, so it goes through
        // CheckedLanguageName first. A store with no language yet runs SetupLanguage with english.
        console.Execute("SetupLanguage('" + app::CheckedLanguageName(language) + "');");
    }

    app::CursorLink::Current().LoadCursors();
    APP_LOG(util::MSG_INIT) << "Input initializes";
    InitScripts();
    // A quit requested up to this point ends the start here: Init returns false and no state is
    // entered.
    if (handler->quitRequested)
        return false;
    InitFonts();

    console::Console& console = console::Console::Instance();
    console.AddBinder(&app::BindScriptFunctions);
    console.Load(kConsoleScript, kConsoleFont);
    const int32_t consoleKey = ReadConfigInt("RemapConsole", 0);
    // The default 0, like a negative value, leaves the console's own toggle key in place.
    if (consoleKey > 0)
        console.toggleKey = consoleKey;
    APP_LOG(util::MSG_INIT) << "Console initialized";

    util::SwearFilter::Instance();
    app::UiLink& ui = app::UiLink::Current();
    ui.LoadSpriteSet(kLoadingSprites);
    loadingPanel = ui.LoadPanel(kLoadingPanel);
    // Looked up only inside a loaded panel. ProgressFrame tests both pointers, so a missing panel
    // or bar costs just that part of the picture.
    if (loadingPanel)
        loadingProgress = ui.FindProgress(*loadingPanel, kLoadingProgress);

    const math::Vector3D up(0.0f, 1.0f, 0.0f);
    camera = std::make_unique<camera::FbCamera>(math::Vector3D(0.0f, 0.0f, 0.0f), math::Vector3D(0.0f, 0.0f, 1.0f),
                                                up, 60.0f, 1.0f, math::Vec2(1.0f, 5000.0f));
    camera->clearColour = 0xFF000000u;
    // Replaces the pose given to the constructor: 20 up and 20 back from the origin, hence looking
    // down at it at 45 degrees. The projection is replaced on the next line.
    camera->LookAt(math::Vector3D(0.0f, 20.0f, -20.0f), math::Vector3D(0.0f, 0.0f, 0.0f), up);
    camera->SetProjection(math::Vec2(5.0f, 4000.0f), 30.0f, 4.0f / 3.0f);
    camera->Clear(true, true, true);
    return true;
}

bool GameApp::Tick()
{
    util::FrameTimer& timer = util::FrameTimer::Instance();
    // Read before timer.Update below, so the handler and the cursor run with the step known from
    // earlier frames, not with the one measured in this frame.
    const float dt = timer.SmoothedDelta();
    handler->Tick(dt);
    // The handler's tick can raise the quit request. The rest of the frame is then skipped, and
    // the return value tells the caller to leave the loop.
    if (!handler->quitRequested) {
        util::Profiler& profiler = util::Profiler::Instance();
        profiler.BeginFrame();
        if (steppedTime_)
            steppedTime_->Step();
        timer.Update();
        app::FlowLink::Current().Tick();
        // Outside full screen the cursor is ticked only while the mouse is inside the window, and
        // not before Init has completed.
        if (initialised && (handler->mouseInside || fullscreen))
            app::CursorLink::Current().Tick(dt);
        profiler.EndFrame();
    }
    handler->Sleep();
    return !IsQuitRequested();
}

// Draws one frame in the middle of a load. True lets the load go on, also when nothing was drawn;
// false means a quit was requested. The void pointer is the application that Init registered with
// the callback.
bool GameApp::ProgressFrame(void* application)
{
    GameApp& self = *static_cast<GameApp*>(application);
    if (self.progressFramesOff)
        return true;
    Graphics* graphics = Graphics::Get();
    // Without focus nothing is drawn and the step is not counted, so loadCount holds the frames
    // drawn, not the calls made.
    if (!graphics || !self.handler->focused)
        return true;

    graphics->SetLinearFilter(true);
    graphics->SetDefaultStates();
    graphics->Clear(kProgressClearColour, 1.0f, 0, true, true, true);
    graphics->BeginScene();
    ++self.loadCount;
    // The casts keep the division from truncating to 0: 30 steps of a total of 120 give 0.25.
    if (self.loadingProgress)
        app::UiLink::Current().SetProgress(*self.loadingProgress,
                                           static_cast<float>(self.loadCount) / static_cast<float>(self.loadTotal));
    if (self.loadingPanel) {
        self.loadingPanel->SetVisible(false);
        self.loadingPanel->Render(true);
    }

    const double now = util::Clock::Instance().Seconds();
    // A negative last time means that no progress frame has been drawn yet. The step is then 0,
    // which the clamp raises to kMinDelta; a pause of several seconds between two calls is cut to
    // kMaxDelta.
    const float dt = ClampedStep(self.lastProgressTime_ < 0.0 ? 0.0 : now - self.lastProgressTime_);
    self.lastProgressTime_ = now;
    // Text and 2D drawing go out before the cursor, which therefore lies on top; all of it has to
    // happen before EndScene.
    FontManager::Get().FlushText();
    dd::DdMan::Instance().Render2D();
    // The flow manager's frame normally serves the audio; during a load this call does it.
    audio::BassAudio::Get().Tick(dt);
    app::CursorLink::Current().Draw();
    graphics->EndScene();
    graphics->Present();
    graphics->SetLinearFilter(true);

    self.handler->Sleep();
    // Keeps the window handler running during a long load, and is how a quit gets noticed here.
    // The handler's shut-down then runs at once, before the loader hears of it.
    self.handler->Tick(dt);
    if (self.handler->quitRequested) {
        self.handler->OnShutdown();
        return false;
    }
    return true;
}

bool GameApp::CreateFirstState()
{
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    if (!flow.Find(kFirstState)) {
        APP_LOG(util::MSG_COMMENT) << "No first state \"" << kFirstState << "\" is registered: no state to enter";
        return false;
    }
    // GoToState is reached only for a registered state; the caller learns from the result whether
    // there was one.
    flow.GoToState(kFirstState, 0.0f);
    return true;
}

void GameApp::OnLoaded()
{
    // The window set-up's fall-back is kept for the next start: full
    // screen for a desktop too small for the window, a window for an
    // upright one. A too-small desktop outranks an upright one.
    if (windowedTooSmallPending) {
        // Kind 0 is the first key of WarningKey's table, the text about a resolution that is too
        // small.
        AddWarning(0);
        if (rms)
            rms->SetFullscreenFlag(true);
        windowedTooSmallPending = false;
    } else if (portraitPending) {
        AddWarning(1);
        if (rms)
            rms->SetFullscreenFlag(false);
        portraitPending = false;
    }
    if (rms && rms::LeftDataOut(*rms))
        AddWarning(kProfilesSkippedWarning);
    // Shows at most one of the warnings queued above; the others wait for further ShowMessage
    // calls.
    if (!ShowsOwnMessages())
        ShowMessage();
    initialising = false;
}

void GameApp::ReportLoadProgress() { app::UiLink::Current().CallLoadProgressCallback(); }

bool GameApp::Quit()
{
    // The test is stopped while the window still exists, since Destroy comes next.
    StopTest();
    handler->Destroy();
    return true;
}

void GameApp::ToggleFullscreen()
{
    if (!settings) {
        app::NoteServiceAbsent("settings screens");
        return;
    }
    // Refused before Init has completed and after Shutdown has begun, as initialised is false in
    // both phases.
    if (initialised && settings->CanSwitchFullScreenNow())
        settings->ToggleFullScreen(nullptr, true);
}

bool GameApp::IsQuitRequested() const { return handler->quitRequested; }

// Without a store there is no flag to ask, and cheat mode counts as on.
bool GameApp::IsCheatModeOn() const { return !rms || rms->GetCheatModeFlag(); }

std::unique_ptr<GameRMS> GameApp::CreateRMS()
{
    auto store = std::make_unique<GameRMS>(handler->GetUserDataFolder(), GetSaveFileName());
    store->SetCheatCode(GetCheatCode());
    return store;
}

// The achievements keep their state beside the store's profiles: none
// without a store.
std::unique_ptr<Achievements> GameApp::CreateAchievements()
{
    return rms ? std::make_unique<Achievements>(*rms) : nullptr;
}

std::unique_ptr<GameSettings> GameApp::CreateSettings() { return std::make_unique<GameSettings>(); }

void GameApp::AddShutdownCallback(ShutdownFunction function, bool early)
{
    // During shut-down the list only shrinks: a callback that tries to register another one, or
    // itself again, is ignored.
    if (!function || shuttingDown)
        return;
    const auto same = std::find_if(shutdownCallbacks.begin(), shutdownCallbacks.end(),
                                   [function](const ShutdownEntry& entry) { return entry.function == function; });
    // A function is listed once. Registering it again moves it to the end and takes the new early
    // flag: after A, B, A the list is B, A, and A runs first.
    if (same != shutdownCallbacks.end())
        shutdownCallbacks.erase(same);
    shutdownCallbacks.push_back({function, early});
}

void GameApp::RunShutdownCallbacks(bool early)
{
    // From the last entry to the first; an entry goes once it has run.
    for (size_t i = shutdownCallbacks.size(); i-- > 0;) {
        // The bound is tested again because the list may have become shorter while a callback ran.
        // With A early, B late and C early, the early pass runs C, then A, and leaves B for the
        // late pass.
        if (i >= shutdownCallbacks.size() || shutdownCallbacks[i].early != early)
            continue;
        const ShutdownFunction function = shutdownCallbacks[i].function;
        // The entry is removed before its function runs, so the call can't find itself in the
        // list, and the copied pointer stays valid after the erase.
        shutdownCallbacks.erase(shutdownCallbacks.begin() + static_cast<std::ptrdiff_t>(i));
        function();
    }
}

bool GameApp::Shutdown()
{
    initialised = false;
    // Set before the first callback runs, because AddShutdownCallback refuses entries by this
    // flag.
    shuttingDown = true;
    // Early callbacks run while states, fonts, console, interface and graphics still exist. The
    // late ones at the end find all of these shut down and the store released.
    RunShutdownCallbacks(true);

    app::CursorLink::Current().Shutdown();
    handler->OnShutdown();
    audio::BassAudio::Get().StopMusic();
    if (audio::AudioManager::Exists())
        audio::AudioManager::Get().Clear();
    APP_LOG(util::MSG_INIT) << "Server connection shutdown";

    // Exits and deletes the states first, while the fonts, console, interface and graphics their
    // exit code may use are still up.
    app::FlowLink::Current().Shutdown();
    APP_LOG(util::MSG_INIT) << "Gameflow manager shutdown";
    FontManager::Get().Shutdown();
    APP_LOG(util::MSG_INIT) << "Font manager shutdown";
    console::Console::Instance().Shutdown();
    APP_LOG(util::MSG_INIT) << "Console shutdown";
    camera.reset();
    app::UiLink::Current().Shutdown();
    APP_LOG(util::MSG_INIT) << "UI shutdown";
    // Resources and alpha masks are let go before the graphics instance they were used with is
    // shut down.
    res::ResMan::Get().ReleaseAll();
    AlphaMaskCache::Get().ClearAll(true);
    Graphics::ShutdownInstance();
    APP_LOG(util::MSG_INIT) << "Graphics shutdown";

    if (rms) {
        // Saved after the states have exited, so what they changed on leaving is included. A store
        // that was not loaded is not written, which keeps its unfilled contents from replacing the
        // player's file.
        if (rms->IsLoaded() && SavesOnShutdown())
            rms->Save();
        rms->Shutdown();
        rms.reset();
    }
    // A later start in this process decides its developer mode afresh.
    if (developerMode_)
        vfs::VFS::Instance().UnmountContentFolder();

    RunShutdownCallbacks(false);
    shutdownCallbacks.clear();
    return true;
}

void GameApp::SetLoadProgressTotal(int32_t total)
{
    loadCount = 0;
    // A total of 0 or less restarts the count but keeps the previous total, so this call can't
    // make ProgressFrame divide by zero.
    if (total > 0)
        loadTotal = total;
}

void GameApp::AddWarning(int32_t kind)
{
    // A kind waits in the queue at most once, but may be queued again after ShowMessage has taken
    // it out.
    if (std::find(warnings.begin(), warnings.end(), kind) == warnings.end())
        warnings.push_back(kind);
}

void GameApp::ShowMessage()
{
    gameflow::PopupLink& popups = gameflow::PopupLink::Current();
    // While any popup is open the queue stays untouched, and the warning waits for a later call.
    if (warnings.empty() || popups.CountOpen() > 0)
        return;
    const int32_t kind = warnings.front();
    // Taken out before the text is looked up, so a warning without a text is dropped for good and
    // can't block those behind it.
    warnings.erase(warnings.begin());
    const std::string key = WarningKey(kind);
    // Only the engine's own warnings are worth showing without a text.
    if (kind >= 3 && lang::StrMan::Instance().GetString(key, u"").empty())
        return;
    popups.ShowPrompt("", key, "OK_TXT");
}

void GameApp::StartTest(const std::string& argument)
{
    // The running test is stopped even if no new one gets created for the argument.
    StopTest();
    test = CreateTest(argument);
    if (!test)
        return;
    test->Start(argument);
    // A test that is already finished after Start is stopped at once, without a single tick.
    if (test->IsFinished())
        StopTest();
}

void GameApp::StopTest()
{
    // Quit and StartTest call this without checking, so having no test must be harmless.
    if (!test)
        return;
    test->Stop();
    test.reset();
}
