/*
 * Follows one resource through its life without a manager: opening by name or from memory,
 * building, releasing, reloading and failing. TextResource supplies the build step and counts
 * builds and releases, which shows how often the base class calls into it. Each step is checked
 * through the resource's state, its data buffer and the captured log. Files are written to a
 * temporary working folder, and the frame counter is set by hand to see when a resource is marked
 * as used.
 */
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "engine/num/hash_string.h"
#include "engine/render/graphics.h"
#include "engine/res/resource_file.h"
#include "engine/util/log.h"
#include "tests/engine/res/test_resources.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using restest::TextResource;

// FrameCount is shared by the whole process, so the value found at the start is put back after
// each test.
class ResourceFileTest : public ::testing::Test {
protected:
    void SetUp() override { savedFrame_ = Graphics::FrameCount.load(); }
    void TearDown() override { Graphics::FrameCount = savedFrame_; }

    testkit::TempDir dir_;
    testkit::WorkingFolder cwd_{dir_.Path()};
    testkit::LogCapture log_;
    uint32_t savedFrame_ = 0;
};

TEST_F(ResourceFileTest, OpenLowersTheNameAndReadsTheLowerCaseFile)
{
    ASSERT_TRUE(dir_.WriteFile("img/button.png", "pixels"));
    // An arbitrary value that shows up again as lastUsedFrame, proving that opening also marks the
    // resource as used.
    Graphics::FrameCount = 41;
    TextResource resource;
    ASSERT_TRUE(resource.Open("Img/Button.PNG")) << log_.All();

    EXPECT_EQ(resource.Name(), "img/button.png");
    EXPECT_EQ(resource.Path(), "img/button.png");
    EXPECT_EQ(resource.Extension(), "png");
    EXPECT_EQ(resource.Key(), num::HashString("Img/Button.PNG", true));
    EXPECT_EQ(resource.kind, res::kKindResourceFile);
    EXPECT_EQ(resource.state, res::kStateReady);
    EXPECT_EQ(resource.text, "pixels");
    EXPECT_EQ(resource.lastUsedFrame, 41u);
    EXPECT_FALSE(log_.Contains("Case sensitivity error")) << log_.All();
}

TEST_F(ResourceFileTest, NamingRules)
{
    struct Case {
        const char* given;
        const char* name;
        const char* extension;
    };
    const Case cases[] = {
        {"/Abs/Name.PNG", "/Abs/Name.PNG", "png"}, // a rooted name keeps its case
        {"a.b/noext", "a.b/noext", "b/noext"},     // the text after the last '.'
        {"folder/noext", "folder/noext", ""},
        {"Two.Dots.TGA", "two.dots.tga", "tga"},
    };
    for (const Case& c : cases) {
        TextResource resource;
        // None of these files exist, so the result is ignored: name and extension are set even
        // when the load then fails.
        resource.Open(c.given);
        EXPECT_EQ(resource.Name(), c.name) << c.given;
        EXPECT_EQ(resource.Extension(), c.extension) << c.given;
    }
}

TEST_F(ResourceFileTest, EmptyNameIsRefusedBeforeAnyRead)
{
    TextResource resource;
    EXPECT_FALSE(resource.Open(""));
    EXPECT_EQ(log_.Count("Unable to find resource ", util::MSG_WARNING), 1) << log_.All();
    // The state stays new and not failed, since the name is refused before loading begins. The
    // message is a warning for the same reason.
    EXPECT_EQ(resource.state, res::kStateNew);
    EXPECT_EQ(resource.Key(), 0u);
}

TEST_F(ResourceFileTest, UnreadableFilesFail)
{
    ASSERT_TRUE(dir_.WriteFile("empty.txt", ""));
    ASSERT_TRUE(dir_.WriteFile("broken.txt", "bad bytes"));
    struct Case {
        const char* name;
        bool loadMessage; // the base's message; a build failure is the derived class's to report
    };
    // A missing file and an empty one both fail in the base class, which logs the error. The third
    // file is read, but the build refuses its text, so the base must stay silent.
    for (const Case c : {Case{"missing.txt", true}, Case{"empty.txt", true}, Case{"broken.txt", false}}) {
        log_.Clear();
        TextResource resource;
        EXPECT_FALSE(resource.Open(c.name)) << c.name;
        EXPECT_EQ(resource.state, res::kStateFailed) << c.name;
        EXPECT_EQ(log_.Count(std::string("Unable to load surface ") + c.name, util::MSG_ERROR), c.loadMessage ? 1 : 0)
            << log_.All();
        // No bytes may be left behind by a failure, not even when the file was read and only the
        // build went wrong.
        EXPECT_EQ(resource.Data().Size(), 0u) << c.name;
    }
}

