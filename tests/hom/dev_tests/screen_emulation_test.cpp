// Screen emulation's size list as "screen_emulation.lua" gives it, its
// developer-menu entries, and the window changes its entries make.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/dd/debug_menu.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "hom/dev_tests/screen_emulation_data.h"
#include "tests/support/bare_app.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

using Sizes = std::vector<std::pair<int32_t, int32_t>>;

class ScreenEmulationTest : public ::testing::Test {
protected:
    // The initializer runs before the body, so screen_ holds the metrics from before the change;
    // taken after SetScreenSize, they would make the destructor restore the test's own size.
    ScreenEmulationTest()
        : screen_(math::GetScreenMetrics())
    {
        // Two of the cases below rest on this size: "1366x700" has the screen's width as its
        // width, and "768x1024" has the screen's height.
        math::SetScreenSize(1366, 768);
    }
    ~ScreenEmulationTest() override { math::SetScreenSize(screen_.width, screen_.height); }

    // The sizes read from the file's text; the bad-data lines in `log`.
    Sizes Read(const std::string* text, testkit::LogCapture& log)
    {
        // Holds script files for this call only; with a null text nothing is put in it, which
        // makes the missing-file case.
        testkit::MemoryScriptSource files;
        if (text)
            files.Put(hom::ScreenEmulationData::kFile, *text);
        hom::ScreenEmulationData data;
        log.Clear();
        data.Load();
        Sizes sizes;
        for (const hom::ScreenEmulationData::Size& size : data.Sizes())
            sizes.emplace_back(size.width, size.height);
        return sizes;
    }

    math::ScreenMetrics screen_;
};

TEST_F(ScreenEmulationTest, EntriesGiveSizesOrAreSkipped)
{
    // The entry is Lua source, quotes included, so a case can also be a bare number or a nested
    // table.
    struct Case {
        const char* entry;
        Sizes sizes;
        int badData; // lines logged
    };
    // The accepted entries part their numbers with x, comma, semicolon or bar, the last with
    // blanks around them. A size dropped because of the screen logs nothing, while a malformed
    // entry logs one line.
    const Case cases[] = {
        {"\"1024x600\"", {{1024, 600}}, 0},
        {"\"800,600\"", {{800, 600}}, 0},
        {"\"640;480\"", {{640, 480}}, 0},
        {"\" 1280 | 720 \"", {{1280, 720}}, 0},
        // The screen's width or height as the width: no emulation.
        {"\"1366x700\"", {}, 0},
        {"\"768x1024\"", {}, 0},
        {"\"a|b\"", {}, 1},
        {"\"1024\"", {}, 1},
        {"\"1x2x3\"", {}, 1},
        {"\"0x600\"", {}, 1},
        {"\"-800x600\"", {}, 1},
        {"\"800x600px\"", {}, 1},
        {"\"99999999999x600\"", {}, 1},
        {"1024", {}, 1},
        {"{ 1024, 600 }", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        testkit::LogCapture log;
        // The entry stands between two good ones, so each case also shows that a skipped entry
        // costs its neighbours nothing: "a|b" still gives 1600x900 and 1440x900.
        const std::string text = std::string("ScreenEmulation = { \"1600x900\", ") + c.entry + ", \"1440x900\" }";
        Sizes expected{{1600, 900}};
        expected.insert(expected.end(), c.sizes.begin(), c.sizes.end());
        expected.emplace_back(1440, 900);
        EXPECT_EQ(Read(&text, log), expected);
        EXPECT_EQ(log.Count("screen_emulation.lua", util::MSG_BADDATA), c.badData) << log.All();
    }
}

TEST_F(ScreenEmulationTest, AMissingOrMalformedFileLeavesTheListEmptyWithOneLine)
{
    // Without its closing brace this does not parse; noTable parses, but holds a string in place
    // of the table.
    const std::string broken = "ScreenEmulation = { \"1024x600\"";
    const std::string noTable = "ScreenEmulation = \"1024x600\"";
    const std::string* files[] = {nullptr, &broken, &noTable};
    for (const std::string* text : files) {
        SCOPED_TRACE(text ? *text : "no file");
        testkit::LogCapture log;
        EXPECT_EQ(Read(text, log), Sizes{});
        EXPECT_EQ(log.Count("screen_emulation.lua", util::MSG_BADDATA), 1) << log.All();
    }
}

TEST_F(ScreenEmulationTest, TheMenuListsEachSizeThenResetAndChangesTheWindowOnlyWhenNeeded)
{
    testkit::TempDir dir;
    testkit::BareApp app(dir.Join("game.log"));
    WindowHandler& handler = *app.handler;
    testkit::MemoryScriptSource files;
    files.Put(hom::ScreenEmulationData::kFile, R"(ScreenEmulation = { "1024x600", "800x600" })");
    hom::ScreenEmulationData data;
    int32_t counter = 100;
    data.AddDebugMenuEntries(counter);
    // Two sizes and Reset take one number each: 100 + 2 + 1 = 103.
    EXPECT_EQ(counter, 103);
    dd::DebugMenu& menu = dd::DebugMenu::Instance();
    for (const char* name : {"1024x600", "800x600", "Reset"})
        EXPECT_NE(menu.FindItem(name, hom::ScreenEmulationData::kCategory), nullptr) << name;

    app.fullscreen = false;
    // The argument is the entry's place in the list and not the counter's number: 0 is Reset, 1 is
    // 1024x600 and 2 is 800x600, in the file's order.
    data.OnMenuEntry(0); // nothing emulated: Reset changes nothing
    EXPECT_EQ(handler.sizeOverrideWidth, 0);
    // No entry sets a width of 1, so it serves as a mark: a window change overwrites it, and a
    // call that does nothing leaves it.
    handler.windowWidth = 1;
    data.OnMenuEntry(1);
    EXPECT_EQ(handler.sizeOverrideWidth, 1024);
    EXPECT_EQ(handler.sizeOverrideHeight, 600);
    EXPECT_EQ(handler.windowWidth, 1024);
    handler.windowWidth = 1;
    data.OnMenuEntry(1); // the emulated size again changes nothing
    EXPECT_EQ(handler.windowWidth, 1);
    data.OnMenuEntry(2);
    EXPECT_EQ(handler.windowWidth, 800);
    data.OnMenuEntry(0);
    EXPECT_EQ(handler.sizeOverrideWidth, 0);
    EXPECT_EQ(handler.sizeOverrideHeight, 0);
    // The override is already 0 here, so this checks that a number past the two sizes starts no
    // emulation.
    data.OnMenuEntry(7); // no such size
    EXPECT_EQ(handler.sizeOverrideWidth, 0);

    data.RemoveDebugMenuEntries();
    EXPECT_EQ(menu.FindItem("Reset", hom::ScreenEmulationData::kCategory), nullptr);
}

} // namespace
