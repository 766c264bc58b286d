// The tutorial table read from Lua text as the game reads
// "infos/tutorial.lua": the condition-list grammar, the keys and their
// defaults, the look-ups with and without the Start redirection, the name
// lists, repeated names, a missing file, and "Reload scripts" refused while
// a step or trigger holds the records.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/tutorial/tutorial_data.h"
#include "engine/util/log.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace {

using tutorial::TutorialConditionList;
using tutorial::TutorialData;
using tutorial::TutorialInfo;

// Flattens a list into "type=data" pairs with a space between them, so that one string comparison
// checks number, order and content. An empty list gives an empty string.
std::string Joined(const TutorialConditionList& list)
{
    std::string text;
    for (const tutorial::TutorialCondition& condition : list)
        text += (text.empty() ? "" : " ") + condition.type + "=" + condition.data;
    return text;
}

class TutorialDataTest : public ::testing::Test {
protected:
    ~TutorialDataTest() override { util::Log::Instance().Close(); }

    // The table read from the rows of a Tutorial list.
    const TutorialData& Read(const std::string& rows)
    {
        // The text has to be stored first, because the table reads its file while it is being
        // constructed.
        files.Put(TutorialData::kFile, "Tutorial = { " + rows + " }");
        // This frees the table of the previous call. References and record pointers taken from
        // that one must not be used after a second Read.
        table = std::make_unique<TutorialData>();
        return *table;
    }

    testkit::MemoryScriptSource files;
    std::unique_ptr<TutorialData> table;
};

