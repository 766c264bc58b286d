/*
 * Puts a BackgroundLoader to work on temporary folders and small archives and checks what it
 * accepts, what becomes ready and what it drops. Names go in through RequestFiles, a worker thread
 * reads the files, and Take copies a ready one out as text. As the worker runs at its own pace,
 * the tests poll the loader's counters through WaitFor, and call Drain before they claim that a
 * file did not arrive. The fixture gives its tests a loader and a file system of their own; the
 * last test uses the process-wide instances and has to stop that loader afterwards.
 */
#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfs/background_loader.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "platform/win32/sys_thread.h"
#include "tests/support/archive_builder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// The worker pauses 250 ms after starting and 100 ms after each file, so a
// handful of files is ready within a second; the limit only guards against
// a hang, and leaves room for sanitizers and a busy machine.
bool WaitFor(const std::function<bool()>& done)
{
    // The steady clock is not moved by changes of the system time, so the limit cannot pass early.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!done()) {
        // The condition is asked again after each sleep and before the clock, so a result that
        // came during the last sleep still counts.
        if (std::chrono::steady_clock::now() > limit)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

// Turns both outcomes into a string, so that one EXPECT_EQ can ask for the content or for "<not
// ready>". The length comes from Size(), which keeps zero bytes inside the content.
std::string Take(vfs::BackgroundLoader& loader, const std::string& name)
{
    vfs::FileData file;
    if (!loader.TakeAsset(name, file))
        return "<not ready>";
    // The zero sits just past the reported size: for the three bytes of "xyz" it is at index 3 and
    // is not counted.
    EXPECT_EQ(file.Data()[file.Size()], 0) << name;
    return std::string(reinterpret_cast<const char*>(file.Data()), file.Size());
}

// A program folder as the working folder, a file system of its own and a
// loader reading from it.
class LoaderTest : public ::testing::Test {
protected:
    LoaderTest() : cwd_(dir_.Path()), loader_(vfs_) {}

    bool Disk(const std::string& path, const std::string& bytes) { return dir_.WriteFile(path, bytes); }
    // The archive is written under the full path but mounted by its short one, which works because
    // the temporary folder is the working folder. A failed ASSERT leaves this helper only, not the
    // test that called it.
    void Mount(const std::string& path, const testkit::Entries& entries)
    {
        ASSERT_TRUE(testkit::WriteArchive(dir_.Join(path), entries));
        ASSERT_NE(vfs_.Mount(path, 0), nullptr);
    }
    // Waits for exactly n. A count that has gone past n never matches and ends in the time limit,
    // so n must be the number the ready files settle at.
    bool ReadyCountIs(uint32_t n) { return WaitFor([&] { return loader_.ReadyCount() == n; }); }
    // The worker reads one file at a time in order, so once a file requested
    // last is ready, everything taken before it is finished.
    bool Drain()
    {
        if (!WaitFor([&] { return loader_.QueuedCount() == 0; }))
            return false;
        // The marker has to be on the disk before it is requested, since a missing file is not
        // counted. On a stopped loader the request returns 0 and Drain fails.
        Disk("zz_marker.txt", "marker");
        if (loader_.RequestFiles({"zz_marker.txt"}, "") != 1 ||
            !WaitFor([&] { return Take(loader_, "zz_marker.txt") == "marker"; }))
            return false;
        // Without this the marker would add one to every ready count checked after Drain.
        loader_.Forget("zz_marker.txt");
        return true;
    }

    // The order of these members matters. The working folder needs the path of dir_, and the
    // loader holds on to vfs_; destruction runs backwards, so the loader goes before the file
    // system and the folder it reads from.
    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_;
    testkit::LogCapture log_;
    vfs::VFS vfs_;
    vfs::BackgroundLoader loader_;
};

TEST_F(LoaderTest, NothingIsAcceptedBeforeStartOrAfterStop)
{
    ASSERT_TRUE(Disk("a.txt", "a"));
    EXPECT_FALSE(loader_.IsStarted());
    // The file exists, so the 0 comes from the loader being stopped, and nothing is left queued
    // for the Start that follows.
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, "hall"), 0u);
    EXPECT_EQ(loader_.QueuedCount(), 0u);

    loader_.Start();
    EXPECT_TRUE(loader_.IsStarted());
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, "hall"), 1u);
    ASSERT_TRUE(ReadyCountIs(1));

    loader_.Stop(); // drops everything
    EXPECT_FALSE(loader_.IsStarted());
    EXPECT_EQ(loader_.ReadyCount(), 0u);
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, "hall"), 0u);

    loader_.Start(); // and may run again
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, "hall"), 1u);
    // Stop had brought the ready count to 0, so reaching 1 again shows that the second run read
    // the file anew.
    ASSERT_TRUE(ReadyCountIs(1));
    EXPECT_EQ(Take(loader_, "a.txt"), "a");
}

