/*
 * Checks the program's log: how entries are laid out, split, queued and stamped, which outputs
 * they reach, and how they behave with several threads or with an entry inside another. An entry
 * runs from BeginEntry to EndEntry, or for as long as the object made by LOG_MSG lives, and its
 * text goes to the listener, the callbacks and the open file. The log is a single shared object,
 * so the fixture saves its switches, closes it, sets known values and restores them afterwards.
 * The reports of system errors and failed asserts are checked through the same log.
 */
#include "engine/util/log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <future>
#include <memory>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

// Pieces are kept apart and not joined at once, since some tests check in how many calls an entry
// was delivered.
struct Captured {
    std::vector<std::pair<int32_t, std::string>> pieces;
    std::string All() const
    {
        std::string s;
        for (const auto& p : pieces)
            s += p.second;
        return s;
    }
};

void Capture(int32_t level, const char* text, void* user)
{
    // The text is copied into a string here, so nothing depends on the log's buffer after the
    // call.
    static_cast<Captured*>(user)->pieces.emplace_back(level, text);
}

// The log's public switches and slots, so that a test leaves them as it
// found them.
struct Switches {
    // The order of the members matters: Of and SetUp fill them by position. A member added here
    // needs its place in both of those lists and a line in ApplyTo.
    bool tags, flushPerEntry, timestamps, mute, copyOnClose, echo, queueWhileClosed;
    util::Log::TextCallback console, fatal, badData;

    static Switches Of(const util::Log& log)
    {
        return {log.tags,          log.flushPerEntry,  log.timestamps,  log.mute,
                log.copyOnClose,   log.echo,           log.queueWhileClosed, log.consoleCallback,
                log.fatalCallback, log.badDataCallback};
    }
    void ApplyTo(util::Log& log) const
    {
        log.tags = tags;
        log.flushPerEntry = flushPerEntry;
        log.timestamps = timestamps;
        log.mute = mute;
        log.copyOnClose = copyOnClose;
        log.echo = echo;
        log.queueWhileClosed = queueWhileClosed;
        log.consoleCallback = console;
        log.fatalCallback = fatal;
        log.badDataCallback = badData;
    }
};

// Every test starts from a closed log with default switches, delivering
// straight to its listeners as in every test program, and puts back the
// switches and the system-error handler it found.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Saving comes first, since the next steps already change the switches.
        saved_ = Switches::Of(log);
        savedHandler_ = util::SystemError::Get().handler;
        savedHandlerUser_ = util::SystemError::Get().handlerUser;
        // Turned off before the close, so that a file left open by earlier code is not copied when
        // it closes.
        log.copyOnClose = false;
        log.Close();
        Switches{true, true, false, false, false, false, false, nullptr, nullptr, nullptr}.ApplyTo(log);
        // Added last because Close drops listeners.
        log.AddListener(Capture, &captured);
    }
    // The listener holds a pointer to captured, a member of this fixture, so the log has to let go
    // of it before the fixture is destroyed. The saved switches go back after the close, or
    // copyOnClose could be on again too early.
    void TearDown() override
    {
        log.copyOnClose = false; // no dated copy of a test's file
        log.Close();             // also drops the listener and the lock
        saved_.ApplyTo(log);
        util::SystemError::Get().handler = savedHandler_;
        util::SystemError::Get().handlerUser = savedHandlerUser_;
    }

    util::Log& log = util::Log::Instance();
    Captured captured;
    testkit::TempDir dir;

private:
    Switches saved_{};
    util::SystemError::Handler savedHandler_ = nullptr;
    void* savedHandlerUser_ = nullptr;
};

