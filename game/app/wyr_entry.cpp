#include "game/app/wyr_entry.h"

#include "engine/background/bg_scene.h"
#include "engine/math/screen_metrics.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/cmd_line_parser.h"
#include "engine/util/log.h"
#include "game/app/wyr_app.h"
#include "game/app/wyr_sys_opt.h"
#include "game/app/wyr_window_handler.h"

namespace {

constexpr int32_t kDesignWidth = 1366;
constexpr int32_t kDesignHeight = 768;
constexpr const char* kDeveloperOption = "developer";

// "-size 800 600" fixes the window size; "-fixedstep 30" runs the game on a
// fixed step of game time per frame (see GameApp::UseFixedStep); "-developer"
// turns developer mode on.
void ApplyOptions(const std::vector<std::string>& arguments, WindowHandler& handler, WyrApp& app)
{
    if (arguments.empty())
        return;
    CmdLineParser parser;
    parser.AddOption("size", CmdLineParser::OPTION_INT, 2);
    parser.AddOption("fixedstep", CmdLineParser::OPTION_INT, 1);
    parser.AddOption(kDeveloperOption, CmdLineParser::OPTION_FLAG, 0);
    if (!parser.ProcessTokens(arguments))
        parser.ReportErrors();
    const int32_t width = parser.GetInt("size", -1, 0);
    const int32_t height = parser.GetInt("size", -1, 1);
    if (width > 0 && height > 0)
        handler.SetSizeOverride(width, height);
    const int32_t framesPerSecond = parser.GetInt("fixedstep", 0, 0);
    if (framesPerSecond > 0)
        app.UseFixedStep(framesPerSecond);
    if (const CmdLineParser::CmdLineInfo* developer = parser.GetOption(kDeveloperOption); developer && developer->flag)
        app.RequestDeveloperMode();
}

// The application, then the policy object; the sprite lists last, once
// nothing shows a sprite any more, so that a later start in this process
// reads its own lists.
void EndRun(WyrApp* app, WyrSysOpt* policy)
{
    app->Shutdown();
    delete app;
    policy->Shutdown();
    delete policy;
    ui::SpriteSet::Get().Clear();
}

} // namespace

int WyrMain(const std::vector<std::string>& arguments)
{
    auto* handler = new WyrWindowHandler();
    // A second copy ends before the application opens the log, which the
    // running copy writes.
    if (!handler->ClaimInstance(kWyrTitle)) {
        delete handler;
        return 1;
    }
    // The policy object outlives the application: it is made first and
    // ends last.
    auto* policy = new WyrSysOpt();
    policy->Init();
    const std::string folder = handler->GetUserDataFolder();
    math::SetScreenSize(kDesignWidth, kDesignHeight);
    // Background files place their contents for the design size.
    background::SetReferenceSize(math::Vec2(kDesignWidth, kDesignHeight));
    // The application owns the handler from here on.
    // Without a user folder there is no log file either: the working folder
    // is no place for it.
    const std::string logPath = folder.empty() ? std::string() : folder + "emberlorn3.log";
    auto* app = new WyrApp(handler, folder.empty() ? std::string() : folder + "emberlorn3.lua", logPath);
    ApplyOptions(arguments, *handler, *app);

    if (!handler->CreateWindow(kWyrTitle, kWyrTitle, 0, 0, kDesignWidth, kDesignHeight)) {
        delete app;
        delete policy;
        return 1;
    }
    // A start-up that failed leaves no window to close: end at once.
    if (!app->Init()) {
        LOG_MSG(util::MSG_FATAL, "wyr_entry") << "The game could not start";
        EndRun(app, policy);
        return 1;
    }
    while (app->Tick()) {
    }
    if (!app->SavesOnShutdown())
        if (GameRMS* store = GameApp::GetRMS())
            store->Save();
    // A start ended by a damaged file fails as one that could not start.
    const int code = app->StartFailed() ? 1 : 0;
    EndRun(app, policy);
    return code;
}
