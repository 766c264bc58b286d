// The entry caches: file paths, one cache per kind whatever the case of its
// key, reuse of released entries (restarted and reset), the events, the
// failures, clearing, unloading by file, and trimming on the frame timer's
// clock.
#include "engine/cutscene/vfx_entry_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/util/frame_timer.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/entry_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/test_clock.h"

namespace {

using cutscene::VFXEntry;
using cutscene::VFXEntryCache;
using cutscene::VFXEntryCacheSet;

// Notes each entry an event reports in the vector given as the subscriber, which is how the tests
// see what was acquired and released, and in what order. The fixture subscribes it twice to one
// cache set, with a vector for each event. The entries themselves write their unloads and
// deletions to a shared journal, so a test acquires and releases through the set, moves the clock
// where age matters, and compares the journal with what it expects.
void Count(VFXEntry* entry, void* subscriber, void*)
{
    static_cast<std::vector<VFXEntry*>*>(subscriber)->push_back(entry);
}

// Works on a factory of its own holding the kinds of the entry kit, not on the program's. The
// order of the members matters: the test clock is there before anything reads the time, and the
// factory before the set that refers to it.
class EntryCacheTest : public testing::Test {
protected:
    EntryCacheTest()
    {
        entrykit::RegisterKinds(factory);
        // The entries write through this global pointer, so it has to be set before the first one
        // is made.
        entrykit::journal = &journal;
        // Gives the frame timer a reading of the test clock to start from, so that later steps are
        // measured from here.
        util::FrameTimer::Instance().Update();
        for (const char* path : {"cutscenes/intro.lua", "cutscenes/outro.lua", "fx/intro.lua",
                                 "cutscenes/intro.luac", "cutscenes/panel_in.lua", "cutscenes/a.lua",
                                 "cutscenes/b.lua", "cutscenes/c.lua"})
            files.Put(path, "Entry = { Frames = 12 }");
        set.acquireEvent.Subscribe(&acquired, &Count, nullptr);
        set.releaseEvent.Subscribe(&released, &Count, nullptr);
    }
    ~EntryCacheTest() override
    {
        // The journal is declared after the set and so is destroyed before it. Deleting the
        // entries here, while the pointer is still set, keeps them from writing to a vector that
        // is gone.
        set.Clear(false);
        entrykit::journal = nullptr;
    }

    // On the frame timer's total time, as the caches read it.
    void Advance(double seconds)
    {
        // Moving the clock is not enough: the caches read the frame timer's total, which changes
        // only at its Update.
        clock.Advance(seconds);
        util::FrameTimer::Instance().Update();
    }

    testkit::TestClock clock;
    testkit::ScopedProcessClock processClock{clock};
    testkit::MemoryScriptSource files;
    cutscene::VFXEntryFactory factory;
    VFXEntryCacheSet set{factory};
    std::vector<std::string> journal;
    std::vector<VFXEntry*> acquired;
    std::vector<VFXEntry*> released;
};

TEST_F(EntryCacheTest, NamesBecomePathsInTheCutscenesFolderWithTheLuaExtension)
{
    // A name without a folder goes to "cutscenes/" and one without an extension gets ".lua";
    // whatever the name already has is kept, so "intro.luac" gains only the folder.
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"intro", "cutscenes/intro.lua"},
        {"fx/intro", "fx/intro.lua"},
        {"intro.luac", "cutscenes/intro.luac"},
        {"intro.lua", "cutscenes/intro.lua"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VFXEntryCache::MakePath(c.name), c.path) << c.name;
        VFXEntry* entry = set.Acquire("video", c.name);
        ASSERT_NE(entry, nullptr) << c.name;
        EXPECT_EQ(entry->fileName, c.path);
        EXPECT_EQ(entry->frameCount, 12) << "read from the file";
        set.Release(entry);
    }
}

