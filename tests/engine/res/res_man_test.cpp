/*
 * Checks how ResMan picks a creator function by extension, keeps one resource per name whatever
 * its case, and releases, reports and destroys what it holds. Most tests use the fixture's own
 * manager, whose creators read files from a temporary folder that is also the working folder, so a
 * plain relative name is enough to reach them. Resources belong to the manager: the tests keep
 * plain pointers and delete nothing. The captured log is checked alongside pointers and states, so
 * wording, level and number of entries are part of what is fixed here. Two tests near the end run
 * the manager from several threads at once.
 */
#include <atomic>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/res/res_man.h"
#include "engine/util/log.h"
#include "tests/engine/res/test_resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using res::ResMan;
using restest::TestSurface;
using restest::TextResource;

// Stands for a creator that is found but makes no object, a different failure from having no
// creator at all.
res::MRWResourceFile* CreateNothing()
{
    return nullptr;
}

// The text of a captured entry without its source tag and level tag.
std::string Body(const std::string& line)
{
    // The end is searched from the back because a message may hold the same mark: in "    b.srf
    // [3]  ready" the first "  [" belongs to the text, and only the last one starts the level tag.
    // Both marks must be in the line.
    const size_t start = line.find("> ");
    const size_t end = line.rfind("  [");
    // The 2 is the length of the "> " mark, skipped at the front and taken off the length as well.
    return line.substr(start + 2, end - start - 2);
}

std::vector<std::string> Bodies(const testkit::LogCapture& log)
{
    std::vector<std::string> out;
    for (const auto& line : log.Lines())
        out.push_back(Body(line.text));
    return out;
}

// A manager of its own over a temporary program folder; "txt" files become
// text resources and "srf" files test surfaces.
class ResManTest : public ::testing::Test {
protected:
    ResManTest()
    {
        man_.RegisterExtension("txt", &TextResource::Create);
        man_.RegisterExtension("srf", &TestSurface::Create);
        // The two registrations above write log entries of their own. Without this, tests that
        // expect an empty log or an exact list would see them.
        log_.Clear();
    }

    // Null means either that the manager returned nothing or that the resource is not a
    // TextResource, so callers check the result before using it.
    TextResource* Text(const std::string& name) { return dynamic_cast<TextResource*>(man_.GetResource(name)); }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::LogCapture log_;
    // Declared last and so destroyed first: its resources go while the log capture and the folder
    // still exist.
    ResMan man_;
};

TEST_F(ResManTest, RegistrationIsLoggedAndASecondOneReplacesTheFunction)
{
    // A fresh manager, so that "png" is certain to be unknown at the first call.
    ResMan man;
    man.RegisterExtension("png", &CreateNothing);
    man.RegisterExtension("PNG", &TextResource::Create);
    EXPECT_EQ(Bodies(log_), (std::vector<std::string>{"Register extension png in resource manager",
                                                       "Double register extension PNG in resource manager"}));
    EXPECT_EQ(log_.Lines()[0].level, util::MSG_INIT);
    EXPECT_EQ(log_.Lines()[1].level, util::MSG_WARNING);
    // The function registered under "PNG" is found through "png", so both spellings share one slot
    // and the later function wins.
    EXPECT_EQ(man.FindCreator("a/b.png"), &TextResource::Create);
}

TEST_F(ResManTest, FindCreatorTakesTheTextAfterTheLastDot)
{
    EXPECT_EQ(man_.FindCreator("x.srf"), &TestSurface::Create);
    // Only the last dot counts, so the ".srf" in the folder name is passed over, and "TXT" matches
    // "txt".
    EXPECT_EQ(man_.FindCreator("dir.srf/notes.TXT"), &TextResource::Create);
    EXPECT_EQ(man_.FindCreator("txt"), &TextResource::Create); // no '.': the whole name
    EXPECT_EQ(man_.FindCreator("x.png"), nullptr);
    EXPECT_EQ(man_.FindCreator("x."), nullptr);
}

