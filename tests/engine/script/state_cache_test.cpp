// The state cache: shared states by name, compiled files first, remembered
// failures, reloads, clears, folder preloading and the shut-down hook.
#include "engine/script/state_cache.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/script/load_progress.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"
#include "tests/engine/script/progress_count.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using script::StateCache;

using scripttest::CountProgress;
using scripttest::g_progress;

// The registrar is a plain function pointer and cannot carry a test object, so what it receives is
// kept here. SetUp empties the list for each test.
std::vector<std::pair<void (*)(), bool>> g_registered;
void RecordShutdownCallback(void (*callback)(), bool early)
{
    g_registered.push_back({callback, early});
}

// The cache is one object for the whole process, so entries, counts and hooks would pass from test
// to test. SetUp enables it and TearDown shuts it down, which also drops states a failed test left
// open.
class StateCacheTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_progress = 0;
        g_registered.clear();
        script::SetPreferCompiled(false);
        script::SetLoadProgressReporter(&CountProgress);
        // Enabling also renews the wish to register the shut-down callback, so each test starts
        // with that registration pending.
        cache_.Enable();
    }
    void TearDown() override
    {
        cache_.Shutdown();
        // The recording function and the counter are taken out again, so code that runs later in
        // the process does not call into this test's helpers.
        cache_.SetShutdownRegistrar(nullptr);
        script::SetLoadProgressReporter(nullptr);
    }

    // Accepts null, so a failed load shows up as readable text in the comparison and not as a
    // crash.
    static std::string Text(luaplus::State* state, const char* name)
    {
        return state ? state->Globals().Field(name).ToString("<none>") : "<no state>";
    }

    StateCache& cache_ = StateCache::Instance();
    testkit::MemoryScriptSource files_;
    testkit::LogCapture log_;
};

TEST_F(StateCacheTest, ReadersOfOneScriptShareOneStateRunOnce)
{
    files_.Put("a.lua", "from = 'a'");
    luaplus::State* first = cache_.Load("a.lua", false);
    // The second spelling differs only in case and must find the same entry.
    luaplus::State* second = cache_.Load("A.LUA", false);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(Text(first, "from"), "a");
    // Both spellings are added up, so the test holds whichever of them the cache uses to read the
    // file.
    EXPECT_EQ(files_.Reads("a.lua") + files_.Reads("A.LUA"), 1);
    const auto* record = cache_.Find("a.lua");
    ASSERT_NE(record, nullptr);
    // inUse counts the holders at this moment and falls with each release; acquisitions counts the
    // loads handed out and never falls on a release.
    EXPECT_EQ(record->inUse, 2);
    EXPECT_EQ(record->acquisitions, 2);
    EXPECT_TRUE(record->loaded);

    cache_.Release(first);
    cache_.Release(second);
    EXPECT_EQ(record->inUse, 0);
    EXPECT_EQ(record->acquisitions, 2);
    EXPECT_EQ(cache_.Find("a.lua")->state.get(), first) << "a released state stays cached";
}

TEST_F(StateCacheTest, ALuaAndItsLuacShareOneEntryAndTheCompiledOneWins)
{
    const std::string compiled = testkit::CompileLua("from = 'compiled'");
    ASSERT_FALSE(compiled.empty());
    files_.Put("s.lua", "from = 'text'");
    files_.Put("s.luac", compiled);

    // The compiled name is asked for first, yet the entry is filed under the .lua name, as the
    // Find calls below show.
    luaplus::State* byCompiled = cache_.Load("s.luac", false);
    luaplus::State* byText = cache_.Load("s.lua", false);
    ASSERT_NE(byCompiled, nullptr);
    EXPECT_EQ(byCompiled, byText);
    EXPECT_EQ(Text(byText, "from"), "compiled");
    EXPECT_EQ(cache_.Count(), 1u);
    ASSERT_NE(cache_.Find("s.lua"), nullptr);
    EXPECT_EQ(cache_.Find("s.lua")->name, "s.lua");
    EXPECT_EQ(cache_.Find("s.lua")->inUse, 2);
    // The text file is not opened at all, even though the second load named it.
    EXPECT_EQ(files_.Reads("s.lua"), 0);
    EXPECT_FALSE(script::PreferCompiled()) << "the switch is put back after the load";
    cache_.Release(byCompiled);
    cache_.Release(byText);
}