TEST_F(LoaderTest, ReadsArchiveEntriesAndLooseFilesOnItsThread)
{
    const std::string big = testkit::Compressible(20000, 'a');
    Mount("main.arc", {{"rooms/big.raw", big}, {"rooms/note.txt", "xyz"}, {"rooms/empty.txt", ""}});
    ASSERT_TRUE(Disk("loose/Letter.TXT", "dear reader"));

    loader_.Start();
    // Five names give 4: the missing file is already left out of the returned count, while the
    // empty one is a file like the others. The loose file is found although its name on disk is
    // spelled Letter.TXT.
    EXPECT_EQ(loader_.RequestFiles({"rooms/big.raw", "rooms/note.txt", "rooms/empty.txt", "loose/letter.txt",
                                    "rooms/missing.txt"},
                                   "hall"),
              4u);
    ASSERT_TRUE(ReadyCountIs(4));
    EXPECT_EQ(loader_.QueuedCount(), 0u);

    EXPECT_EQ(Take(loader_, "rooms/big.raw"), big);
    EXPECT_EQ(Take(loader_, "rooms/note.txt"), "xyz");
    EXPECT_EQ(Take(loader_, "rooms/empty.txt"), "");
    EXPECT_EQ(Take(loader_, "loose/letter.txt"), "dear reader");
    EXPECT_EQ(Take(loader_, "rooms/big.raw"), big); // taking leaves it ready
    EXPECT_EQ(loader_.ReadyCount(), 4u);

    // The worker reads through its own file handles: the archive's memory
    // cache is untouched.
    uint32_t entries = 0;
    uint32_t bytes = 0;
    vfs_.GetCacheStats(entries, bytes);
    // An ordinary read of a small entry such as rooms/note.txt would have left it in this cache,
    // so 0 entries shows that the worker went another way.
    EXPECT_EQ(entries, 0u);
}

TEST_F(LoaderTest, AnImageIsFetchedAsItsDdsTwinWhenThereIsOne)
{
    Mount("main.arc", {{"rooms/hall.dds", "dds bytes"}, {"rooms/hall.png", "png bytes"}});
    ASSERT_TRUE(Disk("rooms/cellar.jpg", "jpg bytes"));

    loader_.Start();
    // The first name is counted through its twin, the second as itself because it has none, and
    // the third not at all, as neither form exists: 2 of 3.
    EXPECT_EQ(loader_.RequestFiles({"rooms/hall.png", "rooms/cellar.jpg", "rooms/attic.tga"}, ""), 2u);
    // Had the PNG been queued as well, it would be ready by the end of Drain and the count below
    // would be 3.
    ASSERT_TRUE(Drain());
    EXPECT_EQ(loader_.ReadyCount(), 2u);
    // The copy is kept under the name of the twin, so a caller that asks for the PNG name does not
    // get it.
    EXPECT_EQ(Take(loader_, "rooms/hall.dds"), "dds bytes");
    EXPECT_EQ(Take(loader_, "rooms/hall.png"), "<not ready>");
    EXPECT_EQ(Take(loader_, "rooms/cellar.jpg"), "jpg bytes");
}

TEST_F(LoaderTest, ARepeatedRequestCountsWithoutASecondCopy)
{
    ASSERT_TRUE(Disk("a.txt", "a"));
    loader_.Start();
    // The result counts names, not files: two equal spellings and one in capitals give 3, though a
    // single copy is read.
    EXPECT_EQ(loader_.RequestFiles({"a.txt", "a.txt", "A.TXT"}, "hall"), 3u);
    // The worker may already have taken the file, so the queue holds one or none.
    EXPECT_LE(loader_.QueuedCount(), 1u);
    ASSERT_TRUE(ReadyCountIs(1));
    // The file is ready by now, so a request for another owner is counted without being queued
    // again.
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, "cellar"), 1u);
    EXPECT_EQ(loader_.QueuedCount(), 0u);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(loader_.ReadyCount(), 1u);
}

TEST_F(LoaderTest, AnEntryTheArchiveAlreadyCachesIsCountedButNotQueued)
{
    Mount("main.arc", {{"ui/small.ui", "small"}});
    vfs::FileData file;
    ASSERT_TRUE(vfs_.ReadFile("ui/small.ui", file)); // small entries stay in memory
    loader_.Start();
    // The returned count can exceed what ever becomes ready: here it is 1 while the ready count
    // stays 0. Waiting for the two to match would not end.
    EXPECT_EQ(loader_.RequestFiles({"ui/small.ui"}, ""), 1u);
    EXPECT_EQ(loader_.QueuedCount(), 0u);
    EXPECT_EQ(loader_.ReadyCount(), 0u);
}

