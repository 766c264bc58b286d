// The tutorial progress of each profile: what a tutorial's step changes and
// the trigger flag store, both chunk forms against bytes built from the
// format's tables, damaged chunks, the profile hooks, and the progress
// going through whole save files of both layouts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/game_state.h"
#include "engine/tutorial/tutorial.h"
#include "engine/tutorial/tutorial_data.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/save/hom_tutorial_save_data.h"
#include "tests/hom/save/save_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/save_image.h"
#include "tests/support/temp_dir.h"

namespace hostest {
namespace {

using hom::HOMTutorialSaveData;
using hom::TutorialSaveInfo;

// Drives the HOMTutorialSaveData singleton in three ways: through a running tutorial's progress
// listener, by direct Store calls, and by reading and writing byte images. Record, FormA and FormB
// build those images independently of the code under test. The fixture supplies a small tutorial
// table, the armed-trigger hook and a save store, and turns the stored records into Entries for
// comparison. Because the data, the hooks and the table outlive a test, the fixture's destructor
// puts them back. The last test sends progress through whole save files in both layouts.
class NamedState : public gameflow::GameState {
public:
    explicit NamedState(const std::string& stateName) { name = stateName; }
    bool Render() override { return true; }
    void Prepare() override {}
};

// One stored record, as the format's table lays it out.
Bytes Record(const std::string& state, const std::string& step, uint32_t flags)
{
    // A record is 250 + 250 + 3 * 4 = 512 bytes. The tests rely on this size when they cut streams
    // and build empty records.
    ByteWriter w;
    w.Field(state, 250).Field(step, 250).U32(flags).U32(0).U32(0);
    return w.bytes;
}

// Single-block form: tag, profile count, records, end tag. The count is written as 7 whatever the
// vector holds, so a caller wanting a valid image must pass seven records. The size is then 4 + 4
// + 7 * 512 + 4 = 3596 bytes.
Bytes FormA(const std::vector<Bytes>& records)
{
    ByteWriter w;
    w.U32(0x484D4702).U32(7);
    for (const Bytes& record : records)
        w.Raw(record);
    w.U32(0x454F4302);
    return w.bytes;
}

// Per-profile form. Its older tag 0x484D4702 equals form A's tag, but a record follows it directly
// instead of a profile count, so the tag alone cannot tell the two forms apart and the caller has
// to pick the matching read method.
Bytes FormB(uint32_t tag, const std::vector<Bytes>& records, uint32_t end = 0x454F4302)
{
    ByteWriter w;
    w.U32(tag);
    // Only the newest tag carries a one-byte count. With it an empty profile takes 4 + 1 + 4 = 9
    // bytes; under the older tags the record starts right after the tag.
    if (tag == 0x484D4703)
        w.U8(static_cast<uint8_t>(records.size()));
    for (const Bytes& record : records)
        w.Raw(record);
    w.U32(end);
    return w.bytes;
}

// A comparable copy of the three values of TutorialSaveInfo that the tests check.
struct Entry {
    std::string state;
    std::string step;
    uint32_t flags;
    bool operator==(const Entry& other) const
    {
        // The comparison is exact, so an expected entry also pins the letter case in which a name
        // was kept, although the lookups under test ignore case.
        return state == other.state && step == other.step && flags == other.flags;
    }
};
using Entries = std::vector<Entry>;

// GoogleTest finds this by argument-dependent lookup, so it must stay in Entry's namespace. A
// failed comparison then prints entries such as play/intro_2/1.
void PrintTo(const Entry& entry, std::ostream* out) { *out << entry.state << "/" << entry.step << "/" << entry.flags; }

class TutorialSaveDataTest : public ::testing::Test {
protected:
    TutorialSaveDataTest()
    {
        hom::InstallTutorialSaveData();
        // Replaces the real trigger check with a comparison of addresses: a state counts as armed
        // only while armedState points to that very object, not to one of the same name. The
        // lambda captures this fixture, so the destructor has to clear the hook.
        hom::SaveHooks::Get().tutorialTriggerArmed = [this](const gameflow::GameState* state) {
            return state == armedState;
        };
        // Two chains: intro_1 leads to intro_2, which has no next step and so ends the tutorial,
        // and map_1 stands alone. The 'default' steps pass with one Update.
        files.Put(tutorial::TutorialData::kFile, "Tutorial = {"
                                                 " { Name = 'intro_1', Type = 'default', Next = 'intro_2' },"
                                                 " { Name = 'intro_2', Type = 'default' },"
                                                 " { Name = 'map_1', Type = 'wait' } }");
        // GoogleTest's ASSERT macros return from the function and cannot be used in a constructor,
        // hence EXPECT.
        EXPECT_TRUE(tutorial::TutorialData::Get().Reload());
    }
    ~TutorialSaveDataTest() override
    {
        // The tutorial goes first because it points to play or map. Both are declared after
        // runner, so automatic member destruction would end them before it.
        runner.reset();
        // The data is a singleton, and records left in it would show up in the next test's
        // profiles.
        data.ResetAll();
        hom::SaveHooks::Get().SetOwner(hom::HOMSaveBlock::Tutorial, nullptr);
        hom::SaveHooks::Get().tutorialTriggerArmed = nullptr;
        store.reset();
        // Done in the destructor's body, while the files member still exists to serve the reload.
        // Loading an empty table keeps these steps from reaching later tests.
        files.Put(tutorial::TutorialData::kFile, "Tutorial = {}");
        tutorial::TutorialData::Get().Reload();
        util::Log::Instance().Close();
    }