TEST_F(ResManTest, NamesDifferingInCaseShareOneResource)
{
    ASSERT_TRUE(dir_.WriteFile("ui/button.txt", "hello"));
    TextResource* upper = Text("UI/Button.TXT");
    ASSERT_NE(upper, nullptr) << log_.All();
    EXPECT_EQ(upper->text, "hello");
    EXPECT_EQ(upper->Name(), "ui/button.txt");
    EXPECT_EQ(upper->state, res::kStateReady);
    EXPECT_EQ(Text("ui/button.txt"), upper);
    EXPECT_EQ(man_.FindResource("ui/BUTTON.txt"), upper);
    // Three requests under different spellings led to a single build.
    EXPECT_EQ(upper->builds, 1);
}

// Each case stops at a different point: no creator for the extension, no dot so that the whole
// name is looked up, a creator that returns null, and a file that cannot be read.
TEST_F(ResManTest, CreationFailuresRegisterNothing)
{
    man_.RegisterExtension("nul", &CreateNothing);
    struct Case {
        const char* name;
        const char* message;
    };
    const Case cases[] = {
        {"image.png", "Unable to find loader function for resource image.png"},
        {"noextension", "Unable to find loader function for resource noextension"},
        {"thing.nul", "Unable to find create resource thing.nul"},
        {"missing.txt", "Error loading resource missing.txt"},
    };
    // The counter is shared by the whole process, so it is compared with its value from before and
    // not with zero.
    const int before = TextResource::live;
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(man_.GetResource(c.name), nullptr) << c.name;
        EXPECT_EQ(log_.Count(c.message, util::MSG_ERROR), 1) << log_.All();
        // A failed name must not stay registered, or later requests would be given the failure
        // instead of a new attempt.
        EXPECT_EQ(man_.FindResource(c.name), nullptr) << c.name;
    }
    EXPECT_EQ(TextResource::live, before); // the failed object was destroyed
}

TEST_F(ResManTest, AMissingFileIsTriedAgainOnTheNextRequest)
{
    EXPECT_EQ(man_.GetResource("late.txt"), nullptr);
    ASSERT_TRUE(dir_.WriteFile("late.txt", "here now"));
    TextResource* resource = Text("late.txt");
    ASSERT_NE(resource, nullptr);
    EXPECT_EQ(resource->text, "here now");
}

TEST_F(ResManTest, CreatingARegisteredNameKeepsTheRegisteredResource)
{
    ASSERT_TRUE(dir_.WriteFile("one.txt", "1"));
    res::MRWResourceFile* first = man_.CreateResource("one.txt");
    ASSERT_NE(first, nullptr);
    // Marks the first object, so that the check below would notice if it had been replaced or
    // reset.
    first->lockCount = 1;
    const int live = TextResource::live;
    // Unlike a lookup, this call is asked to create. The name is already taken, so the registered
    // object is returned, even for another spelling.
    EXPECT_EQ(man_.CreateResource("ONE.txt"), first);
    EXPECT_EQ(TextResource::live, live); // the second object is gone, the first untouched
    EXPECT_EQ(first->lockCount, 1);
    EXPECT_EQ(first->state, res::kStateReady);
}

TEST_F(ResManTest, ReleaseResourceDropsDataAndKeepsTheEntry)
{
    ASSERT_TRUE(dir_.WriteFile("a.txt", "A"));
    TextResource* a = Text("a.txt");
    ASSERT_NE(a, nullptr);

    // The object itself survives, so pointers held elsewhere stay valid and only the state tells
    // that the data is gone.
    man_.ReleaseResource("A.TXT");
    EXPECT_EQ(a->state, res::kStateReleased);
    EXPECT_EQ(man_.FindResource("a.txt"), a);
    man_.ReleaseResource("unknown.txt"); // ignored
    EXPECT_TRUE(log_.Lines().empty()) << log_.All();

    // The next request finds the released resource; a reload brings it back.
    EXPECT_EQ(Text("a.txt"), a);
    // Finding the resource is not what restores it here: the test asks for the reload itself.
    EXPECT_TRUE(a->Reload());
    EXPECT_EQ(a->state, res::kStateReady);
    EXPECT_EQ(a->text, "A");
}

