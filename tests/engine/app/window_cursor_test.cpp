// The window cursor on a cursor folder of its own, and the cursor manager's
// choice among the frame's requests.
#include "engine/app/window_cursor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/ui_link.h"
#include "engine/app/window_cursor_manager.h"
#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "engine/util/log.h"
#include "platform/win32/cursor_display.h"
#include "platform/win32/cursor_file.h"
#include "tests/support/cursor_fixtures.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using platform::SystemCursor;
using testkit::Bytes;

// This must stay above the two constants below: they copy it, and namespace-scope objects of one
// source file are initialised in the order they are written.
const Bytes kStill = testkit::OnePixel(0xFFFFFFFFu);
// Two frames are what makes IsAnimated() true, so the tests put these bytes into the file that
// should win and read the winner off that flag.
const Bytes kTwoFrames = testkit::Animated({kStill, testkit::OnePixel(0xFF000000u)}, 0, 6, {}, {});
const Bytes kOneFrame = testkit::Animated({kStill}, 0, 6, {}, {});

// GoogleTest builds a new fixture object for each test, so every test starts with its own folder
// and log. Files have to be written before Load(), and because the log capture already runs by
// then, messages from loading can be checked afterwards.
class WindowCursorTest : public ::testing::Test {
protected:
    void Write(const std::string& name, const Bytes& bytes)
    {
        // The string is built from the whole byte range, so zero bytes inside a cursor file
        // survive. A failed ASSERT leaves just this helper; the calling test goes on.
        ASSERT_TRUE(dir_.WriteFile("cursors/" + name, std::string(bytes.begin(), bytes.end())));
    }
    void Write(const std::string& name, const std::string& text) { ASSERT_TRUE(dir_.WriteFile("cursors/" + name, text)); }

    // A window cursor loaded from the folder, as the application loads it.
    std::unique_ptr<WindowCursor> Load()
    {
        // The cursor looks for "cursors/" relative to the working folder, and this guard ends when
        // the function returns. Whatever the cursor needs from disk must therefore be read within
        // its Load().
        testkit::WorkingFolder folder(dir_.Path());
        auto cursor = std::make_unique<WindowCursor>();
        cursor->Load();
        return cursor;
    }

    testkit::TempDir dir_;
    testkit::LogCapture log_;
};

TEST_F(WindowCursorTest, AnimatedFilesBeatStillOnesAndLargeVariantsReplaceTheirFile)
{
    Write("arrow.cur", kStill);
    Write("arrow.ani", kTwoFrames);
    // The large variant of the same extension gives busy's cursor.
    Write("busy.ani", kOneFrame);
    Write("busy_xl.ani", kTwoFrames);
    Write("hand.cur", kStill);
    // Animated bytes under a .cur name: the expectation below can hold only if the content, not
    // the extension, decides whether the cursor is animated.
    Write("hand_XL.cur", kTwoFrames);
    // Names of three letters or less are never variants.
    Write("_xl.cur", kStill);
    const std::unique_ptr<WindowCursor> cursor = Load();

    std::vector<std::string> names;
    for (const auto item : cursor->Cursors())
        names.push_back(item.value->name);
    // Sorted first, so the test does not depend on the order in which the map hands out its
    // records.
    std::sort(names.begin(), names.end());
    // Seven files give four records. The .cur and .ani files of arrow share one, a variant adds
    // none of its own, and "_xl" is kept as a plain name.
    EXPECT_EQ(names, (std::vector<std::string>{"_xl", "arrow", "busy", "hand"}));
    const CursorData* arrow = cursor->Cursors().Find("arrow");
    ASSERT_TRUE(arrow && arrow->handle);
    EXPECT_TRUE(arrow->handle->IsAnimated()) << "the .ani, not the .cur";
    // The file is named busy in lower case, so this lookup also shows that names are found
    // whatever their case.
    const CursorData* busy = cursor->Cursors().Find("BUSY");
    ASSERT_TRUE(busy && busy->handle);
    EXPECT_TRUE(busy->handle->IsAnimated()) << "the _xl file";
    ASSERT_TRUE(cursor->Cursors().Find("hand")->handle);
    EXPECT_TRUE(cursor->Cursors().Find("hand")->handle->IsAnimated()) << "variants are found whatever their case";
    // "arrow" is both current and default here, although "_xl" comes before it in the sorted list
    // above.
    EXPECT_EQ(cursor->Current(), arrow);
    EXPECT_EQ(cursor->Default(), arrow);
    EXPECT_FALSE(log_.Contains("No valid cursors loaded!!")) << log_.All();
}

