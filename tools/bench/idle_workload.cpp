// The demo game's screens as a player leaves them standing, every demo room
// and minigame among them: the processor cores the real frame loop keeps
// busy (its sleeps included, the renderer drawing again only what changes),
// then what drawing the screen in full costs, CPU time and draw calls per
// frame, with the pixels it shades (deterministic where the times swing),
// beside the hall's. The main menu first (with the new-player box
// of a fresh user folder, once everything has come in), then the hall entered as
// Play enters it, then each room of data/infos/room.lua entered as a door
// enters it and each minigame of the same name opened over the room in play
// as its action opens it, and closed again before the next.
//
//   bench idle                REST_SECONDS (3) seconds of rest a screen,
//                             FRAMES (120) frames drawn in full; SCREENS, a
//                             comma-separated list of names, measures only
//                             those (beside the menu and the hall)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "hom/tables/room_data.h"
#include "hom/transitions/hom_item_transition_manager.h"
#include "platform/d3d9/report.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }
WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

// Frames a screen may take to come up and stand before it is measured as it is.
constexpr uint32_t kMostSettleFrames = 1800;

double RestSeconds()
{
    const char* set = std::getenv("REST_SECONDS");
    const double seconds = set ? std::strtod(set, nullptr) : 3.0;
    return seconds > 0.0 ? seconds : 3.0;
}

// Nothing changes screens, no popup moves, no room change or item flight is on its way.
bool Standing()
{
    gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
    const gameflow::UIPopup* top = popups.GetTopPopup();
    if (Flow().IsTransitionRunning() || (top && popups.IsRootMoving(top)) ||
        hom::HOMItemTransitionManager::Get().IsBusy())
        return false;
    WyrGameState* play = Play();
    return !play || !play->IsRoomChangePending();
}

// The menu as a fresh user folder leaves it once everything has come in:
// its intro over, both panels in, the new-player box it opens up, and
// nothing sliding. (A menu measured sooner draws its panels and the box
// sliding in, which a player leaving the menu standing never sees.)
bool MenuStands()
{
    const auto* menu = dynamic_cast<const WyrMainMenuState*>(Flow().GetCurrentState());
    if (!menu || Flow().IsChanging() || menu->HasIntro() || !menu->PanelsShown() || !Standing())
        return false;
    const gameflow::UIPopup* box = gameflow::UIPopupManager::Get().GetTopPopup();
    if (!box || (box->root && box->root->HasMoversInTree()))
        return false;
    for (const ui::UIWidget* panel : menu->panels)
        if (panel && panel->HasMoversInTree())
            return false;
    return true;
}

struct Screen {
    std::string name;
    bool minigame = false;
};

class Meter : public gameflow::FlowRelay {
public:
    Meter(uint32_t fullFrames, double restSeconds) : fullFrames_(fullFrames), restSeconds_(restSeconds) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu:
            if (!MenuStands() && ++waited_ < kMostSettleFrames)
                break;
            if (waited_ >= kMostSettleFrames)
                std::printf("idle mainmenu: did not stand within %u frames; measured as it is\n", kMostSettleFrames);
            Begin({"mainmenu", false});
            break;
        case kSettling:
            TickSettling();
            break;
        case kResting:
            TickResting();
            break;
        case kInFull:
            TickInFull();
            break;
        case kClosing:
            if (HOMPopupManager::Get().HasEntries() || !Play() || !Standing())
                break;
            Next();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }
    void PrintSummary() const;