TEST_F(EntryCacheTest, AKindKeyFindsItsCacheWhateverItsCaseAndReleaseFindsItByKindName)
{
    VFXEntry* video = set.Acquire("video", "intro");
    VFXEntry* sameName = set.Acquire("Video", "intro");
    VFXEntry* anim = set.Acquire("uianim", "panel_in");
    ASSERT_TRUE(video && sameName && anim);
    EXPECT_NE(video, sameName) << "a live entry is never shared";
    // Starting at 9 shows that both counts are written, even when the answer is 0.
    uint32_t freeCount = 9, inUse = 9;
    EXPECT_EQ(set.GetCounts(freeCount, inUse), 2u) << "video and Video are one cache";
    EXPECT_EQ(freeCount, 0u);
    EXPECT_EQ(inUse, 3u);
    EXPECT_EQ(set.FindCache("VIDEO")->name, "video") << "the cache keeps the key it was made with";

    // Release gets no key: the set finds the cache from the entry's own kind name, again ignoring
    // case.
    set.Release(sameName);
    set.Release(anim); // kind name "UIAnim", key "uianim"
    EXPECT_EQ(set.FindCache("video")->freeList.size(), 1u);
    EXPECT_EQ(set.FindCache("uianim")->freeList.size(), 1u);
    EXPECT_TRUE(set.FindCache("uianim")->inUse.empty());
    EXPECT_EQ(released, (std::vector<VFXEntry*>{sameName, anim}));
    // Releasing an entry also stops it.
    EXPECT_EQ(static_cast<entrykit::Anim*>(anim)->calls.stops, 1);
    set.GetCounts(freeCount, inUse);
    EXPECT_EQ(freeCount, 2u);
    EXPECT_EQ(inUse, 1u);
}

TEST_F(EntryCacheTest, AReleasedEntryComesBackRestartedAndResetAndTheAcquireEventFiresAgain)
{
    auto* first = static_cast<entrykit::Anim*>(set.Acquire("uianim", "panel_in"));
    ASSERT_NE(first, nullptr);
    // The values as loaded and the current ones are set to opposites, so it can be told which of
    // them the entry comes back with. Looping must return to 1 and skipping to 0, with speed back
    // at 1 and time at 0.
    first->loadedLooping = 1;
    first->loadedCanSkip = 0;
    first->speed = 3.0f;
    first->time = 2.0f;
    first->looping = 0;
    first->canSkip = 1;
    first->RequestSkip();
    set.Release(first);
    EXPECT_EQ(set.Acquire("uianim", "outro") == first, false) << "another file is another entry";

    auto* again = static_cast<entrykit::Anim*>(set.Acquire("UIANIM", "PANEL_IN"));
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->calls.restarts, 1);
    EXPECT_EQ(again->calls.resets, 1);
    // The one read dates from the first Acquire; reuse restarts and resets the entry without going
    // back to the file.
    EXPECT_EQ(again->calls.reads, 1) << "not read again";
    EXPECT_FLOAT_EQ(again->time, 0.0f);
    EXPECT_FLOAT_EQ(again->speed, 1.0f);
    EXPECT_TRUE(again->IsLooping());
    EXPECT_FALSE(again->CanSkip());
    EXPECT_FALSE(again->IsSkipRequested());
    EXPECT_TRUE(set.FindCache("uianim")->freeList.empty());
    // The three events are the first entry, the one for "outro" and the first again, so a reused
    // entry is reported like a new one.
    ASSERT_EQ(acquired.size(), 3u);
    EXPECT_EQ(acquired[2], first);
}