TEST_F(ResManTest, ReleaseUnusedSparesLockedSurfacesUnlessForced)
{
    for (const char* name : {"locked.srf", "free.srf", "plain.txt"})
        ASSERT_TRUE(dir_.WriteFile(name, "1 1 0 0 0 0"));
    res::MRWResourceFile* locked = man_.GetResource("locked.srf");
    res::MRWResourceFile* unlocked = man_.GetResource("free.srf");
    res::MRWResourceFile* plain = man_.GetResource("plain.txt");
    ASSERT_TRUE(locked && unlocked && plain);
    // Surfaces count as in use while lockCount is above zero, so 2 protects this one from an
    // unforced pass.
    locked->lockCount = 2;
    unlocked->lockCount = -1; // a count gone below zero counts as unused

    man_.ReleaseUnused(false);
    EXPECT_EQ(locked->state, res::kStateReady);
    EXPECT_EQ(unlocked->state, res::kStateReleased);
    EXPECT_EQ(plain->state, res::kStateReady); // only surfaces are released

    // Makes the surface ready again, so that the forced pass has something to release in both
    // surfaces.
    ASSERT_TRUE(unlocked->Reload());
    man_.ReleaseUnused(true);
    EXPECT_EQ(locked->state, res::kStateReleased);
    EXPECT_EQ(unlocked->state, res::kStateReleased);
    EXPECT_EQ(plain->state, res::kStateReady);
    EXPECT_EQ(locked->lockCount, 2); // the images still hold it
    EXPECT_EQ(man_.FindResource("locked.srf"), locked);

    // A device reset releases everything, whatever its kind.
    man_.ReleaseAll();
    EXPECT_EQ(plain->state, res::kStateReleased);
}

// The surfaces are created as b, a, c but listed as b, c, a, so the listing follows neither
// creation nor the alphabet. Changing how the set is ordered changes the expected lines.
TEST_F(ResManTest, StateReportListsSurfacesThenTheTotals)
{
    ASSERT_TRUE(dir_.WriteFile("b.srf", "1 1 0 0 0 0"));
    ASSERT_TRUE(dir_.WriteFile("a.srf", "1 1 0 0 0 0"));
    ASSERT_TRUE(dir_.WriteFile("c.srf", "1 1 0 0 0 0"));
    ASSERT_TRUE(dir_.WriteFile("plain.txt", "text"));
    res::MRWResourceFile* b = man_.GetResource("b.srf");
    ASSERT_NE(b, nullptr);
    ASSERT_NE(man_.GetResource("A.srf"), nullptr);
    res::MRWResourceFile* c = man_.GetResource("c.srf");
    ASSERT_NE(c, nullptr);
    ASSERT_NE(man_.GetResource("plain.txt"), nullptr);
    // The lock count is the number printed in brackets.
    b->lockCount = 3;
    man_.ReleaseResource("A.srf");
    // One past the last known state. It is printed as "unknown" and adds to no total, which is why
    // three listed surfaces give totals of only 1 ready and 1 released. The ready text file is
    // left out of both parts.
    c->state = static_cast<res::ResourceState>(res::kStateFailed + 1); // named, counted nowhere

    log_.Clear();
    man_.ReportResourceStates();
    const std::vector<std::string> expected = {
        "    b.srf  [3]  ready", // in the set's order
        "    c.srf  [0]  unknown",
        "    a.srf  [0]  released",
        " ",
        "    TOTAL RESOURCE STATES : ",
        "       - new : 0",
        "       - loading : 0",
        "       - cached : 0",
        "       - ready : 1",
        "       - released : 1",
        "       - failed : 0",
    };
    EXPECT_EQ(Bodies(log_), expected);
    // Empty text matches every entry, so this counts by level alone: 3 surfaces, a blank line, the
    // heading and 6 totals make 11.
    EXPECT_EQ(log_.Count("", util::MSG_COMMENT), 11);
    EXPECT_EQ(log_.Count("resman("), 11);
}

