// Two puzzles at their busiest, beside the rooms they open from: the hall's
// idle frames first (every frame drawn), then the gallery's, entered as a
// door enters it, then its card table opened and measured while its deal
// has every card in flight; in a second start of the game the same with
// the attic and its inky pane, measured while a stroke of the pointer rubs
// the ink off, its particles flying.
// Each stretch prints frames per second, CPU time and draw calls per frame.
//
//   bench puzzles             FRAMES (300) idle frames of the hall; the
//                             stroke lasts as many frames, at most 600
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_event_hub.h"
#include "hom/minigames/kinds/drawing/hom_minigame_drawbase.h"
#include "hom/minigames/kinds/tabletop/hom_minigame_tripeaks.h"
#include "hom/minigames/kinds/tabletop/hom_tripeaks_table.h"
#include "hom/rooms/hom_room.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }
WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

constexpr uint32_t kMostStrokeFrames = 600;
// Frames a stage may wait for its puzzle to come up before it gives up.
constexpr uint32_t kMostWaitFrames = 3000;

class Meter : public gameflow::FlowRelay {
public:
    Meter(const char* room, const char* minigame, uint32_t frames) : room_(room), minigame_(minigame), frames_(frames)
    {
        roomName_ = std::string(room) + " idle";
    }

    void Tick() override
    {
        FlowRelay::Tick();
        switch (phase_) {
        case kMenu:
            if (Flow().GetCurrentStateName() != WyrMainMenuState::kName || Flow().IsChanging() ||
                gameflow::UIPopupManager::Get().GetTopPopup())
                break;
            Flow().JumpToState(WyrGameState::kName);
            if (!Play() || !Play()->currentRoom) {
                Fail("the play state has no room");
                break;
            }
            bench::DrawEveryFrame(true);
            hall_.Start();
            phase_ = kHall;
            break;
        case kHall:
            hall_.Count();
            if (hall_.frames < frames_)
                break;
            hall_.Print();
            Play()->SetNextRoom(room_, 0.0f, true);
            phase_ = kChanging;
            break;
        case kChanging: { // as a door's GO_ROOM changes the room
            WyrGameState* play = Play();
            if (!play || !play->currentRoom || play->currentRoom->GetName() != room_ || play->IsRoomChangePending() ||
                Flow().IsTransitionRunning())
                break;
            bench::DrawEveryFrame(true);
            room_idle_ = bench::FrameStretch{"puzzles", roomName_.c_str()};
            room_idle_.Start();
            phase_ = kRoom;
            break;
        }
        case kRoom:
            room_idle_.Count();
            if (room_idle_.frames < frames_)
                break;
            room_idle_.Print();
            if (!hom::MinigameActionLinks::Current().StartMinigame(Play()->currentRoom, minigame_, "", "")) {
                Fail("the puzzle did not open");
                break;
            }
            phase_ = kOpening;
            break;
        case kOpening:
            if (++waited_ > kMostWaitFrames) {
                Fail("the puzzle never came up");
                break;
            }
            if (Opened())
                StartBusy();
            break;
        case kBusy:
            busy_.Count();
            if (!StillBusy()) {
                busy_.Print();
                phase_ = kDone;
                bench::QuitGame();
            }
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

private:
    enum { kMenu, kHall, kChanging, kRoom, kOpening, kBusy, kDone, kFailed };

    hom::HOMMinigameBase* Game() const
    {
        hom::HOMMinigameBase* game = hom::HOMMinigameEventHub::Get().FindByName(minigame_);
        return game && game->holder && game->holder->started ? game : nullptr;
    }

    // The card table once its deal runs; the pane once it stands still.
    bool Opened()
    {
        if (auto* cards = dynamic_cast<hom::HOMMinigameTripeaks*>(Game())) {
            const hom::HOMTripeaksTable* table = cards->GetTripeaksTable();
            return table && !table->IsIdle();
        }
        // The pane once it and its popup stand still, and a few frames on.
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        const gameflow::UIPopup* top = popups.GetTopPopup();
        hom::HOMMinigameBase* game = Game();
        const bool still = game && !game->IsBusy() && !Flow().IsTransitionRunning() && !(top && popups.IsRootMoving(top));
        stillFrames_ = still ? stillFrames_ + 1 : 0;
        return stillFrames_ > 10;
    }

    void StartBusy()
    {
        name_ = std::string(minigame_) + (Stroke() ? " stroke with its particles" : " deal, every card in flight");
        busy_ = bench::FrameStretch{"puzzles", name_.c_str()};
        busy_.Start();
        phase_ = kBusy;
        if (Stroke()) {
            Move(0.0f);
            Press(true);
        }
    }

    bool Stroke() const { return dynamic_cast<hom::HOMMinigameDrawBase*>(Game()) != nullptr; }

    // The deal until the table is idle; the stroke across the middle of the
    // screen, a step a frame, until it has lasted its frames.
    bool StillBusy()
    {
        if (!Stroke()) {
            auto* cards = dynamic_cast<hom::HOMMinigameTripeaks*>(Game());
            const hom::HOMTripeaksTable* table = cards ? cards->GetTripeaksTable() : nullptr;
            return table && !table->IsIdle();
        }
        const uint32_t length = std::min(frames_, kMostStrokeFrames);
        if (busy_.frames >= length || !Game()) {
            Press(false);
            return false;
        }
        Move(static_cast<float>(busy_.frames) / static_cast<float>(length));
        return true;
    }

    // The stroke's pointer, across the pane's glass from (400, 300) to
    // (900, 300) in pixels with a bend upwards, given how far along (0 to
    // 1) it is.
    static void At(float along, int32_t& x, int32_t& y)
    {
        const float bend = along < 0.5f ? along * 2.0f : 2.0f - along * 2.0f;
        x = static_cast<int32_t>(400.0f + 500.0f * along);
        y = static_cast<int32_t>(300.0f - 60.0f * bend);
    }
    static void Press(bool down)
    {
        int32_t x = 0, y = 0;
        At(down ? 0.0f : 1.0f, x, y);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
    static void Move(float along)
    {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        At(along, e.motion.x, e.motion.y);
        e.motion.state = SDL_BUTTON_LMASK;
        SDL_PushEvent(&e);
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "puzzles: %s: %s\n", minigame_, why);
        phase_ = kFailed;
        bench::QuitGame();
    }

    const char* room_;
    const char* minigame_;
    uint32_t frames_;
    std::string roomName_;
    bench::FrameStretch room_idle_{"puzzles", ""};
    int phase_ = kMenu;
    uint32_t waited_ = 0;
    uint32_t stillFrames_ = 0;
    std::string name_;
    bench::FrameStretch hall_{"puzzles", "hall idle (the room workload's first room)"};
    bench::FrameStretch busy_{"puzzles", ""};
};

int RunPuzzles(const std::vector<std::string>&)
{
    const uint32_t frames = bench::FramesToTime(300);
    int failures = 0;
    const std::pair<const char*, const char*> puzzles[] = {{"gallery", "gallery_cards"}, {"attic", "attic_pane"}};
    for (const auto& [room, minigame] : puzzles) {
        Meter meter(room, minigame, frames);
        failures += bench::RunGameMetered("puzzles", meter, [](const gameflow::FlowRelay& m) {
                        return static_cast<const Meter&>(m).Finished();
                    }) != 0;
    }
    return failures == 0 ? 0 : 1;
}

const bench::Registrar kPuzzles("puzzles",
                                "the card table's deal with every card in flight and an ink-blot stroke with its "
                                "particles, beside the hall's idle frames",
                                &RunPuzzles);

} // namespace
