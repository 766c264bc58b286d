// Script instances saved and resumed: a position per frame (line offset
// and hash), placed again in the function as it is now; a statement that
// moved with its text unchanged is found within a tenth of its list; the
// room's store and resume of its instances through its room save data,
// which keeps neither volatile nor finished ones; records that cannot be
// resumed, each with its message.
#include <gtest/gtest.h>

#include <string>

#include "engine/num/hash_string.h"
#include "engine/util/log.h"
#include "hom/save/room_save_data.h"
#include "hom/tables/room_data.h"
#include "tests/hom/actions/scripts/script_kit.h"

namespace {

using scriptkit::Lines;

// Line offsets count from the :function line as 0, so MARK[start] is 1, the wait on w2 is 5 and
// MARK[end] is 8. The tests below spell out those numbers; a line added or removed here shifts
// them.
constexpr const char* kWatch = R"(:function watch($what)
MARK[start]
:wait keyword[w1]
:if keyword[x]
   MARK[in $what]
   :wait keyword[w2]
   MARK[inner done]
:end
MARK[end]
:end
)";

// Builds one position as a record holds it, the offset followed by the hash in brackets. The hash
// goes through int32_t, so one with its top bit set is written as a negative number.
std::string Position(int offset, const std::string& text)
{
    return std::to_string(offset) + "[" + std::to_string(static_cast<int32_t>(num::HashString(text, true))) + "]";
}

// A function of `count` marks with a wait on keyword go after the first
// `before` of them, and `inserted` more marks at its start.
std::string LongFunction(int count, int before, int inserted)
{
    // This line has offset 0, so the wait lands at inserted + before + 1: 11 for before = 10 with
    // nothing inserted, 13 with two marks inserted.
    std::string text = ":function long()\n";
    for (int i = 0; i < inserted; ++i)
        text += "MARK[new" + std::to_string(i) + "]\n";
    for (int i = 0; i < count; ++i) {
        // The wait is written only when before is less than count; otherwise the function would
        // run through without stopping.
        if (i == before)
            text += ":wait keyword[go]\n";
        text += "MARK[s" + std::to_string(i) + "]\n";
    }
    return text + ":end\n";
}

class ScriptResumeTest : public scriptkit::ScriptTest {
protected:
    ScriptResumeTest()
    {
        // The marks end in this name, as in "start@study".
        record.name = "study";
        room.info = &record;
    }
    // The save data is one object for the whole program and is looked up by the address of record,
    // so entries left behind would reach into the next test.
    ~ScriptResumeTest() override { hom::HOMRoomSaveData::Get().Reset(); }

    // The first script of the room, saved, and then destroyed.
    hom::ActionScriptRecord SaveAndDrop()
    {
        hom::ActionScriptRecord saved;
        // Takes front(), so an instance must be running. EXPECT is used because ASSERT returns
        // without a value and cannot stand in a function that returns one.
        EXPECT_TRUE(scripts.RoomScripts(&room).front()->SaveState(saved));
        scripts.DropRoom(&room);
        return saved;
    }

    hom::RoomInfo record;
};

TEST_F(ScriptResumeTest, AnInstanceInABranchIsSavedWithTwoPositionsAndGoesOnInside)
{
    Load(kWatch);
    ASSERT_NE(Start("watch[lamp]"), nullptr);
    // Both keywords are given before the first tick, so the script passes the first wait, enters
    // the branch and stops at w2, which has not been given.
    Keywords("w1,x");
    for (int i = 0; i < 5; ++i)
        Tick();
    EXPECT_EQ(Marks(), (Lines{"start@study", "in lamp@study"}));

    const hom::ActionScriptRecord saved = SaveAndDrop();
    EXPECT_EQ(saved.name, "watch");
    EXPECT_EQ(saved.target, "");
    EXPECT_EQ(saved.params, "lamp");
    // The function's own frame comes first, then the branch. The outer frame already points past
    // the :if, at 8 rather than 3, while the inner one points at the wait still pending.
    EXPECT_EQ(saved.posData, Position(8, "MARK[end]") + "," + Position(5, "keyword[w2]"));

    hom::HOMActionScriptObj* resumed = scripts.ResumeFunction(saved, &room);
    ASSERT_NE(resumed, nullptr) << log.All();
    // The branch's frame is rebuilt by the resume itself, before any tick.
    ASSERT_NE(resumed->GetChild(), nullptr);
    Tick();
    EXPECT_TRUE(Marks().empty()) << "it waits where it waited";
    Keywords("w2");
    for (int i = 0; i < 4; ++i)
        Tick();
    EXPECT_EQ(Marks(), (Lines{"inner done@study", "end@study"}));
    EXPECT_EQ(Running(), 0u);
}

