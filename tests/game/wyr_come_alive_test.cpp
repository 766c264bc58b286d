// The demo as one small adventure over three rooms, played by clicks
// through the window in two runs of the real game. A new profile goes
// through the hall's door into the study, whose first visit starts its
// intro; the game is closed while the intro runs. Started again, the
// profile is back in the study and the intro goes on at the step where it
// stood: the lamp burns, the scholar breathes, the banner stirs and the
// clock's gears turn, a click rocks the lamp, and the study's own music
// plays with its ambient loop, which the capture device hears. The hint
// leads through the study's door to the hall; back in the study, a click
// on the old chest opens its lock, whose dial is worked to its last number;
// the chest's search that follows is left, the chest's trigger has opened it
// on its coin and the study's script runs to its end; through the garden door the garden plays
// its own music and ambience, and a drag pans its view. Each step is
// checked on a screenshot, and neither run logs an error or a warning.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/actions/sequences/hom_action_sequence_manager.h"
#include "hom/actions/sequences/hom_action_sequence_run.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/checkpoint/hom_active_hint.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/items/hom_item_state.h"
#include "hom/save/hom_game_rms.h"
#include "platform/bass/bass.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/game_run.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// Places in the rooms, in scene pixels (data/study/study.lua,
// data/garden/garden.lua, data/hall/hall.lua).
struct Box {
    float x, y, w, h;
};
constexpr Box kScholar{500, 430, 120, 220};
constexpr Box kBanner{570, 90, 140, 100};
constexpr Box kGears{770, 234, 90, 90};
constexpr Box kFlame{378, 502, 8, 10};
constexpr Box kGlass{378, 466, 8, 8};
constexpr Box kCoin{968, 508, 40, 32};
constexpr Box kStudyLamp{350, 450, 64, 128};
// A patch of the study's wall that nothing moves over.
constexpr Box kStudyWall{310, 230, 137, 115};
constexpr float kWayBackY = 630.0f / kHeight;

std::vector<double> At(const Shot& shot, const Box& box)
{
    return shot.Mean(box.x / kWidth, box.y / kHeight, box.w / kWidth, box.h / kHeight);
}
int ChangedIn(const Shot& a, const Shot& b, const Box& box)
{
    return Changed(a, b, box.x / kWidth, box.y / kHeight, box.w / kWidth, box.h / kHeight);
}
std::vector<double> Around(const Shot& shot, float x, float y) { return shot.Mean(x - 0.03f, y - 0.03f, 0.06f, 0.06f); }

class WyrComeAliveTest : public GameRunTest {
protected:
    WyrComeAliveTest() { bass::SetCaptureDefault(true); }
    ~WyrComeAliveTest() override { bass::SetCaptureDefault(false); }

    // The play state's room, also while the change into it is being shown.
    static hom::HOMRoom* LoadedRoom()
    {
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        return play ? play->currentRoom : nullptr;
    }
    static hom::HOMItem* StudyItem(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        return room && room->GetName() == "study" ? hom::FindItemByName(room->items, name) : nullptr;
    }
    static int32_t Keyword(const char* name)
    {
        HOMGameRMS* store = HOMGameRMS::Get();
        return store ? store->GetKeywordLevel(name) : 0;
    }
    // The study's intro while it runs there.
    static const hom::HOMActionSequenceRun* Intro()
    {
        hom::HOMRoom* room = LoadedRoom();
        if (!room || room->GetName() != "study")
            return nullptr;
        for (const hom::HOMActionSequenceRun* run : hom::HOMActionSequenceManager::Get().RoomRuns(room))
            return run;
        return nullptr;
    }
    static size_t StudyScripts()
    {
        hom::HOMRoom* room = RoomInPlay();
        return room ? hom::HOMActionScriptManager::Get().RoomScripts(room).size() : 0;
    }
    static std::string Track()
    {
        const audio::AudioManager& layer = audio::AudioManager::Get();
        return layer.GetDatabase() ? layer.GetDatabase()->GetMusicName(layer.GetCurrentMusic()) : std::string();
    }
    static bool Glows(const char* name)
    {
        hom::HOMRoom* room = RoomInPlay();
        const hom::HOMItem* item = room ? hom::FindItemByName(room->items, name) : nullptr;
        return item && item->glowForced;
    }
    static float ViewX()
    {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        return state ? state->position.x : -1.0f;
    }
    // The pointer rests on the wall clear of every item, then the room is
    // shot a few frames later.
    static void AddRestingShot(Player& player, const std::string& what, Shot& shot)
    {
        player.Add(what + ": the pointer rests", [] {
            MoveTo(0.6f, 0.05f);
            return true;
        });
        auto frames = std::make_shared<int>(0);
        player.AddShotUntil(what, shot, [frames](const Shot&) { return ++*frames >= 5; });
    }
    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }
};