TEST_F(ResourceFileTest, ReleaseAndReloadReadTheFileAgain)
{
    ASSERT_TRUE(dir_.WriteFile("data.txt", "first"));
    TextResource resource;
    ASSERT_TRUE(resource.Open("data.txt"));

    resource.Release();
    EXPECT_EQ(resource.state, res::kStateReleased);
    EXPECT_EQ(resource.text, "");

    ASSERT_TRUE(dir_.WriteFile("data.txt", "second"));
    Graphics::FrameCount = 9;
    EXPECT_TRUE(resource.Reload());
    // One release from the direct call above and one made by Reload itself, although nothing was
    // loaded any more.
    EXPECT_EQ(resource.releases, 2); // Reload releases first
    // One build from Open and one from Reload.
    EXPECT_EQ(resource.builds, 2);
    EXPECT_EQ(resource.state, res::kStateReady);
    EXPECT_EQ(resource.text, "second");
    EXPECT_EQ(resource.lastUsedFrame, 9u);

    // A file emptied since leaves the resource failed.
    ASSERT_TRUE(dir_.WriteFile("data.txt", ""));
    EXPECT_FALSE(resource.Reload());
    EXPECT_EQ(resource.state, res::kStateFailed);
}

TEST_F(ResourceFileTest, TouchTakesTheFrameCounter)
{
    TextResource resource;
    Graphics::FrameCount = 123;
    // Works on a resource that was never opened, since it only copies the counter.
    resource.Touch();
    EXPECT_EQ(resource.lastUsedFrame, 123u);
}

TEST_F(ResourceFileTest, MemoryResourceHoldsACopyAndNeverReadsAFile)
{
    uint8_t bytes[] = {'a', 'b', 'c'};
    TextResource resource;
    ASSERT_TRUE(resource.OpenFromMemory(bytes, 3));
    // Changing the caller's buffer afterwards must not show in the resource: the text is still
    // "abc" below.
    bytes[0] = 'z';

    EXPECT_EQ(resource.Name(), "FROM_MEMORY");
    EXPECT_EQ(resource.Path(), "MEMORY");
    EXPECT_EQ(resource.Extension(), "");
    EXPECT_EQ(resource.Key(), 0u);
    // Cached and not ready: the bytes are in place, but nothing has been built from them until
    // LoadFile is called below.
    EXPECT_EQ(resource.state, res::kStateCached);
    EXPECT_EQ(resource.builds, 0); // the owner builds it
    EXPECT_EQ(resource.Data().Name(), "FROM_MEMORY");
    EXPECT_EQ(resource.Data().Position(), 0u);
    ASSERT_EQ(resource.Data().Size(), 3u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(resource.Data().Data()), 3), "abc");

    ASSERT_TRUE(resource.LoadFile());
    EXPECT_EQ(resource.text, "abc");

    // Once released it cannot come back, even with a file of that name about.
    ASSERT_TRUE(dir_.WriteFile("memory", "from disk"));
    // Drops the only copy of the bytes. The file written above has the lower-case form of the path
    // "MEMORY", so a Load that fell back to the disk would find it and be noticed.
    resource.Release();
    EXPECT_FALSE(resource.Load());
    EXPECT_EQ(resource.state, res::kStateFailed);
    EXPECT_EQ(resource.text, "");
    EXPECT_TRUE(log_.Contains("Unable to load surface FROM_MEMORY", util::MSG_ERROR)) << log_.All();
}

TEST_F(ResourceFileTest, MemoryResourceWithoutBytesFails)
{
    TextResource resource;
    // A null pointer with a length is an error, logged exactly once.
    EXPECT_FALSE(resource.OpenFromMemory(nullptr, 16));
    EXPECT_EQ(resource.state, res::kStateFailed);
    EXPECT_EQ(log_.Count("", util::MSG_ERROR), 1) << log_.All();

    // A null pointer with length 0 is accepted as an empty resource. The same object is used
    // again, so an earlier failure does not stick.
    EXPECT_TRUE(resource.OpenFromMemory(nullptr, 0));
    EXPECT_EQ(resource.state, res::kStateCached);
    EXPECT_EQ(resource.Data().Size(), 0u);
}

} // namespace
