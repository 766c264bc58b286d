// The play screen as a player sees it in the demo's hall: a new player's
// new game on easy (started as the menu's play button and the difficulty
// box's easy button start it), the room with the heads-up display (the
// inventory bar, the hint button and the rest) and the companion that
// joins by the hint button, every frame drawn; then the walk into
// the study, which plays the ink room transition. The figures: CPU time,
// draw calls and frames per second while the hall idles, the time until
// the study stands and until its transition is over, and the transition's
// frames once the study stands. Beside them, the floors: an empty frame
// and one full-window picture per frame, drawn by the same renderer.
//
//   bench play_screen         FRAMES (300) idle frames are timed, and
//                             per floor
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/app/game_application.h"
#include "engine/pet/pet.h"
#include "engine/rms/game_rms.h"
#include "game/app/wyr_app.h"
#include "game/hud/wyr_elsin_widget.h"
#include "game/hud/wyr_game_ui.h"
#include "game/journal/wyr_tutorial.h"
#include "game/popups/wyr_difficulty_ui.h"
#include "game/states/wyr_main_menu_state.h"
#include "game/states/wyr_game_state.h"
#include "game/transitions/wyr_room_transition_inkblot.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "hom/rooms/hom_room.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/screen_floors.h"

namespace {

constexpr const char* kWorkload = "play_screen";
constexpr const char* kNextRoom = "study"; // behind the ink transition from the hall
// Frames the hall may take to settle (its entry, the companion joining).
constexpr uint32_t kSettleFrames = 3000;

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

class Meter : public gameflow::FlowRelay {
public:
    explicit Meter(uint32_t idleFrames) : idleFrames_(idleFrames) {}

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu:
            TickMenu();
            break;
        case kDifficulty:
            TickDifficulty();
            break;
        case kSettling:
            TickSettling();
            break;
        case kIdle:
            idle_.Count();
            if (idle_.frames < idleFrames_)
                break;
            idleCpuMs_ = idle_.Print();
            bench::DrawEveryFrame(false);
            ChangeRoom();
            break;
        case kChanging:
            TickChange();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }
    double IdleCpuMs() const { return idleCpuMs_; }

private:
    enum Phase { kMenu, kDifficulty, kSettling, kIdle, kChanging, kDone, kFailed };

