/*
 * Runs the font manager against a recording device that hands out fonts which log the calls made
 * on them. The device holds one list of events and its fonts write to it by reference, so a test
 * sees the order of calls across all fonts. A test adds fonts, empties the list, makes the call it
 * is about and compares what was written since. Text is queued by the Printf calls and reaches the
 * device at FlushText, where the recorded vertices give its place, colour and length.
 */
#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/fonts/bitmap_font.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/util/log.h"
#include "tests/engine/render/fonts/font_screen.h"
#include "tests/support/fixed_font.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using fonttest::kScreenH;
using fonttest::kScreenW;

// A fixed-advance font that writes what is done to it into a shared list,
// as "<name> <what> [values]".
class TrackedFont : public testkit::FixedFont {
public:
    TrackedFont(const std::string& name, std::vector<std::string>& events) : FixedFont(name), events_(events) {}

    bool Create(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint8_t styleBValue,
                uint8_t styleAValue, uint32_t weightValue) override
    {
        // The two style values are written B before A, so style B 1 and style A 0 read "1 0" ahead
        // of the weight.
        Record("create " + face + " " + std::to_string(sizeValue) + " " + std::to_string(heightValue) + " " +
               std::to_string(styleBValue) + " " + std::to_string(styleAValue) + " " + std::to_string(weightValue));
        // The base still stores the face and sizes, which tests read back from the font.
        return Font::Create(face, sizeValue, heightValue, styleBValue, styleAValue, weightValue);
    }
    void Setup(const std::string& face, uint32_t sizeValue, uint32_t heightValue, uint32_t weightValue,
               int32_t charSet, uint8_t styleBValue) override
    {
        // Not passed on to the base, whose Setup can call Create itself and would add a second
        // create event.
        Record("setup " + face + " " + std::to_string(sizeValue) + " " + std::to_string(heightValue) + " " +
               std::to_string(weightValue) + " " + std::to_string(charSet) + " " + std::to_string(styleBValue));
    }
    void BindTexture(bool alternate) override
    {
        // A bind of the texture marks a draw, so the list shows which font drew each queued line.
        Record("draw");
        FixedFont::BindTexture(alternate);
    }
    // These four record and do nothing else, so a reload adds no create event here.
    void Unload() override { Record("unload"); }
    void Reload() override { Record("reload"); }
    void Release() override { Record("release"); }
    void Flush() override { Record("flush"); }

private:
    void Record(const std::string& what) { events_.push_back(name + " " + what); }

    // Refers to the device's own list. Events() swaps the contents and leaves the vector object
    // where it is, so the reference holds after each emptying.
    std::vector<std::string>& events_;
};

// A device of the test screen's size whose fonts report to its event list.
class FontGraphics : public testkit::RecordingGraphics {
public:
    FontGraphics() : RecordingGraphics(kScreenW, kScreenH) {}

    Font* CreateFont(const std::string& name) override
    {
        // A refusal writes no event, so an empty list after it shows that no font was made.
        if (refuseFonts)
            return nullptr;
        events.push_back("new " + name);
        return new TrackedFont(name, events);
    }

    std::vector<std::string> events;
    bool refuseFonts = false;
};

class FontManagerTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so anything logged while they were made is
    // dropped here.
    FontManagerTest() { log_.Clear(); }

    // Size 10, height 20, style B 0, weight 500 and character set 0; tests that use it care about
    // the name alone.
    Font* Add(const std::string& name) { return fonts_.AddFont(name, "DejaVuSans", 10, 20, 0, 500, 0); }
    // The events since the last call.
    std::vector<std::string> Events()
    {
        std::vector<std::string> out;
        // The swap with an empty vector hands over the events and empties the device's list in one
        // step.
        out.swap(graphics_.events);
        return out;
    }
    // The same for events that follow the set's order, which is its own.
    std::vector<std::string> SortedEvents()
    {
        std::vector<std::string> out = Events();
        // Each text starts with the font's name, so sorting groups the events by font whatever
        // order the set was walked in.
        std::sort(out.begin(), out.end());
        return out;
    }
    // The colour and top-left corner of the first quad of each draw.
    const ScreenVertex& FirstTopLeft(size_t draw) const { return graphics_.draws.at(draw).vertices.at(1); }

    // Declared first: the manager's fonts still report while it goes.
    FontGraphics graphics_;
    testkit::LogCapture log_;
    FontManager fonts_;
};

