/*
 * Exercises FileIO on real files in a temporary folder: opening, reading, writing, seeking, and
 * above all how failures reach the caller. Several tests run in two modes, buffered, where bytes
 * wait in a stream until flushed, and unbuffered, where a write goes to the system at once.
 * Results are checked through a separate read of the file, which shows what has really left the
 * object. Further tests cover removing an unfinished file, finding paths whatever their case, and
 * pipes and devices, which do not behave like plain files.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "tests/support/full_device.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using util::FileIO;

// Buffered through a stream, and unbuffered straight through the descriptor.
constexpr uint32_t kModes[] = {0, util::FILE_UNBUFFERED};

TEST(FileIO, BinaryRoundTripWithSizeTellAndSetPos)
{
    testkit::TempDir dir;
    const std::string path = dir.Join("data.bin");
    const unsigned char bytes[] = {0, 1, 2, 0xFE, 0xFF, 'a', 'b', 0};
    for (const uint32_t mode : kModes) {
        {
            // The inner scope ends the writer before the reader opens; in buffered mode the bytes
            // could otherwise still be waiting in the stream.
            FileIO out;
            ASSERT_TRUE(out.Open(path, util::FILE_WRITE | util::FILE_BINARY | mode));
            EXPECT_TRUE(out.Write(bytes, sizeof bytes));
            EXPECT_EQ(out.Tell(), sizeof bytes);
        } // the destructor closes and flushes

        FileIO in;
        ASSERT_TRUE(in.Open(path, util::FILE_READ | util::FILE_BINARY | mode));
        EXPECT_EQ(in.GetName(), path);
        EXPECT_EQ(in.GetFlags(), uint32_t(util::FILE_READ | util::FILE_BINARY | mode));
        EXPECT_EQ(in.GetSize(), sizeof bytes) << mode;
        EXPECT_EQ(in.Tell(), 0u); // GetSize puts the position back
        unsigned char back[sizeof bytes] = {};
        ASSERT_TRUE(in.Read(back, sizeof back));
        EXPECT_EQ(std::memcmp(back, bytes, sizeof bytes), 0) << mode;
        EXPECT_FALSE(in.Read(back, 1)) << "at the end, mode " << mode;

        // Bytes 3 and 4 are 0xFE and 0xFF, values that a mix-up with signed characters or an
        // end-of-file mark would spoil.
        in.SetPos(3);
        unsigned char two[2] = {};
        ASSERT_TRUE(in.Read(two, 2));
        EXPECT_EQ(two[0], 0xFE);
        EXPECT_EQ(two[1], 0xFF);
        EXPECT_EQ(in.Tell(), 5u);
        // The position is 5 of 8, so three bytes are left and eight are asked for. A short read
        // counts as a failure, not as a partial success.
        EXPECT_FALSE(in.Read(back, sizeof back)) << "more than is left, mode " << mode;
        EXPECT_FALSE(in.Read(back, 0)); // a read of nothing fails

        in.Close();
        EXPECT_FALSE(in.IsOpen());
    }
}

TEST(FileIO, TextModeWritesNoTerminatorBinaryModeWritesOne)
{
    struct Case {
        uint32_t flags;
        size_t abcBytes;
        size_t nullBytes;
    };
    // With the text flag "abc" takes 3 bytes, also when the binary flag is set as well. Binary
    // alone adds the terminating zero, giving 4. A null text is written as an empty one: nothing
    // in text mode, the lone terminator in binary mode.
    const Case cases[] = {
        {util::FILE_WRITE | util::FILE_TEXT, 3, 0},
        {util::FILE_WRITE | util::FILE_BINARY, 4, 1},
        {util::FILE_WRITE | util::FILE_BINARY | util::FILE_TEXT, 3, 0},
    };
    testkit::TempDir dir;
    for (const uint32_t mode : kModes) {
        for (const Case& c : cases) {
            for (int viaString = 0; viaString < 2; ++viaString) {
                FileIO f;
                ASSERT_TRUE(f.Open(dir.Join("t.txt"), c.flags | mode));
                EXPECT_TRUE(viaString ? f.WriteString("abc") : f.WriteText("abc"));
                f.Close();
                EXPECT_EQ(dir.ReadFile("t.txt").size(), c.abcBytes) << "flags " << (c.flags | mode);

                // Opening for writing empties the file, so the size checked next comes from the
                // null text alone and not from the "abc" before it.
                ASSERT_TRUE(f.Open(dir.Join("t.txt"), c.flags | mode));
                EXPECT_TRUE(f.WriteText(nullptr));
                f.Close();
                EXPECT_EQ(dir.ReadFile("t.txt").size(), c.nullBytes) << "flags " << (c.flags | mode);
            }
        }
    }
}

// A full device takes every write and fails it with "no space left": a
// small write fits the stream's buffer and fails only when that goes out.
TEST(FileIO, AFullDiskIsReportedByClose)
{
    testkit::TempDir dir;
    const std::string full = testkit::FullDevice(dir, "full");
    if (full.empty())
        GTEST_SKIP() << "no full device here";
    for (const uint32_t flags : {util::FILE_WRITE | util::FILE_BINARY, util::FILE_WRITE | util::FILE_TEXT}) {
        FileIO f;
        ASSERT_TRUE(f.Open(full, flags));
        EXPECT_TRUE(f.WriteText("saved game")) << "buffered, so not yet known to fail";
        EXPECT_FALSE(f.Close()) << "flags " << flags;
        // The failure is told once. The failed Close has still closed the file, so a second call
        // finds nothing open and succeeds.
        EXPECT_TRUE(f.Close()) << "nothing open any more";

        ASSERT_TRUE(f.Open(full, flags));
        EXPECT_TRUE(f.Write("x", 1));
        EXPECT_FALSE(f.Flush());
        EXPECT_FALSE(f.Sync()) << "what could not be flushed is not on the disk";
        EXPECT_FALSE(f.Discard()) << "a device is never removed";
        EXPECT_TRUE(testkit::IsDevice(full));
    }
    // Unbuffered, the write itself fails, and the failure stays to be heard.
    for (const uint32_t flags : {util::FILE_WRITE | util::FILE_BINARY, util::FILE_WRITE | util::FILE_TEXT}) {
        FileIO f;
        ASSERT_TRUE(f.Open(full, flags | util::FILE_UNBUFFERED));
        EXPECT_FALSE(f.WriteText("saved game")) << "flags " << flags;
        // No buffer is waiting here, so these calls repeat the failure remembered from the write.
        // A caller that checks nothing but Close still learns that data was lost.
        EXPECT_FALSE(f.Flush());
        EXPECT_FALSE(f.Sync());
        EXPECT_FALSE(f.Close());
        EXPECT_TRUE(f.Close()) << "nothing open any more";

        ASSERT_TRUE(f.Open(full, flags | util::FILE_UNBUFFERED));
        EXPECT_FALSE(f.Write("x", 1));
        EXPECT_FALSE(f.Discard()) << "a device is never removed";
        EXPECT_TRUE(testkit::IsDevice(full));
    }

    FileIO ok;
    ASSERT_TRUE(ok.Open(dir.Join("fine.bin"), util::FILE_WRITE | util::FILE_BINARY));
    EXPECT_TRUE(ok.Write("abc", 3));
    EXPECT_TRUE(ok.Flush());
    // Read through a separate handle while ok is still open, so it shows what the system was given
    // rather than what the object holds.
    EXPECT_EQ(dir.ReadFile("fine.bin"), "abc") << "flushed bytes are in the file before it is closed";
    EXPECT_TRUE(ok.Write("d", 1));
    EXPECT_TRUE(ok.Sync());
    EXPECT_EQ(dir.ReadFile("fine.bin"), "abcd") << "a sync flushes first";
    EXPECT_TRUE(ok.Close());
    EXPECT_FALSE(ok.Sync()) << "nothing open";
}

TEST(FileIO, AnUnbufferedWriteReachesTheSystemAtOnce)
{
    testkit::TempDir dir;
    FileIO file;
    ASSERT_TRUE(file.Open(dir.Join("whole.bin"), util::FILE_WRITE | util::FILE_BINARY | util::FILE_UNBUFFERED));
    EXPECT_TRUE(file.Write("abc", 3));
    EXPECT_EQ(dir.ReadFile("whole.bin"), "abc") << "neither flushed nor closed";
    EXPECT_TRUE(file.Sync());
    EXPECT_TRUE(file.Close());
    EXPECT_EQ(dir.ReadFile("whole.bin"), "abc");
}

TEST(FileIO, SyncFolderNeedsAFolder)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Saves/file.bin", "x"));
    // On POSIX systems a new or renamed file is sure to survive a crash only once the folder
    // holding its name has been synced too.
    EXPECT_TRUE(FileIO::SyncFolder(dir.Path()));
    EXPECT_TRUE(FileIO::SyncFolder(dir.Join("saves"))) << "found whatever its case";
    EXPECT_FALSE(FileIO::SyncFolder(dir.Join("Saves/file.bin")));
    EXPECT_FALSE(FileIO::SyncFolder(dir.Join("missing")));
}

TEST(FileIO, DiscardRemovesOnlyTheFileThisObjectWrote)
{
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        bool existed;
        uint32_t flags;
        // Runs between the write and Discard; null leaves the path alone.
        std::function<void(const testkit::TempDir&)> meanwhile; // what happens to the path after the open
        bool removed;
    };
    const uint32_t write = util::FILE_WRITE | util::FILE_BINARY;
    // Removal needs two things: the object emptied or created the file, and the path still names
    // that same file. A file that was appended to or read holds content from before the open and
    // is kept. One opened for writing has already lost its old content, so it goes even if it
    // existed.
    const Case cases[] = {
        {"a file it made", false, write, nullptr, true},
        {"a file it emptied", true, write, nullptr, true},
        {"a file it appended to", true, util::FILE_APPEND | util::FILE_BINARY, nullptr, false},
        {"a file it read", true, util::FILE_READ | util::FILE_BINARY, nullptr, false},
        {"another file renamed over it", true, write,
         [](const testkit::TempDir& d) {
             // An ASSERT inside a lambda returns from the lambda only; the test body carries on
             // after it. The rename leaves the written file without a name, and the path now leads
             // to a different file, which must survive.
             ASSERT_TRUE(d.WriteFile("other.bin", "other"));
             fs::rename(d.Join("other.bin"), d.Join("out.bin"));
         },
         false},
        {"a link to it put in its place", true, write,
         [](const testkit::TempDir& d) {
             // The link leads to the very file that was written, so a check that follows links
             // would see a match. The path itself has to be examined to notice the swap.
             fs::rename(d.Join("out.bin"), d.Join("moved.bin"));
             fs::create_symlink(d.Join("moved.bin"), d.Join("out.bin"));
         },
         false},
    };
    for (const uint32_t mode : kModes) {
        for (const Case& c : cases) {
            testkit::TempDir dir;
            if (c.existed) {
                ASSERT_TRUE(dir.WriteFile("out.bin", "before"));
            }
            FileIO f;
            ASSERT_TRUE(f.Open(dir.Join("out.bin"), c.flags | mode)) << c.what;
            // A file opened for reading takes no writes, so that case goes straight to Discard.
            if (c.flags & (util::FILE_WRITE | util::FILE_APPEND)) {
                EXPECT_TRUE(f.Write("partial", 7));
            }
            if (c.meanwhile) {
                c.meanwhile(dir);
            }
            EXPECT_EQ(f.Discard(), c.removed) << c.what << ", mode " << mode;
            // symlink_status looks at the name itself, not at what a link leads to.
            EXPECT_EQ(fs::exists(fs::symlink_status(dir.Join("out.bin"))), !c.removed) << c.what;
            // Discard closes the file even when it decides to keep it, so the second call has
            // nothing to act on.
            EXPECT_FALSE(f.IsOpen());
            EXPECT_FALSE(f.Discard()) << c.what << ": only once";
        }
    }
}

TEST(FileIO, AppendWinsOverWrite)
{
    for (const uint32_t mode : kModes) {
        testkit::TempDir dir;
        ASSERT_TRUE(dir.WriteFile("log.txt", "first\n"));
        FileIO f;
        // Were the write flag to win, the file would be emptied on opening and hold just the
        // second line.
        ASSERT_TRUE(f.Open(dir.Join("log.txt"), util::FILE_APPEND | util::FILE_WRITE | util::FILE_TEXT | mode));
        EXPECT_TRUE(f.WriteText("second\n"));
        f.Close();
        EXPECT_EQ(dir.ReadFile("log.txt"), "first\nsecond\n") << mode;

        // Appending creates a missing file.
        ASSERT_TRUE(f.Open(dir.Join("new.txt"), util::FILE_APPEND | util::FILE_TEXT | mode));
        EXPECT_TRUE(f.WriteText("x"));
        f.Close();
        EXPECT_EQ(dir.ReadFile("new.txt"), "x") << mode;
    }
}

TEST(FileIO, ClosedFileAnswersNothing)
{
    testkit::TempDir dir;
    FileIO f;
    EXPECT_FALSE(f.Open(dir.Join("missing.bin"), util::FILE_READ | util::FILE_BINARY));
    EXPECT_FALSE(f.IsOpen());
    EXPECT_EQ(f.GetName(), dir.Join("missing.bin")); // kept even when opening failed
    char c = 'x';
    EXPECT_FALSE(f.Write(&c, 1));
    EXPECT_FALSE(f.WriteText("abc"));
    EXPECT_FALSE(f.WriteString("abc"));
    EXPECT_FALSE(f.Read(&c, 1));
    // An empty file also has size 0, so a caller needs IsOpen to tell the two apart.
    EXPECT_EQ(f.GetSize(), 0u);
    EXPECT_EQ(f.Tell(), 0u);
    f.SetPos(10); // nothing happens, nothing is logged
    f.Close();
}

TEST(FileIO, ExistsMeansOpensForReadingAsAFile)
{
    testkit::TempDir dir;
    // The file is empty on purpose: existing does not depend on having content.
    ASSERT_TRUE(dir.WriteFile("Sub/Present.bin", ""));
    EXPECT_TRUE(FileIO::Exists(dir.Join("Sub/Present.bin")));
    EXPECT_TRUE(FileIO::Exists(dir.Join("sub/present.bin")));
    EXPECT_FALSE(FileIO::Exists(dir.Join("Sub/absent.bin")));
    EXPECT_FALSE(FileIO::Exists(dir.Join("Sub"))); // a folder is not a file
    FileIO f;
    // POSIX lets a folder be opened for reading, so success of the system call is not enough; a
    // folder has to be refused explicitly, in both modes.
    EXPECT_FALSE(f.Open(dir.Join("Sub"), util::FILE_READ));
    EXPECT_FALSE(f.Open(dir.Join("Sub"), util::FILE_READ | util::FILE_UNBUFFERED));
    EXPECT_FALSE(f.IsOpen());
}

TEST(FileIO, OpensARelativePathWhateverTheCaseOnDisk)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("Data/Fonts/Main.TTF", "font"));
    // Declared after dir, so it is destroyed before dir is. The working folder belongs to the
    // whole process, not to this test alone.
    testkit::WorkingFolder here(dir.Path());

    for (const char* name : {"data/fonts/main.ttf", "data\\fonts\\main.ttf", "DATA/FONTS/MAIN.TTF"}) {
        FileIO f;
        ASSERT_TRUE(f.Open(name, util::FILE_READ | util::FILE_BINARY)) << name;
        // The name is kept as the caller spelled it, not as found on disk.
        EXPECT_EQ(f.GetName(), name);
        char buf[4];
        ASSERT_TRUE(f.Read(buf, 4));
        // The buffer has no terminating zero, so the length is given.
        EXPECT_EQ(std::string(buf, 4), "font");
    }

    // Writing to another spelling replaces the file on disk; no case twin.
    FileIO w;
    ASSERT_TRUE(w.Open("data/fonts/main.ttf", util::FILE_WRITE | util::FILE_BINARY));
    EXPECT_TRUE(w.Write("new", 3));
    w.Close();
    EXPECT_EQ(dir.ReadFile("Data/Fonts/Main.TTF"), "new");
    EXPECT_FALSE(dir.Exists("Data/Fonts/main.ttf"));
}

TEST(FileIO, FailedSeekIsLoggedWithTheSignedPosition)
{
    testkit::TempDir dir;
    // A pipe has no position to move, which makes it a dependable way to get a failed seek.
    const std::string fifo = dir.Join("pipe");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe waits for the other end.
    std::thread writer([&] {
        const int fd = open(fifo.c_str(), O_WRONLY);
        if (fd >= 0)
            close(fd);
    });
    FileIO f;
    const bool opened = f.Open(fifo, util::FILE_READ | util::FILE_BINARY);
    // Join before the ASSERT: a failing ASSERT leaves the function, and destroying a thread that
    // is still joinable ends the whole program.
    writer.join();
    ASSERT_TRUE(opened);

    testkit::LogCapture log;
    // As a signed 32-bit number 0xFFFFFFFF is -1, the value the log line must show.
    f.SetPos(0xFFFFFFFFu);
    EXPECT_EQ(log.Count("FileIO::SetPos failed for the file: " + fifo + " pos: -1", util::MSG_ERROR), 1)
        << log.All();
}

} // namespace