private:
    enum Phase { kMenu, kSettling, kResting, kInFull, kClosing, kDone };

    void Begin(const Screen& screen)
    {
        screen_ = screen;
        waited_ = 0;
        phase_ = kSettling;
        if (screen.name == "mainmenu")
            return;
        WyrGameState* play = Play();
        if (screen.name == WyrGameState::kFirstRoom && !play) {
            Flow().JumpToState(WyrGameState::kName);
            return;
        }
        if (!play)
            return;
        if (screen.minigame)
            hom::MinigameActionLinks::Current().StartMinigame(play->currentRoom, screen.name, "", "");
        else
            play->SetNextRoom(screen.name, 0.0f, true);
    }

    bool Up() const
    {
        if (screen_.name == "mainmenu")
            return true;
        WyrGameState* play = Play();
        if (!screen_.minigame)
            return play && play->currentRoom && play->currentRoom->GetName() == screen_.name;
        hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(screen_.name);
        return game && game->holder && game->holder->started && !game->IsBusy();
    }

    void TickSettling()
    {
        ++waited_;
        // A room's first entry may play a clip in a state of its own: it
        // plays out.
        const bool up = Up() && Standing();
        if (!up && waited_ < kMostSettleFrames)
            return;
        if (!up)
            std::printf("idle %s: did not come up and stand within %u frames; measured as it is\n",
                        screen_.name.c_str(), kMostSettleFrames);
        rest_ = bench::FrameStretch{"idle", screen_.name.c_str()};
        rest_.Start();
        phase_ = kResting;
    }

    void TickResting()
    {
        rest_.Count();
        const double wall = bench::Seconds(CLOCK_MONOTONIC) - rest_.wall;
        if (wall < restSeconds_)
            return;
        cores_ = (bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - rest_.cpu) / wall;
        restFps_ = rest_.frames / wall;
        restDrawn_ = rest_.drawnFrames;
        restFrames_ = rest_.frames;
        bench::DrawEveryFrame(true);
        full_ = bench::FrameStretch{"idle", screen_.name.c_str()};
        full_.Start();
        shadedFrom_ = d3d9::ShadedPixels();
        phase_ = kInFull;
    }

    void TickInFull()
    {
        full_.Count();
        if (full_.frames < fullFrames_)
            return;
        bench::DrawEveryFrame(false);
        const double cpuMs = (bench::Seconds(CLOCK_PROCESS_CPUTIME_ID) - full_.cpu) * 1000.0 / full_.frames;
        const double draws = double(full_.glDraws) / full_.frames;
        const double mpx = double(d3d9::ShadedPixels() - shadedFrom_) / full_.frames / 1e6;
        if (screen_.name == WyrGameState::kFirstRoom) {
            hallCpuMs_ = cpuMs;
            hallDraws_ = draws;
            hallMpx_ = mpx;
        }
        Result r{screen_.name, cores_, cpuMs, draws};
        std::printf("idle %s: cores=%.3f fps=%.1f drawn=%u/%u | drawn in full: cpu_ms/frame=%.2f", r.name.c_str(),
                    r.cores, restFps_, restDrawn_, restFrames_, cpuMs);
        if (hallCpuMs_ > 0 && screen_.name != "mainmenu")
            std::printf(" (hall x%.2f) drawcalls=%.1f (hall x%.2f) shaded_mpx=%.3f (hall x%.2f)\n", cpuMs / hallCpuMs_,
                        draws, hallDraws_ > 0 ? draws / hallDraws_ : 0.0, mpx, hallMpx_ > 0 ? mpx / hallMpx_ : 0.0);
        else
            std::printf(" drawcalls=%.1f shaded_mpx=%.3f\n", draws, mpx);
        std::fflush(stdout);
        results_.push_back(r);
        if (screen_.minigame) {
            HOMPopupManager::Get().CloseAll(false);
            if (gameflow::UIPopupManager::Get().GetTopPopup())
                gameflow::UIPopupManager::Get().HideAll(false, {});
            phase_ = kClosing;
            return;
        }
        Next();
    }

    void Next()
    {
        if (screen_.name == "mainmenu") {
            Begin({WyrGameState::kFirstRoom, false});
            return;
        }
        if (screens_.empty() && !listed_)
            List();
        if (next_ >= screens_.size()) {
            phase_ = kDone;
            bench::QuitGame();
            return;
        }
        Begin(screens_[next_++]);
    }

    // The demo's rooms and minigames, in the table's order (SCREENS picks).
    void List()
    {
        listed_ = true;
        std::vector<std::string> picked;
        if (const char* set = std::getenv("SCREENS")) {
            std::stringstream names(set);
            for (std::string name; std::getline(names, name, ',');)
                if (!name.empty())
                    picked.push_back(name);
        }
        for (const hom::RoomSubgameInfo* subgame : hom::RoomData::Get().Subgames())
            for (const hom::RoomInfo* room : subgame->rooms) {
                if (room->name == WyrGameState::kFirstRoom ||
                    (!picked.empty() && std::find(picked.begin(), picked.end(), room->name) == picked.end()))
                    continue;
                screens_.push_back({room->name, hom::MinigameData::Get().Find(room->name) != nullptr});
            }
    }

    struct Result {
        std::string name;
        double cores, cpuMs, draws;
    };

    uint32_t fullFrames_;
    double restSeconds_;
    int phase_ = kMenu;
    Screen screen_;
    std::vector<Screen> screens_;
    bool listed_ = false;
    size_t next_ = 0;
    uint32_t waited_ = 0;
    bench::FrameStretch rest_{"idle", ""}, full_{"idle", ""};
    double cores_ = 0, restFps_ = 0;
    uint32_t restDrawn_ = 0, restFrames_ = 0;
    uint64_t shadedFrom_ = 0;
    double hallCpuMs_ = 0, hallDraws_ = 0, hallMpx_ = 0;
    std::vector<Result> results_;
};

void Meter::PrintSummary() const
{
    const Result* busiest = nullptr;
    const Result* costliest = nullptr;
    const Result* mostDraws = nullptr;
    for (const Result& r : results_) {
        if (r.name == "mainmenu")
            continue;
        if (!busiest || r.cores > busiest->cores)
            busiest = &r;
        if (!costliest || r.cpuMs > costliest->cpuMs)
            costliest = &r;
        if (!mostDraws || r.draws > mostDraws->draws)
            mostDraws = &r;
    }
    if (!busiest || hallCpuMs_ <= 0 || hallDraws_ <= 0)
        return;
    std::printf("idle most cores: %s %.3f; most cpu_ms/frame in full: %s x%.2f the hall; most drawcalls: %s x%.2f "
                "the hall (%zu screens)\n",
                busiest->name.c_str(), busiest->cores, costliest->name.c_str(), costliest->cpuMs / hallCpuMs_,
                mostDraws->name.c_str(), mostDraws->draws / hallDraws_, results_.size());
}

int RunIdle(const std::vector<std::string>&)
{
    Meter meter(bench::FramesToTime(120), RestSeconds());
    const int code = bench::RunGameMetered(
        "idle", meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    meter.PrintSummary();
    return code;
}

const bench::Registrar kIdle("idle",
                             "every demo screen standing: the cores its frame loop keeps busy, and drawn in full beside "
                             "the hall",
                             &RunIdle);

} // namespace