TEST_F(FontManagerTest, AddFontCreatesAndSetsUpAFaceFontOnce)
{
    Font* title = fonts_.AddFont("Title", "DejaVuSerif", 12, 24, 1, 700, 128);
    ASSERT_NE(title, nullptr);
    // Of the arguments the 1 arrives as style B, while style A is 0. The character set 128 goes to
    // Setup and not to Create.
    EXPECT_EQ(Events(), (std::vector<std::string>{"new Title", "Title create DejaVuSerif 12 24 1 0 700",
                                                  "Title setup DejaVuSerif 12 24 700 128 1"}));
    EXPECT_EQ(fonts_.Find("TITLE"), title);

    // A known name gives the old font unchanged, whatever else differs.
    EXPECT_EQ(fonts_.AddFont("title", "Other", 40, 50, 0, 500, 0), title);
    EXPECT_EQ(title->faceName, "DejaVuSerif");
    EXPECT_EQ(title->height, 24u);

    // An empty name or an empty face is turned down before the device is asked: the event list
    // checked below stays empty.
    EXPECT_EQ(fonts_.AddFont("", "DejaVuSans", 10, 20, 0, 500, 0), nullptr);
    EXPECT_EQ(fonts_.AddFont("Body", "", 10, 20, 0, 500, 0), nullptr);
    // When the device gives no font, AddFont returns null and keeps no entry, so the count stays
    // at 1.
    graphics_.refuseFonts = true;
    EXPECT_EQ(Add("Body"), nullptr);
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(fonts_.Count(), 1u);
}

