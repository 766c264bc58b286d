// The demo game's main menu, started as a player starts it (boot pages and
// loading not skipped): the time from start to the interactive menu, then
// frames per second, CPU time and draw calls per frame while the menu idles
// and while the settings popup animates in over it; the processor cores the
// idle menu keeps busy over ten seconds of the real frame loop (its sleeps
// included); then the floors those frames are compared with, an empty frame
// and one full-window picture per frame drawn by the same renderer.
//
//   bench mainmenu            FRAMES (300) idle frames and floor frames are timed
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/game_application.h"
#include "engine/app/game_settings.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "game/states/wyr_main_menu_state.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/screen_floors.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

// Runs the flow as the program does and measures around it, frame by frame.
class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kWaiting: // waiting for the interactive menu
            if (Flow().GetCurrentStateName() == WyrMainMenuState::kName && !Flow().IsChanging() &&
                !gameflow::UIPopupManager::Get().GetTopPopup()) {
                std::printf("mainmenu start to interactive menu: %.2f s\n", bench::Seconds(CLOCK_MONOTONIC) - start_);
                idle_.Start();
                phase_ = kIdle;
            }
            break;
        case kIdle: // the menu idles
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idleCpuMs = idle_.Print();
            restWall_ = bench::Seconds(CLOCK_MONOTONIC);
            restCpu_ = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID);
            restFrames_ = 0;
            phase_ = kResting;
            break;
        case kResting: { // the menu rests as a player leaves it
            ++restFrames_;
            const double wall = bench::Seconds(CLOCK_MONOTONIC) - restWall_;
            if (wall < kRestSeconds)
                break;
            const double cpu = bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - restCpu_;
            std::printf("mainmenu idle for %.0f s: cores=%.3f fps=%.1f\n", wall, cpu / wall, restFrames_ / wall);
            if (GameApp* app = GameApp::Get(); app && app->settings)
                app->settings->ShowSettingsScreen();
            popup_.Start();
            phase_ = kPopup;
            break;
        }
        case kPopup: { // the popup animates in
            gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
            const gameflow::UIPopup* top = popups.GetTopPopup();
            popup_.Count();
            if (top && popups.IsRootMoving(top) && popup_.frames < 100000)
                break;
            popupCpuMs = popup_.Print();
            phase_ = kDone;
            bench::QuitGame();
            break;
        }
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

    double idleCpuMs = 0, popupCpuMs = 0;

private:
    enum Phase { kWaiting, kIdle, kResting, kPopup, kDone };
    static constexpr double kRestSeconds = 10.0;

    const double start_ = bench::Seconds(CLOCK_MONOTONIC);
    uint32_t idleFrames_;
    int phase_ = kWaiting;
    double restWall_ = 0, restCpu_ = 0;
    uint32_t restFrames_ = 0;
    bench::FrameStretch idle_{"mainmenu", "idle"};
    bench::FrameStretch popup_{"mainmenu", "popup animating"};
};

int RunMainMenu(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    Meter meter(frames);
    const int code = bench::RunGameMetered(
        "mainmenu", meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    if (code != 0)
        return code;
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors("mainmenu", frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios("mainmenu", "idle", meter.idleCpuMs, *floors);
    bench::PrintFloorRatios("mainmenu", "popup animating", meter.popupCpuMs, *floors);
    return 0;
}

const bench::Registrar kMainMenu("mainmenu",
                                 "the demo game's main menu: time to interactive, idle and popup frames, beside their floors",
                                 &RunMainMenu);

} // namespace
