// The demo game started as a returning player starts it (a save folder with
// a player in it, left by a first start that is not timed): the time from
// before the program is executed to its first presented frame, that of the
// first boot page, and to the first frame of the interactive main menu: the menu is the current state, its intro (the loading screen
// breaking up, or the intro video) is over, nothing covers it, and its first
// button has slid into place, so that a click where the button stands is
// taken by it. The longest gap between two frames from the first boot page
// to the interactive menu is printed with what the game was doing
// then (a frame that took longer than 50 ms is a hitch the player sees). Each
// boot page is skipped by a click as soon as it takes one, and the intro is
// clicked as soon as it begins, which speeds it up. Of the time to the
// menu, the time loading is complete, the loading screen's panels sliding
// out after it and the intro's share are printed too (the slide and the
// intro have lengths of their own, which the rest of the start does not
// change), and the time until the menu's panels, which slide in after the
// intro, are in place. The floor is the peer engine's time to the first
// presented frame of a trivial game; runs alternate and the medians and
// ratios are printed.
//
//   bench startup             RUNS (3) timed starts of each; with TRACE set
//                             each timed start's log lines go to stderr
//                             after the seconds since it began, with each
//                             frame longer than 25 ms before the menu
//
// The game runs in a child process: this program executed again with
// kChildVariable set, so that the clicks can be pushed from inside it as the
// system delivers them, through the game's own entry.
#include <SDL2/SDL.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/game_application.h"
#include "engine/gameflow/flow_relay.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/gameflow/loading/boot_loader.h"
#include "engine/gameflow/loading/loading_state.h"
#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/rms/game_rms.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "game/app/wyr_app.h"
#include "game/app/wyr_entry.h"
#include "game/states/wyr_load_transition.h"
#include "game/states/wyr_main_menu_state.h"
#include "tools/bench/bench.h"
#include "tools/bench/game_meter.h"
#include "tools/bench/peer_compare.h"

namespace {

// Set in the child: "first" for the untimed first start, "timed" otherwise.
constexpr const char* kChildVariable = "QUILLFEN_BENCH_STARTUP";
// With TRACE set, a frame longer than this up to the interactive menu is
// noted among the log lines.
constexpr double kTracedGap = 0.025;
// A start that has not reached the menu by then is stuck.
constexpr double kDeadlineSeconds = 120.0;

gameflow::GameFlowManager& Flow() { return gameflow::GameFlowManager::Get(); }

void Click()
{
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = bench::kBenchWidth / 2;
    e.motion.y = bench::kBenchHeight / 2;
    SDL_PushEvent(&e);
    for (const bool down : {true, false}) {
        SDL_Event b{};
        b.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        b.button.button = SDL_BUTTON_LEFT;
        b.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        b.button.clicks = 1;
        b.button.x = e.motion.x;
        b.button.y = e.motion.y;
        SDL_PushEvent(&b);
    }
}

// What the game was doing in the frame that ended now: its state's kind,
// and the loading state's phase.
std::string Doing()
{
    const gameflow::GameState* state = Flow().GetCurrentState();
    std::string doing = state ? state->GetKind() : std::string("no_state");
    if (const auto* loading = dynamic_cast<const gameflow::LoadingState*>(state))
        doing += "_phase" + std::to_string(loading->phase);
    if (Flow().IsChanging())
        doing += "+changing";
    return doing;
}

// In the child, after each of the game's frames (each Tick draws and
// presents one): notes on stdout the first frame of a boot page (the first
// the game presents), of the intro, of the menu without it, of the interactive
// menu and of its panels in place, and the longest gap between presented
// frames until the menu is interactive; clicks each boot page away and the
// intro as soon as it plays; and closes the game once the panels are in.
// The first start only adds the returning player, as soon as the menu is
// entered.
class Meter : public gameflow::FlowRelay {
public:
    // With `traceBegan`, each milestone also goes to stderr among the
    // traced log lines, after the seconds since then.
    Meter(bool first, const double* traceBegan) : first_(first), traceBegan_(traceBegan) {}