TEST_F(EntryCacheTest, FailuresGiveNullAndLeaveNothingBehind)
{
    testkit::LogCapture log;
    EXPECT_EQ(set.Acquire("video", ""), nullptr);
    uint32_t freeCount = 9, inUse = 9;
    EXPECT_EQ(set.GetCounts(freeCount, inUse), 0u) << "an empty name makes no cache";
    EXPECT_EQ(freeCount, 0u);
    EXPECT_EQ(inUse, 0u);
    EXPECT_TRUE(log.Lines().empty()) << log.All();

    // This fixture's factory does not know the kind. The cache is made before the factory is
    // asked, so it stays behind although no entry came of it.
    EXPECT_EQ(set.Acquire("PartCutscene", "intro"), nullptr);
    EXPECT_EQ(log.Count("Unable to create a VFX Entry of type PartCutscene", util::MSG_ERROR), 1) << log.All();
    EXPECT_NE(set.FindCache("partcutscene"), nullptr) << "the empty cache stays";

    EXPECT_EQ(set.Acquire("video", "missing"), nullptr);
    EXPECT_TRUE(log.Contains("\t Error loading VFX system video file from cutscenes/missing.lua", util::MSG_ERROR))
        << log.All();
    // The table is never closed, so the file exists but cannot be read as a script.
    files.Put("cutscenes/broken.lua", "Entry = {");
    EXPECT_EQ(set.Acquire("video", "broken"), nullptr);
    EXPECT_TRUE(log.Contains("file from cutscenes/broken.lua")) << log.All();
    set.GetCounts(freeCount, inUse);
    EXPECT_EQ(freeCount + inUse, 0u);
    // A failed Acquire fires no event, and neither does releasing null below.
    EXPECT_TRUE(acquired.empty());

    set.Release(nullptr);
    EXPECT_TRUE(released.empty());
}