TEST_F(FontManagerTest, InitMakesTheDefaultFontAndInstallsTheGameFonts)
{
    testkit::TempDir dir;
    // Init logs its files under the relative path "fonts/", so the faces have to lie below the
    // working folder.
    testkit::WorkingFolder cwd(dir.Path());
    // The bytes of a real face are needed, because a file is accepted by its content: garbage.ttf
    // below has the right ending and still fails.
    std::ifstream real("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    const std::string face(std::istreambuf_iterator<char>(real), {});
    ASSERT_FALSE(face.empty());
    ASSERT_TRUE(dir.WriteFile("fonts/Body.TTF", face));
    ASSERT_TRUE(dir.WriteFile("fonts/title.otf", face));
    ASSERT_TRUE(dir.WriteFile("fonts/readme.txt", "text"));
    ASSERT_TRUE(dir.WriteFile("fonts/broken.ttf/inside", "a folder named like a font"));
    ASSERT_TRUE(dir.WriteFile("fonts/garbage.ttf", "no face"));

    fonts_.Init("DejaVuSans", 9, 18);
    ASSERT_NE(fonts_.GetDefaultFont(), nullptr);
    EXPECT_EQ(fonts_.Find("default"), fonts_.GetDefaultFont());
    // The default font goes through the same Create and Setup as an added one, with styles 0,
    // weight 500 and character set 0.
    EXPECT_EQ(Events(), (std::vector<std::string>{"new Default", "Default create DejaVuSans 9 18 0 0 500",
                                                  "Default setup DejaVuSans 9 18 500 0 0"}));
    // Endings count in any case and .otf counts as well as .ttf. A matching name that cannot be
    // loaded is logged as an error, while another ending, such as that of readme.txt, is passed
    // over without a word.
    EXPECT_TRUE(log_.Contains("Successfully addded font resource: fonts/Body.TTF !!", util::MSG_COMMENT));
    EXPECT_TRUE(log_.Contains("Successfully addded font resource: fonts/title.otf !!", util::MSG_COMMENT));
    EXPECT_TRUE(log_.Contains("Failed to add font resource: fonts/broken.ttf !!", util::MSG_ERROR));
    EXPECT_TRUE(log_.Contains("Failed to add font resource: fonts/garbage.ttf !!", util::MSG_ERROR));
    EXPECT_FALSE(log_.Contains("readme"));

    FontManager other;
    // With an empty face no default font is made, and Init leaves the set empty.
    other.Init("", 9, 18);
    EXPECT_EQ(other.GetDefaultFont(), nullptr);
    EXPECT_EQ(other.Count(), 0u);
}

TEST_F(FontManagerTest, BitmapFontsAreKeptByFileNameEvenWhenTheyFail)
{
    // No script is put into this source, so the load below fails.
    testkit::MemoryScriptSource scripts;
    Font* font = fonts_.GetBitmapFont("fonts/missing.lua");
    ASSERT_NE(font, nullptr);
    EXPECT_NE(dynamic_cast<BitmapFont*>(font), nullptr);
    EXPECT_EQ(font->faceName, "fonts/missing.lua");
    EXPECT_TRUE(log_.Contains("Unable to load font file fonts/missing.lua!", util::MSG_ERROR));
    // The failed font is found again by its file name in any case. The single log line shows that
    // the load was not tried a second time.
    EXPECT_EQ(fonts_.GetBitmapFont("FONTS/Missing.lua"), font);
    EXPECT_EQ(log_.Count("Unable to load font file"), 1);

    // It draws nothing.
    fonts_.PrintfWithFont(font, math::Vec2(0.1f, 0.1f), "%s", "hidden");
    fonts_.FlushText();
    EXPECT_TRUE(graphics_.draws.empty());
}

TEST_F(FontManagerTest, RemoveUnloadReloadAndShutdown)
{
    Add("One");
    Add("Two");
    Events();

    // ReloadAll does nothing while there is no default font; UnloadAll has no such condition, so
    // the events below are all unloads.
    fonts_.ReloadAll(); // no default font yet: nothing
    fonts_.UnloadAll();
    EXPECT_EQ(SortedEvents(), (std::vector<std::string>{"One unload", "Two unload"}));
    fonts_.Init("DejaVuSans", 10, 20);
    Events();
    // The default font is a member of the set and is reloaded once with the others.
    fonts_.ReloadAll();
    EXPECT_EQ(SortedEvents(), (std::vector<std::string>{"Default reload", "One reload", "Two reload"}));

    // Names are matched in any case, and removing an unknown one does nothing.
    fonts_.RemoveFont("two");
    fonts_.RemoveFont("three");
    EXPECT_EQ(Events(), (std::vector<std::string>{"Two release"}));
    EXPECT_EQ(fonts_.Find("Two"), nullptr);

    // Shutdown releases what is left, empties the set and forgets the default font.
    fonts_.Shutdown();
    EXPECT_EQ(SortedEvents(), (std::vector<std::string>{"Default release", "One release"}));
    EXPECT_EQ(fonts_.Count(), 0u);
    EXPECT_EQ(fonts_.GetDefaultFont(), nullptr);
}

TEST_F(FontManagerTest, FlushDrawsQueuedLinesInOrderThenResetsTheColour)
{
    fonts_.Init("DejaVuSans", 10, 20);
    Font* other = Add("Other");
    Events();

    fonts_.Printf(math::Vec2(0.1f, 0.2f), "x=%d", 5);
    // A line takes its colour when it is queued: the first stays white although the colour changes
    // before the flush.
    fonts_.colour = 0xFF112233u;
    fonts_.PrintfWithFont(other, math::Vec2(0.3f, 0.4f), "%s", "other");
    // The colour given here is for this line alone; the next one is back to 0xFF112233.
    fonts_.PrintfColour(math::Vec2(0.5f, 0.6f), 0x80FF0000u, "%.1f", 2.5);
    // A null font means the default font.
    fonts_.PrintfWithFont(nullptr, math::Vec2(0.7f, 0.8f), "last");
    fonts_.FlushText();

    EXPECT_EQ(Events(), (std::vector<std::string>{"Default draw", "Other draw", "Default draw", "Default draw",
                                                  "Default flush"}));
    ASSERT_EQ(graphics_.draws.size(), 4u);
    const uint32_t colours[] = {0xFFFFFFFFu, 0xFF112233u, 0x80FF0000u, 0xFF112233u};
    const float xs[] = {0.1f, 0.3f, 0.5f, 0.7f};
    const float ys[] = {0.2f, 0.4f, 0.6f, 0.8f};
    // Characters in "x=5", "other", "2.5" and "last"; each makes one quad of six vertices.
    const size_t quads[] = {3, 5, 3, 4};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(FirstTopLeft(i).colour, colours[i]);
        EXPECT_NEAR(FirstTopLeft(i).x, xs[i] * kScreenW - 0.5f, 1.0f);
        EXPECT_NEAR(FirstTopLeft(i).y, ys[i] * kScreenH - 0.5f, 1.0f);
        EXPECT_EQ(graphics_.draws[i].count, quads[i] * 6);
    }
    EXPECT_EQ(fonts_.colour, FontManager::kDefaultColour);

    // The queue was emptied.
    graphics_.ClearRecords();
    // An empty queue still flushes the default font, but draws nothing.
    fonts_.FlushText();
    EXPECT_TRUE(graphics_.draws.empty());
    EXPECT_EQ(Events(), (std::vector<std::string>{"Default flush"}));
}