    void OpenStore(bool chunked)
    {
        // The old store is destroyed before the new one is built. Assigning the make_unique result
        // alone would have both alive for a moment.
        store.reset();
        store = std::make_unique<HOStore>(dir.Path(), chunked);
        store->AddProfiles({"Ann", "Bob", "Cy"});
    }
    // A tutorial of the state at that step.
    tutorial::Tutorial& RunAt(gameflow::GameState& state, const std::string& step)
    {
        // Replaces the runner, so a reference or pointer from an earlier call is dead afterwards.
        // Later lines use runner.get() to reach the tutorial made last.
        runner = std::make_unique<tutorial::Tutorial>(&state);
        runner->Start(step);
        return *runner;
    }
    // Copies the records in stored order, so comparisons also check their order. It needs no open
    // store, as the profile index is given.
    static Entries Profile(int32_t index)
    {
        Entries entries;
        for (const TutorialSaveInfo& info : HOMTutorialSaveData::Get().GetProfile(index))
            entries.push_back({info.stateName, info.stepName, info.flags});
        return entries;
    }
    // Runs a write method on a memory file and returns the bytes it produced; a write that reports
    // failure fails the test.
    static Bytes Written(const std::function<bool(util::AbstractFile&)>& write)
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        EXPECT_TRUE(write(file));
        return rmstest::Contents(file);
    }
    // Reads the bytes; the read position must end inside them.
    static bool Read(const Bytes& bytes, const std::function<bool(vfs::FileData&)>& read)
    {
        vfs::FileData buffer;
        rmstest::Fill(buffer, bytes);
        const bool ok = read(buffer);
        // Checked for refused chunks too: a reader that stops at damage must not have moved past
        // the end of the buffer.
        EXPECT_LE(buffer.Position(), buffer.Size());
        return ok;
    }