TEST_F(ScriptResumeTest, AMovedStatementIsFoundByItsHashWithinATenthOfItsList)
{
    struct Case {
        const char* what;
        int count;
        int before;
        int inserted;
        bool found;
    };
    // The list holds the marks and the wait. With 20 marks and 2 inserted that is 23 statements, a
    // tenth is 2.3 and a move by 2 is found; with 3 inserted it is 24, and 3 is more than 2.4.
    // With 10 marks, 12 statements allow the move by 1, and 13 do not allow 2.
    const Case cases[] = {
        {"20 statements: a move by two lines is found", 20, 10, 2, true},
        {"20 statements: a move by three lines is not", 20, 10, 3, false},
        {"a shorter list: a move by one line is found", 10, 5, 1, true},
        {"a shorter list: a move by two lines is not", 10, 5, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(LongFunction(c.count, c.before, 0));
        ASSERT_NE(Start("long"), nullptr);
        Tick();
        // Drops the marks made before the wait, so that the count further down covers only what
        // runs after the resume.
        Marks();
        const hom::ActionScriptRecord saved = SaveAndDrop();
        ASSERT_EQ(saved.posData, Position(c.before + 1, "keyword[go]"));

        // Loads the same function name with a changed text; the saved record is then placed in
        // this new one.
        Load(LongFunction(c.count, c.before, c.inserted));
        log.Clear();
        hom::HOMActionScriptObj* resumed = scripts.ResumeFunction(saved, &room);
        EXPECT_EQ(resumed != nullptr, c.found);
        if (!c.found) {
            EXPECT_EQ(log.Messages(util::MSG_WARNING),
                      Lines{"Line may have changed since last session, aborting resume"});
            continue;
        }
        Keywords("go");
        Tick();
        Tick();
        const Lines after = Marks();
        // With 20 marks and the wait after 10, the marks s10 to s19 are left. Neither the inserted
        // marks nor the earlier ones may run again.
        ASSERT_EQ(after.size(), static_cast<size_t>(c.count - c.before));
        EXPECT_EQ(after.front(), "s" + std::to_string(c.before) + "@study") << "the wait goes on";
        scripts.DropRoom(&room);
        // The keyword was given in this pass and is taken back here, or the next case would run
        // through its wait instead of being saved at it.
        store.SetKeywords("go[0]", false, nullptr, true);
    }
}

TEST_F(ScriptResumeTest, RecordsThatCannotBeResumedSayWhy)
{
    Load(kWatch);
    AddItem("lamp");
    // A position that fits, so that each case using it fails only for the reason it names.
    const std::string start = Position(1, "MARK[start]");
    struct Case {
        const char* what;
        hom::ActionScriptRecord record;
        bool resumed;
        int32_t level;
        Lines messages;
    };
    // A missing target is reported but does not stop the resume, while a bad position, name or
    // value does. EOL is accepted for the function itself, yet a branch at its end is refused.
    const Case cases[] = {
        {"no position", {"watch", "", "a", ""}, false, util::MSG_BADDATA, {}},
        {"blank positions", {"watch", "", "a", " , "}, false, util::MSG_ERROR,
         {"Failed to recover function due to bad position: watch"}},
        {"no such function", {"gone", "", "", start}, false, util::MSG_BADDATA,
         {"Unable to resume function, does not exist: gone"}},
        {"values that do not fit", {"watch", "", "a,b", start}, false, util::MSG_BADDATA,
         {"Failed to resume function: watch"}},
        {"a target the room lacks", {"watch", "ghost", "a", start}, true, util::MSG_BADDATA,
         {"Failed to restore target 'ghost' for function: watch"}},
        {"a branch that is no longer there", {"watch", "", "a", start + "," + Position(1, "MARK[start]")}, false,
         util::MSG_WARNING, {"Line may have changed or been removed since last session, aborting resume"}},
        {"a branch at its end", {"watch", "", "a", "eol,eol"}, false, util::MSG_WARNING,
         {"Line may have changed or been removed since last session, aborting resume"}},
        {"the function at its end", {"watch", "lamp", "a", "EOL"}, true, util::MSG_BADDATA, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        hom::HOMActionScriptObj* resumed = scripts.ResumeFunction(c.record, &room);
        EXPECT_EQ(resumed != nullptr, c.resumed);
        // Only messages of the case's own level are compared; an empty list says nothing about the
        // other levels.
        EXPECT_EQ(log.Messages(c.level), c.messages);
        EXPECT_EQ(Running(), c.resumed ? 1u : 0u) << "a failed resume destroys the instance";
        scripts.DropRoom(&room);
    }
    log.Clear();
    EXPECT_EQ(scripts.ResumeFunction({"watch", "", "a", start}, nullptr), nullptr);
    EXPECT_EQ(log.Messages(util::MSG_ERROR), Lines{"No valid room for resuming function: watch"});
}

TEST_F(ScriptResumeTest, TheRoomKeepsItsUnfinishedScriptsThatAreNotVolatile)
{
    Load(":function hold($what)\nMARK[$what]\n:wait keyword[go]\nMARK[done $what]\n:end\n"
         ":function brief()\nMARK[brief]\n:end");
    hom::HOMItem* lamp = AddItem("lamp");
    ASSERT_NE(Start("hold[$me]", lamp), nullptr);
    ASSERT_NE(Start("hold[two]"), nullptr);
    hom::HOMActionScriptObj* kept = Start("hold[three]");
    // This flag alone sets the third hold apart from the other two: three instances run, two are
    // stored.
    kept->SetRootFlags(hom::ActionScriptFuncSet::kVolatile);
    // Has no wait, so one tick finishes it and leaves three of the four running.
    ASSERT_NE(Start("brief"), nullptr);
    Tick();
    EXPECT_EQ(Running(), 3u) << "the brief one finished";
    Marks();

    scripts.StoreRoom(&room);
    // Storing also ends the instances in the room, the volatile one included.
    EXPECT_EQ(Running(), 0u);
    const hom::RoomSaveInfo* info = hom::HOMRoomSaveData::Get().GetRoomInfo(&record, false);
    ASSERT_NE(info, nullptr);
    ASSERT_EQ(info->actionScripts.size(), 2u) << "not the volatile one";
    EXPECT_EQ(info->actionScripts[0].target, "lamp");
    // The parameter is kept as written, not as the "lamp" it stood for, so it is worked out again
    // from the target after the resume.
    EXPECT_EQ(info->actionScripts[0].params, "$me");
    EXPECT_EQ(info->actionScripts[1].params, "two");

    scripts.ResumeRoom(&room);
    EXPECT_EQ(Running(), 2u);
    // The resume takes the records out, so they cannot be started a second time.
    EXPECT_TRUE(hom::HOMRoomSaveData::Get().GetRoomInfo(&record, false)->actionScripts.empty());
    Keywords("go");
    Tick();
    Tick();
    // The marks come in the opposite order to the stored records.
    EXPECT_EQ(Marks(), (Lines{"done two@study", "done lamp@study:lamp"})) << "the target's name for $me again";
}

} // namespace