TEST_F(StateCacheTest, ADisabledCacheLoadsTheTextAndSharesNothing)
{
    files_.Put("s.lua", "from = 'text'");
    files_.Put("s.luac", testkit::CompileLua("from = 'compiled'"));
    // SetUp enabled the cache, so it has to be shut down here to test the other mode.
    cache_.Shutdown();
    ASSERT_FALSE(cache_.IsEnabled());

    luaplus::State* first = cache_.Load("s.lua", false);
    luaplus::State* second = cache_.Load("s.lua", false);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Without the cache each load makes a state of its own that belongs to the caller, and Release
    // destroys it. Forgetting a release therefore leaks a whole state.
    EXPECT_NE(first, second);
    EXPECT_EQ(Text(first, "from"), "text");
    EXPECT_EQ(cache_.Count(), 0u);
    cache_.Release(first); // destroyed: nothing to warn about
    cache_.Release(second);
    EXPECT_FALSE(log_.Contains("", util::MSG_WARNING)) << log_.All();

    // A clear and a reload have nothing to do here and count as done, so callers need not ask
    // first whether the cache is enabled. The preload returns without reporting progress.
    EXPECT_TRUE(cache_.Clear(false));
    EXPECT_TRUE(cache_.Reload("s.lua"));
    cache_.PreloadFolder("layouts", "lua");
    EXPECT_EQ(g_progress, 0);
}

TEST_F(StateCacheTest, AFailedLoadIsRememberedAndNotTriedAgain)
{
    files_.Put("broken.lua", "x = = 1");
    // Content runs within the data bounds: a script that would run for a
    // hundred million steps fails.
    files_.Put("runaway.lua", "for i = 1, 1e8 do end");
    for (const char* name : {"broken.lua", "absent.lua", "runaway.lua"}) {
        log_.Clear();
        EXPECT_EQ(cache_.Load(name, false), nullptr);
        // The second attempt must fail from memory: the error is logged again, which makes two,
        // but the file has still been read only once.
        EXPECT_EQ(cache_.Load(name, false), nullptr);
        const std::string message = std::string("Unable to load script ") + name + "!";
        EXPECT_EQ(log_.Count(message, util::MSG_ERROR), 2) << log_.All();
        EXPECT_TRUE(log_.Contains("state_cache(", util::MSG_ERROR));
        EXPECT_EQ(files_.Reads(name), 1) << name;
        const auto* record = cache_.Find(name);
        // The failure keeps a record of its own, with no state and no holder, and this record is
        // what stops the second read.
        ASSERT_NE(record, nullptr);
        EXPECT_FALSE(record->loaded);
        EXPECT_EQ(record->state, nullptr);
        EXPECT_EQ(record->inUse, 0);
    }

    // A clear forgets the failure: the fixed file loads.
    files_.Put("broken.lua", "x = 1");
    // Failed entries have no holders, so they never stand in the way of an ordinary clear, and it
    // reports success.
    EXPECT_TRUE(cache_.Clear(false));
    luaplus::State* state = cache_.Load("broken.lua", false);
    EXPECT_NE(state, nullptr);
    cache_.Release(state);
}

TEST_F(StateCacheTest, ReloadIsRefusedWhileInUseAndKeepsTheAcquisitions)
{
    files_.Put("r.lua", "version = 'one'");
    luaplus::State* a = cache_.Load("r.lua", false);
    luaplus::State* b = cache_.Load("r.lua", false);
    // Changing the file does not touch the cached state; the new text is seen only once a reload
    // is allowed.
    files_.Put("r.lua", "version = 'two'");

    EXPECT_FALSE(cache_.Reload("r.lua"));
    EXPECT_TRUE(log_.Contains("Unable to reload r.lua !!! File still in use!!!", util::MSG_WARNING));
    EXPECT_EQ(Text(a, "version"), "one");

    cache_.Release(a);
    // One holder is enough to refuse. With two loads the reload passes only after both releases,
    // when inUse has gone 2, 1, 0.
    EXPECT_FALSE(cache_.Reload("r.lua"));
    cache_.Release(b);
    ASSERT_TRUE(cache_.Reload("r.lua")) << log_.All();
    const auto* record = cache_.Find("r.lua");
    ASSERT_NE(record, nullptr);
    // The two earlier loads are still counted, and the reload adds none of its own.
    EXPECT_EQ(record->acquisitions, 2);
    EXPECT_EQ(record->inUse, 0);
    EXPECT_EQ(Text(record->state.get(), "version"), "two");
    // One read for the first load and one for the reload that went through, so the two refused
    // ones never touched the file.
    EXPECT_EQ(files_.Reads("r.lua"), 2);

    EXPECT_FALSE(cache_.Reload("unknown.lua"));
    EXPECT_TRUE(log_.Contains("File unknown.lua does not exist in cache, no need to reload!!!", util::MSG_WARNING));

    files_.Put("r.lua", "version = = 'three'");
    // Nobody holds the state now, so this reload gets past the check for use and fails on the
    // syntax error.
    EXPECT_FALSE(cache_.Reload("r.lua"));
    EXPECT_TRUE(log_.Contains("Failed to properly reload file r.lua !!!", util::MSG_WARNING));
}

