// Simon-says, its toggle form and the code panel: demonstrations, wrong
// picks, selected looks, codes, resets and hints.
#include "hom/minigames/kinds/selection/hom_minigame_codesequence.h"
#include "hom/minigames/kinds/selection/hom_minigame_simonsays.h"
#include "tests/hom/minigames/kinds/selection/selection_kit.h"

namespace {

using hom::HOMMinigameCodeSequence;
using hom::HOMMinigameSimonSays;

// Positions make the correct order predictable: red, green, blue for "three", and k1, k2, k1, k2
// for "panel", where k1 holds places 1 and 3 and k2 holds 2 and 4. k3 has no position and serves
// as the wrong key. Each Key names the image a display shows after that key is pressed.
constexpr const char* kSequenceLists = R"(
ItemList = {
  { Name = "three", Item = "red", IsStatic = 1, CustomData = "1" },
  { Name = "three", Item = "green", IsStatic = 1, CustomData = "2" },
  { Name = "three", Item = "blue", IsStatic = 1, CustomData = "3" },
  { Name = "panel", Item = "k1", IsStatic = 1, CustomData = "1,3", Params = "Key['sym_1']" },
  { Name = "panel", Item = "k2", IsStatic = 1, CustomData = "2,4", Params = "Key['sym_2']" },
  { Name = "panel", Item = "k3", Params = "Key['sym_3']" },
  { Name = "panel", Item = "d1", Params = "Display['blank']" },
  { Name = "panel", Item = "d2", Params = "Display['blank']" },
  { Name = "panel", Item = "d3", Params = "Display['blank']" },
  { Name = "panel", Item = "d4", Params = "Display['blank']" },
  { Name = "panel", Item = "go" },
}
)";

// The rows share their lists and differ in options, so a test can compare two of them. Most switch
// the demonstration off so that clicks are taken right after Make; "simon" and "strict" keep it
// and must be ticked through it first.
constexpr const char* kSequenceRows = R"(
Minigames = {
  { Name = "simon", Type = "simonsays", ItemList = "three", ItemC = 3, Param1 = "DisableMessage", Value1 = 1 },
  { Name = "strict", Type = "simonsays", ItemList = "three", ItemC = 3, Param1 = "DisableMessage", Value1 = 1,
    Param2 = "EnableWrong", Value2 = 1 },
  { Name = "lasting", Type = "simonsays", ItemList = "three", ItemC = 3, Param1 = "DisableMessage", Value1 = 1,
    Param2 = "ResetTimerOff", Value2 = 1, Param3 = "DisableDemo", Value3 = 1 },
  { Name = "fading", Type = "simonsays", ItemList = "three", ItemC = 3, Param1 = "DisableMessage", Value1 = 1,
    Param2 = "DisableDemo", Value2 = 1 },
  { Name = "toggle", Type = "simonsays_toggle", ItemList = "three", ItemC = 3, Param1 = "DisableMessage", Value1 = 1,
    Param2 = "DisableDemo", Value2 = 1 },
  { Name = "code", Type = "codesequence", ItemList = "panel", ItemC = 4, TriggerItem = "go",
    Param1 = "DisableMessage", Value1 = 1, Param2 = "DisableDemo", Value2 = 1 },
}
)";

class SequenceTest : public selkit::SelectionTest {
protected:
    SequenceTest()
    {
        Tables(kSequenceLists, kSequenceRows);
        Items({"red", "green", "blue", "k1", "k2", "k3", "d1", "d2", "d3", "d4", "go"});
        CountResults();
    }
    // Ticks in 50 ms frames, noting at which time each demonstration step
    // (a correct report) came and when the items took clicks again.
    void Watch(HOMMinigameSimonSays* game, float seconds)
    {
        // Counting starts at the reports already there, so correct clicks made between two calls
        // are not timed as demonstration steps.
        size_t reported = corrects.size();
        // Watch(game, 0.05f) runs exactly one frame, which the wrong-click test uses to look at
        // the item after each frame.
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            game->Tick(0.05f);
            clock += 0.05f;
            for (; reported < corrects.size(); ++reported)
                stepTimes.push_back(clock);
            // Recorded once, at the first frame after a step in which the demonstration is over
            // and red is active. Without the check on stepTimes, the idle time before the first
            // step would count as its end.
            if (activeAt < 0.0f && !game->IsDemonstrating() && !stepTimes.empty() && Find("red")->Active)
                activeAt = clock;
        }
    }
    std::vector<std::string> Images(const std::vector<std::string>& names)
    {
        std::vector<std::string> images;
        for (const std::string& name : names)
            images.push_back(Find(name)->image);
        return images;
    }

    // Advanced by Watch alone; frames ticked directly or through TickUntil do not move it, so
    // times are comparable only across Watch calls.
    float clock = 0.0f;
    // Negative until the items have taken clicks again.
    float activeAt = -1.0f;
    std::vector<float> stepTimes;
};