    void Tick() override
    {
        FlowRelay::Tick();
        if (done_)
            return;
        const double now = bench::Seconds(CLOCK_MONOTONIC);
        // Each tick draws and presents one frame (the loading screen also
        // draws some from inside the long tick in which the application
        // registers its states: the tick is then measured as one gap, the
        // most the player waits for a frame that moves on).
        if (sawPage_ && !sawInteractive_ && lastTickAt_ >= 0.0 && now - lastTickAt_ > longestGap_) {
            longestGap_ = now - lastTickAt_;
            longestGapDoing_ = Doing();
        }
        if (traceBegan_ && sawPage_ && !sawInteractive_ && lastTickAt_ >= 0.0 && now - lastTickAt_ > kTracedGap) {
            const std::string what = "a frame of " + std::to_string(now - lastTickAt_) + " s ending in " + Doing();
            Trace(now, what.c_str());
        }
        lastTickAt_ = now;
        auto* loading = dynamic_cast<gameflow::LoadingState*>(Flow().GetCurrentState());
        gameflow::BootLoader* boot = loading ? loading->bootLoader.get() : nullptr;
        if (loading && loading->phase >= 6 && !sawLoaded_) {
            sawLoaded_ = true;
            std::printf("startup loaded_at=%.6f\n", now);
            Trace(now, "loading is complete");
        }
        if (boot && boot->CurrentPage() && !boot->finished) {
            if (!sawPage_) {
                std::printf("startup boot_page_at=%.6f main_cpu=%.6f\n", now, bench::Seconds(CLOCK_THREAD_CPUTIME_ID));
                Trace(now, "the first boot page is presented");
            }
            sawPage_ = true;
            if (!boot->skipRequested && boot->skipEnabled)
                Click();
        }
        auto* menu = dynamic_cast<WyrMainMenuState*>(Flow().GetCurrentState());
        if (menu && first_) {
            GameRMS* store = GameApp::GetRMS();
            if (store && store->GetProfileCount() == 0)
                store->AddProfile("Ada", "english", "");
            if (store && store->GetProfileCount() > 0)
                std::printf("startup player_added\n");
            Finish();
            return;
        }
        if (menu && menu->HasIntro() && !sawIntro_) {
            sawIntro_ = true;
            std::printf("startup intro_at=%.6f\n", now);
            Trace(now, "the intro begins");
            Click();
        }
        if (menu && menu->HasIntro())
            if (const auto* intro = dynamic_cast<const WyrLoadTransition*>(menu->Intro()))
                spedUp_ = intro->Speed() > 1.0f;
        if (menu && !menu->HasIntro() && !sawMenuAlone_) {
            sawMenuAlone_ = true;
            std::printf("startup intro_over_at=%.6f\n", now);
            if (sawIntro_ && !spedUp_)
                std::fprintf(stderr, "startup: the intro ended without taking the click\n");
        }
        if (menu && TakesClicks(*menu) && FirstButtonStands(*menu) && !sawInteractive_) {
            sawInteractive_ = true;
            std::printf("startup menu_at=%.6f main_cpu=%.6f\n", now, bench::Seconds(CLOCK_THREAD_CPUTIME_ID));
            Trace(now, "the menu is interactive");
            std::printf("startup longest_gap=%.6f doing=%s\n", longestGap_,
                        longestGapDoing_.empty() ? "none" : longestGapDoing_.c_str());
            GameRMS* store = GameApp::GetRMS();
            if (!store || store->GetProfileCount() == 0)
                std::fprintf(stderr, "startup: the player of the first start is missing\n");
        }
        if (menu && TakesClicks(*menu) && menu->PanelsShown()) {
            std::printf("startup panels_in_at=%.6f\n", now);
            Finish();
            return;
        }
        if (now - start_ > kDeadlineSeconds)
            Finish();
    }

private:
    void Trace(double now, const char* what) const
    {
        if (traceBegan_)
            std::fprintf(stderr, "%8.4f startup: %s\n", now - *traceBegan_, what);
    }