// With tags an entry is source, line in brackets, text and level name. Script entries leave out
// the source and line, and a level without a name shows as MSG_UNKNOWN. Without tags only the text
// is left, followed by a space and the line end.
TEST_F(LogTest, EntryLayoutPerLevelWithAndWithoutTags)
{
    struct Case {
        int32_t level;
        bool tags;
        const char* expected;
    } cases[] = {
        {util::MSG_BADDATA, true, "vfs(12)> hello 7  [MSG_BADDATA]\n"},
        {util::MSG_FATAL, true, "vfs(12)> hello 7  [MSG_FATAL]\n"},
        {util::MSG_ERROR, true, "vfs(12)> hello 7  [MSG_ERROR]\n"},
        {util::MSG_WARNING, true, "vfs(12)> hello 7  [MSG_WARNING]\n"},
        {util::MSG_INIT, true, "vfs(12)> hello 7  [MSG_INIT]\n"},
        {util::MSG_LOAD, true, "vfs(12)> hello 7  [MSG_LOAD]\n"},
        {util::MSG_COMMENT, true, "vfs(12)> hello 7  [MSG_COMMENT]\n"},
        {util::MSG_SCRIPT, true, "hello 7  [MSG_SCRIPT]\n"},
        {42, true, "vfs(12)> hello 7  [MSG_UNKNOWN]\n"},
        {util::MSG_ERROR, false, "hello 7 \n"},
        {util::MSG_SCRIPT, false, "hello 7 \n"},
    };
    for (const auto& c : cases) {
        captured.pieces.clear();
        log.tags = c.tags;
        // Called directly and not through LOG_MSG, so that the source name and the line number 12
        // are fixed.
        log.BeginEntry(c.level, "vfs", 12);
        log << "hello " << int32_t(7);
        log.EndEntry();
        EXPECT_EQ(captured.All(), c.expected) << "level " << c.level << " tags " << c.tags;
    }
}

TEST_F(LogTest, ValuesAreFormattedAsCNumbers)
{
    // The object made by LOG_MSG ends with the statement and finishes the entry, so the text can
    // be checked right after. The unsigned 0x80000000 comes out as a signed number, while the
    // 64-bit value keeps its full range.
    LOG_MSG(util::MSG_ERROR, "x") << 1.5 << "|" << int32_t(-3) << "|" << uint32_t(0x80000000u) << "|"
                                  << uint64_t(18446744073709551615ull) << "|" << std::string("s");
    EXPECT_NE(captured.All().find("1.500000|-3|-2147483648|18446744073709551615|s"), std::string::npos)
        << captured.All();
}

TEST_F(LogTest, BufferLimitDropsOversizedValuesAndSplitsLongEntries)
{
    log.tags = false;
    // 1023 characters are the most a single value may have. One more and the value is dropped
    // whole, not cut, while its neighbours in the entry stay.
    const std::string fits(1023, 'a');
    const std::string tooLong(1024, 'b');

    LOG_MSG(util::MSG_ERROR, "x") << fits;
    EXPECT_EQ(captured.All(), fits + " \n");

    captured.pieces.clear();
    LOG_MSG(util::MSG_ERROR, "x") << "start" << tooLong << "end";
    EXPECT_EQ(captured.All(), "startend \n");

    // An entry longer than the buffer arrives complete, in several pieces.
    captured.pieces.clear();
    std::string expected;
    {
        // Giving the entry a name keeps it open over the whole loop; the closing brace of the
        // block finishes it before the checks.
        auto entry = LOG_MSG(util::MSG_ERROR, "x");
        for (int i = 0; i < 30; ++i) {
            std::string chunk(100, char('A' + i % 26));
            entry << chunk;
            expected += chunk;
        }
    }
    // 30 chunks of 100 and the two closing characters make 3002, which takes at least three pieces
    // of up to 1023.
    EXPECT_GE(captured.pieces.size(), 3u);
    EXPECT_EQ(captured.All(), expected + " \n");
}