TEST_F(StateCacheTest, AnOrdinaryClearKeepsExactlyTheStatesInUse)
{
    files_.Put("held.lua", "x = 1");
    files_.Put("free.lua", "x = 2");
    files_.Put("bad.lua", "x = = 3");
    luaplus::State* held = cache_.Load("held.lua", false);
    cache_.Release(cache_.Load("free.lua", false));
    // The failed load returns null, so there is nothing to release.
    cache_.Load("bad.lua", false);

    // The return value tells whether the cache was emptied. The free state and the remembered
    // failure go, and the one in use stays and makes the result false.
    EXPECT_FALSE(cache_.Clear(false));
    EXPECT_TRUE(log_.Contains("Cannot clear state held.lua, still open!!!", util::MSG_WARNING));
    EXPECT_EQ(cache_.Count(), 1u);
    ASSERT_NE(cache_.Find("held.lua"), nullptr);
    EXPECT_EQ(cache_.Find("held.lua")->state.get(), held);
    EXPECT_EQ(cache_.Find("held.lua")->inUse, 1);

    cache_.Release(held);
    EXPECT_TRUE(cache_.Clear(false));
    EXPECT_EQ(cache_.Count(), 0u);
}

TEST_F(StateCacheTest, AForcedClearEmptiesTheCacheWhileHoldersKeepTheirState)
{
    files_.Put("held.lua", "x = 'still here'");
    luaplus::State* first = cache_.Load("held.lua", false);
    luaplus::State* second = cache_.Load("held.lua", false);

    // A forced clear takes the entry out of the cache at once but does not destroy a state that is
    // still held. That would leave first and second pointing at freed memory.
    EXPECT_TRUE(cache_.Clear(true));
    EXPECT_TRUE(log_.Contains("Warning!!! Forced clear state held.lua, still open!!!", util::MSG_ERROR));
    EXPECT_EQ(cache_.Count(), 0u);

    // The holders may still read, and give the state back without a fault.
    EXPECT_EQ(Text(first, "x"), "still here");
    cache_.Release(first);
    // Both pointers are the same state, held twice. The first release must only lower the count,
    // or this read would touch a destroyed state.
    EXPECT_EQ(Text(second, "x"), "still here");
    cache_.Release(second);
    // The cache must still recognise the state after its entry is gone, otherwise the releases
    // would be reported as unknown.
    EXPECT_FALSE(log_.Contains("Could not find the state to release!!!")) << log_.All();

    // A new load reads the file again.
    luaplus::State* fresh = cache_.Load("held.lua", false);
    EXPECT_NE(fresh, nullptr);
    // The forced clear left no entry to share, so the file is read a second time although an older
    // state was still alive in between.
    EXPECT_EQ(files_.Reads("held.lua"), 2);
    cache_.Release(fresh);
}

TEST_F(StateCacheTest, ShutdownDisablesAndLaterReleasesStaySafe)
{
    files_.Put("held.lua", "x = 'alive'");
    luaplus::State* held = cache_.Load("held.lua", false);
    // Shutting down empties the cache like a forced clear and also disables it. The state in use
    // lives on until its holder gives it back.
    cache_.Shutdown();
    EXPECT_FALSE(cache_.IsEnabled());
    EXPECT_EQ(cache_.Count(), 0u);
    EXPECT_TRUE(log_.Contains("Warning!!! Forced clear state held.lua, still open!!!", util::MSG_ERROR));
    EXPECT_EQ(Text(held, "x"), "alive");
    cache_.Release(held);
    EXPECT_FALSE(log_.Contains("Could not find the state to release!!!"));
}

TEST_F(StateCacheTest, AnExtraReleaseIsLoggedAndTheCountStaysAtZero)
{
    files_.Put("once.lua", "x = 'kept'");
    luaplus::State* state = cache_.Load("once.lua", false);
    cache_.Release(state);
    // One load and two releases. If the count fell to -1, the next load would bring it to 0, and a
    // reload could then replace the state under its holder.
    cache_.Release(state);
    const auto* record = cache_.Find("once.lua");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->inUse, 0);
    EXPECT_EQ(log_.Count("State once.lua released more often than it was loaded", util::MSG_WARNING), 1)
        << log_.All();
    EXPECT_EQ(Text(record->state.get(), "x"), "kept") << "the state is not destroyed";

    // With the count right, a reload is allowed and a later load counts from 1.
    EXPECT_EQ(cache_.Load("once.lua", false), state);
    EXPECT_EQ(record->inUse, 1);
    cache_.Release(state);
}

TEST_F(StateCacheTest, ReleasingAStateTheCacheDoesNotKnowDestroysIt)
{
    cache_.Release(nullptr);
    EXPECT_TRUE(log_.Lines().empty());
    // release() gives up the owning pointer, so the cache becomes responsible for a state it never
    // loaded. It warns and destroys it, which keeps the state from leaking.
    cache_.Release(script::CreateState(false).release());
    EXPECT_EQ(log_.Count("Could not find the state to release!!!", util::MSG_WARNING), 1);
}