TEST_F(WyrComeAliveTest, ThreeRoomsPlayedAcrossAQuitInTheStudysIntro)
{
    // ---- First run: into the study, closed while its intro runs.
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    AddPlay(player);
    player.Add("standing in the hall", [] { return RoomName() == "hall"; });
    Shot hall;
    AddRestingShot(player, "a shot of the hall", hall);
    player.Add("the hall's chest is open, as its key would open it", [] {
        return HOMGameRMS::Get()->SetKeywords("hall_chest_open", false, nullptr, true) >= 0;
    });
    AddClick(player, "the hall's door clicked", kHallDoorX, kHallDoorY);
    player.Add("the intro past its first step", [] {
        const hom::HOMActionSequenceRun* intro = Intro();
        return intro && intro->GetResumeIndex() >= 1 && intro->GetRemaining() > 0.0f;
    });
    // A picture of the study itself, once the pan from the hall is over,
    // while the intro still runs.
    Shot studyEntered;
    player.AddShotUntil("a shot of the study", studyEntered, [](const Shot&) {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        return state && !state->roomTransition && Intro();
    });
    int32_t quitStep = -1;
    float quitRemaining = 0.0f;
    player.Add("the intro still runs as the window closes", [&] {
        if (const hom::HOMActionSequenceRun* intro = Intro()) {
            quitStep = intro->GetResumeIndex();
            quitRemaining = intro->GetRemaining();
        }
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "") << "no error or warning in the first run";
    ASSERT_FALSE(player.failed);
    EXPECT_GE(quitStep, 1) << "the game closed mid-sequence";
    // More than a frame's longest step is left, so the restarted game's
    // first frame cannot end the intro before it is looked at.
    EXPECT_GT(quitRemaining, util::FrameTimer::kMaxDelta) << "in the delay before its second step";
    ASSERT_EQ(studyEntered.width, hall.width);

    // ---- Second run: back in the study, on to the hall and the garden.
    Player second;
    ThroughBootToMenu(second);
    std::string savedRoom;
    AddSavedRoom(second, savedRoom);
    std::vector<hom::HOMActionSequenceManager::SequenceSaveEntry> savedIntro;
    second.Add("the intro kept in the save", [&savedIntro] {
        savedIntro = hom::HOMActionSequenceManager::Get().Saved();
        return true;
    });
    AddPlay(second);
    int32_t resumedStep = -1;
    float resumedRemaining = -2.0f;
    bool litOnResume = false;
    second.Add("the study loaded, its intro resumed", [&] {
        const hom::HOMActionSequenceRun* intro = Intro();
        if (!intro)
            return false;
        resumedStep = intro->GetStepIndex();
        resumedRemaining = intro->GetRemaining();
        litOnResume = Keyword("study_lamp_lit") > 0;
        return true;
    });
    second.Add("the lamp burns and its light shows, the intro over", [] {
        const hom::HOMItem* light = StudyItem("study_lamp_light");
        return light && light->IsVisible() && light->actions.Empty() && !Intro();
    });
    Shot lit, later;
    AddRestingShot(second, "a shot of the lit study", lit);
    second.AddShotUntil("a later shot: the scholar, the banner and the gears moved", later, [&lit](const Shot& shot) {
        return ChangedIn(lit, shot, kScholar) > 20 && ChangedIn(lit, shot, kBanner) > 20 &&
               ChangedIn(lit, shot, kGears) > 20;
    });

    // A click rocks the lamp.
    AddClick(second, "the lamp clicked", kStudyLampX, kStudyLampY);
    Shot rocking;
    second.AddShotUntil("a shot of the lamp rocking", rocking, [&lit](const Shot& shot) {
        const hom::HOMItem* lamp = StudyItem("study_lamp");
        return lamp && lamp->rotation != 0.0f && ChangedIn(lit, shot, kStudyLamp) > 50;
    });

    // The study's music and its ambient loop. The capture device mixes only
    // when asked, so every sound started since is still in it: they are
    // stopped, and what is heard then, with the loop and without it, tells
    // the loop apart, also once it has come round again.
    std::string studyTrack;
    bool studyAmbient = false;
    double withLoop = 0.0, withoutLoop = 1.0;
    second.Add("the study's music and loop, the rest stopped", [&] {
        studyTrack = Track();
        studyAmbient = hom::HOMAudioManager::Get().FindAmbientFade("study_air", false);
        audio::AudioManager::Get().StopMusicNow();
        audio::AudioManager::Get().StopAllSounds();
        Hear(0.5);
        return true;
    });
    // A frame's share at a time, as a device plays it while the game runs:
    // as long as the game's own frame step, so that a slow frame hears
    // more and the wait does not grow with the machine's load.
    auto heard = std::make_shared<std::vector<float>>();
    second.Add("the study heard for longer than its loop", [&, heard] {
        const std::vector<float> frame = Hear(util::FrameTimer::Instance().SmoothedDelta());
        heard->insert(heard->end(), frame.begin(), frame.end());
        const size_t oneSecond = 2 * static_cast<size_t>(Rate());
        if (oneSecond == 0 || heard->size() < 4 * oneSecond)
            return false;
        withLoop = Power(std::vector<float>(heard->end() - static_cast<std::ptrdiff_t>(oneSecond), heard->end()));
        // The storm at the window thunders now and then: what it started
        // meanwhile is stopped too, so only the loop is left to mute.
        audio::AudioManager::Get().StopAllSounds();
        audio::AudioManager::Get().SetLoopVolume("study_air", 0.0f);
        withoutLoop = Power(Hear(1.0));
        audio::AudioManager::Get().SetLoopVolume("study_air", 1.0f);
        return true;
    });

    // The hint: while the study's chest is shut, the key still to be made
    // in the hall is the next thing to do.
    second.Add("the hint button", [&second] {
        hom::HOMRoom* room = RoomInPlay();
        if (!room || room->IsBusy(false))
            return false;
        second.Click(Widget("hintbtn"));
        return true;
    });
    std::vector<std::string> way;
    second.Add("the way shown", [&way] {
        auto* play = dynamic_cast<WyrGameState*>(Flow().GetCurrentState());
        const auto* hint = play ? dynamic_cast<const hom::HOMActiveHint*>(play->activeHint.get()) : nullptr;
        way = hint ? hint->DebugLines() : std::vector<std::string>();
        return !way.empty() && Glows("study_exit");
    });
    Shot doorHinted;
    second.AddShotUntil("a shot of the glowing door", doorHinted, [&lit](const Shot& shot) {
        return Distance(Around(shot, kStudyExitX, kStudyExitY), Around(lit, kStudyExitX, kStudyExitY)) > 10.0;
    });
    AddClick(second, "the study's door clicked", kStudyExitX, kStudyExitY);
    second.Add("in the hall, the hint ends on the key's bow", [] { return RoomName() == "hall" && Glows("hall_key_bow"); });
    Shot bowHinted;
    second.AddShotUntil("a shot of the glowing bow", bowHinted, [&hall](const Shot& shot) {
        return Distance(Around(shot, kBowMiddleX, kBowMiddleY), Around(hall, kBowMiddleX, kBowMiddleY)) > 10.0;
    });

    // Back into the study.
    AddClick(second, "the hall's door clicked", kHallDoorX, kHallDoorY);
    second.Add("back in the study", [] { return RoomName() == "study"; });

    // The chest's lock opened by a click once the pan from the hall is over
    // (mid-pan the hall may still cover the chest) and solved; the chest
    // opens through its trigger.
    second.Add("the chest clicked", [&second] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (!state || state->roomTransition || !Settled())
            return false;
        second.Click(kChestLockX, kChestLockY);
        return true;
    });
    AddWorkTheChestLock(second);
    AddLeaveTheChestSearch(second);
    second.Add("the chest open on its coin, the script at its end", [] {
        const hom::HOMItem* chest = StudyItem("study_old_chest");
        const hom::HOMItem* coin = StudyItem("study_chest_coin");
        return chest && chest->state && chest->state->GetStateName() == "old_chest_open" && coin &&
               coin->IsVisible() && coin->actions.Empty() && Keyword("study_chest_late") > 0 && StudyScripts() == 0;
    });
    Shot open;
    AddRestingShot(second, "a shot of the open chest", open);

    // On into the garden.
    AddClick(second, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddChapterCardAway(second);
    std::string gardenTrack;
    bool gardenAmbient = false;
    second.Add("in the garden", [&] {
        if (RoomName() != "garden" || ViewX() != 0.0f)
            return false;
        gardenTrack = Track();
        gardenAmbient = hom::HOMAudioManager::Get().FindAmbientFade("garden_birds", false);
        return true;
    });
    Shot garden;
    AddRestingShot(second, "a shot of the garden", garden);
    // Right to left along the way back, frame by frame as a hand drags.
    second.Add("the drag pressed", [] {
        MoveTo(0.75f, kWayBackY);
        Button(0.75f, kWayBackY, true);
        return true;
    });
    for (int step = 1; step <= 8; ++step) {
        const float x = 0.75f - 0.05f * static_cast<float>(step);
        second.Add("the drag moved", [x] {
            MoveTo(x, kWayBackY);
            return true;
        });
    }
    second.Add("the drag released", [] {
        Button(0.35f, kWayBackY, false);
        return true;
    });
    float pannedX = 0.0f;
    auto last = std::make_shared<float>(-1.0f);
    Shot panned;
    second.Add("the view panned and come to rest", [&second, &panned, &pannedX, last] {
        const float x = ViewX();
        const bool resting = x == *last;
        *last = x;
        if (panned.pixels.empty() && resting && x > 0.2f) {
            pannedX = x;
            second.RequestShot(&panned);
        }
        return !panned.pixels.empty() && RoomName() == "garden";
    });
    second.AddQuit();

    const auto lines = PlayLogged(second);
    EXPECT_EQ(Problems(lines), "") << "no error or warning in the second run";
    EXPECT_NE(TextsAt(lines, {util::MSG_COMMENT}).find("Action trigger chest_opened is to be activated"),
              std::string::npos)
        << "the chest opened through its trigger";
    ASSERT_FALSE(second.failed);
    EXPECT_EQ(savedRoom, "study") << "the profile is back where it left";
    ASSERT_EQ(savedIntro.size(), 1u);
    EXPECT_EQ(savedIntro[0].stepIndex, quitStep) << "the save keeps the step where the intro stood";
    EXPECT_GT(savedIntro[0].remaining, 0.0f);
    EXPECT_LE(savedIntro[0].remaining, quitRemaining);
    EXPECT_EQ(resumedStep, quitStep) << "the intro goes on at that step";
    EXPECT_GT(resumedRemaining, 0.0f);
    EXPECT_LE(resumedRemaining, savedIntro[0].remaining) << "with no more of its delay left than it had";
    EXPECT_TRUE(litOnResume) << "the step already run is not run again: the lamp burns from the start";

    ASSERT_EQ(lit.width, static_cast<uint32_t>(kWidth));
    // The first run's picture of the study is the study: its wall as the
    // second run draws it, and not the hall's.
    EXPECT_EQ(ChangedIn(studyEntered, lit, kStudyWall), 0) << "the study drawn on entering";
    EXPECT_GT(ChangedIn(hall, studyEntered, kStudyWall), kStudyWall.w * kStudyWall.h / 2) << "not the hall";
    EXPECT_GT(Distance(At(lit, kFlame), At(lit, kGlass)), 60.0) << "a flame burns in the lamp";
    EXPECT_GT(ChangedIn(lit, later, kScholar), 20) << "the scholar breathes";
    EXPECT_EQ(ChangedIn(lit, later, kStudyWall), 0) << "the wall stays still";

    EXPECT_EQ(studyTrack, "study_theme");
    EXPECT_TRUE(studyAmbient);
    EXPECT_GT(withLoop, 1e-6) << "the ambient loop is heard after coming round";
    EXPECT_LT(withoutLoop, withLoop / 10) << "and it is what was heard";

    EXPECT_GT(Distance(At(open, kCoin), At(lit, kCoin)), 30.0) << "the coin shows in the open chest";
    EXPECT_EQ(way, (std::vector<std::string>{"GO TO ROOM: hall", "VIA ITEM: study_exit"}));

    EXPECT_EQ(gardenTrack, "garden_theme");
    EXPECT_TRUE(gardenAmbient);
    EXPECT_GT(pannedX, 0.2f);
    ASSERT_EQ(panned.width, garden.width);
    EXPECT_GT(Changed(garden, panned, 0.3f, 0.62f, 0.5f, 0.2f), 500) << "the bushes moved with the view";
}

} // namespace