    testkit::TempDir dir;
    testkit::LogCapture log;
    testkit::MemoryScriptSource files;
    // A reference to the one shared instance, not a copy; a new fixture does not start with fresh
    // data by itself.
    HOMTutorialSaveData& data = HOMTutorialSaveData::Get();
    std::unique_ptr<HOStore> store;
    std::unique_ptr<tutorial::Tutorial> runner;
    NamedState play{"play"};
    NamedState map{"Map"};
    // Null means that no state's triggers are armed. The value is read at the moment of storing,
    // so a test must set it before the Store or Update it should affect.
    const gameflow::GameState* armedState = nullptr;
};

TEST_F(TutorialSaveDataTest, EachStepChangeStoresTheStepAndTheTriggerFlagUntilNothingIsLeft)
{
    OpenStore(true);
    // Records go to the selected profile. Choosing 1 instead of the first lets the last check show
    // that profile 0 was left alone.
    store->SelectProfile(1);
    armedState = &play;
    runner = std::make_unique<tutorial::Tutorial>(&play);
    // The link under test: from here a step change in the tutorial reaches the data without a
    // Store call by the test.
    runner->SetProgressListener(&data);
    runner->Start("intro_1");
    EXPECT_TRUE(Profile(1).empty()) << "starting stores nothing";
    // intro_1 passes and intro_2 becomes current. The step that is stored is the new one, to be
    // resumed, with flag 1 for the armed trigger.
    runner->Update(0.1f);
    EXPECT_EQ(Profile(1), (Entries{{"play", "intro_2", 1}}));
    const TutorialSaveInfo* saved = data.GetInfo(&play);
    ASSERT_NE(saved, nullptr);
    EXPECT_EQ(saved->stepName, "intro_2");
    EXPECT_EQ(data.GetInfo(&map), nullptr);

    // The end, with the trigger still armed: kept, without a step.
    runner->Update(0.1f);
    ASSERT_TRUE(runner->IsFinished());
    EXPECT_EQ(Profile(1), (Entries{{"play", "", 1}}));

    // The end with nothing armed: the record goes.
    armedState = nullptr;
    // The record {"play", "", 1} is still there. Ending a new run of the last step with no trigger
    // armed has to remove it.
    runner = std::make_unique<tutorial::Tutorial>(&play);
    runner->SetProgressListener(&data);
    runner->Start("intro_2");
    runner->Update(0.1f);
    EXPECT_TRUE(Profile(1).empty());
    EXPECT_TRUE(Profile(0).empty()) << "only the current profile";
}

TEST_F(TutorialSaveDataTest, StoringNeedsAStoreAStateWithANameAndATutorial)
{
    // Besides making the call without a store, this fills runner, which the following calls use.
    data.Store(&play, &RunAt(play, "intro_2"), true);
    EXPECT_TRUE(Profile(0).empty()) << "no save store";

    OpenStore(true);
    NamedState unnamed{""};
    data.Store(&unnamed, runner.get(), true);
    data.Store(&play, nullptr, true);
    data.Store(nullptr, runner.get(), true);
    EXPECT_TRUE(Profile(0).empty());
    EXPECT_EQ(data.GetInfo(&unnamed), nullptr);

    data.Store(&play, runner.get(), true);
    // The runner was built for play but is stored under Map: the record's name comes from the
    // state argument, and the tutorial gives only the step.
    data.Store(&map, runner.get(), true);
    NamedState shouting{"PLAY"};
    // PLAY updates the existing record in place. The step becomes map_1, while the first spelling
    // and the position stay.
    data.Store(&shouting, &RunAt(map, "map_1"), true);
    EXPECT_EQ(Profile(0), (Entries{{"play", "map_1", 0}, {"Map", "intro_2", 0}})) << "names meet without case";
    // With false and no armed trigger nothing is left to keep, so the record is removed even
    // though the tutorial is at map_1.
    data.Store(&map, runner.get(), false);
    EXPECT_EQ(Profile(0), (Entries{{"play", "map_1", 0}}));
}

TEST_F(TutorialSaveDataTest, NamesTooLongForTheirFieldsAreCutWithALogLine)
{
    OpenStore(true);
    NamedState longName{std::string(260, 's')};
    data.Store(&longName, &RunAt(play, "intro_2"), true);
    ASSERT_EQ(Profile(0).size(), 1u);
    // The field has 250 bytes and the last one is the closing zero, so 249 of the 260 characters
    // remain.
    EXPECT_EQ(Profile(0)[0].state, std::string(249, 's'));
    EXPECT_TRUE(log.Contains("Tutorial game state name too long for its saved field", util::MSG_WARNING)) << log.All();
    EXPECT_NE(data.GetInfo(&longName), nullptr) << "found by the name it was stored for";
}

TEST_F(TutorialSaveDataTest, FormAHoldsTheFirstRecordOfEachOfTheSevenProfiles)
{
    OpenStore(false);
    data.Store(&play, &RunAt(play, "intro_2"), true);
    data.Store(&map, runner.get(), true);
    store->SelectProfile(2);
    // Set only now, so Map gets flag 0 in profile 0 above and flag 1 in profile 2 below.
    armedState = &map;
    data.Store(&map, &RunAt(map, "map_1"), true);

    // A profile without progress still takes a full record of zeros, since a record's position is
    // what says which profile it belongs to.
    Bytes empty(512, 0);
    const Bytes golden = FormA({Record("play", "intro_2", 0), empty, Record("Map", "map_1", 1), empty, empty, empty,
                                empty});
    ASSERT_EQ(golden.size(), 3596u);
    const Bytes written = Written([&](util::AbstractFile& file) { return data.WriteAll(file); });
    EXPECT_EQ(written, golden) << "one record per profile: Map of profile 0 is left out";

    EXPECT_TRUE(Read(golden, [&](vfs::FileData& buffer) { return data.ReadAll(buffer); }));
    // Map was in this profile before the read and is gone after it: reading replaces what was in
    // memory.
    EXPECT_EQ(Profile(0), (Entries{{"play", "intro_2", 0}}));
    EXPECT_EQ(Profile(2), (Entries{{"Map", "map_1", 1}}));
    EXPECT_TRUE(Profile(1).empty());
}

TEST_F(TutorialSaveDataTest, ADamagedFormAFails)
{
    Bytes empty(512, 0);
    const std::vector<Bytes> records = {Record("play", "intro_2", 0), empty, empty, empty, empty, empty, empty};
    Bytes unterminated = Record("play", "intro_2", 0);
    // Fills the whole step field, bytes 250 to 499, so that no zero ends the name inside it.
    std::fill(unterminated.begin() + 250, unterminated.begin() + 500, 'x');
    ByteWriter sixProfiles;
    sixProfiles.U32(0x484D4702).U32(6);
    Bytes badEnd = FormA(records);
    // 0x46 is neither the first nor the last byte of 0x454F4302, so the end tag cannot match.
    badEnd.back() = 0x46;
    Bytes cut = FormA(records);
    // Leaves 3594 of 3596 bytes: the records are whole and only the end tag is cut in half.
    cut.resize(cut.size() - 2);
    const struct {
        const char* what;
        Bytes bytes;
    } cases[] = {
        {"form B's tag", FormB(0x484D4703, {})},
        {"six profiles", sixProfiles.bytes},
        {"a step name without its zero byte",
         FormA({unterminated, empty, empty, empty, empty, empty, empty})},
        {"another end tag", badEnd},
        {"a short stream", cut},
        {"nothing", {}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        EXPECT_FALSE(Read(test.bytes, [&](vfs::FileData& buffer) { return data.ReadAll(buffer); }));
    }
}

TEST_F(TutorialSaveDataTest, FormBHoldsEveryRecordOfOneProfile)
{
    OpenStore(true);
    store->SelectProfile(1);
    data.Store(&play, &RunAt(play, "intro_2"), true);
    armedState = &map;
    data.Store(&map, &RunAt(map, "map_1"), true);

    const Bytes golden = FormB(0x484D4703, {Record("play", "intro_2", 0), Record("Map", "map_1", 1)});
    EXPECT_EQ(Written([&](util::AbstractFile& file) { return data.WriteProfile(file, 1); }), golden);
    EXPECT_EQ(Written([&](util::AbstractFile& file) { return data.WriteProfile(file, 0); }), FormB(0x484D4703, {}));

    // Moves play of profile 1 on to map_1, so the second read below must bring intro_2 back and
    // not merely leave the records as they were.
    data.Store(&play, runner.get(), true); // replaced by the read
    // Index 4 works although the store has only three profiles: the data keeps room for seven,
    // whether or not they are in use.
    EXPECT_TRUE(Read(golden, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 4); }));
    EXPECT_EQ(Profile(4), (Entries{{"play", "intro_2", 0}, {"Map", "map_1", 1}}));
    EXPECT_TRUE(Read(golden, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 1); }));
    EXPECT_EQ(Profile(1), Profile(4)) << "the profile is cleared first";
}

