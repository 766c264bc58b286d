// COMPLEX_LIGHT run as a room's action list runs it, with a player's save
// store for the keywords: the room darkened through its light scene, lights
// on items by keyword or by visibility, the end keyword's fade, the puzzle
// already over, the cursor across rooms, and the lines of bad data.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/util/log.h"
#include "engine/vfx/light/light_scene.h"
#include "hom/actions/core/action_list.h"
#include "hom/room_fx/complex_light_action.h"
#include "hom/room_fx/hom_room_fx.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/effects/complex_light_data.h"
#include "tests/hom/actions/kinds/kinds_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

// Runs the room action against puzzles held in memory. Each test writes a design row, places the
// action built from it in a list that ticks it, and reads the light scene, the lights and the
// cursor flag off the live object. Save-store keywords and the visibility of the room's items are
// the inputs that change between ticks. The puzzle table and the room-effect list are reached
// through Get() and shared by the tests, so the fixture has to reset both around each one.
constexpr const char* kPuzzles = R"(
Attic = {
  LightImg = "glow.png", KeywordDone = "attic_open", FadeOutTime = 1.0,
  Lights = {
    { Item = "lantern", Keyword = "lantern_lit", Image = "glow.png" },
    { Item = "mirror", Image = "glow.png" },
    { Item = "ghost", Image = "glow.png" },
  },
}
Cellar = {
  LightImg = "glow.png", ToggleLights = true, LightCursor = "torch",
  Lights = { { Item = "mirror", Image = "glow.png" } },
}
Vault = {
  LightImg = "glow.png", LightCursor = "torch", PersistentCursor = true,
  Lights = { { Item = "mirror", Image = "glow.png" } },
}
)";

// Ties the shared puzzle table to the fixture's lifetime: loaded on construction, read again on
// destruction. Copying is deleted because a copy's destructor would replace the table while the
// first object still counts on it.
class Puzzles {
public:
    Puzzles() { Read(kPuzzles); }
    ~Puzzles() { Read(""); }
    Puzzles(const Puzzles&) = delete;
    Puzzles& operator=(const Puzzles&) = delete;

private:
    static void Read(const std::string& text)
    {
        // A local source, so the Put has to come before the rebuild and the rebuild before the
        // function returns.
        testkit::MemoryScriptSource files;
        files.Put(hom::ComplexLightData::kFile, text);
        homkit::Rebuild(hom::ComplexLightData::Get());
    }
};

class ComplexLightTest : public kindskit::KindsTest {
protected:
    // The base set-up runs first, and the profile is added before index 0 is selected. The log is
    // cleared last so that lines written during set-up cannot satisfy a later check.
    void SetUp() override
    {
        KindsTest::SetUp();
        hom::RegisterComplexLightAction();
        gfx.pictures["glow.png"] = testkit::SolidPicture(64, 64, 0xFFFFFFFFu);
        store.Load();
        ASSERT_TRUE(store.AddProfile("Ann", "english", ""));
        store.SelectProfile(0);
        AddItem("lantern");
        AddItem("mirror");
        log.Clear();
    }
    // Actions and effects go while the room is still there, before the base class tears down. A
    // puzzle without an end keyword is still running at this point, and DeleteAll is what ends it.
    void TearDown() override
    {
        actions.DeleteAll();
        hom::HOMRoomFXList::Get().Clear(&room);
        KindsTest::TearDown();
    }

    // The running puzzle; null when it finished at once.
    hom::HOMComplexLight* Run(const std::string& puzzle)
    {
        Row("light", "COMPLEX_LIGHT", "", puzzle);
        hom::HOMComplexLight* kept = nullptr;
        // Each pass overwrites kept, so a set of several actions would return only the last
        // result. A null from Place passes through the cast as null. The list keeps the action, so
        // the pointer must not be read after the tick that ends it.
        for (hom::HOMAction* action : hom::HOMActionFactory::Get().CreateActionSet("light", &room, nullptr))
            kept = dynamic_cast<hom::HOMComplexLight*>(actions.Place(action, false));
        return kept;
    }
    void Ticks(float dt, int count)
    {
        for (int i = 0; i < count; ++i)
            actions.Tick(dt);
    }
    hom::HOMItem* Item(const std::string& name) { return room.FindItem(name, false, nullptr); }
    // No entry for the room and an empty entry both count as 0.
    size_t Effects() const
    {
        const auto* effects = hom::HOMRoomFXList::Get().Of(&room);
        return effects ? effects->size() : 0;
    }
    void Keywords(const std::string& text) { store.SetKeywords(text, false, nullptr, true); }

    testkit::RecordingGraphics gfx{1366, 768};
    // Declared before store, which takes its path, and therefore destroyed after it.
    testkit::TempDir dir;
    HOMGameRMS store{dir.Path(), "save.dat"};
    Puzzles puzzles;
    testkit::LogCapture log;
    hom::ActionList actions;
};