    // The menu takes a click: its intro is over, and no change of state,
    // transition or popup stands in front of it.
    static bool TakesClicks(const WyrMainMenuState& menu)
    {
        return !menu.HasIntro() && !Flow().IsChanging() && !Flow().IsTransitionRunning() &&
               !gameflow::UIPopupManager::Get().GetTopPopup();
    }

    // The menu's first button, the play button, has slid in with its panel
    // (the top one) and stands where it stays: a click at its centre lands
    // on it. While the panel still slides the button takes a click too, but
    // not where the player sees it come to rest.
    static bool FirstButtonStands(WyrMainMenuState& menu)
    {
        ui::UIWidget* button = menu.FindWidget(WyrMainMenuState::kPlayButton);
        if (!button)
            return false;
        if (menu.topPanel.IsReady() && menu.topPanel.GetState() != ui::UIGenSlidingPanel::kShown)
            return false;
        const math::Vec2 centre(button->GetPos().x + button->GetSize().x / 2,
                                button->GetPos().y + button->GetSize().y / 2);
        const ui::UIWidget* hit = ui::UIManager::Get().WidgetAt(centre, true, nullptr);
        return hit && (hit == button || button->IsAncestorOf(hit));
    }

    void Finish()
    {
        std::fflush(stdout);
        done_ = true;
        bench::QuitGame();
    }

