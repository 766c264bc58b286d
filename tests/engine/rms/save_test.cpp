// Saving: the new file reaches the disk before the old one is touched, and a
// save that fails or is cut short at any step leaves a loadable file holding
// either the new data or the previous.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/rms/save_file_system.h"
#include "engine/util/file_io.h"
#include "tests/support/save_image.h"
#include "tests/engine/rms/test_store.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace rmstest {
namespace {

using Names = std::vector<std::string>;

// The real disk, with one step of a save refused, or the process "killed"
// at a step: that step and everything after it never happen.
class FaultyFiles : public SaveFileSystem {
public:
    enum class Fault { kNone, kRefuse, kKill };

    FaultyFiles(const std::string& folder, Fault fault, int at) : folder_(folder + "/"), fault_(fault), at_(at) {}

    bool OpenForWriting(util::FileIO& file, const std::string& path) override
    {
        return Step("open " + Short(path)) && SaveFileSystem::OpenForWriting(file, path);
    }
    bool Write(util::FileIO& file, const void* data, uint32_t size) override
    {
        if (Step("write"))
            return SaveFileSystem::Write(file, data, size);
        // Cut short at this step: half the bytes reached the disk.
        if (!killedBefore_) {
            SaveFileSystem::Write(file, data, size / 2);
            SaveFileSystem::Sync(file);
        }
        return false;
    }
    bool Sync(util::FileIO& file) override { return Step("sync") && SaveFileSystem::Sync(file); }
    bool Close(util::FileIO& file) override { return Step("close") && SaveFileSystem::Close(file); }
    bool Discard(util::FileIO& file) override { return Step("discard") && SaveFileSystem::Discard(file); }
    bool Rename(const std::string& from, const std::string& to) override
    {
        return Step("rename " + Short(from) + " " + Short(to)) && SaveFileSystem::Rename(from, to);
    }
    bool Delete(const std::string& path) override { return Step("delete " + Short(path)) && SaveFileSystem::Delete(path); }
    bool SyncFolder(const std::string& folder) override { return Step("sync folder") && SaveFileSystem::SyncFolder(folder); }

    const std::vector<std::string>& Steps() const { return steps_; }

private:
    std::string Short(const std::string& path) const
    {
        return path.compare(0, folder_.size(), folder_) == 0 ? path.substr(folder_.size()) : path;
    }
    // Whether the step happens.
    bool Step(const std::string& name)
    {
        const int index = static_cast<int>(steps_.size());
        steps_.push_back(name);
        killedBefore_ = killed_;
        if (killed_)
            return false;
        if (index != at_ || fault_ == Fault::kNone)
            return true;
        killed_ = fault_ == Fault::kKill;
        return false;
    }

    std::string folder_;
    Fault fault_;
    int at_;
    bool killed_ = false;
    bool killedBefore_ = false;
    std::vector<std::string> steps_;
};

// The steps of a save over an existing file.
const std::vector<std::string> kCleanSave = {
    "open save.dat.tmp", "write", "sync", "close", "rename save.dat save.dat_", "rename save.dat.tmp save.dat",
    "sync folder"};

int IndexOf(const std::vector<std::string>& steps, const std::string& step)
{
    for (size_t i = 0; i < steps.size(); ++i)
        if (steps[i] == step)
            return static_cast<int>(i);
    return -1;
}

// A store that has saved "Ann", then "Ann" and "Bob" once, so that a backup
// exists too; then "Cyd" is added, to be saved under the fault.
void Prepare(const testkit::TempDir& dir, TestStore& store)
{
    ASSERT_FALSE(store.Load());
    ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    ASSERT_TRUE(store.Save());
    ASSERT_TRUE(dir.Exists("save.dat_"));
    ASSERT_TRUE(store.AddProfile("Cyd", "english", ""));
}

TEST(Save, TheNewFileIsOnTheDiskBeforeTheOldOneIsTouched)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    Prepare(dir, store);
    FaultyFiles files(dir.Path(), FaultyFiles::Fault::kNone, -1);
    store.SetFileSystem(files);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(files.Steps(), kCleanSave);
    EXPECT_FALSE(dir.Exists("save.dat.tmp"));
}