TEST_F(WindowCursorTest, DamagedFilesKeepARecordWithoutACursor)
{
    // The length of 12 is needed because the text holds zero bytes, at the first of which a plain
    // literal would end. It is a RIFF header whose size of 4 covers just the type ACON, so no
    // frame follows.
    Write("broken.ani", std::string("RIFF\x04\0\0\0ACON", 12));
    Write("plain.cur", kStill);
    const std::unique_ptr<WindowCursor> cursor = Load();
    const CursorData* broken = cursor->Cursors().Find("broken");
    ASSERT_NE(broken, nullptr);
    // The record stays findable by name with an empty handle. Code that takes a record from Find()
    // or Current() must therefore check the handle before using it.
    EXPECT_FALSE(broken->handle);
    EXPECT_TRUE(log_.Contains("Unable to load the cursor cursors/broken.ani", util::MSG_ERROR)) << log_.All();
    EXPECT_EQ(cursor->Current(), broken) << "the first record is current";
    EXPECT_EQ(cursor->Default(), cursor->Cursors().Find("plain")) << "the first that loaded is the default";
}

TEST_F(WindowCursorTest, PicturesAloneGiveRecordsWithoutCursorsAndNothingIsAnError)
{
    Write("hand.png", "not read here");
    // Written after hand.png and yet current below, so the order in which the files were made does
    // not choose the current cursor.
    Write("arrow.png", "not read here");
    const std::unique_ptr<WindowCursor> cursor = Load();
    ASSERT_EQ(cursor->Cursors().Count(), 2u);
    ASSERT_NE(cursor->Current(), nullptr);
    EXPECT_EQ(cursor->Current()->name, "arrow");
    EXPECT_FALSE(cursor->Current()->handle);
    EXPECT_EQ(cursor->Default(), nullptr) << "the hardware pointer stays the standard arrow";
    EXPECT_FALSE(log_.Contains("No valid cursors loaded!!"));

    // The log capture keeps collecting through the whole test, so the check above that the error
    // is absent has to come before this part, which provokes it with a folder that holds no
    // cursors.
    testkit::TempDir empty;
    testkit::WorkingFolder folder(empty.Path());
    WindowCursor none;
    none.Load();
    EXPECT_EQ(none.Current(), nullptr);
    EXPECT_TRUE(log_.Contains("No valid cursors loaded!!", util::MSG_ERROR));
}

// Notes the sprite lists the cursor asks the interface to read.
class SpriteLists : public app::UiLink {
public:
    // Installing makes this object the interface the cursor code calls, and the destructor takes
    // it out again so that no later call reaches a destroyed object.
    SpriteLists() { Install(this); }
    ~SpriteLists() override { Install(nullptr); }
    void LoadSpriteSet(const std::string& file) override { files.push_back(file); }
    std::vector<std::string> files;
};

TEST_F(WindowCursorTest, TheTableWarnsOfUndefinedCursorsAndWithoutImagesKeepsHardwareMode)
{
    // This has to exist before Load(), since the sprite list is handed over while the cursor
    // loads.
    SpriteLists sprites;
    // A Lua comment is enough as content: the test checks just that the file's path is passed on
    // to LoadSpriteSet().
    Write("sprites.lua", "-- the cursors' sprite sets\n");
    Write("arrow.cur", kStill);
    // Three kinds of entry: a name without a cursor file, an empty name, and a known cursor
    // without an Image. None brings a picture, so ForceCursors has nothing to switch on.
    Write("cursors.lua", "Cursors = { { Name = 'ghost' }, { Name = '' }, { Name = 'arrow' } }\n"
                         "Settings = { ForceCursors = true }\n");
    const std::unique_ptr<WindowCursor> cursor = Load();
    EXPECT_EQ(log_.Count("Cursor entry 'ghost' is not defined", util::MSG_WARNING), 1) << log_.All();
    // This counts the message for any name, so together with the line above it shows that neither
    // the empty name nor arrow was reported.
    EXPECT_EQ(log_.Count("is not defined"), 1) << "an empty name is skipped";
    EXPECT_FALSE(cursor->HasSpriteCursors());
    EXPECT_FALSE(cursor->IsSpriteMode()) << "the settings count only with images";
    EXPECT_EQ(sprites.files, std::vector<std::string>{"cursors/sprites.lua"});
}