TEST_F(SequenceTest, TheDemonstrationStepsHalfASecondApartAndHoldsClicks)
{
    auto* game = Make<HOMMinigameSimonSays>("simon");
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(Names(game->correctSet), (std::vector<std::string>{"red", "green", "blue"}));
    // Long enough for the first step and too short for the second, which follows 0.5 s later, so
    // the game is caught in mid-demonstration.
    Watch(game, 0.8f);
    ASSERT_EQ(stepTimes.size(), 1u);
    EXPECT_TRUE(game->IsDemonstrating());
    EXPECT_FALSE(Find("green")->Active);
    EXPECT_EQ(Press(game, Find("red")), 0) << "clicks wait for the demonstration";
    // With the 0.8 s before, 2.8 s have passed, which covers the two remaining steps and the
    // release of the items.
    Watch(game, 2.0f);
    ASSERT_EQ(stepTimes.size(), 3u);
    EXPECT_EQ(corrects, (std::vector<std::string>{"red", "green", "blue"}));
    const float first = stepTimes.front();
    // The tolerance is one 0.05 s frame, since times are known only to the frame, plus a little
    // for float rounding.
    EXPECT_NEAR(stepTimes[1] - first, 0.5f, 0.051f);
    EXPECT_NEAR(stepTimes[2] - first, 1.0f, 0.051f);
    // The third step comes at 1.0 s and lasts another 0.5 s before clicks are taken, hence 1.5 s
    // after the first.
    EXPECT_NEAR(activeAt - first, 1.5f, 0.051f);
    EXPECT_EQ(Press(game, Find("red")), 1);
    EXPECT_EQ(Press(game, Find("green")), 1);
    EXPECT_EQ(Press(game, Find("blue")), 1);
    EXPECT_TRUE(TickUntil(game, [&] { return game->IsRoundComplete(); }));
}

TEST_F(SequenceTest, AWrongClickShowsTheWrongImageThenANewDemonstration)
{
    auto* game = Make<HOMMinigameSimonSays>("strict");
    ASSERT_NE(game, nullptr);
    Watch(game, 2.5f);
    ASSERT_EQ(stepTimes.size(), 3u);
    // Green belongs to the correct set but sits at position 2, so it is the order that makes this
    // click wrong.
    EXPECT_EQ(Press(game, Find("green")), 1) << "the second item first";
    EXPECT_EQ(wrongs, std::vector<std::string>{"green"});
    EXPECT_EQ(Find("green")->image, "green_wrong");
    float restored = -1.0f;
    // Press does not move the clock, so this is the time of the click itself.
    const float clicked = clock;
    // At most 60 frames, or 3 s. The loop ends early at the fourth step, the first one of the new
    // demonstration.
    for (int frame = 0; frame < 60 && stepTimes.size() < 4; ++frame) {
        Watch(game, 0.05f);
        if (restored < 0.0f && Find("green")->image == "green")
            restored = clock;
    }
    EXPECT_NEAR(restored - clicked, 0.5f, 0.051f);
    ASSERT_EQ(stepTimes.size(), 4u) << "a new demonstration";
    // The wrong image stays 0.5 s and the restart follows 0.5 s after it, 1.0 s in all; one frame
    // is allowed off that, giving 0.95.
    EXPECT_GE(stepTimes[3] - clicked, 0.95f) << "the round restarted 0.5 s after the image";
    EXPECT_TRUE(game->selected.empty());
}