// Two records of one game state's name in other cases: the profile's set
// refuses a name it holds, so the first stays, and it is what is written.
TEST_F(TutorialSaveDataTest, OfTwoRecordsWhoseNamesDifferOnlyInCaseTheFirstStays)
{
    // The stored count is 2 but the rewritten chunk has 1, so the count must come from the records
    // kept and not from the ones read.
    const Bytes twice = FormB(0x484D4703, {Record("play", "intro_2", 1), Record("PLAY", "map_1", 0)});
    EXPECT_TRUE(Read(twice, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 2); }));
    EXPECT_EQ(Profile(2), (Entries{{"play", "intro_2", 1}}));
    EXPECT_EQ(Written([&](util::AbstractFile& file) { return data.WriteProfile(file, 2); }),
              FormB(0x484D4703, {Record("play", "intro_2", 1)}));
}

TEST_F(TutorialSaveDataTest, OlderFormBVersionsHoldOneRecordWithoutACount)
{
    // The turns share profile 3, so each read must also clear what the turn before it left there.
    for (uint32_t tag : {0x484D4700u, 0x484D4701u, 0x484D4702u}) {
        SCOPED_TRACE(tag);
        const Bytes bytes = FormB(tag, {Record("play", "intro_2", 1)});
        EXPECT_TRUE(Read(bytes, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 3); }));
        EXPECT_EQ(Profile(3), (Entries{{"play", "intro_2", 1}}));
    }
    // An unnamed record is dropped.
    EXPECT_TRUE(Read(FormB(0x484D4702, {Record("", "intro_2", 1)}),
                     [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 3); }));
    EXPECT_TRUE(Profile(3).empty());
}

