// Every step of a player's way outlives a crash. A new player finds the
// key's blade, opens the hall's chest, walks into the study, stokes its
// fire, pulls its lever and solves the garden's lamp lock; after each step
// the game, run in a process of its own, is killed (SIGKILL, as `kill -9`
// does) as soon as the step's progress is saved, two seconds after the step
// at the latest. Started again in the same user folder, Play brings back
// exactly what the steps made: the finds, the keywords, the room, the
// stoked fire's smoke, the lever and its gauge, and the open gate, the
// gauge and the gate also by their pictures on screen.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/items/effects/hom_smoke.h"
#include "hom/items/furniture/hom_item_widget.h"
#include "hom/items/hom_item_state.h"
#include "hom/save/save_pace.h"
#include "tests/game/steps/child_runs.h"
#include "tests/game/steps/garden_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// What the parent hands the process it kills: its user folder, the step to
// play and the file the process reports what it saw to.
constexpr const char* kDataHomeVar = "WYR_RESUME_DATA_HOME";
constexpr const char* kStepVar = "WYR_RESUME_STEP";
constexpr const char* kReportVar = "WYR_RESUME_REPORT";

enum ResumeStep { kBladeStep, kChestStep, kStudyStep, kFireStep, kLeverStep, kLockStep, kResumeSteps };

// A save that is due is written in that frame's tick or the next, and seen
// on disk in the frame after.
constexpr int kFramesToSave = 3;

// Places in the rooms, in pixels at the design size (data/hall/hall.lua,
// data/study/study.lua).
constexpr float kFireplaceX = 650.0f / kWidth, kFireplaceY = 360.0f / kHeight;
constexpr float kLeverX = 992.0f / kWidth, kLeverY2 = 310.0f / kHeight;
// The gauge's bar, and the garden's gate with the view unscrolled.
constexpr float kGaugeLeft = 1287.0f / kWidth, kGaugeTop = 590.0f / kHeight, kGaugeSize = 16.0f / kWidth;
constexpr float kGateLeft = 160.0f / kWidth, kGateTop = 320.0f / kHeight;
constexpr float kGateWidth = 108.0f / kWidth, kGateHeight = 216.0f / kHeight;
// Where the pointer rests while a picture is taken: over the study's wall.
constexpr float kRestX = 820.0f / kWidth, kRestY = 40.0f / kHeight;
// The finds and keywords the steps make.
const char* const kFinds[] = {"hall_key_blade", "hall_key_bow", "chest_key"};
const char* const kKeywords[] = {"hall_chest_open", "study_fire_stoked", "study_dial_set", "garden_gate_open"};

using Report = std::map<std::string, std::string>;

class WyrCrashResumeTest : public GardenPuzzleRun {
protected:
    // --- In the parent -------------------------------------------------------------------