TEST(TutorialConditionGrammar, TokensSplitOutsideBracketsIntoTypeAndData)
{
    struct Case {
        const char* text;
        const char* pairs;
    };
    // Separators split only outside brackets: in the fifth row the bar and plus inside the data
    // survive, while the semicolon and the bar between tokens split it into three conditions. A
    // token without type, data or a proper pair of brackets is dropped and its neighbours stay, as
    // with "gamestate+room[hall]". Text behind the closing bracket is ignored.
    const Case cases[] = {
        {"popup_open[Options]+panel_visible[hud[map_btn]]", "popup_open=Options panel_visible=hud[map_btn]"},
        {"keyword[a,b]", "keyword=a,b"},
        {"gamestate", ""},
        {"gamestate+room[hall]", "room=hall"},
        {"room[hall] ; logic[(a|b)]|version[{x+y}]", "room=hall logic=(a|b) version={x+y}"},
        {"[data]+type[]+,,;", ""},
        {"room[hall", ""},
        {"room]hall[", ""},
        {"keyword[a]tail", "keyword=a"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Joined(tutorial::ParseConditionList(c.text)), c.pairs) << c.text;
}

TEST_F(TutorialDataTest, EveryKeyIsReadAndAbsentKeysTakeTheirDefaults)
{
    // The values in the first record differ from the defaults, so a key that was not read would
    // show. DisableGame is written as 1 and the other flags as true; both forms switch a flag on.
    const TutorialData& data = Read(
        "{ Name = 'full', Type = 'message', Next = 'b', Start = 'c', Message = 'Hello', Image = 'face.png',"
        "  MessagePos = 'ui[hud|map_btn]', MessageX = 0.25, MessageY = 12, CustomData = 'free',"
        "  TriggerData = 'seen_map', TriggerState = 'map', ConditionSet = 'room[hall]',"
        "  EndConditionSet = 'popup_close[Options]', Prerequisites = 'keyword[k]+version[ce]',"
        "  PollInterval = 2, Repeat = 'again', RepeatInterval = 5, ActionType = 'action',"
        "  ActionData = 'open', ActionTarget = 'chest', Params = 'speed[2],fast',"
        "  TriggerParams = 'nopopup', UILevel = 3, PauseGame = true, DisableGame = 1, DisableUI = true,"
        "  BlockNavigation = true, DisableAbort = true, TriggerBranch = true,"
        "  WhiteList = 'key;lamp/door', BlackList = 'rug' },"
        "{ Name = 'bare' }");
    // Records are found without regard to the case of their names.
    const TutorialInfo* full = data.Find("FULL");
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Type, "message");
    EXPECT_EQ(full->Next, "b");
    EXPECT_EQ(full->Start, "c");
    EXPECT_EQ(full->Message, "Hello");
    EXPECT_EQ(full->Image, "face.png");
    // The bar inside the position text is kept as written; this field is not split into tokens on
    // reading.
    EXPECT_EQ(full->MessagePos, "ui[hud|map_btn]");
    EXPECT_FLOAT_EQ(full->MessageX, 0.25f);
    EXPECT_FLOAT_EQ(full->MessageY, 12.0f);
    EXPECT_EQ(full->CustomData, "free");
    EXPECT_EQ(full->TriggerData, "seen_map");
    EXPECT_EQ(full->TriggerState, "map");
    EXPECT_EQ(Joined(full->conditions), "room=hall");
    EXPECT_EQ(Joined(full->endConditions), "popup_close=Options");
    EXPECT_EQ(Joined(full->prerequisites), "keyword=k version=ce");
    EXPECT_FLOAT_EQ(full->PollInterval, 2.0f);
    EXPECT_EQ(full->Repeat, "again");
    EXPECT_FLOAT_EQ(full->RepeatInterval, 5.0f);
    EXPECT_EQ(full->ActionType, "action");
    EXPECT_EQ(full->ActionData, "open");
    EXPECT_EQ(full->ActionTarget, "chest");
    // Params use the same bracket form as conditions, but a bare word means something here:
    // "speed[2],fast" gives the number 2 and a flag, where a condition list would drop "fast".
    EXPECT_EQ(full->params.GetInt("speed", 0), 2);
    EXPECT_TRUE(full->params.GetFlag("fast", false));
    EXPECT_TRUE(full->triggerParams.GetFlag("nopopup", false));
    EXPECT_EQ(full->UILevel, 3);
    EXPECT_TRUE(full->PauseGame && full->DisableGame && full->DisableUI && full->BlockNavigation &&
                full->DisableAbort && full->TriggerBranch);
    // Semicolon and slash both separate names, and the list keeps the order of the text.
    EXPECT_EQ(full->whiteList, (std::vector<std::string>{"key", "lamp", "door"}));
    EXPECT_TRUE(full->IsWhiteListed("LAMP"));
    EXPECT_FALSE(full->IsWhiteListed("rug"));
    EXPECT_TRUE(full->IsBlackListed("Rug"));
    EXPECT_FALSE(full->IsBlackListed("key"));

    const TutorialInfo* bare = data.Find("bare");
    ASSERT_NE(bare, nullptr);
    // Positions and level fall back to -1 and the intervals to 0, so a record that writes those
    // values itself cannot be told from one that leaves the keys out.
    EXPECT_FLOAT_EQ(bare->MessageX, -1.0f);
    EXPECT_FLOAT_EQ(bare->MessageY, -1.0f);
    EXPECT_EQ(bare->UILevel, -1);
    EXPECT_FLOAT_EQ(bare->PollInterval, 0.0f);
    EXPECT_FLOAT_EQ(bare->RepeatInterval, 0.0f);
    EXPECT_TRUE(bare->Type.empty() && bare->Next.empty() && bare->TriggerData.empty());
    EXPECT_TRUE(bare->conditions.empty() && bare->endConditions.empty() && bare->prerequisites.empty());
    EXPECT_FALSE(bare->PauseGame || bare->TriggerBranch || bare->DisableAbort);
    // The two lists treat emptiness in opposite ways: an empty white list admits every name, an
    // empty black list blocks none.
    EXPECT_TRUE(bare->IsWhiteListed("anything")) << "an empty white list lets every name pass";
    EXPECT_FALSE(bare->IsBlackListed("anything"));
    EXPECT_EQ(bare->params.Count() + bare->triggerParams.Count(), 0u);
    // One record is enough for either answer: the bare one has neither a level nor a trigger.
    EXPECT_TRUE(data.HasUILevels());
    EXPECT_TRUE(data.HasTriggers());
}