TEST_F(LoaderTest, PurgeKeepsTheListedOwnersOnly)
{
    for (const char* name : {"hall/a.txt", "hall/b.txt", "cellar/a.txt", "cellar/b.txt", "nobody.txt"})
        ASSERT_TRUE(Disk(name, name));
    loader_.Start();
    EXPECT_EQ(loader_.RequestFiles({"hall/a.txt", "hall/b.txt"}, "hall"), 2u);
    EXPECT_EQ(loader_.RequestFiles({"cellar/a.txt", "cellar/b.txt"}, "cellar"), 2u);
    EXPECT_EQ(loader_.RequestFiles({"nobody.txt"}, ""), 1u);
    ASSERT_TRUE(ReadyCountIs(5));

    // Of five ready files the two of "hall" stay. "attic" owns none and changes nothing, and the
    // file requested without an owner goes along with those of "cellar".
    loader_.Purge({"Hall", "attic"}); // owner names ignore case
    EXPECT_EQ(loader_.ReadyCount(), 2u);
    EXPECT_EQ(loader_.QueuedCount(), 0u);
    EXPECT_EQ(Take(loader_, "hall/a.txt"), "hall/a.txt");
    EXPECT_EQ(Take(loader_, "hall/b.txt"), "hall/b.txt");
    EXPECT_EQ(Take(loader_, "cellar/a.txt"), "<not ready>");
    EXPECT_EQ(Take(loader_, "nobody.txt"), "<not ready>");

    loader_.Purge();
    EXPECT_EQ(loader_.ReadyCount(), 0u);
}

TEST_F(LoaderTest, PurgeEmptiesTheQueueAndDropsTheFileBeingRead)
{
    // Large entries that inflate for a while, so that the purge most likely
    // meets one in the worker's hands.
    testkit::Entries entries;
    Names names;
    for (int i = 0; i < 2; ++i) {
        names.push_back("cellar/" + std::to_string(i) + ".raw");
        entries.push_back({names.back(), testkit::Compressible(16u << 20, static_cast<char>('a' + i))});
    }
    Mount("main.arc", entries);
    loader_.Start();
    EXPECT_EQ(loader_.RequestFiles(names, "cellar"), 2u);
    // Fewer than two queued means that the worker has taken at least one entry, so the purge comes
    // after its work has begun.
    ASSERT_TRUE(WaitFor([&] { return loader_.QueuedCount() < 2; }));
    loader_.Purge({"hall"});
    EXPECT_EQ(loader_.QueuedCount(), 0u);
    // Waits until the worker is through with the entry it held. Only then does a ready count of 0
    // show that its result was thrown away; an entry finished before the purge gives the same
    // answer.
    ASSERT_TRUE(Drain());
    EXPECT_EQ(loader_.ReadyCount(), 0u);
}

TEST_F(LoaderTest, ForgetDropsAReadyOrQueuedFile)
{
    ASSERT_TRUE(Disk("a.txt", "a"));
    ASSERT_TRUE(Disk("b.txt", "b"));
    loader_.Start();
    EXPECT_EQ(loader_.RequestFiles({"a.txt"}, ""), 1u);
    ASSERT_TRUE(ReadyCountIs(1));
    loader_.Forget("A.txt");
    EXPECT_EQ(loader_.ReadyCount(), 0u);

    EXPECT_EQ(loader_.RequestFiles({"b.txt"}, ""), 1u);
    // Whether the file is still queued, being read or ready here depends on the worker's timing.
    // The check after Drain expects it gone in each case.
    loader_.Forget("b.txt");
    ASSERT_TRUE(Drain());
    EXPECT_EQ(Take(loader_, "b.txt"), "<not ready>");
}

TEST_F(LoaderTest, AFileThatFailsToInflateIsDroppedSilently)
{
    Mount("main.arc", {{"rooms/broken.raw", testkit::Compressible(4000, 'a')}});
    ASSERT_TRUE(testkit::CorruptEntry(dir_.Join("main.arc"), "rooms/broken.raw"));
    loader_.Start();
    // The entry was damaged after the mount and is still listed, so the request counts it; the
    // failure comes later, when the worker inflates the bytes.
    EXPECT_EQ(loader_.RequestFiles({"rooms/broken.raw"}, ""), 1u);
    ASSERT_TRUE(Drain());
    EXPECT_EQ(loader_.ReadyCount(), 0u);
    EXPECT_EQ(log_.Count(""), 0) << log_.All();
}