    // Plays one step in a process of its own with this test's user folder;
    // its exit: true when it was killed by SIGKILL.
    bool RunStep(int step, bool& killed)
    {
        const int status = RunCaseInChild("WyrCrashResumeTest.DISABLED_PlayOneStep",
                                          {std::string(kDataHomeVar) + "=" + dir_.Join("data"),
                                           std::string(kStepVar) + "=" + std::to_string(step),
                                           std::string(kReportVar) + "=" + ReportPath(step)});
        if (status == -1)
            return false;
        killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        return killed || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::string ReportPath(int step) const { return dir_.Join("report_" + std::to_string(step)); }

    Report ReadReport(int step) const
    {
        Report report;
        std::ifstream in(ReportPath(step));
        for (std::string line; std::getline(in, line);) {
            const size_t equals = line.find('=');
            if (equals != std::string::npos)
                report[line.substr(0, equals)] = line.substr(equals + 1);
        }
        return report;
    }

    // --- In the process that is killed ------------------------------------------------

    static void Note(const std::string& key, const std::string& value)
    {
        std::ofstream out(std::getenv(kReportVar), std::ios::app);
        out << key << "=" << value << "\n";
        out.flush();
    }

    static std::string Number(double value)
    {
        std::ostringstream text;
        text << value;
        return text.str();
    }

    static std::string MeanText(const std::vector<double>& mean)
    {
        std::string text;
        for (double channel : mean)
            text += (text.empty() ? "" : ",") + Number(channel);
        return text;
    }

    static std::string StateOf(const char* room, const char* name)
    {
        const hom::HOMItem* item = RoomItem(room, name);
        return item && item->state ? item->state->GetStateName() : std::string();
    }

    // The state the smoke shows or fades into.
    static std::string SmokeState()
    {
        hom::HOMItem* item = RoomItem("study", "study_smoke");
        const auto* smoke = item ? static_cast<hom::HOMSmoke*>(item->GetKindData()) : nullptr;
        if (!smoke)
            return std::string();
        if (smoke->HasQueuedState())
            return "queued";
        const hom::HOMSmokeGenerator* shown = smoke->Incoming() ? smoke->Incoming() : smoke->Current();
        return shown ? shown->state.Name : std::string();
    }

    // What the player finds on coming back: the finds, keywords and room,
    // and in the study and the garden what stands there.
    // `frames`: how long the room stands before the look, the pointer at
    // rest (after a start, until the smoke's change of state and the
    // gauge's fill have run out).
    void AddLook(Player& player, const std::string& when, std::shared_ptr<Shot> shot, int frames)
    {
        auto counted = std::make_shared<int>(0);
        player.Add(when + ": the room settled", [counted, frames] {
            const hom::HOMGameState* state = hom::HOMGameState::GetActive();
            if (RoomName().empty() || !state || state->roomTransition || !Settled() || Lock())
                return false;
            if (*counted == 0)
                MoveTo(kRestX, kRestY);
            return ++*counted > frames;
        });
        player.Add(when + ": a picture", [&player, shot] {
            if (shot->pixels.empty())
                player.RequestShot(shot.get());
            return !shot->pixels.empty();
        });
        player.Add(when + ": noted", [when, shot] {
            std::string finds, keywords;
            for (const char* find : kFinds)
                finds += HasFind(find) ? std::string(find) + " " : "";
            HOMGameRMS* store = HOMGameRMS::Get();
            for (const char* keyword : kKeywords)
                keywords += store->GetKeywordLevel(keyword) > 0 ? std::string(keyword) + " " : "";
            Note(when + ".room", RoomName());
            Note(when + ".finds", finds);
            Note(when + ".keywords", keywords);
            Note(when + ".chest", StateOf("hall", "hall_chest"));
            Note(when + ".smoke", SmokeState());
            Note(when + ".lever", StateOf("study", "study_lever"));
            const auto* gauge = RoomItem<hom::HOMItemIndicator>("study", "study_gauge");
            Note(when + ".gauge", gauge ? Number(gauge->GetValue()) : "");
            if (gauge)
                Note(when + ".gaugeShot", MeanText(shot->Mean(kGaugeLeft, kGaugeTop, kGaugeSize, kGaugeSize)));
            const hom::HOMItem* open = GardenItem("garden_gate_open");
            Note(when + ".gate", open ? (open->IsVisible() ? "open" : "shut") : "");
            if (open)
                Note(when + ".gateShot", MeanText(shot->Mean(kGateLeft, kGateTop, kGateWidth, kGateHeight)));
            return true;
        });
    }

    // The step's own clicks, until its progress shows.
    void AddStep(Player& player, int step)
    {
        switch (step) {
        case kBladeStep:
            AddPickUp(player, "hall_key_blade", kBladeX, kBladeY);
            break;
        case kChestStep:
            AddPickUp(player, "hall_key_bow", kBowX, kBowY);
            AddTakeFromSlot(player, "hall_key_bow");
            player.Add("the bow dropped on the blade's slot", [&player] {
                player.Click(SlotOf("hall_key_blade")->mainWidget);
                return true;
            });
            player.Add("the chest's key made",
                       [] { return HasFind("chest_key") && SlotOf("chest_key") && Carried().empty() && Settled(); });
            AddUse(player, "chest_key", [&player] { player.Click(kHallChestX, kHallChestY); });
            player.Add("the chest open", [] {
                return StateOf("hall", "hall_chest") == "hall_chest_open" && Carried().empty() && Settled();
            });
            break;
        case kStudyStep:
            AddClick(player, "the door to the study clicked", kHallDoorX, kHallDoorY);
            AddInTheStudy(player);
            break;
        case kFireStep:
            AddClick(player, "the fireplace clicked", kFireplaceX, kFireplaceY);
            player.Add("the smoke thick", [] { return SmokeState() == "thick"; });
            break;
        case kLeverStep:
            player.Add("the dial set, as its turn would set it", [] {
                return HOMGameRMS::Get()->SetKeywords("study_dial_set", false, nullptr, true) >= 0;
            });
            AddClick(player, "the lever clicked", kLeverX, kLeverY2);
            player.Add("the lever held, the gauge up", [] {
                const auto* gauge = RoomItem<hom::HOMItemIndicator>("study", "study_gauge");
                return StateOf("study", "study_lever") == "study_lever_held" && gauge && gauge->GetValue() > 0.99f;
            });
            break;
        case kLockStep: {
            AddClick(player, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
            player.Add("in the garden", [] { return RoomName() == "garden"; });
            AddChapterCardAway(player);
            player.Add("the gate clicked", [&player] {
                const hom::HOMItem* gate = GardenItem("garden_gate");
                if (!gate || !Settled())
                    return false;
                ClickItem(player, *gate);
                return true;
            });
            auto lit = std::make_shared<std::string>();
            player.Add("the lamps' lock runs", [lit] {
                *lit = LitLamps();
                return !lit->empty();
            });
            AddPull(player, "the left lever", kLeftLeverX, lit);
            AddPull(player, "the right lever", kRightLeverX, lit);
            player.Add("the lock closed, the gate open", [] {
                const hom::HOMItem* open = GardenItem("garden_gate_open");
                return !hom::HOMMinigameEventHub::Get().FindByName("garden_lamps") && open && open->IsVisible() &&
                       Settled();
            });
            break;
        }
        default:
            break;
        }
    }

    // The process killed as soon as a save was written after the step, or
    // once it is plainly late. A progress save waits at most a second after
    // it is asked for, so it is due in the first frame that starts a second
    // after the request; on a loaded machine that frame can start well
    // after two seconds, so lateness is counted in frames past that second,
    // not in wall time.
    static void AddKill(Player& player, std::shared_ptr<const std::chrono::steady_clock::time_point> since,
                        std::shared_ptr<const std::string> stampAtStep)
    {
        using Clock = std::chrono::steady_clock;
        auto framesPastDue = std::make_shared<int>(0);
        auto askedAt = std::make_shared<Clock::time_point>();
        player.Add("killed once saved", [since, stampAtStep, framesPastDue, askedAt] {
            const Clock::time_point now = Clock::now();
            const double waited = std::chrono::duration<double>(now - *since).count();
            const bool saved = SaveFileStamp() != *stampAtStep;
            if (!hom::HasProgressSaveRequest())
                *askedAt = Clock::time_point();
            else if (*askedAt == Clock::time_point())
                *askedAt = now;
            if (!saved && *askedAt != Clock::time_point() && now - *askedAt >= std::chrono::seconds(1))
                ++*framesPastDue;
            if (!saved && *framesPastDue <= kFramesToSave && waited < 30.0)
                return false;
            Note("killedAfter", Number(waited));
            Note("framesPastDue", std::to_string(*framesPastDue));
            raise(SIGKILL);
            return true;
        });
    }
};

// One step, run by EveryStepOutlivesAKill in a process of its own: the game
// is started in the parent's user folder; before the first step a new
// player is made; otherwise Play brings the player back and what stands
// there is noted; then the step is played and the process killed.
TEST_F(WyrCrashResumeTest, DISABLED_PlayOneStep)
{
    const char* dataHome = std::getenv(kDataHomeVar);
    const char* stepText = std::getenv(kStepVar);
    if (!dataHome || !stepText || !std::getenv(kReportVar))
        GTEST_SKIP() << "run by EveryStepOutlivesAKill";
    setenv("XDG_DATA_HOME", dataHome, 1);
    const int step = std::atoi(stepText);
    Player player;
    ThroughBootToMenu(player);
    if (step == 0)
        AddProfileSteps(player, "Ada");
    AddPlay(player);
    auto shot = std::make_shared<Shot>();
    if (step > 0)
        AddLook(player, "back", shot, 90);
    else
        player.Add("in the hall", [] { return RoomName() == "hall"; });
    if (step < kResumeSteps) {
        AddStep(player, step);
        auto done = std::make_shared<std::chrono::steady_clock::time_point>();
        auto stamp = std::make_shared<std::string>();
        player.Add("the step done", [done, stamp] {
            *done = std::chrono::steady_clock::now();
            *stamp = SaveFileStamp();
            return true;
        });
        AddLook(player, "before", std::make_shared<Shot>(), 3);
        AddKill(player, done, stamp);
    } else {
        player.AddQuit();
    }
    Play(player);
}

TEST_F(WyrCrashResumeTest, EveryStepOutlivesAKill)
{
    std::vector<Report> reports;
    for (int step = 0; step <= kResumeSteps; ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        bool killed = false;
        ASSERT_TRUE(RunStep(step, killed)) << "the step's run ended as planned";
        EXPECT_EQ(killed, step < kResumeSteps);
        reports.push_back(ReadReport(step));
    }
    for (int step = 0; step < kResumeSteps; ++step) {
        SCOPED_TRACE("after step " + std::to_string(step));
        const Report& before = reports[step];
        Report after;
        for (const auto& [key, value] : reports[step + 1])
            if (key.rfind("back.", 0) == 0)
                after[key.substr(5)] = value;
        ASSERT_FALSE(after.empty()) << "the game came back";
        const auto killedAfter = before.find("killedAfter");
        ASSERT_NE(killedAfter, before.end()) << "the step was played";
        EXPECT_LE(std::atoi(before.at("framesPastDue").c_str()), kFramesToSave)
            << "saved in the first frames a second after the step (killed " << killedAfter->second << " s after it)";
        for (const char* what : {"room", "finds", "keywords", "chest", "smoke", "lever", "gauge", "gate"}) {
            const auto noted = before.find(std::string("before.") + what);
            EXPECT_EQ(after[what], noted == before.end() ? std::string() : noted->second) << what;
        }
        // The pictures: the gauge's bar and the gate as they were.
        for (const char* picture : {"gaugeShot", "gateShot"}) {
            const std::string key = std::string("before.") + picture;
            if (!before.count(key))
                continue;
            std::vector<double> a, b;
            std::istringstream left(before.at(key)), right(after[picture]);
            for (std::string v; std::getline(left, v, ',');)
                a.push_back(std::atof(v.c_str()));
            for (std::string v; std::getline(right, v, ',');)
                b.push_back(std::atof(v.c_str()));
            ASSERT_EQ(a.size(), b.size()) << picture;
            EXPECT_LT(Distance(a, b), 12.0) << picture << " drawn as before the kill";
        }
    }
    // What each step made, as the restart found it.
    auto back = [&reports](int step, const char* what) {
        const auto found = reports[step + 1].find(std::string("back.") + what);
        return found == reports[step + 1].end() ? std::string() : found->second;
    };
    EXPECT_EQ(back(kBladeStep, "finds"), "hall_key_blade ");
    EXPECT_EQ(back(kChestStep, "chest"), "hall_chest_open");
    EXPECT_EQ(back(kStudyStep, "room"), "study");
    EXPECT_EQ(back(kFireStep, "smoke"), "thick");
    EXPECT_EQ(back(kLeverStep, "lever"), "study_lever_held");
    EXPECT_EQ(back(kLeverStep, "gauge"), "1");
    EXPECT_EQ(back(kLockStep, "gate"), "open");
    EXPECT_EQ(back(kLockStep, "room"), "garden");
}

} // namespace