TEST_F(LogTest, EntriesBeforeOpenComeFirstInTheFile)
{
    // Entries are now held back until a file is open. SetUp turns this off, so in the other tests
    // they go straight to the listener.
    log.queueWhileClosed = true;
    LOG_MSG(util::MSG_ERROR, "early") << "first";
    LOG_MSG(util::MSG_WARNING, "early") << "second";
    EXPECT_TRUE(captured.pieces.empty()) << "queued texts reach no output";

    log.Open(dir.Join("game.log"), false);
    log.Close();

    const std::string text = dir.ReadFile("game.log");
    // The order is checked by position in the file: the two queued entries as they were logged,
    // then the banner that Open writes.
    const size_t first = text.find("early(");
    const size_t second = text.find("second");
    const size_t banner = text.find("SESSION STARTING");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_LT(first, second);
    EXPECT_LT(second, banner);
    EXPECT_NE(text.find("-------------------------\n  [MSG_INIT]\n"), std::string::npos) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex(R"( Date : [A-Z][a-z]{2} [ 0-9]\d \d{4}, Time : \d\d:\d\d:\d\d  \[MSG_INIT\])")))
        << text;
}

// The banner tells when the session began: the moment of the open, read
// back as local time, lies between the clock's readings around it.
TEST_F(LogTest, TheBannerGivesTheDateAndTimeOfTheOpen)
{
    // Both readings and the banner count whole seconds, so the limits hold even when the second
    // changes during the open.
    const std::time_t before = std::time(nullptr);
    log.Open(dir.Join("game.log"), false);
    const std::time_t after = std::time(nullptr);
    log.Close();

    const std::string text = dir.ReadFile("game.log");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(text, found, std::regex(R"( Date : ([A-Z][a-z]{2} [ 0-9]\d \d{4}), Time : (\d\d:\d\d:\d\d))")))
        << text;
    std::tm stamp{};
    const std::string written = found[1].str() + " " + found[2].str();
    ASSERT_NE(strptime(written.c_str(), "%b %d %Y %H:%M:%S", &stamp), nullptr) << written;
    // -1 lets mktime work out whether daylight saving applies. The 0 left by the initializer would
    // claim it does not, and the result could be an hour off.
    stamp.tm_isdst = -1;
    const std::time_t at = std::mktime(&stamp);
    EXPECT_GE(at, before) << written;
    EXPECT_LE(at, after) << written;
}

TEST_F(LogTest, SecondOpenWarnsAndKeepsTheFirstFile)
{
    log.Open(dir.Join("a.log"), false);
    // The second name is ignored: the warning and the later entry go to the first file, and the
    // second file is not even created.
    log.Open(dir.Join("b.log"), false);
    LOG_MSG(util::MSG_ERROR, "x") << "after";
    log.Close();
    EXPECT_NE(dir.ReadFile("a.log").find("Log already open.. why are you trying to open again?  [MSG_WARNING]"),
              std::string::npos);
    EXPECT_NE(dir.ReadFile("a.log").find("after"), std::string::npos);
    EXPECT_FALSE(dir.Exists("b.log"));
}

TEST_F(LogTest, TimestampsLeadEachEntry)
{
    log.timestamps = true;
    LOG_MSG(util::MSG_ERROR, "src") << "m";
    const std::string text = captured.All();
    // The stamp has 24 characters, as in "Mon Jan  1 00:00:00 2024", and two spaces follow, so the
    // entry starts at 26.
    ASSERT_GE(text.size(), 26u);
    EXPECT_TRUE(std::regex_match(text.substr(0, 26), std::regex(R"([A-Z][a-z]{2} [A-Z][a-z]{2} [ 0-9]\d \d\d:\d\d:\d\d \d{4}  )")))
        << text;
    // The line number is taken from the text itself. "src(" fills 26 to 29, so its digits start at
    // 30.
    EXPECT_EQ(text.substr(26), "src(" + text.substr(30, text.find(')') - 30) + ")> m  [MSG_ERROR]\n");
}