TEST_F(ComplexLightTest, LightsComeOnByKeywordOrVisibilityAndTheEndFadesTheDarkness)
{
    hom::HOMComplexLight* light = Run("Attic");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->Scene, nullptr) << log.All();
    EXPECT_EQ(Effects(), 1u) << "the room darkened by its light scene";
    EXPECT_TRUE(log.Contains("Warning!!! Could not find item ghost for complex light!!!", util::MSG_BADDATA));
    // With the ghost gone, index 0 is the lantern and index 1 the mirror in the checks below.
    ASSERT_EQ(light->Lights.size(), 2u) << "the missing item's light is dropped";

    // The keyword light ignores its item's visibility; the other follows it.
    Item("lantern")->Visible = true;
    Ticks(0.1f, 1);
    EXPECT_EQ(light->Lights[0]->Light, nullptr) << "no keyword yet";
    EXPECT_NE(light->Lights[1]->Light, nullptr) << "the mirror is visible";
    // Hidden before the keyword is given, so that only the keyword can explain the light.
    Item("lantern")->Visible = false;
    Keywords("lantern_lit");
    Ticks(0.1f, 1);
    EXPECT_NE(light->Lights[0]->Light, nullptr) << "lit by its keyword though hidden";
    EXPECT_EQ(light->Scene->Lights().size(), 3u) << "the two and the light at the pointer";
    Item("mirror")->Visible = false;
    Ticks(0.1f, 1);
    EXPECT_NE(light->Lights[1]->Light, nullptr) << "without ToggleLights a light stays on";

    // The end keyword: the darkness fades over FadeOutTime, then the action ends.
    Keywords("attic_open");
    // The tick that finds the keyword only starts the fade; the level is still full after it.
    Ticks(0.1f, 1);
    EXPECT_TRUE(light->Fading);
    EXPECT_FLOAT_EQ(light->Scene->level, 1.0f);
    // Half of the FadeOutTime of 1.0 has passed: 1.0 - 0.5 = 0.5.
    Ticks(0.5f, 1);
    EXPECT_NEAR(light->Scene->level, 0.5f, 1e-4f);
    // 0.5 + 0.6 = 1.1 seconds, past the end. The check accepts a level stopped at 0 as well as one
    // that ran below it.
    Ticks(0.6f, 1);
    EXPECT_LE(light->Scene->level, 0.0f);
    EXPECT_FALSE(actions.Empty()) << "finished on the next tick";
    Ticks(0.1f, 1);
    EXPECT_TRUE(actions.Empty());
    EXPECT_EQ(Effects(), 0u) << "the light scene goes with the puzzle";
}

TEST_F(ComplexLightTest, ToggledLightsFollowTheirItemAndTheCursorFollowsTheRoom)
{
    hom::HOMComplexLight* light = Run("Cellar");
    ASSERT_NE(light, nullptr);
    ASSERT_NE(light->Scene, nullptr);
    EXPECT_TRUE(light->CursorSet);
    Ticks(0.1f, 1);
    ASSERT_NE(light->Lights[0]->Light, nullptr);
    Item("mirror")->Visible = false;
    Ticks(0.1f, 1);
    EXPECT_EQ(light->Lights[0]->Light, nullptr) << "ToggleLights puts it out";
    EXPECT_EQ(light->Scene->Lights().size(), 1u) << "only the light at the pointer";
    Item("mirror")->Visible = true;
    Ticks(0.1f, 1);
    EXPECT_NE(light->Lights[0]->Light, nullptr) << "and on again";

    hom::HOMRoom elsewhere;
    // The event is raised by hand with a room other than the puzzle's, which is all it takes to
    // drop the cursor.
    hom::HOMRoomCache::Get().Event(hom::HOMRoomCache::kAcquired).Notify(&elsewhere);
    EXPECT_FALSE(light->CursorSet) << "the default cursor in another room";
    Ticks(0.1f, 1);
    EXPECT_TRUE(light->CursorSet) << "set again while the puzzle runs in its room";
    EXPECT_FALSE(actions.Empty()) << "no end keyword: it runs until its owner ends it";
}

TEST_F(ComplexLightTest, APersistentCursorStaysInOtherRooms)
{
    // No tick follows the event here: a tick sets the cursor again even without PersistentCursor,
    // as the Cellar puzzle shows, and would hide a cursor that had been dropped.
    hom::HOMComplexLight* light = Run("Vault");
    ASSERT_NE(light, nullptr);
    hom::HOMRoom elsewhere;
    hom::HOMRoomCache::Get().Event(hom::HOMRoomCache::kAcquired).Notify(&elsewhere);
    EXPECT_TRUE(light->CursorSet);
}

TEST_F(ComplexLightTest, NothingDarkensWithoutAPuzzleToRun)
{
    struct Case {
        const char* puzzle;
        const char* keywords;
        const char* line;
        int32_t level;
    };
    // Attic's end keyword is set before the action is placed, so the puzzle is refused outright;
    // set while it runs, the same keyword starts the fade.
    const Case cases[] = {
        {"Attic", "attic_open", "Complex light Attic already ended; not loading again", util::MSG_COMMENT},
        {"Nowhere", "", "Unable to find entry Nowhere in complex light data!!!", util::MSG_ERROR},
        {"", "", "Warning!!! Complex light needs VAR1 to be set!!!", util::MSG_BADDATA},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so a line logged by the case before cannot pass for this one's.
        log.Clear();
        if (*c.keywords)
            Keywords(c.keywords);
        EXPECT_EQ(Run(c.puzzle), nullptr) << c.puzzle << ": finished at once";
        EXPECT_TRUE(log.Contains(c.line, c.level)) << log.All();
        EXPECT_EQ(Effects(), 0u) << c.puzzle << ": the room is not darkened";
        EXPECT_TRUE(actions.Empty()) << c.puzzle;
    }
}

} // namespace
