// The demo's puzzles played end to end as a player plays them, by clicks
// through the window in two runs of the real game sharing one user folder.
// A new profile walks from the hall into the study and solves the old
// chest's lock, which leads on to the chest's search; three listed items
// found there, the window is closed mid-round. Started again, the search
// opens as it was left, in the same round with the same items found, and
// is finished: its sparks and run of notes, the locket handed over through
// the reward popup into the inventory bar. The memory game's skip charges
// and completes it; the study's ambient loop is heard; through the garden
// door the rooms cross-fade, chapter 2's card and opening clip are clicked
// away, the gate's lamps are lit by its levers and the scarecrow is asked
// for a hint. Each step is checked on a screenshot, and neither run logs
// an error or a warning.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/util/log.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/room_transitions/hom_room_transition.h"
#include "hom/room_transitions/hom_room_transition_pair.h"
#include "platform/bass/bass.h"
#include "tests/game/steps/capture_hearing.h"
#include "tests/game/steps/chest_lock_steps.h"
#include "tests/game/steps/chest_search_steps.h"
#include "tests/game/steps/desk_memory_steps.h"
#include "tests/game/steps/garden_steps.h"
#include "tests/game/steps/scene_spots.h"

namespace {

using namespace gametest;

// The upper part of the screen: the rooms, above the play screen's bar.
constexpr float kViewHeight = 0.8f;
// Of that, the part below the strip where a found item's name shows.
constexpr float kBelowMessage = 0.1f;
constexpr float kSceneHeight = kViewHeight - kBelowMessage;

// The chest's search as it stands: its round and the names of the listed
// items found in it.
struct SearchState {
    int32_t round = -1;
    std::set<std::string> found;
    std::set<std::string> listed;

    bool operator==(const SearchState&) const = default;
};

SearchState StateOf(const hom::HOMMinigameHO& scene)
{
    SearchState state;
    state.round = scene.holder ? scene.holder->round : -1;
    for (const hom::HOItemEntry& entry : scene.items) {
        if (!entry.info)
            continue;
        state.listed.insert(entry.info->name);
        if (entry.found)
            state.found.insert(entry.info->name);
    }
    return state;
}

std::string Describe(const SearchState& state)
{
    std::string text = "round " + std::to_string(state.round) + ", found:";
    for (const std::string& name : state.found)
        text += " " + name;
    return text;
}

class WyrPuzzlesDemoTest : public GardenPuzzleRun {
protected:
    // The sound device is the capture device: a sound started stays
    // playing until the game stops it.
    WyrPuzzlesDemoTest() { bass::SetCaptureDefault(true); }
    ~WyrPuzzlesDemoTest() override { bass::SetCaptureDefault(false); }

    static std::string Problems(const std::vector<testkit::LogCapture::Line>& lines)
    {
        return TextsAt(lines, {util::MSG_ERROR, util::MSG_WARNING, util::MSG_BADDATA, util::MSG_FATAL});
    }