TEST_F(LogTest, ListenersCallbacksAndMute)
{
    Captured other;
    log.AddListener(Capture, &other); // same function: replaces the user data
    LOG_MSG(util::MSG_ERROR, "x") << "one";
    EXPECT_TRUE(captured.pieces.empty());
    EXPECT_EQ(other.pieces.size(), 1u);

    // The callbacks are plain function pointers, so their lambdas cannot capture. Static strings
    // can be used without it, but they outlive the test and are cleared in case it runs again.
    static std::string fatalText, badText;
    fatalText.clear();
    badText.clear();
    log.fatalCallback = [](const char* t) { fatalText += t; };
    log.badDataCallback = [](const char* t) { badText += t; };
    LOG_MSG(util::MSG_FATAL, "x") << "f";
    LOG_MSG(util::MSG_BADDATA, "x") << "b";
    LOG_MSG(util::MSG_ERROR, "x") << "e";
    // The whole text is compared, which also shows that the other two levels did not reach this
    // callback.
    EXPECT_EQ(fatalText, "x(" + fatalText.substr(2, fatalText.find(')') - 2) + ")> f  [MSG_FATAL]\n");
    EXPECT_NE(badText.find("b  [MSG_BADDATA]"), std::string::npos);
    EXPECT_EQ(badText.find("[MSG_ERROR]"), std::string::npos);

    log.Open(dir.Join("mute.log"), false);
    other.pieces.clear();
    // Mute silences the listeners and callbacks, but the entry still goes to the open file.
    log.mute = true;
    LOG_MSG(util::MSG_FATAL, "x") << "muted";
    EXPECT_TRUE(other.pieces.empty());
    log.mute = false;
    log.Close();
    EXPECT_NE(dir.ReadFile("mute.log").find("muted"), std::string::npos);
    EXPECT_EQ(fatalText.find("muted"), std::string::npos);

    log.AddListener(Capture, &captured);
    // Listeners are known by their function, so no user data is needed to remove one.
    log.RemoveListener(Capture);
    LOG_MSG(util::MSG_ERROR, "x") << "gone";
    EXPECT_TRUE(captured.pieces.empty());
}

TEST_F(LogTest, CopyOnCloseKeepsADatedCopy)
{
    log.Open(dir.Join("run.log"), false);
    log.copyOnClose = true;
    log.Close();
    int copies = 0;
    // The name of the copy holds the time of day, so the test looks for its pattern and counts the
    // matches: one copy, not one per Close or Open.
    for (const auto& e : std::filesystem::directory_iterator(dir.Path())) {
        const std::string name = e.path().filename().string();
        if (name != "run.log") {
            EXPECT_TRUE(std::regex_match(name, std::regex(R"(run \(.+\d\d-\d\d-\d\d \d{4} \)\.log)"))) << name;
            ++copies;
        }
    }
    EXPECT_EQ(copies, 1);
}

TEST_F(LogTest, ThreadSafeEntriesStayWhole)
{
    // Switched on before the first thread starts and off only after the last has ended. Capture
    // has no lock of its own, so its vector relies on the log delivering one entry at a time.
    log.EnableThreadSafety(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                LOG_MSG(util::MSG_COMMENT, "worker") << "thread " << int32_t(t) << " entry " << int32_t(i);
        });
    for (auto& th : threads)
        th.join();
    log.EnableThreadSafety(false);
    // Each entry is short enough for a single piece, so 4 threads with 200 entries give exactly
    // 800.
    ASSERT_EQ(captured.pieces.size(), 800u);
    const std::regex whole(R"(worker\(\d+\)> thread \d entry \d+  \[MSG_COMMENT\]\n)");
    for (const auto& p : captured.pieces)
        EXPECT_TRUE(std::regex_match(p.second, whole)) << p.second;
}

TEST_F(LogTest, EveryFinishedEntryIsInTheFileWhenTheProgramAborts)
{
    const std::string path = dir.Join("crash.log");
    // The block runs in a child process, so the abort does not end the test program, and the file
    // is read by the parent. Nothing closes the log on that way out, so each entry must have been
    // written when it was finished; SetUp turns flushPerEntry on.
    EXPECT_EXIT(
        {
            log.Open(path, false);
            LOG_MSG(util::MSG_ERROR, "x") << "last words";
            std::abort();
        },
        ::testing::KilledBySignal(SIGABRT), "");
    const std::string text = dir.ReadFile("crash.log");
    EXPECT_NE(text.find("SESSION STARTING"), std::string::npos) << text;
    EXPECT_NE(text.find("x(" ), std::string::npos) << text;
    EXPECT_NE(text.find("> last words  [MSG_ERROR]\n"), std::string::npos) << text;
}