TEST_F(TutorialSaveDataTest, ADamagedFormBFailsKeepingTheRecordsReadBeforeTheDamage)
{
    const std::vector<Bytes> two = {Record("play", "intro_2", 0), Record("Map", "map_1", 1)};
    Bytes cut = FormB(0x484D4703, two);
    // Tag and count take 5 bytes and the first record 512. The second breaks off after 100 bytes,
    // so only the first can be kept.
    cut.resize(5 + 512 + 100);
    const struct {
        const char* what;
        Bytes bytes;
        Entries kept;
    } cases[] = {
        {"another end tag", FormB(0x484D4703, two, 0x454F4303), {{"play", "intro_2", 0}, {"Map", "map_1", 1}}},
        {"a short stream", cut, {{"play", "intro_2", 0}}},
        {"a later version", FormB(0x484D4704, two), {{"x", "", 0}}},
        {"form A's end tag as its tag", FormB(0x454F4302, two), {{"x", "", 0}}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        data.ClearProfile(5);
        // Puts a known record in place first. An unknown tag is refused before the profile is
        // cleared, so x survives; with a known tag x is gone even if the read fails later.
        EXPECT_TRUE(Read(FormB(0x484D4702, {Record("x", "", 0)}),
                         [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 5); }));
        EXPECT_FALSE(Read(test.bytes, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 5); }));
        EXPECT_EQ(Profile(5), test.kept);
    }
    // Valid profile indexes are 0 to 6.
    EXPECT_FALSE(Read(FormB(0x484D4703, two), [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, 7); }));
}

TEST_F(TutorialSaveDataTest, DeletingAProfileMovesTheLaterProfilesDown)
{
    for (int32_t profile = 0; profile < 7; ++profile) {
        const Bytes one = FormB(0x484D4702, {Record("state" + std::to_string(profile), "", 0)});
        ASSERT_TRUE(Read(one, [&](vfs::FileData& buffer) { return data.ReadProfile(buffer, profile); }));
    }
    // Profiles 3 to 6 each move down by one and the last becomes empty: state3 lands in 2 and
    // state6 in 5.
    data.DeleteProfile(2);
    const Entries expected[7] = {{{"state0", "", 0}}, {{"state1", "", 0}}, {{"state3", "", 0}}, {{"state4", "", 0}},
                                 {{"state5", "", 0}}, {{"state6", "", 0}}, {}};
    for (int32_t profile = 0; profile < 7; ++profile)
        EXPECT_EQ(Profile(profile), expected[profile]) << "profile " << profile;
    // Indexes outside 0 to 6 change nothing.
    data.DeleteProfile(7);
    data.ClearProfile(-1);
    EXPECT_EQ(Profile(6), Entries{});
    data.ClearProfile(0);
    EXPECT_TRUE(Profile(0).empty());
    EXPECT_EQ(Profile(1), (Entries{{"state1", "", 0}}));
}

TEST_F(TutorialSaveDataTest, TheProgressGoesThroughWholeSaveFilesOfBothLayouts)
{
    for (bool chunked : {true, false}) {
        SCOPED_TRACE(chunked ? "per profile" : "single block");
        OpenStore(chunked);
        store->SelectProfile(1);
        armedState = &map;
        data.Store(&map, &RunAt(map, "map_1"), true);
        const Bytes saved = store->Serialized();

        // Empties the shared data, so whatever is found after parsing must have come from the
        // saved bytes.
        data.ResetAll();
        store.reset();
        HOStore reader(dir.Path(), chunked);
        ASSERT_TRUE(reader.Parsed(saved)) << log.All();
        // GetInfo looks in the selected profile, so the reader must select the one that was stored
        // to.
        reader.SelectProfile(1);
        const TutorialSaveInfo* info = data.GetInfo(&map);
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->stepName, "map_1");
        EXPECT_EQ(info->flags, TutorialSaveInfo::kTriggersArmed);

        // A deleted profile takes its progress with it.
        reader.DeleteProfile(0);
        // Removing profile 0 moves the record from 1 to 0, which shows that the store's deletion
        // reaches the tutorial data through the hooks.
        EXPECT_EQ(Profile(0), (Entries{{"Map", "map_1", 1}}));
        EXPECT_TRUE(Profile(1).empty());
    }
}

} // namespace
} // namespace hostest