    const double start_ = bench::Seconds(CLOCK_MONOTONIC);
    double lastTickAt_ = -1.0;
    double longestGap_ = 0.0;
    std::string longestGapDoing_;
    bool first_;
    const double* traceBegan_;
    bool sawPage_ = false;
    bool sawLoaded_ = false;
    bool sawIntro_ = false;
    bool sawMenuAlone_ = false;
    bool sawInteractive_ = false;
    bool spedUp_ = false;
    bool done_ = false;
};

// With TRACE set, every line the game logs goes to stderr too, after the
// seconds since the child began: where the start spends its time.
void TraceLine(int32_t /*level*/, const char* text, void* user)
{
    const double began = *static_cast<const double*>(user);
    std::fprintf(stderr, "%8.4f %s", bench::Seconds(CLOCK_MONOTONIC) - began, text ? text : "");
}

int RunChild(bool first)
{
    double began = bench::Seconds(CLOCK_MONOTONIC);
    const bool trace = !first && std::getenv("TRACE") != nullptr;
    if (trace)
        util::Log::Instance().AddListener(&TraceLine, &began);
    Meter meter(first, trace ? &began : nullptr);
    app::FlowLink::Install(&meter);
    const int code = WyrMain({"-size", std::to_string(bench::kBenchWidth), std::to_string(bench::kBenchHeight)});
    app::FlowLink::Install(nullptr);
    if (trace)
        util::Log::Instance().RemoveListener(&TraceLine);
    return code;
}

// The number after `key` in the child's output; nothing without one.
std::optional<double> Field(const std::string& output, const std::string& key)
{
    const size_t at = output.find(key);
    if (at == std::string::npos)
        return std::nullopt;
    return std::strtod(output.c_str() + at + key.size(), nullptr);
}

// Runs the program with the arguments, its output on a pipe; the output,
// and the monotonic time just before the fork.
std::optional<std::string> Spawn(const std::vector<std::string>& arguments, double& started)
{
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        return std::nullopt;
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::fflush(stdout);
    started = bench::Seconds(CLOCK_MONOTONIC);
    const pid_t child = fork();
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execvp(argv[0], argv.data());
        _exit(127);
    }
    close(pipeEnds[1]);
    if (child < 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    std::string output;
    char chunk[4096];
    for (ssize_t n; (n = read(pipeEnds[0], chunk, sizeof chunk)) != 0;) {
        if (n > 0)
            output.append(chunk, static_cast<size_t>(n));
        else if (errno != EINTR)
            break;
    }
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return output;
}

// Seconds from before the program ran to the first boot page and to the
// menu, and seconds of its main thread's CPU time by then
// (the steadier figure on a shared machine); of the time to the
// menu, the loading screen's until loading is complete, then its panels'
// slide-out until the intro begins, and the intro's; and to the menu's
// panels in place.
struct Start {
    double bootPage = 0, menu = 0, loaded = 0, slideOut = 0, intro = 0, panelsIn = 0;
    double bootPageCpu = 0, menuCpu = 0;
    // The longest wait between two presented frames up to the menu, and the
    // state the game was in when it ended.
    double longestGap = 0;
    std::string longestGapDoing;
};

std::optional<Start> RunOurs(const std::string& self, const char* mode)
{
    setenv(kChildVariable, mode, 1);
    double started = 0;
    const std::optional<std::string> output = Spawn({self, "startup"}, started);
    unsetenv(kChildVariable);
    if (std::strcmp(mode, "first") == 0) {
        if (output && output->find("startup player_added") != std::string::npos)
            return Start{};
        std::fprintf(stderr, "startup: the first start did not reach the menu to add its player\n");
        return std::nullopt;
    }
    const std::optional<double> page = output ? Field(*output, "startup boot_page_at=") : std::nullopt;
    const std::optional<double> menu = output ? Field(*output, "startup menu_at=") : std::nullopt;
    if (!page || !menu) {
        std::fprintf(stderr, "startup: the game did not reach its %s\n", page ? "interactive menu" : "first boot page");
        return std::nullopt;
    }
    const size_t pageLine = output->find("startup boot_page_at="), menuLine = output->find("startup menu_at=");
    const std::optional<double> pageCpu = Field(output->substr(pageLine), " main_cpu=");
    const std::optional<double> menuCpu = Field(output->substr(menuLine), " main_cpu=");
    const double pageAt = page.value_or(0);
    const size_t gapLine = output->find("startup longest_gap=");
    std::string doing;
    if (gapLine != std::string::npos) {
        const size_t from = output->find(" doing=", gapLine);
        const size_t to = output->find('\n', gapLine);
        if (from != std::string::npos && from < to)
            doing = output->substr(from + 7, to - from - 7);
    }
    const double menuAt = *menu;
    // Without an intro seen, the whole wait counts as before it.
    const double introAt = Field(*output, "startup intro_at=").value_or(menuAt);
    const double introOverAt = Field(*output, "startup intro_over_at=").value_or(menuAt);
    const double panelsInAt = Field(*output, "startup panels_in_at=").value_or(menuAt);
    const double loadedAt = Field(*output, "startup loaded_at=").value_or(introAt);
    Start start;
    start.bootPage = pageAt - started;
    start.menu = menuAt - started;
    start.loaded = loadedAt - started;
    start.slideOut = introAt - loadedAt;
    start.intro = introOverAt - introAt;
    start.panelsIn = panelsInAt - started;
    start.bootPageCpu = pageCpu.value_or(0);
    start.menuCpu = menuCpu.value_or(0);
    start.longestGap = Field(*output, "startup longest_gap=").value_or(0);
    start.longestGapDoing = doing;
    return start;
}

std::optional<double> RunPeer(const std::string& folder)
{
    double started = 0;
    const std::optional<std::string> output = Spawn({"love", folder}, started);
    const std::optional<double> shown = output ? Field(*output, "love startup first_frame_at=") : std::nullopt;
    if (!shown) {
        std::fprintf(stderr, "startup: the peer printed no first frame\n");
        return std::nullopt;
    }
    return *shown - started;
}

double Median(std::vector<double> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

int RunStartup(const std::vector<std::string>&)
{
    if (const char* mode = std::getenv(kChildVariable))
        return RunChild(std::strcmp(mode, "first") == 0);

    std::error_code ignored;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe", ignored).string();
    // Named for this process (its children inherit the folder through the
    // environment), so that a run beside another never clears the other's.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("quillfen-bench-startup-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data / "run");
    setenv("XDG_DATA_HOME", data.c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (data / "run").c_str(), 1);
    // Software drawing and no sound, whatever the caller's session has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);

    const std::string peerFolder = bench::FindPeerFolder("PEER_STARTUP", "tools/bench/peer-startup");
    const bool peer = !peerFolder.empty() && std::system("command -v love >/dev/null 2>&1") == 0;
    int failed = RunOurs(self, "first") ? 0 : 1;
    std::vector<double> pages, menus, loads, slides, intros, panels, pageCpus, menuCpus, gaps, peers;
    const uint32_t runs = bench::EnvNumber("RUNS", 3);
    for (uint32_t run = 0; run < runs && failed == 0; ++run) {
        const std::optional<Start> ours = RunOurs(self, "timed");
        if (!ours) {
            failed = 1;
            break;
        }
        gaps.push_back(ours->longestGap);
        pages.push_back(ours->bootPage);
        menus.push_back(ours->menu);
        loads.push_back(ours->loaded);
        slides.push_back(ours->slideOut);
        intros.push_back(ours->intro);
        panels.push_back(ours->panelsIn);
        pageCpus.push_back(ours->bootPageCpu);
        menuCpus.push_back(ours->menuCpu);
        std::printf("  run ours boot_page_s=%.3f loaded_s=%.3f slide_out_s=%.3f menu_s=%.3f "
                    "intro_s=%.3f panels_in_s=%.3f main_cpu_s: boot_page=%.3f menu=%.3f "
                    "longest_gap_s=%.3f (ending in %s)\n",
                    ours->bootPage, ours->loaded, ours->slideOut, ours->menu, ours->intro,
                    ours->panelsIn, ours->bootPageCpu, ours->menuCpu, ours->longestGap,
                    ours->longestGapDoing.empty() ? "none" : ours->longestGapDoing.c_str());
        std::fflush(stdout);
        if (!peer)
            continue;
        if (const std::optional<double> theirs = RunPeer(peerFolder)) {
            peers.push_back(*theirs);
            std::printf("  run peer first_frame_s=%.3f\n", *theirs);
            std::fflush(stdout);
        }
    }
    std::filesystem::remove_all(data);
    if (failed != 0)
        return failed;
    double load[3] = {};
    if (getloadavg(load, 3) > 0)
        std::printf("startup: load average %.2f over %ld processors\n", load[0], sysconf(_SC_NPROCESSORS_ONLN));
    const double page = Median(pages), menu = Median(menus), intro = Median(intros),
                 panelsIn = Median(panels);
    std::printf("ours  runs=%zu boot_page_s=%.3f menu_s=%.3f (of it loading complete at %.3f, then "
                "the loading panels' slide-out %.3f, the intro after its click %.3f) panels_in_s=%.3f main_cpu_s: "
                "boot_page=%.3f menu=%.3f longest_gap_s=%.3f (the longest of all runs %.3f)\n",
                pages.size(), page, menu, Median(loads), Median(slides), intro, panelsIn, Median(pageCpus), Median(menuCpus), Median(gaps),
                *std::max_element(gaps.begin(), gaps.end()));
    if (!peer) {
        std::printf("peer  not installed%s\n", peerFolder.empty() ? " (no peer program folder found)" : "");
        return 0;
    }
    if (peers.empty())
        return 1;
    const double first = Median(peers);
    std::printf("peer  runs=%zu first_frame_s=%.3f\n", peers.size(), first);
    std::printf("ratio ours/peer first_frame(boot_page)=%.2f menu=%.2f menu_without_the_intro=%.2f "
                "panels_in=%.2f\n",
                page / first, menu / first, (menu - intro) / first, panelsIn / first);
    return 0;
}

const bench::Registrar kStartup("startup",
                                "a returning player's start to the first boot page and the menu, beside the peer",
                                &RunStartup);

} // namespace