TEST_F(SequenceTest, SelectedLooksFadeAfterThreeQuartersOfASecondUnlessKept)
{
    struct Case {
        const char* row;
        bool glowsAfterASecond;
    };
    // "fading" loses the glow by itself, "lasting" keeps it through ResetTimerOff, and the toggle
    // form keeps it without that option.
    for (const Case& c : {Case{"fading", false}, Case{"lasting", true}, Case{"toggle", true}}) {
        auto* game = Make<HOMMinigameSimonSays>(c.row);
        ASSERT_NE(game, nullptr);
        hom::HOMItem* red = Find("red");
        EXPECT_EQ(Press(game, red), 1);
        EXPECT_TRUE(red->glowForced) << c.row;
        // Twenty frames make 1 s, past the 0.75 s after which a look fades.
        for (int frame = 0; frame < 20; ++frame)
            game->Tick(0.05f);
        EXPECT_EQ(red->glowForced, c.glowsAfterASecond) << c.row;
        EXPECT_EQ(game->selected.size(), 1u) << "the entry stays selected: " << c.row;
        minigames.clear();
        // Red is shared by the three cases. A glow left over from "lasting" would make the check
        // right after the next click pass without that click having done anything.
        red->SetGlowing(false, false, false, std::string());
    }
}

TEST_F(SequenceTest, TheToggleFormTakesASecondClickBack)
{
    auto* game = Make<HOMMinigameSimonSays>("toggle");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Press(game, Find("red")), 1);
    EXPECT_EQ(Press(game, Find("red")), 1);
    EXPECT_TRUE(game->selected.empty());
}

TEST_F(SequenceTest, ACodeTakesFourSymbolsAndKeepsAWrongOneUntilReset)
{
    auto* game = Make<HOMMinigameCodeSequence>("code");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Names(game->correctSet), (std::vector<std::string>{"k1", "k2", "k1", "k2"}));
    EXPECT_EQ(game->displays.size(), 4u);
    EXPECT_EQ(game->flashItems.size(), 1u) << "the trigger item only flashes";
    const std::vector<std::string> displays{"d1", "d2", "d3", "d4"};
    EXPECT_EQ(Images(displays), std::vector<std::string>(4, "blank"));
    // The code is k1, k2, k1, k2, so the input is wrong from its first key, yet each press returns
    // 1: a code is not judged key by key.
    for (const char* key : {"k3", "k1", "k2", "k2"})
        EXPECT_EQ(Press(game, Find(key)), 1) << key;
    // k1 is a key of the code and was accepted a moment ago; it is refused because the four places
    // are full.
    EXPECT_EQ(Press(game, Find("k1")), 0) << "a fifth symbol is refused";
    EXPECT_EQ(Images(displays), (std::vector<std::string>{"sym_3", "sym_1", "sym_2", "sym_2"}));
    // Two seconds, longer than simon-says needs to drop a wrong pick and restart, so a code that
    // cleared itself would show.
    for (int frame = 0; frame < 40; ++frame)
        game->Tick(0.05f);
    EXPECT_EQ(game->selected.size(), 4u) << "a wrong code stays";
    EXPECT_FALSE(game->IsRoundComplete());
    // A reset may come without a record. The displays are checked at once, the selection only
    // after the next tick.
    game->Reset(nullptr);
    EXPECT_EQ(Images(displays), std::vector<std::string>(4, "blank"));
    game->Tick(0.05f);
    EXPECT_TRUE(game->selected.empty());
    for (const char* key : {"k1", "k2", "k1", "k2"})
        EXPECT_EQ(Press(game, Find(key)), 1) << key;
    EXPECT_TRUE(TickUntil(game, [&] { return game->IsRoundComplete(); }));
}

TEST_F(SequenceTest, AHintClearsTheInputAndEntersTheFirstSymbol)
{
    auto* game = Make<HOMMinigameCodeSequence>("code");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Press(game, Find("k3")), 1);
    EXPECT_EQ(Press(game, Find("k3")), 1);
    // Two wrong symbols are entered by now. The hint blanks their displays at once, while its own
    // symbol follows during later ticks.
    EXPECT_EQ(game->ShowHint(0), 2);
    EXPECT_EQ(Images({"d1", "d2"}), (std::vector<std::string>{"blank", "blank"}));
    EXPECT_TRUE(TickUntil(game, [&] { return game->selected.size() == 1; }));
    // sym_1 belongs to k1, the first key of the code; the second display stays blank because one
    // hint enters one symbol.
    EXPECT_EQ(Images({"d1", "d2"}), (std::vector<std::string>{"sym_1", "blank"}));
}

} // namespace