TEST_F(LoaderTest, NamesOutsideTheProgramFolderAreRefused)
{
    ASSERT_TRUE(Disk("secret.txt", "secret"));
    // This file brings the folder into being, so that it can become the working folder and leave
    // secret.txt one level above it.
    ASSERT_TRUE(Disk("program/.keep", ""));
    testkit::WorkingFolder program(dir_.Join("program"));
    loader_.Start();
    EXPECT_EQ(loader_.RequestFiles({"../secret.txt", dir_.Join("secret.txt")}, ""), 0u);
    EXPECT_EQ(log_.Count("Refusing a path outside the program folder: ", util::MSG_ERROR), 2) << log_.All();
}

TEST_F(LoaderTest, NestedMainReadsLowerTheWorkerOnceAndRestoreItOnce)
{
    loader_.Start();
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityBelowNormal);

    // The first read after the loader's creation only brings the depth to 0.
    loader_.BeginMainRead();
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityBelowNormal);
    loader_.EndMainRead();

    // From depth 0 the four calls step through 1, 2, 1 and 0. The worker stays at the lowest
    // priority until the last of them, so an inner read that ends does not speed it up under the
    // outer one.
    loader_.BeginMainRead();
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityLowest);
    loader_.BeginMainRead();
    loader_.EndMainRead();
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityLowest);
    loader_.EndMainRead();
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityBelowNormal);
    loader_.EndMainRead(); // unbalanced: ignored
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityBelowNormal);
}

TEST_F(LoaderTest, ReadsOnAnotherThreadMeetStartAndStopSafely)
{
    // The loading state's worker reads files while the main thread may
    // start or stop the loader.
    std::atomic<int> reads{0};
    std::atomic<bool> done{false};
    std::thread reader([&] {
        while (!done) {
            loader_.BeginMainRead();
            loader_.EndMainRead();
            ++reads;
        }
    });
    // Makes sure that the reader is running; otherwise the twenty rounds could be over before its
    // first call.
    ASSERT_TRUE(WaitFor([&] { return reads > 0; }));
    for (int i = 0; i < 20; ++i) {
        loader_.Start();
        loader_.Stop();
    }
    const int before = reads;
    // The count has to rise again after the last Stop, which shows that the reader was not left
    // blocked.
    ASSERT_TRUE(WaitFor([&] { return reads > before; }));
    // The flag must be set before the join, as the reader's loop ends only through it.
    done = true;
    reader.join();

    loader_.Start();
    // However the pairs fell between the starts and stops, a new worker must begin at its normal
    // setting and not at a lowered one.
    EXPECT_EQ(loader_.WorkerPriority(), platform::kThreadPriorityBelowNormal);
}

// The process's own file system takes a preloaded copy before it looks at
// the archives or the disk.
TEST(BackgroundLoader, TheFileSystemReadsPreloadedCopiesFirst)
{
    testkit::TempDir dir;
    testkit::WorkingFolder cwd(dir.Path());
    ASSERT_TRUE(dir.WriteFile("preload/a.txt", "preloaded"));
    vfs::BackgroundLoader& loader = vfs::BackgroundLoader::Instance();
    EXPECT_EQ(loader.RequestFiles({"preload/a.txt"}, ""), 0u); // the game never starts it

    // The process's loader is left stopped and empty however the test ends.
    struct StopAtEnd {
        // Runs on an early return from a failed ASSERT too. Declared after the folder objects, it
        // is destroyed before them, so the loader stops while the folder still exists.
        ~StopAtEnd() { vfs::BackgroundLoader::Instance().Stop(); }
    } stopAtEnd;
    loader.Start();
    ASSERT_EQ(loader.RequestFiles({"preload/a.txt"}, ""), 1u);
    ASSERT_TRUE(WaitFor([&] { return loader.ReadyCount() == 1; }));
    // From here the two copies differ, so the text read below tells which one was used.
    ASSERT_TRUE(dir.WriteFile("preload/a.txt", "changed on disk"));

    vfs::FileData file;
    file.SetName("kept");
    ASSERT_TRUE(vfs::VFS::Instance().ReadFile("preload/a.txt", file));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Data()), file.Size()), "preloaded");
    EXPECT_EQ(file.Data()[file.Size()], 0);
    EXPECT_TRUE(file.OwnsData());
    // A preloaded copy leaves the name set by the caller alone, whereas the read from the disk
    // further down replaces it.
    EXPECT_EQ(file.Name(), "kept");

    // Stop drops the ready copy, so the same call now reaches the disk.
    loader.Stop();
    ASSERT_TRUE(vfs::VFS::Instance().ReadFile("preload/a.txt", file));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file.Data()), file.Size()), "changed on disk");
    EXPECT_EQ(file.Name(), "preload/a.txt");
}

} // namespace
