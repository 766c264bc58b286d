// The demo game's main menu, started as a player starts it (boot pages and
// loading not skipped): the time from start to the interactive menu, then
// frames per second, CPU time and draw calls per frame while the menu idles
// and while the settings popup animates in over it.
//
//   bench mainmenu            FRAMES (300) idle frames are timed
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL2/SDL.h>

#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/dx9/dx9_graphics.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/ui_popup_manager.h"
#include "game/wyr_app.h"
#include "game/wyr_entry.h"
#include "platform/d3d9/device.h"
#include "tools/bench/bench.h"

namespace {

double Seconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

// One measured stretch of frames.
struct Stretch {
    const char* name;
    uint32_t frames = 0;
    double wall = 0, cpu = 0;
    uint64_t apiDraws = 0, glDraws = 0;

    void Start()
    {
        wall = Seconds(CLOCK_MONOTONIC);
        cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID);
    }
    // The frame drawn before this tick.
    void Count()
    {
        auto* graphics = static_cast<Dx9Graphics*>(Graphics::Get());
        ++frames;
        apiDraws += graphics->frameDrawCalls;
        if (graphics->Device())
            glDraws += graphics->Device()->SceneGlDraws();
    }
    void Print() const
    {
        const double seconds = Seconds(CLOCK_MONOTONIC) - wall;
        const double cpuMs = (Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu) * 1000.0;
        if (frames == 0) {
            std::printf("mainmenu %s: no frames\n", name);
            return;
        }
        std::printf("mainmenu %s frames=%u fps=%.1f cpu_ms/frame=%.2f drawcalls=%.1f api_draws=%.1f\n", name, frames,
                    frames / seconds, cpuMs / frames, double(glDraws) / frames, double(apiDraws) / frames);
    }
};

// Runs the flow as the program does and measures around it, frame by frame.
class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case 0: // waiting for the interactive menu
            if (Flow().GetCurrentStateName() == WyrApp::kMainMenuState && !Flow().IsChanging() &&
                !gameflow::UIPopupManager::Get().GetTopPopup()) {
                std::printf("mainmenu start to interactive menu: %.2f s\n", Seconds(CLOCK_MONOTONIC) - start_);
                idle_.Start();
                phase_ = 1;
            }
            break;
        case 1: // the menu idles
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idle_.Print();
            if (GameApp* app = GameApp::Get(); app && app->settings)
                app->settings->ShowSettingsScreen();
            popup_.Start();
            phase_ = 2;
            break;
        case 2: { // the popup animates in
            gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
            const gameflow::UIPopup* top = popups.GetTopPopup();
            popup_.Count();
            if (top && popups.IsRootMoving(top) && popup_.frames < 100000)
                break;
            popup_.Print();
            phase_ = 3;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            break;
        }
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == 3; }

private:
    const double start_ = Seconds(CLOCK_MONOTONIC);
    uint32_t idleFrames_;
    int phase_ = 0;
    Stretch idle_{"idle"};
    Stretch popup_{"popup animating"};
};

int RunMainMenu(const std::vector<std::string>&)
{
    const char* set = std::getenv("FRAMES");
    const uint32_t frames = set ? static_cast<uint32_t>(std::strtoul(set, nullptr, 10)) : 300u;
    // A save folder of its own, so a player's save is never touched.
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "quillfen-bench-mainmenu";
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "run");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (data / "run").c_str(), 1);

    Meter meter(frames > 0 ? frames : 1);
    app::FlowLink::Install(&meter);
    const int code = WyrMain({"-size", "1366", "768"});
    app::FlowLink::Install(nullptr);
    std::filesystem::remove_all(data);
    if (!meter.Finished()) {
        std::fprintf(stderr, "mainmenu: the game ended before the measurement did (exit %d)\n", code);
        return 1;
    }
    return code;
}

const bench::Registrar kMainMenu("mainmenu",
                                 "the demo game's main menu: time to interactive, idle and popup frames",
                                 &RunMainMenu);

} // namespace