TEST_F(TutorialDataTest, TheSinglePairsCountOnlyWithoutEitherList)
{
    // The second record has just one list, and that for the end conditions, yet its start pair is
    // ignored too. The third has half of each pair, a type without data and data without a type,
    // and neither half makes a condition.
    const TutorialData& data = Read(
        "{ Name = 'pairs', ConditionType = 'room', ConditionData = 'hall', EndConditionType = 'popup_close',"
        "  EndConditionData = 'Options' },"
        "{ Name = 'end_list', EndConditionSet = 'room[study]', ConditionType = 'room', ConditionData = 'hall' },"
        "{ Name = 'half_pair', ConditionType = 'room', EndConditionData = 'Options' }");
    EXPECT_EQ(Joined(data.Find("pairs")->conditions), "room=hall");
    EXPECT_EQ(Joined(data.Find("pairs")->endConditions), "popup_close=Options");
    EXPECT_EQ(Joined(data.Find("end_list")->conditions), "") << "ConditionType is ignored beside a list";
    EXPECT_EQ(Joined(data.Find("end_list")->endConditions), "room=study");
    // Joining both texts checks two lists at once, since the result is empty only if both are.
    EXPECT_EQ(Joined(data.Find("half_pair")->conditions) + Joined(data.Find("half_pair")->endConditions), "");
}

TEST_F(TutorialDataTest, StartRedirectsOnlyTheStartLookUps)
{
    // The Next of the first record names a record that does not exist. The look-ups here do not
    // follow Next, so it plays no part.
    const TutorialData& data = Read("{ Name = 'intro', Start = 'welcome', Next = 'end' },"
                                    "{ Name = 'welcome' },"
                                    "{ Name = 'lost', Start = 'nowhere' }");
    const TutorialInfo* intro = data.Find("intro");
    const TutorialInfo* welcome = data.Find("welcome");
    ASSERT_TRUE(intro && welcome);
    // The name leads to intro, whose Start leads on to welcome, and that record is returned in
    // place of intro.
    EXPECT_EQ(data.FindStart("INTRO"), welcome);
    EXPECT_EQ(data.FindStart("welcome"), welcome);
    // There is no falling back to the record that held the bad Start.
    EXPECT_EQ(data.FindStart("lost"), nullptr) << "a Start naming no record finds nothing";
    EXPECT_EQ(data.FindStart(""), nullptr);
    EXPECT_EQ(data.FindStart("missing"), nullptr);
    // The argument asks for the record itself: false follows its Start, true returns the first
    // record as it stands in the file.
    EXPECT_EQ(data.GetFirstInfo(false), welcome);
    EXPECT_EQ(data.GetFirstInfo(true), intro);
    EXPECT_FALSE(data.HasUILevels());
    EXPECT_FALSE(data.HasTriggers());
}