TEST(Save, ASaveStoppedAtAnyStepLeavesTheNewOrThePreviousData)
{
    const Names previous = {"Ann", "Bob"};
    const Names next = {"Ann", "Bob", "Cyd"};
    const size_t steps = kCleanSave.size();
    for (const auto fault : {FaultyFiles::Fault::kRefuse, FaultyFiles::Fault::kKill}) {
        for (size_t at = 0; at < steps; ++at) {
            const bool kill = fault == FaultyFiles::Fault::kKill;
            SCOPED_TRACE((kill ? "killed at " : "refused ") + kCleanSave[at]);
            testkit::TempDir dir;
            testkit::LogCapture log;
            TestStore store(dir.Path());
            Prepare(dir, store);
            FaultyFiles files(dir.Path(), fault, static_cast<int>(at));
            store.SetFileSystem(files);
            const bool saved = store.Save();
            ASSERT_GT(files.Steps().size(), at) << "the step was reached";
            if (!saved) {
                EXPECT_FALSE(store.errors.empty()) << "a failed save is reported";
            }

            TestStore reread(dir.Path());
            EXPECT_TRUE(reread.Load()) << "steps: " << ::testing::PrintToString(files.Steps());
            const Names names = reread.ProfileNames();
            EXPECT_TRUE(names == previous || names == next) << ::testing::PrintToString(names);
            if (saved) {
                EXPECT_EQ(names, next);
            }
            EXPECT_TRUE(reread.messages.empty()) << "nothing was damaged";
        }
    }
}

TEST(Save, AFailedSaveIsReportedAndTheNextOneSucceeds)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    Prepare(dir, store);
    struct Case {
        const char* step;
        int32_t code;
    };
    const Case cases[] = {{"open save.dat.tmp", GameRMS::kErrorOpenTemp},
                          {"write", GameRMS::kErrorWrite},
                          {"sync", GameRMS::kErrorWrite},
                          {"close", GameRMS::kErrorWrite},
                          {"rename save.dat.tmp save.dat", GameRMS::kErrorWrite}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        store.errors.clear();
        FaultyFiles files(dir.Path(), FaultyFiles::Fault::kRefuse, IndexOf(kCleanSave, c.step));
        store.SetFileSystem(files);
        EXPECT_FALSE(store.Save());
        EXPECT_EQ(store.errors, std::vector<int32_t>{c.code});
        store.SetFileSystem(SaveFileSystem::Disk());
        EXPECT_TRUE(store.Save());
        TestStore reread(dir.Path());
        EXPECT_TRUE(reread.Load());
        EXPECT_EQ(reread.ProfileNames(), (Names{"Ann", "Bob", "Cyd"}));
        EXPECT_FALSE(dir.Exists("save.dat.tmp"));
    }
}

// A chunk that cannot write its data stops the save before anything on
// disk changes.
TEST(Save, AStreamThatFailsToBuildIsNeverWritten)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    Prepare(dir, store);
    // Lua cannot read back a global of this name, so the writer refuses it.
    class BadTable : public TableChunk {
    public:
        std::string GetTableName() const override { return "not a name"; }
    } bad;
    ASSERT_TRUE(store.AddChunk(&bad));
    const std::string good = dir.ReadFile("save.dat");
    const std::string goodBackup = dir.ReadFile("save.dat_");
    testkit::LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(store.errors, std::vector<int32_t>{GameRMS::kErrorWrite});
    EXPECT_TRUE(log.Contains("Failed to build the save data", 2));
    EXPECT_EQ(dir.ReadFile("save.dat"), good);
    EXPECT_EQ(dir.ReadFile("save.dat_"), goodBackup);
    EXPECT_FALSE(dir.Exists("save.dat.tmp"));
    store.Shutdown(); // lets go of `bad` before it goes
}

// Players, each with keywords, strings and a room in the Lua table; the
// first `players` of a fixed list, the rooms' names `room` and a number.
void Fill(TestStore& store, int32_t players, const std::string& room)
{
    const char* names[] = {"Ann", "Bob", "Cyd"};
    for (int32_t p = 0; p < players; ++p) {
        ASSERT_TRUE(store.AddProfile(names[p], "english", ""));
        store.SelectProfile(p);
        store.keywords.Set("door_open", p + 1, true, false);
        store.keywords.Set("a_keyword_longer_than_fifteen_letters", -p, true, false);
        store.strings.Set("chapter_info", "current", "chapter " + std::to_string(p), {});
        store.table.rooms[p] = room + std::to_string(p);
        store.table.visits[p] = 10 * p;
    }
    store.keywords.Set("intro_seen", 1, false, false);
    store.table.runs = players;
}