TEST_F(WindowCursorTest, ATableWithImagesDrawsTheCursorAsASpriteAtItsHotSpot)
{
    // The graphics must be in place before Load(), which takes the picture from this table; no
    // hand.png is written to the folder.
    testkit::RecordingGraphics graphics;
    graphics.pictures["cursors/hand.png"] = testkit::Picture{64, 32, std::vector<uint32_t>(64 * 32, 0xFFFFFFFFu)};
    Write("arrow.cur", kStill);
    Write("cursors.lua", "Cursors = { { Name = 'arrow', Image = 'cursors/hand.png', OffsetX = 200, OffsetY = 150,"
                         " ClipX = 16 } }\n"
                         "Settings = { PreferCursors = true }\n");
    const std::unique_ptr<WindowCursor> cursor = Load();
    EXPECT_TRUE(cursor->HasSpriteCursors());
    EXPECT_TRUE(cursor->IsSpriteMode());
    EXPECT_TRUE(cursor->IsToggleAllowed()) << "preferred, not forced";
    EXPECT_FALSE(cursor->IsHardwareShown()) << "the system pointer hides for the drawn one";
    const CursorData& arrow = *cursor->Current();
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The table gives the offset in pixels, while the hot spot is kept as a fraction of the
    // screen. On a screen 1000 pixels wide, 200 would become 0.2.
    EXPECT_FLOAT_EQ(arrow.hotspot.x, 200.0f * screen.invWidth);
    EXPECT_FLOAT_EQ(arrow.hotspot.y, 150.0f * screen.invHeight);
    // ClipX over the picture's width: 16 / 64 = 0.25. The table has no ClipY, so the full height
    // remains and uvMax.y is 1.
    EXPECT_FLOAT_EQ(arrow.sprite.uvMax.x, 0.25f) << "clipped to its left 16 pixels";
    EXPECT_FLOAT_EQ(arrow.sprite.uvMax.y, 1.0f);

    // Drops whatever was recorded during loading, so the count below covers this Tick() and Draw()
    // alone.
    graphics.ClearRecords();
    cursor->Tick(0.016f);
    cursor->Draw();
    ASSERT_EQ(graphics.draws.size(), 1u);
    const math::Vec2 mouse = input::Mouse::Instance().GetCursorPos(0);
    // The sprite is placed by its corner, so the hot spot is subtracted to bring that point under
    // the mouse. With the mouse at 0.5 and a hot spot of 0.1 the corner lies at 0.4.
    EXPECT_FLOAT_EQ(arrow.sprite.pos.x, mouse.x - arrow.hotspot.x);
    EXPECT_FLOAT_EQ(arrow.sprite.pos.y, mouse.y - arrow.hotspot.y);
    cursor->SetVisible(false, false);
    cursor->Draw();
    EXPECT_EQ(graphics.draws.size(), 1u) << "hidden: nothing drawn";
    // The show counter belongs to the platform and outlives this cursor, so a hide left standing
    // here would carry over into later tests.
    cursor->ResetShowCounter();
}

TEST_F(WindowCursorTest, NamesChooseTheCurrentCursorAndHidingCrossesTheShowCounter)
{
    Write("arrow.cur", kStill);
    Write("busy.ani", kTwoFrames);
    const std::unique_ptr<WindowCursor> cursor = Load();
    cursor->SetCursorByName("arrow");
    EXPECT_EQ(cursor->Current()->name, "arrow");
    cursor->SetCursorByName("nothing");
    EXPECT_EQ(cursor->Current()->name, "arrow");
    // While "enabled" is false a request by name is dropped, even for a cursor that exists, and
    // the current record stays as it was.
    cursor->enabled = false;
    cursor->SetCursorByName("busy");
    EXPECT_EQ(cursor->Current()->name, "arrow") << "not while the player uses the system cursor";
    cursor->enabled = true;

    EXPECT_TRUE(cursor->IsHardwareShown());
    cursor->SetVisible(false, true);
    EXPECT_FALSE(cursor->IsHardwareShown());
    // Other code hid the pointer twice more; insisting shows it all the same.
    platform::ShowCursorCounter(false);
    platform::ShowCursorCounter(false);
    // A single show would not be enough. The pointer was hidden, so the counter stood at -1 or
    // lower, and two more hides took it to -3 or lower. SetVisible() has to keep raising it until
    // the pointer shows.
    cursor->SetVisible(true, true);
    EXPECT_TRUE(cursor->IsHardwareShown());
    // The counter ends at 0: one hide hides.
    EXPECT_EQ(platform::ShowCursorCounter(false), -1);
    cursor->ResetShowCounter();
    EXPECT_EQ(platform::ShowCursorCounter(true), 1) << "reset to 0 from below";
    cursor->ResetShowCounter();
    // The calls return the new value: -1 was reset to 0, and one show made it 1. Had the second
    // reset lowered that 1 to 0, this hide would return -1 and not 0.
    EXPECT_EQ(platform::ShowCursorCounter(false), 0) << "a counter above 0 stays where it was";
}

// Records every choice the manager makes.
class RecordingManager : public WindowCursorManager {
public:
    // An empty string notes a choice without a record. The list grows by one entry with each call,
    // so its size tells whether the manager chose at all, and its last entry what it chose.
    void OnCursorChosen(const WindowCursorMap* record) override { chosen.push_back(record ? record->name : ""); }
    std::vector<std::string> chosen;
};