// Values the tutorial could not use: each is one bad-data line naming the
// file, the record, the field and the value, and a value that works stands
// in for it.
TEST_F(TutorialDataTest, ValuesThatCannotWorkAreNamedOnceAndReplaced)
{
    struct Case {
        const char* what;
        std::string rows;
        std::string line;
        std::string check; // the record whose values are looked at
        float x, y;
        std::string next, start;
    };
    // The first two rows also show that the other coordinate is left alone. NaN has no nearest
    // limit, so it becomes the default -1 where 1e10 is cut to 16384. The step that follows itself
    // is recognised in spite of the different case and loses its Next. The cycle is reported but
    // not cut: a keeps its Start.
    const Case cases[] = {
        {"a bubble beyond any screen", "{ Name = 'far', MessageX = 1e10, MessageY = 8 }",
         "infos/tutorial.lua row far: MessageX = 1e+10 is out of range, 16384 is used", "far", 16384.0f, 8.0f, "",
         ""},
        {"a bubble at NaN", "{ Name = 'lost', MessageX = 0.5, MessageY = 0/0 }",
         "infos/tutorial.lua row lost: MessageY = nan is out of range, -1 is used", "lost", 0.5f, -1.0f, "", ""},
        {"a step followed by itself", "{ Name = 'again', Next = 'AGAIN' }",
         "infos/tutorial.lua row again: Next = \"AGAIN\" names the step itself, the tutorial ends after it", "again",
         -1.0f, -1.0f, "", ""},
        {"two tutorials that start each other", "{ Name = 'a', Start = 'b' }, { Name = 'b', Start = 'c' }, { Name = 'c', Start = 'a' }",
         "infos/tutorial.lua row a: Start = \"b\" leads back to a: the records start one another in a cycle", "a",
         -1.0f, -1.0f, "", "b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh capture for each row, made before the table is read, because the lines are
        // written during reading.
        testkit::LogCapture capture;
        const TutorialData& data = Read(c.rows);
        // The first count looks for the exact line, the second, with an empty text, for any
        // bad-data line. Together they prove that this line was written once and no other beside
        // it.
        EXPECT_EQ(capture.Count(c.line, util::MSG_BADDATA), 1) << capture.All();
        EXPECT_EQ(capture.Count("", util::MSG_BADDATA), 1) << capture.All();
        const TutorialInfo* record = data.Find(c.check);
        ASSERT_NE(record, nullptr);
        // Exact comparison works here because 16384, 8, 0.5 and -1 have exact float values.
        EXPECT_EQ(record->MessageX, c.x);
        EXPECT_EQ(record->MessageY, c.y);
        EXPECT_EQ(record->Next, c.next);
        EXPECT_EQ(record->Start, c.start);
    }
    // Each start of the cycle follows one Start.
    const TutorialData& data = Read("{ Name = 'a', Start = 'b' }, { Name = 'b', Start = 'c' }, { Name = 'c', Start = 'a' }");
    // The look-up takes one step, a to b, and does not go on from b to c. That is why a cycle of
    // Starts cannot keep it running.
    EXPECT_EQ(data.FindStart("a")->Name, "b");
    EXPECT_EQ(data.FindStart("c")->Name, "a");
}

TEST_F(TutorialDataTest, ARepeatedNameStaysInFileOrderButNotInTheNameSet)
{
    testkit::LogCapture capture;
    const TutorialData& data = Read("{ Name = 'step', Message = 'first' },"
                                    "{ Message = 'no name' }, 'text', 7,"
                                    "{ Name = 'STEP', Message = 'second', TriggerData = 'k' },"
                                    "{ Name = 'last' }");
    // Three of the six entries survive, or four less the repeated name in the set of records. The
    // entry number in the log counts the skipped ones as well, which makes STEP number five.
    ASSERT_EQ(data.GetInfos().size(), 3u) << "entries without a name or that are no table are skipped";
    EXPECT_EQ(data.GetInfos()[0]->Message, "first");
    EXPECT_EQ(data.GetInfos()[1]->Message, "second");
    EXPECT_EQ(data.GetInfos()[2]->Name, "last");
    // The first record of a name wins the look-up; the second is reachable through GetInfos alone.
    EXPECT_EQ(data.Find("step")->Message, "first");
    EXPECT_EQ(data.Records().Count(), 2u);
    EXPECT_TRUE(data.HasTriggers()) << "the second record still counts";
    EXPECT_EQ(capture.Count("infos/tutorial.lua: entry 5 repeats the name STEP", util::MSG_BADDATA), 1)
        << capture.All();
}

TEST_F(TutorialDataTest, AMissingFileOrTableLeavesTheTableEmpty)
{
    // The empty text stands for a missing file and has to come first: once a later row has stored
    // a file, it stays there. The others are a value that is no table, a file without the Tutorial
    // name and one that does not parse.
    for (const char* text : {"", "Tutorial = 'none'", "Other = { { Name = 'a' } }", "Tutorial = { syntax"}) {
        SCOPED_TRACE(text);
        if (*text)
            files.Put(TutorialData::kFile, text);
        const TutorialData data;
        EXPECT_TRUE(data.GetInfos().empty());
        EXPECT_EQ(data.Records().Count(), 0u);
        EXPECT_EQ(data.GetFirstInfo(false), nullptr);
        EXPECT_EQ(data.FindStart("a"), nullptr);
        EXPECT_FALSE(data.HasTriggers() || data.HasUILevels());
    }
}

TEST_F(TutorialDataTest, AReloadWaitsUntilNoStepOrTriggerHoldsTheRecords)
{
    files.Put(TutorialData::kFile, "Tutorial = { { Name = 'a', Message = 'old' } }");
    // This test uses the program's shared table, which outlives it, where the others build their
    // own.
    TutorialData& data = TutorialData::Get();
    ASSERT_TRUE(data.Reload());
    // The pointer leads into the table's records, so it is used only up to the end of the block
    // that holds them.
    const TutorialInfo* held = data.Find("a");
    ASSERT_NE(held, nullptr);

    files.Put(TutorialData::kFile, "Tutorial = { { Name = 'a', Message = 'new' }, { Name = 'b' } }");
    {
        // The hold lasts as long as this object. The closing brace releases it, and the same
        // Reload that was refused inside the block then succeeds.
        const tutorial::TutorialRecordHold hold;
        testkit::LogCapture capture;
        EXPECT_FALSE(data.Reload());
        EXPECT_EQ(data.Find("a"), held);
        EXPECT_EQ(held->Message, "old") << "the held record is untouched";
        EXPECT_EQ(data.Find("b"), nullptr);
        // The number in the message is the count of holds, here the single one above.
        EXPECT_TRUE(capture.Contains("infos/tutorial.lua is not read again: 1 tutorial steps or triggers",
                                     util::MSG_WARNING))
            << capture.All();
    }
    EXPECT_TRUE(data.Reload());
    EXPECT_EQ(data.Find("a")->Message, "new");
    EXPECT_NE(data.Find("b"), nullptr);

    // Leaves the shared table empty for the tests that come after.
    files.Put(TutorialData::kFile, "Tutorial = {}");
    EXPECT_TRUE(data.Reload());
    EXPECT_TRUE(data.GetInfos().empty());
}

// The demo's tutorial: the hall tour's offer and two messages leading into
// a chain of three steps in the hall, a step that starts on its own in the
// play state once the study was visited, the achievements screen's message
// and the hall's step that keeps the player in the room.
TEST_F(TutorialDataTest, TheDemosTutorialReadsWhole)
{
    testkit::LogCapture capture;
    // The demo's own file is copied into the memory source, so editing the demo's tutorial can
    // make this test fail.
    files.Put(TutorialData::kFile, testkit::ReadDemoFile(TutorialData::kFile));
    const TutorialData data;
    // No bad-data line also means no repeated name, so the twelve entries counted next are twelve
    // different records.
    EXPECT_EQ(capture.Count("", util::MSG_BADDATA) + capture.Count("", util::MSG_ERROR), 0) << capture.All();
    ASSERT_EQ(data.GetInfos().size(), 12u);
    // A new game starts at the first record: the tour's offer, whose chain
    // goes on into the welcome's.
    const TutorialInfo* offer = data.GetFirstInfo(false);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->Type, "starter");
    std::vector<std::string> chain;
    // The walk ends when Next finds no record. The limit of ten is above the six steps expected,
    // so a Next that loops back shows up as a wrong list and not as a test that hangs.
    for (const TutorialInfo* step = offer; step && chain.size() < 10; step = data.Find(step->Next))
        chain.push_back(step->Name);
    EXPECT_EQ(chain, (std::vector<std::string>{"hall_tour", "hall_tour_can", "hall_tour_door", "hall_welcome",
                                               "hall_first_find", "hall_inventory"}));
    EXPECT_EQ(Joined(data.Find("hall_welcome")->conditions), "gamestate=game room=hall");
    EXPECT_EQ(Joined(data.Find("hall_first_find")->endConditions), "inventory=hall_key_bow inventory=hall_key_blade");
    const TutorialInfo* study = data.Find("study_arrival");
    ASSERT_NE(study, nullptr);
    EXPECT_EQ(study->TriggerState, "game");
    EXPECT_TRUE(data.HasTriggers());
    EXPECT_FALSE(data.HasUILevels());
    EXPECT_EQ(data.Find("hall_tour_can")->MessagePos, "item[hall_oil_can]");
    // The can's step lets the can through and, having a white list, shuts out names that are not
    // on it.
    EXPECT_TRUE(data.Find("hall_tour_can")->IsWhiteListed("hall_oil_can"));
    EXPECT_FALSE(data.Find("hall_tour_can")->IsWhiteListed("hall_key_bow"));
    const TutorialInfo* stay = data.Find("hall_stay");
    ASSERT_NE(stay, nullptr);
    EXPECT_TRUE(stay->BlockNavigation);
    EXPECT_FALSE(stay->PauseGame);
}

} // namespace
