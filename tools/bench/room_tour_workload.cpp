// Every room of the room table entered twice, as a door enters it, one after
// the other: per change of room, the time until the new room stands and the
// longest single frame of the main thread's CPU time while it changes (the
// transition included), then a few frames in the room so that its pictures
// are drawn. A popup that holds the change (an achievement won on entering
// play, which accepts its close only once it has shown itself) is the
// player's time, not the room's: the time it held is printed beside the
// stand time, and the slow changes are counted by the room's own time. The process's resident memory is printed after the first five
// rooms, after the first round and after the second, with what the picture
// registry holds and what the allocator keeps, so that memory a left room
// does not give back shows as growth from one round to the next.
//
//   bench room_tour          FRAMES (10) frames spent in each room once it
//                            stands and its transition is over
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/popups/ui_popup.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/res/res_man.h"
#include "game/states/wyr_game_state.h"
#include "game/states/wyr_main_menu_state.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/room_data.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"

namespace {

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

constexpr int kRounds = 2;
constexpr size_t kEarlyRooms = 5;
// A change that has not stood after this many frames is reported and left.
constexpr uint32_t kStuckFrames = 3000;
constexpr double kLongFrameMs = 50.0;

double ResidentMb()
{
    long pages = 0, resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

double PictureMb()
{
    uint32_t count = 0, bytes = 0, compressedKb = 0, plainKb = 0, palettizedKb = 0;
    res::ResMan::Get().DumpTextureMemory(count, bytes, compressedKb, plainKb, palettizedKb, false);
    return bytes / (1024.0 * 1024.0);
}

double ThreadCpuMs() { return bench::Seconds(CLOCK_THREAD_CPUTIME_ID) * 1000.0; }

class Tour : public gameflow::FlowRelay {
public:
    explicit Tour(uint32_t dwellFrames) : dwellFrames_(dwellFrames) {}

    void Tick() override
    {
        const double cpu = ThreadCpuMs();
        const double frameMs = lastCpu_ > 0.0 ? cpu - lastCpu_ : 0.0;
        lastCpu_ = cpu;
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
            for (const auto row : hom::RoomData::Get().Records())
                rooms_.push_back(row.value->name);
            std::sort(rooms_.begin(), rooms_.end());
            std::printf("room_tour start: %zu rooms, rss=%.1f MB\n", rooms_.size(), ResidentMb());
            Next();
            break;
        case kChanging:
            TickChange(frameMs);
            break;
        case kDwelling:
            if (++dwelt_ >= dwellFrames_)
                Next();
            break;
        default:
            break;
        }
    }

    bool Finished() const { return phase_ == kDone; }

private:
    enum Phase { kMenu, kChanging, kDwelling, kDone, kFailed };

    static WyrGameState* Play() { return dynamic_cast<WyrGameState*>(Flow().GetCurrentState()); }

    void Next()
    {
        if (index_ == kEarlyRooms && round_ == 0)
            Report("after the first five rooms");
        if (index_ == rooms_.size()) {
            Report(round_ == 0 ? "after the first round" : "after the second round");
            index_ = 0;
            if (++round_ == kRounds) {
                Summary();
                return;
            }
        }
        target_ = rooms_[index_++];
        // A room's own clip (a state of its own) plays out before the change.
        phase_ = kChanging;
        requested_ = false;
        frames_ = 0;
        longest_ = 0.0;
        stood_ = -1.0;
        held_ = 0.0;
        heldSince_ = -1.0;
        closed_.clear();
    }

    void TickChange(double frameMs)
    {
        WyrGameState* play = Play();
        if (requested_ && frames_ > 0)
            longest_ = std::max(longest_, frameMs);
        if (++frames_ > kStuckFrames) {
            std::printf("room_tour %s: did not stand within %u frames\n", target_.c_str(), kStuckFrames);
            ++stuck_;
            StartDwell();
            return;
        }
        if (!play)
            return;
        const double now = bench::Seconds(CLOCK_MONOTONIC);
        if (!requested_) {
            requested_ = true;
            frames_ = 1;
            start_ = now;
            play->SetNextRoom(target_, 0.0f, true);
            return;
        }
        if (stood_ < 0.0 && play->currentRoom && play->currentRoom->GetName() == target_) {
            stood_ = now - start_;
            if (heldSince_ >= 0.0)
                held_ += now - heldSince_;
            heldSince_ = -1.0;
        }
        // A popup that opens once the change was asked for (an achievement
        // won on entering play) holds the game until it is clicked away;
        // the tour clicks it away at once, as a player would.
        if (stood_ < 0.0) {
            gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
            if (const gameflow::UIPopup* top = popups.GetTopPopup()) {
                if (closed_ != top->GetName())
                    std::printf("room_tour change to %s: the %s popup is closed\n", target_.c_str(),
                                top->GetName().c_str());
                closed_ = top->GetName();
                popups.HidePopup(closed_, {}, true);
                if (heldSince_ < 0.0)
                    heldSince_ = now;
            } else if (heldSince_ >= 0.0) {
                held_ += now - heldSince_;
                heldSince_ = -1.0;
            }
        }
        if (stood_ < 0.0 || play->IsRoomChangePending())
            return;
        std::printf("room_tour change to %s (round %d): stands %.3f s (%.3f s of it held by a popup), longest frame "
                    "%.1f ms cpu, %u frames; rss %.1f MB, pictures %.1f MB, heap in use %.1f MB\n",
                    target_.c_str(), round_ + 1, stood_, held_, longest_, frames_, ResidentMb(), PictureMb(),
                    mallinfo2().uordblks / (1024.0 * 1024.0));
        const double own = stood_ - held_;
        worstStand_ = std::max(worstStand_, own);
        worstFrame_ = std::max(worstFrame_, longest_);
        slowChanges_ += own > 0.2 ? 1 : 0;
        longFrames_ += longest_ > kLongFrameMs ? 1 : 0;
        StartDwell();
    }

    void StartDwell()
    {
        dwelt_ = 0;
        phase_ = kDwelling;
    }

    void Report(const char* when)
    {
        uint32_t count = 0, bytes = 0, compressedKb = 0, plainKb = 0, palettizedKb = 0;
        res::ResMan::Get().DumpTextureMemory(count, bytes, compressedKb, plainKb, palettizedKb, false);
        const struct mallinfo2 heap = mallinfo2();
        const double rss = ResidentMb();
        if (round_ == 0 && index_ == kEarlyRooms)
            earlyRss_ = rss;
        std::printf("room_tour rss %s: %.1f MB (ready pictures %u, %.1f MB; heap in use %.1f MB, free in the heap %.1f "
                    "MB, mapped %.1f MB)\n",
                    when, rss, count, bytes / (1024.0 * 1024.0), heap.uordblks / (1024.0 * 1024.0),
                    heap.fordblks / (1024.0 * 1024.0), heap.hblkhd / (1024.0 * 1024.0));
        lastRss_ = rss;
    }

    void Summary()
    {
        std::printf("room_tour summary: rss after two rounds %.1f MB = x%.2f the rss after five rooms (%.1f MB); "
                    "slowest change stands %.3f s, %d changes over 0.2 s (popups' holds left out); longest frame %.1f ms cpu, %d changes "
                    "with a frame over %.0f ms; %d changes that did not stand\n",
                    lastRss_, earlyRss_ > 0 ? lastRss_ / earlyRss_ : 0.0, earlyRss_, worstStand_, slowChanges_,
                    worstFrame_, longFrames_, kLongFrameMs, stuck_);
        phase_ = kDone;
        bench::QuitGame();
    }

    void Fail(const char* why)
    {
        std::fprintf(stderr, "room_tour: %s\n", why);
        phase_ = kFailed;
        bench::QuitGame();
    }

    uint32_t dwellFrames_;
    std::vector<std::string> rooms_;
    int phase_ = kMenu;
    int round_ = 0;
    size_t index_ = 0;
    std::string target_;
    std::string closed_;  // the popup the tour closed last in this change
    bool requested_ = false;
    uint32_t frames_ = 0, dwelt_ = 0;
    double lastCpu_ = 0.0, start_ = 0.0, stood_ = -1.0, longest_ = 0.0;
    // The time popups held this change, and since when one holds it (-1: none does).
    double held_ = 0.0, heldSince_ = -1.0;
    double earlyRss_ = 0.0, lastRss_ = 0.0, worstStand_ = 0.0, worstFrame_ = 0.0;
    int slowChanges_ = 0, longFrames_ = 0, stuck_ = 0;
};

int RunRoomTour(const std::vector<std::string>&)
{
    Tour tour(bench::FramesToTime(10));
    return bench::RunGameMetered(
        "room_tour", tour, [](const gameflow::FlowRelay& m) { return static_cast<const Tour&>(m).Finished(); });
}

const bench::Registrar kRoomTour("room_tour",
                                 "every room entered twice: each change's time until the room stands and its "
                                 "longest main-thread frame, the resident memory after five rooms and after each "
                                 "round",
                                 &RunRoomTour);

} // namespace