// True when another thread gets a whole entry through within a generous
// deadline. A thread left blocked on a lock that is never released is
// abandoned to the end of the program.
bool AnotherThreadCanLog()
{
    // Shared with the thread because a thread that stays blocked outlives this function and still
    // needs the promise.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> finished = done->get_future();
    std::thread([done] {
        LOG_MSG(util::MSG_COMMENT, "other") << "through";
        done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

// Called as an operand of another entry, so it logs while that entry is still being put together.
std::string LoggingOperand()
{
    LOG_MSG(util::MSG_WARNING, "inner") << "from an operand";
    return "operand";
}

void LoggingListener(int32_t, const char*, void*)
{
    // The entry logged below is delivered to this listener too, and without the flag it would call
    // itself without end. The listener is removed before the other thread logs, so a plain bool is
    // enough.
    static bool inside = false;
    if (inside)
        return;
    inside = true;
    LOG_MSG(util::MSG_WARNING, "inner") << "from a listener";
    inside = false;
}

// One thread takes the lock for the outer entry and again for the inner one, so both must give it
// back. The thread that took it could go on logging even if one release were missing; only another
// thread shows the difference.
TEST_F(LogTest, AnEntryInsideAnEntryReleasesTheLock)
{
    struct Case {
        const char* what;
        void (*write)(util::Log& log);
    };
    const Case cases[] = {
        {"an operand that logs", [](util::Log&) { LOG_MSG(util::MSG_ERROR, "outer") << LoggingOperand(); }},
        {"a listener that logs",
         [](util::Log& log) {
             log.AddListener(LoggingListener, nullptr);
             LOG_MSG(util::MSG_ERROR, "outer") << "entry";
             log.RemoveListener(LoggingListener);
         }},
    };
    for (const Case& c : cases) {
        // Switched on anew for each case, so that both start with a free lock.
        log.EnableThreadSafety(true);
        captured.pieces.clear();
        c.write(log);
        ASSERT_TRUE(AnotherThreadCanLog()) << c.what << ": the lock was left held";
        EXPECT_NE(captured.All().find("other("), std::string::npos) << c.what;
        EXPECT_NE(captured.All().find("inner("), std::string::npos) << c.what;
        log.EnableThreadSafety(false);
    }
}

TEST_F(LogTest, SystemErrorReportsKindAndName)
{
    // Without a handler the report returns true and the kind stays pending. 25 has no name and is
    // logged as unknown.
    EXPECT_TRUE(util::SystemError::Get().Report(25));
    EXPECT_NE(captured.All().find("system_error("), std::string::npos);
    EXPECT_NE(captured.All().find("> Error encountered : (25) unknown  [MSG_FATAL]\n"), std::string::npos);

    captured.pieces.clear();
    auto& reporter = util::SystemError::Get();
    static int32_t seenSeverity = -1;
    // Once a handler is set, its result becomes the result of Report. The error is still logged.
    reporter.handler = [](int32_t, const char*, int32_t severity, void*) {
        seenSeverity = severity;
        return false;
    };
    EXPECT_FALSE(reporter.Report(3));
    EXPECT_EQ(seenSeverity, 3);
    EXPECT_NE(captured.All().find("Error encountered : (3) DISC_FATAL_ERROR"), std::string::npos);
    // The earlier report without a handler left its kind pending.
    EXPECT_FALSE(reporter.CheckPending());
    reporter.handler = nullptr;
}

} // namespace

namespace {

TEST_F(LogTest, ProgrammerAssertNamesTheCallersSourceAndLine)
{
    // The assert must stay on the line directly below this one, or the expected number no longer
    // matches.
    const int line = __LINE__ + 1;
    PROGRAMMER_ASSERT(1 + 1 == 3, "widget");
    // A condition that holds logs nothing, so the captured text is the first message alone.
    PROGRAMMER_ASSERT(true, "widget");
    EXPECT_EQ(captured.All(),
              "widget(" + std::to_string(line) + ")> --- PROGRAMMER ASSERT!!! --- 1 + 1 == 3  [MSG_FATAL]\n");
}

} // namespace