TEST_F(FontManagerTest, LinesWaitForAFontAndTheFallbackBecomesTheDefault)
{
    // Without a font the line cannot be drawn, yet the flush keeps it queued: it comes out below
    // once "Late" exists.
    fonts_.Printf(math::Vec2(0.0f, 0.0f), "early");
    fonts_.FlushText();
    EXPECT_TRUE(log_.Contains("Invalid default font!", util::MSG_WARNING));
    EXPECT_TRUE(log_.Contains("No valid fonts!!", util::MSG_WARNING));
    EXPECT_TRUE(graphics_.draws.empty());

    // Without "SmallFont" the first font of the set becomes the default.
    Add("Late");
    Events();
    fonts_.FlushText();
    EXPECT_EQ(fonts_.GetDefaultFont(), fonts_.Find("Late"));
    EXPECT_EQ(Events(), (std::vector<std::string>{"Late draw", "Late flush"}));
    ASSERT_EQ(graphics_.draws.size(), 1u);
    EXPECT_EQ(FirstTopLeft(0).colour, 0xFFFFFFFFu);

    // "SmallFont" (any case) wins over the first font.
    FontManager other;
    for (const char* name : {"First", "Second", "Third"})
        other.AddFont(name, "DejaVuSans", 10, 20, 0, 500, 0);
    Font* small = other.AddFont("smallfont", "DejaVuSans", 10, 20, 0, 500, 0);
    // If "smallfont" came first in the set, the check below would pass without its name counting
    // for anything.
    ASSERT_NE((*other.begin()).value, small);
    // The default is chosen by the flush even when no line is queued.
    other.FlushText();
    EXPECT_EQ(other.GetDefaultFont(), small);
}

TEST_F(FontManagerTest, RemovedFontsLeaveTheDefaultAndTheQueue)
{
    fonts_.Init("DejaVuSans", 10, 20);
    Font* doomed = Add("Doomed");
    Add("SmallFont");
    // The line outlives its font: after the removal it is drawn in the default font of the moment,
    // here "SmallFont".
    fonts_.PrintfWithFont(doomed, math::Vec2(0.1f, 0.1f), "orphan");
    fonts_.RemoveFont("Doomed");
    // Removing the default leaves none; the next flush picks the new one.
    fonts_.RemoveFont("Default");
    EXPECT_EQ(fonts_.GetDefaultFont(), nullptr);
    Events();

    fonts_.FlushText();
    EXPECT_EQ(Events(), (std::vector<std::string>{"SmallFont draw", "SmallFont flush"}));
    EXPECT_EQ(fonts_.GetDefaultFont(), fonts_.Find("SmallFont"));
}

TEST_F(FontManagerTest, CenteredLinesAreMovedBackByHalfTheirMeasuredSize)
{
    // Centring is worked out when the line is queued, so this one stays at (500, 250) even though
    // a default font exists by the time it is drawn.
    fonts_.PrintfCentered(math::Vec2(0.5f, 0.5f), "abcd"); // no default font: not moved
    fonts_.Init("DejaVuSans", 10, 20);
    Font* tall = fonts_.AddFont("Tall", "DejaVuSans", 10, 40, 0, 500, 0);
    fonts_.PrintfCentered(math::Vec2(0.5f, 0.5f), "%s", "abcd");
    fonts_.PrintfCenteredWithFont(tall, math::Vec2(0.5f, 0.5f), "abcd");
    fonts_.FlushText();

    // Four glyphs of 10 x 20 (or 10 x 40) pixels measure 41 x 21 (41 x 41)
    // with the extra pixel of the measured bounds.
    ASSERT_EQ(graphics_.draws.size(), 3u);
    // Half of 41 is 20.5 and half of 21 is 10.5, so the second line starts at (479.5, 239.5) and
    // the tall one at (479.5, 229.5).
    const float xs[] = {500.0f, 500.0f - 20.5f, 500.0f - 20.5f};
    const float ys[] = {250.0f, 250.0f - 10.5f, 250.0f - 20.5f};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(FirstTopLeft(i).x, xs[i] - 0.5f, 1.0f);
        EXPECT_NEAR(FirstTopLeft(i).y, ys[i] - 0.5f, 1.0f);
    }
}

TEST_F(FontManagerTest, FormattedLinesAreCut)
{
    fonts_.Init("DejaVuSans", 10, 20);
    fonts_.Printf(math::Vec2(0.0f, 0.0f), "%s", std::string(5000, 'a').c_str());
    fonts_.FlushText();
    // Summed over the draws, so the check holds however many batches the line is split into.
    uint32_t vertices = 0;
    for (const auto& draw : graphics_.draws)
        vertices += draw.count;
    // Six vertices a letter, so exactly kFormatLimit of the 5000 letters are left.
    EXPECT_EQ(vertices, util::kFormatLimit * 6);
}

} // namespace