TEST_F(StateCacheTest, PreloadingFromTheArchivesCallsBackForEachFile)
{
    files_.PutInArchive("layouts/one.lua", "name = 'one'");
    files_.PutInArchive("layouts/two.lua", "name = = 'broken'");
    files_.PutInArchive("layouts/three.txt", "not a script");
    files_.PutInArchive("other/four.lua", "name = 'four'");

    cache_.PreloadFolder("layouts", "lua");
    // Progress is counted for each matching file, broken ones too, so the bar reaches its end even
    // when a script fails. The .txt file and the other folder are not counted.
    EXPECT_EQ(g_progress, 2);
    EXPECT_EQ(cache_.Count(), 2u);
    ASSERT_NE(cache_.Find("layouts/one.lua"), nullptr);
    // Preloading fills the cache without becoming a holder, so nothing has to be released
    // afterwards and the entries can be cleared or reloaded.
    EXPECT_EQ(cache_.Find("layouts/one.lua")->inUse, 0);
    EXPECT_EQ(cache_.Find("layouts/one.lua")->acquisitions, 0);
    EXPECT_FALSE(cache_.Find("layouts/two.lua")->loaded);

    // Ordinary loads find them without reading again.
    luaplus::State* state = cache_.Load("layouts/one.lua", false);
    EXPECT_EQ(Text(state, "name"), "one");
    EXPECT_EQ(files_.Reads("layouts/one.lua"), 1);
    cache_.Release(state);

    cache_.PreloadFolder("", "lua");
    EXPECT_EQ(g_progress, 2);
}

TEST_F(StateCacheTest, PreloadingFallsBackToTheDiskFolder)
{
    testkit::TempDir dir;
    ASSERT_TRUE(dir.WriteFile("scripts/one.lua", "name = 'one'"));
    ASSERT_TRUE(dir.WriteFile("scripts/two.lua", "name = 'two'"));
    ASSERT_TRUE(dir.WriteFile("scripts/notes.txt", "text"));
    // A folder whose own name ends in .lua would pass a test of the extension alone.
    ASSERT_TRUE(dir.WriteFile("scripts/sub.lua/inner.lua", "name = 'inner'"));
    // The preload below uses a relative path, which this makes start in the temporary folder. It
    // is declared after dir and so ends before the folder is removed.
    testkit::WorkingFolder here(dir.Path());
    script::SetScriptFileSource(nullptr); // the disk itself

    cache_.PreloadFolder("scripts", "lua");
    // Only one.lua and two.lua count; the script inside the subfolder is not searched for.
    EXPECT_EQ(g_progress, 2) << log_.All();
    ASSERT_NE(cache_.Find("scripts/one.lua"), nullptr);
    EXPECT_TRUE(cache_.Find("scripts/one.lua")->loaded);
    EXPECT_EQ(Text(cache_.Find("scripts/two.lua")->state.get(), "name"), "two");
    EXPECT_EQ(cache_.Find("scripts/sub.lua"), nullptr) << "folders are not scripts";
}

TEST_F(StateCacheTest, TheFirstLoadRegistersTheShutdownOnce)
{
    files_.Put("a.lua", "x = 1");
    // Setting the registrar does not call it. The first load does, and the second finds the
    // registration already made.
    cache_.SetShutdownRegistrar(&RecordShutdownCallback);
    cache_.Release(cache_.Load("a.lua", false));
    cache_.Release(cache_.Load("a.lua", false));
    ASSERT_EQ(g_registered.size(), 1u);
    EXPECT_FALSE(g_registered[0].second) << "registered for the late pass";

    // Runs the recorded callback as an application would at its end. It takes no argument, so it
    // has to reach the one cache by itself.
    g_registered[0].first();
    EXPECT_FALSE(cache_.IsEnabled());
    EXPECT_EQ(cache_.Count(), 0u);
}

TEST_F(StateCacheTest, WithoutAnApplicationThePendingRegistrationIsDropped)
{
    files_.Put("a.lua", "x = 1");
    // No registrar is set for this first load, so it uses up the pending registration without
    // making one. That is why the registrar set afterwards is not called by the next load.
    cache_.Release(cache_.Load("a.lua", false));
    cache_.SetShutdownRegistrar(&RecordShutdownCallback);
    cache_.Release(cache_.Load("a.lua", false));
    EXPECT_TRUE(g_registered.empty());

    cache_.Enable(); // asks again
    cache_.Release(cache_.Load("a.lua", false));
    EXPECT_EQ(g_registered.size(), 1u);
}

} // namespace