TEST_F(ResManTest, StateReportOfAnEmptyManagerStillHasSixTotals)
{
    ResMan empty;
    empty.ReportResourceStates();
    // With no surfaces there remain the blank line, the heading and the 6 totals.
    ASSERT_EQ(log_.Lines().size(), 8u);
    EXPECT_EQ(Body(log_.Lines()[7].text), "       - failed : 0");
}

TEST_F(ResManTest, TextureMemoryCountsReadySurfacesAndListsThemSmallestFirst)
{
    // width height memorySize compressed uncompressed palettized
    ASSERT_TRUE(dir_.WriteFile("big.srf", "256 128 300000 3145728 0 0"));
    ASSERT_TRUE(dir_.WriteFile("small.srf", "16 8 2048 0 5120 0"));
    ASSERT_TRUE(dir_.WriteFile("pal.srf", "4 4 1024 0 0 2048"));
    ASSERT_TRUE(dir_.WriteFile("gone.srf", "64 64 9000 9000 0 0"));
    ASSERT_TRUE(dir_.WriteFile("plain.txt", "64 64 9000 9000 0 0"));
    for (const char* name : {"big.srf", "small.srf", "pal.srf", "gone.srf", "plain.txt"})
        ASSERT_NE(man_.GetResource(name), nullptr) << name;
    // Two resources must stay out of the figures: this one because it is no longer ready, and
    // plain.txt, with the same numbers in it, because it is not a surface.
    man_.ReleaseResource("gone.srf");

    // Starting from 9 shows that the call overwrites its outputs and does not add to them.
    uint32_t count = 9, total = 9, compressed = 9, uncompressed = 9, palettized = 9;
    log_.Clear();
    man_.DumpTextureMemory(count, total, compressed, uncompressed, palettized, false);
    EXPECT_TRUE(log_.Lines().empty());
    EXPECT_EQ(count, 3u);
    EXPECT_EQ(total, 3145728u + 5120u + 2048u);
    EXPECT_EQ(compressed, 3072u);
    EXPECT_EQ(uncompressed, 5u);
    EXPECT_EQ(palettized, 2u);

    // The 5 in the dump is the number of resources held, not the 3 that were counted. Sizes are
    // cut to whole units: 3,152,896 bytes give 3079 kb and then 3 MB, and the 300000 bytes of
    // big.srf give 292 kb.
    man_.DumpTextureMemory(count, total, compressed, uncompressed, palettized, true);
    const std::vector<std::string> expected = {
        "==================== TEX MEM DUMP ===================================",
        " Total surfaces 5",
        " Total memory 3079 kb (3 MB",
        " Compressed textures [1]:3072 kb (3 MB",
        " Uncompressed textures [1]:5 kb (0 MB",
        " Pallettized textures [1]:2 kb (0 MB",
        "IMG pal.srf[4x4], 1kb",
        "IMG small.srf[16x8], 2kb",
        "IMG big.srf[256x128], 292kb",
    };
    EXPECT_EQ(Bodies(log_), expected);
    EXPECT_EQ(log_.Count("", util::MSG_WARNING), 9);
}

TEST_F(ResManTest, DestroyingTheManagerDestroysItsResources)
{
    ASSERT_TRUE(dir_.WriteFile("x.txt", "x"));
    const int before = TextResource::live;
    {
        ResMan man;
        man.RegisterExtension("txt", &TextResource::Create);
        ASSERT_NE(man.GetResource("x.txt"), nullptr);
        EXPECT_EQ(TextResource::live, before + 1);
    }
    EXPECT_EQ(TextResource::live, before);
}

// Works on the process's own instance, without the fixture. Other managers may come and go, and
// their destructors must not mark that instance as gone.
TEST(ResManProcess, TheProcessManagerIsAlive)
{
    ResMan& man = ResMan::Get();
    EXPECT_EQ(&ResMan::Get(), &man);
    EXPECT_TRUE(ResMan::IsAlive());
    ResMan own; // an instance of its own leaves the flag alone
    { ResMan gone; }
    EXPECT_TRUE(ResMan::IsAlive());
}