    static WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }
    static bool CompanionShown()
    {
        const WyrElsinWidget* companion = WyrElsinWidget::Get();
        return companion && companion->GetPet() && companion->IsVisibleInTree();
    }

    // A new player as soon as the menu is entered (so the menu does not
    // ask for one), the first tutorial counted as offered; then, once the
    // menu takes clicks, a new game.
    void TickMenu()
    {
        auto* menu = dynamic_cast<WyrMainMenuState*>(Flow().GetCurrentState());
        GameRMS* store = GameApp::GetRMS();
        if (!menu || !store)
            return;
        if (store->GetProfileCount() == 0) {
            store->AddProfile("Ada", "english", "");
            store->SetIntVar(WyrTutorial::kTutorialStageVar, 1);
        }
        if (menu->HasIntro() || !menu->PanelsShown() || Flow().IsChanging() || Flow().IsTransitionRunning() ||
            gameflow::UIPopupManager::Get().GetTopPopup())
            return;
        StartMainGame(true);
        phase_ = kDifficulty;
    }

    // The difficulty box answered with easy once it stands.
    void TickDifficulty()
    {
        auto* box = dynamic_cast<WyrDifficultyUI*>(hom::HOMPopupContainer::Get().Find(WyrDifficultyUI::kName));
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        const gameflow::UIPopup* top = popups.GetTopPopup();
        if (Play()) {
            phase_ = kSettling;
            return;
        }
        if (!box || !box->open || !top || popups.IsRootMoving(top) || chose_) {
            if (++settleFrames_ > kSettleFrames)
                Fail("the new game did not start");
            return;
        }
        chose_ = true;
        box->OnEasy();
    }

    // The hall stands with its display and nothing moves in or out.
    void TickSettling()
    {
        WyrGameState* play = Play();
        ++settleFrames_;
        const bool standing = play && play->currentRoom && play->currentRoom->GetName() == WyrGameState::kFirstRoom &&
                              !play->IsRoomChangePending() && !Flow().IsTransitionRunning() && WyrGameUI::Get() &&
                              !WyrHudSliding();
        if (standing && CompanionShown()) {
            std::printf("%s hall with the display and the companion after %u frames\n", kWorkload, settleFrames_);
            idle_ = bench::FrameStretch{kWorkload, "hall idle with the display and the companion"};
            bench::DrawEveryFrame(true);
            idle_.Start();
            phase_ = kIdle;
            return;
        }
        if (settleFrames_ > kSettleFrames)
            Fail(standing ? "the companion is not by the hint button" : "the hall did not settle");
    }

    static bool WyrHudSliding()
    {
        WyrGameUI* hud = WyrGameUI::Get();
        return hud && hud->IsPanelSliding();
    }

    // As the hall's door asks for it.
    void ChangeRoom()
    {
        WyrGameState* play = Play();
        if (!play) {
            Fail("the play state is gone");
            return;
        }
        swap_ = -1.0;
        changeStart_ = bench::Seconds(CLOCK_MONOTONIC);
        play->SetNextRoom(kNextRoom, 0.0f, true);
        phase_ = kChanging;
    }

    // The frame that loads the study is left out of the transition's.
    void TickChange()
    {
        WyrGameState* play = Play();
        if (!play)
            return;
        if (const auto* pair = dynamic_cast<const hom::RoomTransitionPair*>(play->roomTransition.get()))
            inkblot_ = inkblot_ || dynamic_cast<const WyrRoomTransitionInkblot*>(pair->Running());
        const double now = bench::Seconds(CLOCK_MONOTONIC);
        if (swap_ >= 0.0)
            transition_.Count();
        else if (play->currentRoom && play->currentRoom->GetName() == kNextRoom) {
            swap_ = now - changeStart_;
            transition_ = bench::FrameStretch{kWorkload, "ink transition hall -> study"};
            transition_.Start();
        }
        if (swap_ < 0.0 || play->IsRoomChangePending() || play->roomTransition || play->stateTransition)
            return;
        std::printf("%s change to %s: %.3f s until it stands, %.3f s with its transition\n", kWorkload, kNextRoom,
                    swap_, now - changeStart_);
        transition_.Print();
        if (!inkblot_) {
            Fail("the change of room did not play the ink transition");
            return;
        }
        phase_ = kDone;
        bench::QuitGame();
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "%s: %s\n", kWorkload, why);
        phase_ = kFailed;
        bench::QuitGame();
    }

    uint32_t idleFrames_;
    int phase_ = kMenu;
    uint32_t settleFrames_ = 0;
    double idleCpuMs_ = 0.0;
    double changeStart_ = 0.0, swap_ = -1.0;
    bool inkblot_ = false;
    bool chose_ = false;
    bench::FrameStretch idle_{kWorkload, ""};
    bench::FrameStretch transition_{kWorkload, ""};
};

int RunPlayScreen(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    Meter meter(frames);
    const int code = bench::RunGameMetered(
        kWorkload, meter, [](const gameflow::FlowRelay& m) { return static_cast<const Meter&>(m).Finished(); });
    if (code != 0)
        return code;
    const std::optional<bench::ScreenFloors> floors = bench::MeasureScreenFloors(kWorkload, frames);
    if (!floors)
        return 1;
    bench::PrintFloorRatios(kWorkload, "hall idle", meter.IdleCpuMs(), *floors);
    return 0;
}

const bench::Registrar kPlayScreen("play_screen",
                                   "the hall with the display and the companion, then the ink transition into the "
                                   "study, beside the floors",
                                   &RunPlayScreen);

} // namespace