TEST_F(EntryCacheTest, ASecondReleaseIsRefusedSoTheEntryIsDeletedOnce)
{
    VFXEntry* entry = set.Acquire("video", "intro");
    set.Release(entry);
    // Made after the first, proper release, so that the message can only come from the second.
    testkit::LogCapture log;
    set.Release(entry);
    EXPECT_TRUE(log.Contains("released twice", util::MSG_FATAL)) << log.All();
    // A second place in the free list would have Clear delete the same entry twice; the journal
    // below shows one deletion.
    EXPECT_EQ(set.FindCache("video")->freeList.size(), 1u);
    set.Clear(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/intro.lua", "delete cutscenes/intro.lua"}));
}

TEST_F(EntryCacheTest, ClearDeletesTheReleasedEntriesAndWithoutKeepingAlsoThoseInUse)
{
    VFXEntry* held = set.Acquire("video", "intro");
    // One entry is free and one in use, so each Clear has something of its own to delete.
    set.Release(set.Acquire("uianim", "panel_in"));
    set.Clear(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/panel_in.lua", "delete cutscenes/panel_in.lua"}));
    EXPECT_EQ(set.FindCache("video")->inUse, (std::vector<VFXEntry*>{held}));
    EXPECT_EQ(held->frameCount, 12) << "still whole";

    journal.clear();
    // Deletes the held entry as well, so the pointer to it must not be used after this.
    set.Clear(false);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/intro.lua", "delete cutscenes/intro.lua"}));
    uint32_t freeCount = 9, inUse = 9;
    EXPECT_EQ(set.GetCounts(freeCount, inUse), 2u) << "the caches stay, empty";
    EXPECT_EQ(freeCount + inUse, 0u);
}

TEST_F(EntryCacheTest, UnloadFreeUnloadsTheReleasedEntriesOfOneFileOrOfEveryFile)
{
    VFXEntry* held = set.Acquire("video", "intro");
    // The first "intro" is still in use, so this Acquire makes a second entry of the same file,
    // and only that one is free.
    set.Release(set.Acquire("video", "intro"));
    set.Release(set.Acquire("video", "outro"));
    set.UnloadFree("CUTSCENES/INTRO.LUA");
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/intro.lua"}));
    EXPECT_EQ(set.FindCache("video")->freeList.size(), 2u) << "unloaded entries stay reusable";
    journal.clear();
    set.UnloadFree("");
    // "intro" appears again: an entry that was already unloaded is not passed over.
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/intro.lua", "unload cutscenes/outro.lua"}));
    EXPECT_EQ(static_cast<entrykit::Video*>(held)->calls.unloads, 0) << "entries in use are left alone";
}

TEST_F(EntryCacheTest, ReleasedEntriesWithResourcesAreUnloadedAtOnce)
{
    VFXEntry* entry = set.Acquire("video", "intro");
    // Set by hand to stand for loaded resources. Without them a release leaves the entry as it is
    // and writes nothing to the journal.
    entry->resourcesLoaded = 1;
    set.Release(entry);
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/intro.lua"}));
    EXPECT_EQ(entry->resourcesLoaded, 0);
}

TEST_F(EntryCacheTest, WithoutAgesNothingIsTrimmed)
{
    set.Release(set.Acquire("video", "a"));
    Advance(100000.0);
    // Trimming takes place during a release, so this second one is the chance for the long idle
    // "a" to go; with the ages at their defaults it stays.
    set.Release(set.Acquire("video", "b"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(set.FindCache("video")->freeList.size(), 2u);
}

TEST_F(EntryCacheTest, ReleasedEntriesAreUnloadedAtTheUnloadAgeAndDeletedAtTheDeleteAge)
{
    set.unloadAge = 300.0f;
    set.deleteAge = 600.0f;
    set.Release(set.Acquire("video", "a"));
    // Gives the set an occasion to trim. It uses another kind, which shows that one release looks
    // through all the caches. The same "c" is taken and put back each time, so its idle time
    // starts again and only "a" grows old.
    const auto releaseOther = [&] { set.Release(set.Acquire("uianim", "c")); };

    // One second short of the unload age.
    Advance(299.0);
    releaseOther();
    EXPECT_TRUE(journal.empty()) << "a is young";
    Advance(2.0); // a at 301 s
    releaseOther();
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/a.lua"}));
    Advance(200.0); // 501 s
    releaseOther();
    EXPECT_EQ(journal.size(), 1u) << "unloaded once, not again";
    Advance(100.0); // 601 s
    releaseOther();
    // The second unload belongs to the deletion: an entry is unloaded again before it is deleted,
    // even if it was unloaded at 301 s.
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/a.lua", "unload cutscenes/a.lua",
                                                 "delete cutscenes/a.lua"}));
    EXPECT_TRUE(set.FindCache("video")->freeList.empty());
    EXPECT_EQ(set.FindCache("uianim")->freeList.size(), 1u) << "c was released a moment ago";
}

TEST_F(EntryCacheTest, AnEntryIdleForTheDeleteAgeGoesAtOnceAndAnUnloadedOneIsTakenAgain)
{
    set.unloadAge = 300.0f;
    set.deleteAge = 600.0f;
    // "a" is released before "b", which the order of the journal below depends on.
    set.Release(set.Acquire("video", "a"));
    set.Release(set.Acquire("video", "b"));
    Advance(301.0);
    set.Release(set.Acquire("uianim", "c"));
    EXPECT_EQ(journal, (std::vector<std::string>{"unload cutscenes/b.lua", "unload cutscenes/a.lua"}))
        << "newest to oldest";

    // Between the two ages an entry is unloaded but still in the free list, so the same object can
    // be taken again.
    auto* b = static_cast<entrykit::Video*>(set.Acquire("video", "b"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->fileName, "cutscenes/b.lua");
    EXPECT_EQ(b->calls.restarts, 1) << "the restart makes what the unload freed";
    // Its idle time starts again here, at 301 s.
    set.Release(b);

    journal.clear();
    // "a" has now been idle for 1301 s, "b" and "c" for 1000 s. All three are past the delete age,
    // and "c" goes without having been unloaded at the earlier age first.
    Advance(1000.0);
    set.Release(set.Acquire("uianim", "panel_in"));
    // The entries lie in two caches, and the order in which these are trimmed is not what is
    // tested. Sorting also puts each "delete" before the "unload" lines, so the list tells nothing
    // about the order of the two.
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (std::vector<std::string>{"delete cutscenes/a.lua", "delete cutscenes/b.lua",
                                                 "delete cutscenes/c.lua", "unload cutscenes/a.lua",
                                                 "unload cutscenes/b.lua", "unload cutscenes/c.lua"}))
        << "unloaded or not, each is unloaded and deleted";
    // What remains is "panel_in", whose own release set off the trimming.
    EXPECT_EQ(set.FindCache("uianim")->freeList.size(), 1u);
}

} // namespace