// The loading worker creates resources from their files and locks them, as
// images do, while the main thread looks them up and flushes unused ones.
TEST_F(ResManTest, WorkerCreatesWhileTheMainThreadLooksUpAndReleases)
{
    // All files are written before the worker starts, so the threads meet only in the manager.
    constexpr int kCount = 150;
    std::vector<std::string> names;
    for (int i = 0; i < kCount; ++i) {
        names.push_back("preload/s" + std::to_string(i) + ".srf");
        ASSERT_TRUE(dir_.WriteFile(names.back(), "1 1 0 0 0 0"));
    }
    std::atomic<bool> done{false};
    // The worker captures locals by reference, so it has to be joined before they go out of scope.
    std::thread worker([&] {
        for (const std::string& name : names)
            if (res::MRWResourceFile* resource = man_.GetResource(name))
                ++resource->lockCount;
        done = true;
    });
    // Repeats until the worker has finished, so that lookups and flushes overlap with the creation
    // of new entries.
    while (!done) {
        for (const std::string& name : names)
            man_.FindResource(name);
        man_.ReleaseUnused(false);
    }
    worker.join();

    for (const std::string& name : names) {
        res::MRWResourceFile* resource = man_.FindResource(name);
        ASSERT_NE(resource, nullptr) << name;
        // The state is not checked, because a flush may fall between the worker's GetResource and
        // its increment and release the surface. The entry and its lock have to survive that.
        EXPECT_EQ(resource->lockCount, 1) << name;
    }
    EXPECT_FALSE(log_.Contains("", util::MSG_ERROR)) << log_.All();
}

// Builds from bytes of its own instead of reading a file, so that several
// threads can load at once.
class GeneratedSurface : public TestSurface {
public:
    // Goes through the same states as a load from disk, loading and then cached, and leaves the
    // building to LoadFile, which works on the bytes placed in Data().
    bool Load() override
    {
        state = res::kStateLoading;
        const std::string bytes = "1 1 0 0 0 0";
        std::memcpy(Data().Allocate(uint32_t(bytes.size())), bytes.data(), bytes.size());
        state = res::kStateCached;
        return LoadFile();
    }
    static res::MRWResourceFile* Create() { return new GeneratedSurface; }
};

// Two threads asking for the same names at once end with one registered
// resource per name, holding both locks; the losing copies are dropped.
TEST_F(ResManTest, ThreadsAskingForTheSameNamesShareOneResource)
{
    man_.RegisterExtension("gen", &GeneratedSurface::Create);
    constexpr int kCount = 300;
    std::vector<std::string> names;
    for (int i = 0; i < kCount; ++i)
        names.push_back("g" + std::to_string(i) + ".gen");
    // This counter also covers GeneratedSurface objects, as the check after the joins relies on
    // it.
    const int before = TextResource::live;
    // Run by both threads, so each name is locked once per thread and must end at 2. A lock put on
    // a losing copy would leave 1.
    auto take = [&] {
        for (const std::string& name : names)
            if (res::MRWResourceFile* resource = man_.GetResource(name))
                ++resource->lockCount;
    };
    std::thread first(take);
    std::thread second(take);
    // Adds a third thread of lookups. The results are ignored, since a name may not be registered
    // yet.
    for (const std::string& name : names)
        man_.FindResource(name);
    first.join();
    second.join();

    // Checked only after both joins, when no temporary copy can still be alive. Exactly one object
    // per name may remain.
    EXPECT_EQ(TextResource::live, before + kCount) << "a duplicate survived or a registered resource was deleted";
    for (const std::string& name : names) {
        res::MRWResourceFile* resource = man_.FindResource(name);
        ASSERT_NE(resource, nullptr) << name;
        EXPECT_EQ(resource->lockCount, 2) << name;
        EXPECT_EQ(resource->state, res::kStateReady) << name;
    }
}

} // namespace