TEST(WindowCursorManager, StrongRequestsBeatWeakOnesAndHigherOrdersBeatLower)
{
    RecordingManager manager;
    // The third argument is the identifier that RequestCursor() takes, the last one the order. The
    // test works with arrow at order 0, hand at 5 and busy at 2, the last taken from the entry
    // count.
    manager.AddCursor("arrow", "arrow", 0, "arrow", 0);
    manager.AddCursor("hand", "hand", 1, "hand", 5);
    manager.AddCursor("busy", "busy", 2, "busy", -1); // the entry count: 2
    manager.AddCursor("again", "x", 1, "arrow", 9);   // an identifier already present
    manager.AddCursor("", "x", 7, "arrow", 9);

    manager.RequestCursor(1, false, false);
    // Hand was requested weakly with order 5, busy strongly with order 2. Strength is compared
    // before order, so busy wins.
    manager.RequestCursor(2, true, false);
    manager.Update(false);
    ASSERT_EQ(manager.chosen.size(), 1u);
    EXPECT_EQ(manager.chosen.back(), "busy") << "the strong request of the lower order wins";

    manager.RequestCursor(0, false, false);
    // The third argument makes the choice within the call, so no Update() follows before the
    // check.
    manager.RequestCursor(1, false, true); // immediate counts as strong and updates
    EXPECT_EQ(manager.chosen.back(), "hand");

    // Hand won the last round with order 5. That busy wins now with order 2 shows that requests do
    // not outlive the choice they led to.
    manager.RequestCursor(0, false, false);
    manager.RequestCursor(2, false, false);
    manager.Update(false);
    EXPECT_EQ(manager.chosen.back(), "busy") << "weak: the highest order requested";
    manager.SetCursor("unknown", false, false);
    manager.Update(false);
    EXPECT_EQ(manager.chosen.back(), "arrow") << "an unknown name requests the default";

    const size_t before = manager.chosen.size();
    // Even strong and immediate requests cause no choice when the identifier is unknown, and the
    // Update() after them finds nothing to choose from, so OnCursorChosen() is not called.
    manager.RequestCursor(-1, true, true);
    manager.RequestCursor(42, true, true);
    manager.Update(false);
    EXPECT_EQ(manager.chosen.size(), before) << "unknown identifiers are ignored";
}

TEST(WindowCursorManager, TheStatesRequestsReachTheLiveManager)
{
    // No manager may be alive at this point, so this also fails if one from an earlier test was
    // still registered.
    EXPECT_EQ(WindowCursorManager::Live(), nullptr);
    {
        RecordingManager manager;
        manager.AddCursor("arrow", "arrow", 0, "arrow", 0);
        manager.AddCursor("busy", "busy", 1, "busy", 1);
        EXPECT_EQ(WindowCursorManager::Live(), &manager);
        // Game states ask through CursorRequests without knowing the manager. The second true
        // makes the request immediate, so one choice is recorded without an Update().
        gameflow::CursorRequests::Current().SetDefaultCursor(true, true);
        ASSERT_EQ(manager.chosen.size(), 1u);
        EXPECT_EQ(manager.chosen.back(), "arrow");
        manager.ChangeDefaultCursorByName("busy");
        // A static call, which has to find the manager through Live(). It picks up the default
        // changed on the line before, so busy follows arrow.
        WindowCursorManager::RequestLiveDefault();
        EXPECT_EQ(manager.chosen.back(), "busy");
    }
    EXPECT_EQ(WindowCursorManager::Live(), nullptr);
    // No expectation follows: the test passes if the call returns although the manager it used to
    // reach is destroyed.
    gameflow::CursorRequests::Current().SetDefaultCursor(true, true); // goes nowhere
}

TEST(WindowCursorManager, SystemNamesShowTheNearestStandardCursor)
{
    // Several names may share one shape, as size_left and size_horz do, and SIZE_VERT shows that
    // case does not matter. size_up gets the single up arrow, not the double one that SIZE_VERT
    // gets.
    const struct {
        const char* name;
        SystemCursor cursor;
    } cases[] = {
        {"size)right", SystemCursor::SizeWestEast}, {"size_left", SystemCursor::SizeWestEast},
        {"size_horz", SystemCursor::SizeWestEast},  {"SIZE_VERT", SystemCursor::SizeNorthSouth},
        {"size_up", SystemCursor::UpArrow},         {"hand_close", SystemCursor::Hand},
        {"busy", SystemCursor::Wait},               {"size_trbl", SystemCursor::SizeNorthEastSouthWest},
        {"size_right", SystemCursor::Arrow},        {"", SystemCursor::Arrow},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WindowCursorManager::StandardCursorOf(c.name), c.cursor) << c.name;
}

} // namespace