// Nothing of one save is left in the next: a save of the same state has the
// same bytes, and a store that held more before writes what a store given
// only the smaller state writes.
TEST(Save, TheSameStateSavesTheSameBytes)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    store.Load();
    Fill(store, 3, "a long room name, \"quoted\" in the text ");
    ASSERT_TRUE(store.Save());
    const std::string first = dir.ReadFile("save.dat");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dir.ReadFile("save.dat"), first);

    store.DeleteProfile(2);
    store.DeleteProfile(1);
    store.SelectProfile(0);
    store.keywords.Remove("a_keyword_longer_than_fifteen_letters", true, false);
    store.table.rooms[0] = "hall";
    store.table.runs = 1;
    ASSERT_TRUE(store.Save());
    const std::string smaller = dir.ReadFile("save.dat");
    EXPECT_LT(smaller.size(), first.size());
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dir.ReadFile("save.dat"), smaller);

    testkit::TempDir other;
    TestStore fresh(other.Path());
    fresh.Load();
    Fill(fresh, 1, "hall");
    fresh.SelectProfile(0);
    fresh.keywords.Remove("a_keyword_longer_than_fifteen_letters", true, false);
    fresh.table.rooms[0] = "hall";
    ASSERT_TRUE(fresh.Save());
    EXPECT_EQ(other.ReadFile("save.dat"), smaller);
}

TEST(Save, NothingIsWrittenUnlessLoaded)
{
    testkit::TempDir dir;
    {
        TestStore store(dir.Path());
        EXPECT_FALSE(store.Save()) << "before the load";
        EXPECT_EQ(store.GetCurrentProfile(), nullptr);
        store.Load();
        ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
        store.Shutdown();
        EXPECT_FALSE(store.Save()) << "after the shut-down";
        EXPECT_EQ(store.GetCurrentProfile(), nullptr);
    }
    EXPECT_FALSE(dir.Exists("save.dat"));
}

TEST(Save, NumberedCopiesTakeTheNextFreeNameAndLeaveTheSaveAlone)
{
    testkit::TempDir dir;
    TestStore store(dir.Path());
    Prepare(dir, store);
    const std::string backup = dir.ReadFile("save.dat_");
    const std::string prefix = dir.Join("save.dat_");
    std::string first;
    ASSERT_TRUE(store.SaveCopy(&first));
    ASSERT_EQ(first.rfind(prefix, 0), 0u) << first;
    const int n = std::stoi(first.substr(prefix.size()));
    ASSERT_TRUE(dir.WriteFile("save.dat_" + std::to_string(n + 1), "taken"));
    std::string second;
    ASSERT_TRUE(store.SaveCopy(&second));
    EXPECT_EQ(second, prefix + std::to_string(n + 2));
    EXPECT_EQ(dir.ReadFile("save.dat_" + std::to_string(n + 1)), "taken");

    EXPECT_EQ(store.GetSavePath(), dir.Join("save.dat"));
    EXPECT_EQ(dir.ReadFile("save.dat_"), backup);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(dir.ReadFile(first.substr(dir.Path().size() + 1)), dir.ReadFile("save.dat"));
}

// The store looks its folder and file up whatever their case once, then
// names every file exactly: a folder and a save written in other letters
// (copied from a system that ignores case) are still the ones used.
TEST(Save, AFolderAndSaveSpelledInOtherLettersAreTheOnesUsed)
{
    testkit::TempDir dir;
    {
        TestStore first(dir.Join("Saves"));
        ASSERT_TRUE(dir.WriteFile("Saves/other", ""));
        first.Load();
        ASSERT_TRUE(first.AddProfile("Ann", "english", ""));
        ASSERT_TRUE(first.Save());
    }
    std::filesystem::rename(dir.Join("Saves/save.dat"), dir.Join("Saves/SAVE.DAT"));
    TestStore store(dir.Join("saves"));
    ASSERT_TRUE(store.Load());
    EXPECT_EQ(store.ProfileNames(), Names{"Ann"});
    ASSERT_TRUE(store.AddProfile("Bob", "english", ""));
    ASSERT_TRUE(store.Save());

    TestStore reread(dir.Join("Saves"));
    ASSERT_TRUE(reread.Load());
    EXPECT_EQ(reread.ProfileNames(), (Names{"Ann", "Bob"}));
    EXPECT_FALSE(dir.Exists("saves")) << "no second folder";
    EXPECT_FALSE(dir.Exists("Saves/save.dat")) << "no second save";
    EXPECT_TRUE(dir.Exists("Saves/SAVE.DAT_")) << "the backup beside it";
}

} // namespace
} // namespace rmstest