    // Once `ready` holds, the pointer rests clear of every item, and the
    // screen is shot a few frames later.
    static void AddRestingShot(Player& player, const std::string& what, Shot& shot, std::function<bool()> ready)
    {
        auto frames = std::make_shared<int>(0);
        player.Add(what, [&player, &shot, frames, ready] {
            if (*frames == 0 && !ready())
                return false;
            if (*frames == 0)
                MoveTo(0.6f, 0.05f);
            if (++*frames == 10)
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }
    static void AddShot(Player& player, const std::string& what, Shot& shot, std::function<bool()> ready)
    {
        player.Add(what, [&player, &shot, ready] {
            if (shot.pixels.empty() && NoGoalBanner() && ready())
                player.RequestShot(&shot);
            return !shot.pixels.empty();
        });
    }
    static bool Searching() { return Running("chest_search") && !hom::HOMItemTransitionManager::Get().IsBusy(); }
};

TEST_F(WyrPuzzlesDemoTest, TheStudysAndTheGardensPuzzlesAcrossAQuitInTheChestsSearch)
{
    // ---- First run: the lock solved, three finds in the chest's search.
    Player player;
    ThroughBootToMenu(player);
    AddProfileSteps(player, "Ada");
    IntoTheStudy(player);
    AddInTheStudy(player);
    Shot study;
    AddRestingShot(player, "a shot of the study", study, [] { return true; });
    AddClick(player, "the chest's lock clicked", kChestLockX, kChestLockY);
    AddWorkTheChestLock(player);
    Shot lock;
    AddShot(player, "a shot of the lock's end", lock, [] { return ChestLock() == nullptr; });
    player.Add("the chest's scene runs", [] { return Running("chest_search") != nullptr; });
    Shot searchOpen;
    AddShot(player, "a shot of the open search", searchOpen, [] { return Searching(); });
    auto rounds = std::make_shared<int>(0);
    auto clicked = std::make_shared<int>(0);
    // The first round lists two items; the third find is in the second.
    const auto thirdFound = [](const hom::HOMMinigameHO& scene) {
        return scene.holder && scene.holder->round == 1 && !StateOf(scene).found.empty();
    };
    AddFindListed(player, "three listed items found", thirdFound, rounds, clicked);
    SearchState left;
    Shot leftShot;
    AddShot(player, "the search as it is left", leftShot, [&left] {
        if (!Searching())
            return false;
        left = StateOf(*ChestSearch());
        return true;
    });
    player.AddQuit();
    EXPECT_EQ(Problems(PlayLogged(player)), "") << "no error or warning in the first run";
    ASSERT_FALSE(player.failed) << player.failedStep;
    EXPECT_EQ(left.round, 1) << "the second round";
    EXPECT_EQ(left.found.size(), 1u) << Describe(left);
    EXPECT_EQ(*clicked, 3) << "three items found";
    ASSERT_EQ(study.width, static_cast<uint32_t>(kWidth));
    ASSERT_EQ(lock.width, study.width);
    ASSERT_EQ(searchOpen.width, study.width);
    ASSERT_EQ(leftShot.width, study.width);
    EXPECT_GT(Changed(study, lock, 0.0f, 0.0f, 1.0f, kViewHeight), 20000) << "the lock's close-up over the study";
    EXPECT_GT(Changed(study, searchOpen, 0.0f, 0.0f, 1.0f, kViewHeight), 20000) << "the chest's inside, not the study";
    EXPECT_GT(Changed(searchOpen, leftShot, 0.0f, kBelowMessage, 1.0f, kSceneHeight), 200)
        << "a find is gone from the scene";

    // ---- Second run: the search as it was left, finished.
    Player second;
    ThroughBootToMenu(second);
    AddPlay(second);
    // The search may come back open, or wait behind the chest's front.
    auto frames = std::make_shared<int>(0);
    second.Add("the chest's search open again", [&second, frames] {
        if (Running("chest_search"))
            return true;
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        if (RoomName() != "study" || !state || state->roomTransition || !Settled() || ChestSearch())
            return false;
        if (++*frames % 60 == 10)
            second.Click(kChestFrontX, kChestFrontY);
        return false;
    });
    SearchState back;
    Shot backShot;
    AddShot(second, "the search as it comes back", backShot, [&back] {
        if (!Searching())
            return false;
        back = StateOf(*ChestSearch());
        return true;
    });
    AddFindListed(second, "the rest of the listed items found", LastRoundOver, rounds, clicked);
    ChestSearchEnd end;
    AddChestSearchEffect(second, end);
    // Shots while the effect runs, until one shows the sparks over the scene.
    Shot sparks;
    bool sparksSeen = false;
    second.AddShotUntil("a shot of the sparks", sparks, [&backShot, &sparksSeen](const Shot& shot) {
        const hom::HOMMinigameHO* scene = ChestSearch();
        if (!scene || !scene->IsEndEffectActive(true))
            return true;
        sparksSeen = Changed(backShot, shot, 0.0f, kBelowMessage, 1.0f, kSceneHeight) > 200;
        return sparksSeen;
    });
    AddChestSearchReward(second, end);
    AddInTheStudy(second);
    Shot withLocket;
    AddRestingShot(second, "a shot of the study, the locket in the bar", withLocket, [] { return true; });

    // The memory game: its skip charges, then completes it at a click.
    AddClick(second, "the box of cards clicked", kBoxX, kBoxY);
    Shot cards;
    AddShot(second, "a shot of the memory game", cards, [] {
        hom::HOMMinigameColMemory* memory = Memory();
        return memory && memory->pieces.size() == 6 && Settled() && !memory->IsBusy();
    });
    bool charging = false;
    second.Add("the skip charging", [&charging] {
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        if (!skip || !Memory())
            return false;
        charging = skip->IsVisibleInTree() && !skip->IsActive();
        return true;
    });
    second.Add("the skip charged and clicked", [&second] {
        const ui::UIWidget* skip = DeskPanelChild("minigame_skip");
        if (!skip || !skip->IsActive() || !Settled())
            return false;
        second.Click(CentreX(skip), CentreY(skip));
        return true;
    });
    bool skipped = false;
    second.Add("the memory game completes", [&skipped] {
        const hom::HOMMinigameColMemory* memory = Memory();
        if (!memory)
            return skipped;
        skipped = memory->skipped && memory->done;
        return false;
    });
    AddInTheStudy(second);

    // The study's ambient loop: the music and every sound stopped, what is
    // heard with the loop and with it muted tells it apart.
    bool studyAmbient = false;
    double withLoop = 0.0, withoutLoop = 1.0;
    second.Add("the music and sounds stopped", [&studyAmbient] {
        studyAmbient = hom::HOMAudioManager::Get().FindAmbientFade("study_air", false);
        audio::AudioManager::Get().StopMusicNow();
        audio::AudioManager::Get().StopAllSounds();
        Hear(0.5);
        return true;
    });
    auto heard = std::make_shared<std::vector<float>>();
    second.Add("the study heard", [&withLoop, &withoutLoop, heard] {
        // A frame's share at a time, as a device plays it while the game runs.
        const std::vector<float> frame = Hear(1.0 / 30);
        heard->insert(heard->end(), frame.begin(), frame.end());
        const size_t oneSecond = 2 * static_cast<size_t>(Rate());
        if (oneSecond == 0 || heard->size() < 2 * oneSecond)
            return false;
        withLoop = Power(std::vector<float>(heard->end() - static_cast<std::ptrdiff_t>(oneSecond), heard->end()));
        // The loop fades back in over the game's seconds, however fast the
        // frames come: keep listening while it is still faint.
        if (withLoop <= 1e-6 && heard->size() < 30 * oneSecond)
            return false;
        audio::AudioManager::Get().StopAllSounds();
        audio::AudioManager::Get().SetLoopVolume("study_air", 0.0f);
        withoutLoop = Power(Hear(1.0));
        audio::AudioManager::Get().SetLoopVolume("study_air", 1.0f);
        return true;
    });

    // Into the garden: the rooms cross-fade, then chapter 2 opens.
    Shot studyAgain, between, garden;
    AddRestingShot(second, "a shot of the study before the garden door", studyAgain, [] { return true; });
    AddClick(second, "the study's garden door clicked", kGardenDoorX, kGardenDoorY);
    AddShot(second, "a shot half-way into the garden", between, [] {
        const hom::HOMGameState* state = hom::HOMGameState::GetActive();
        auto* pair = state ? dynamic_cast<hom::RoomTransitionPair*>(state->roomTransition.get()) : nullptr;
        const hom::HOMRoomTransition* half = pair ? pair->Running() : nullptr;
        return half && half->GetProgress() > 0.3f && half->GetProgress() < 0.7f;
    });
    second.Add("in the garden", [] { return RoomName() == "garden"; });
    AddChapterCardAway(second);
    AddRestingShot(second, "a shot of the garden", garden, [] { return RoomName() == "garden"; });

    // The gate's lock: each lever lights all three lamps.
    second.Add("the gate clicked", [&second] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        if (!gate || !Settled())
            return false;
        ClickItem(second, *gate);
        return true;
    });
    auto lit = std::make_shared<std::string>();
    second.Add("the lamps' lock runs", [lit] {
        *lit = LitLamps();
        return !lit->empty();
    });
    Shot gateLock;
    AddShot(second, "a shot of the lamps' lock", gateLock, [] { return Lock() != nullptr; });
    AddPull(second, "the left lever", kLeftLeverX, lit);
    AddPull(second, "the right lever", kRightLeverX, lit);
    Shot gateOpen;
    AddShot(second, "the lock closed, the gate open in the garden", gateOpen, [] {
        const hom::HOMItem* gate = GardenItem("garden_gate");
        const hom::HOMItem* opened = GardenItem("garden_gate_open");
        return Gone("garden_lamps") && gate && opened && !gate->Visible && opened->Visible && Settled();
    });

    // The scarecrow asked for its hint.
    auto options = std::make_shared<std::string>();
    AddTalkOpened(second, options);
    Shot talking;
    AddShot(second, "a shot of the talk", talking, [] { return Talk() != nullptr; });
    AddOptionClicked(second, 0);
    auto hint = std::make_shared<bool>(false);
    second.Add("the scarecrow's hint", [hint] {
        const hom::HOMInteractionUI* talk = Talk();
        *hint = talk && talk->scene->name == "garden_scarecrow_hint";
        return *hint;
    });
    AddOptionClicked(second, 0);
    bool asked = false;
    second.Add("the talk over", [&asked] {
        asked = Asked();
        return TalkGone();
    });
    second.AddQuit();

    EXPECT_EQ(Problems(PlayLogged(second)), "") << "no error or warning in the second run";
    ASSERT_FALSE(second.failed) << second.failedStep;

    // The search as it was left.
    EXPECT_TRUE(back == left) << "left: " << Describe(left) << "; back: " << Describe(back);
    ASSERT_EQ(backShot.width, leftShot.width);
    EXPECT_LT(Changed(leftShot, backShot, 0.0f, kBelowMessage, 1.0f, kSceneHeight), 200)
        << "the scene looks as it was left";
    // Its end.
    EXPECT_EQ(*rounds, 2);
    EXPECT_TRUE(end.sparks) << "the search ends with its sparks";
    EXPECT_TRUE(end.heard) << "the capture device plays its run of notes";
    EXPECT_EQ(end.offered, "Silver locket");
    ASSERT_EQ(sparks.width, study.width);
    ASSERT_EQ(end.popupShot.width, study.width);
    ASSERT_EQ(withLocket.width, study.width);
    EXPECT_TRUE(sparksSeen) << "the sparks are drawn over the scene";
    EXPECT_GT(Changed(sparks, end.popupShot, 0.3f, 0.3f, 0.4f, 0.4f), 200) << "the popup shows";
    // The inventory bar, below the view.
    EXPECT_GT(Changed(study, withLocket, 0.0f, kViewHeight, 1.0f, 1.0f - kViewHeight), 200)
        << "the locket is drawn in the bar";

    // The memory game.
    ASSERT_EQ(cards.width, study.width);
    EXPECT_GT(Changed(withLocket, cards, 0.2f, 0.2f, 0.6f, 0.6f), 20000) << "the cards over the study";
    EXPECT_TRUE(charging) << "the skip waits while it charges";
    EXPECT_TRUE(skipped) << "the skip completed the game";

    // The ambient loop.
    EXPECT_TRUE(studyAmbient);
    EXPECT_GT(withLoop, 1e-6) << "the ambient loop is heard";
    EXPECT_LT(withoutLoop, withLoop / 10) << "and it is what was heard";

    // The way into the garden.
    ASSERT_EQ(between.width, study.width);
    ASSERT_EQ(garden.width, study.width);
    ASSERT_EQ(studyAgain.width, study.width);
    // The pointer's text is on the play screen's line below the view.
    EXPECT_GT(Changed(studyAgain, between, 0.0f, 0.0f, 1.0f, kViewHeight), 10000) << "the study is fading";
    EXPECT_GT(Changed(garden, between, 0.0f, 0.0f, 1.0f, kViewHeight), 20000) << "the garden is not there yet";
    EXPECT_GT(Changed(studyAgain, garden, 0.0f, 0.0f, 1.0f, kViewHeight), 20000);

    // The garden's puzzles.
    EXPECT_EQ(*lit, "111") << "the levers lit every lamp";
    ASSERT_EQ(gateLock.width, study.width);
    ASSERT_EQ(gateOpen.width, study.width);
    ASSERT_EQ(talking.width, study.width);
    EXPECT_GT(Changed(garden, gateLock, 0.3f, 0.2f, 0.4f, 0.5f), 2000) << "the lamps' lock over the garden";
    // Where the gate stands (data/garden/garden.lua), with the view unscrolled.
    EXPECT_GT(Changed(garden, gateOpen, 160.0f / kWidth, 320.0f / kHeight, 108.0f / kWidth, 216.0f / kHeight), 200)
        << "the gate stands open";
    EXPECT_EQ(*options, "TALK_SCARECROW_ASK;TALK_SCARECROW_LEAVE;");
    EXPECT_GT(Changed(gateOpen, talking, 0.3f, 0.2f, 0.4f, 0.4f), 200) << "the talk's panel shows";
    EXPECT_TRUE(*hint) << "asking leads to the hint";
    EXPECT_TRUE(asked) << "asking is remembered";
}

} // namespace
