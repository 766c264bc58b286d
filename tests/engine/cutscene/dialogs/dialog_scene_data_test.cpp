// The dialog settings and scenes as the fixture files and small inline
// variants give them: the settings with their bounds and defaults, each
// field of a scene, the voice place rule, options, widget visibilities,
// slot anchors in the visible area, and reading again while a dialog holds
// scenes; and the demo's dialog.
#include "engine/cutscene/dialogs/dialog_scene_data.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/app/window_handler.h"
#include "engine/math/screen_metrics.h"
#include "engine/cutscene/dialogs/dialog_char_anim_data.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "tests/engine/cutscene/dialog_kit.h"
#include "tests/support/bare_app.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::DialogScene;
using cutscene::DialogSceneData;

// GoogleTest builds a new fixture object for each test, so a file that one test replaces is back
// in its fixture form for the next.
class DialogSceneDataTest : public ::testing::Test {
protected:
    DialogSceneDataTest() { files.PutFixtures(); }

    dialogtest::DialogFiles files;
};

TEST_F(DialogSceneDataTest, SettingsAreReadWithTheirBounds)
{
    // The capture stands before Load because the message about OptionC is written while the
    // settings are read.
    testkit::LogCapture log;
    const cutscene::DialogData& d = files.Load().GetData();
    EXPECT_EQ(d.Panel, "dialog");
    EXPECT_EQ(d.TextBubble, "bubble");
    EXPECT_EQ(d.OptionBubble, "options");
    EXPECT_EQ(d.UIAnimation, "slide_down");
    EXPECT_EQ(d.CharacterWidget, "stage");
    EXPECT_EQ(d.TextTitle, "title");
    EXPECT_EQ(d.OptionType, "list");
    EXPECT_EQ(d.OptionWidget, "option");
    EXPECT_EQ(d.SlotC, 3);
    // The keys in the file count from 1 and the array from 0: Slot[2] holds what the file calls
    // Slot3.
    EXPECT_FLOAT_EQ(d.Slot[2].x, 0.8f);
    EXPECT_FLOAT_EQ(d.Slot[2].y, 0.9f);
    // Five options are asked for; the scenes and widgets hold three.
    EXPECT_EQ(d.OptionC, 3);
    EXPECT_TRUE(log.Contains("OptionC = 5 is read as 3", util::MSG_BADDATA)) << log.All();
    EXPECT_TRUE(d.HideOptions);
    EXPECT_TRUE(d.ClickAnywhere);
    EXPECT_TRUE(d.DelayedVO); // a number reads as a switch
    EXPECT_FALSE(d.DisableUIHide);
    EXPECT_FALSE(d.ResizeBubble);
    EXPECT_FALSE(d.AutoAdvance);
}

TEST_F(DialogSceneDataTest, AMissingSettingsFileLogsAndKeepsTheDefaults)
{
    // The first load gives SlotC, OptionC and HideOptions values that differ from the defaults. If
    // anything were left over from it, the checks after the second load would find 3 places
    // instead of 1.
    files.files->Put("dialog/dialog_data.lua", "DialogData = { SlotC = 3, OptionC = 2, HideOptions = true }");
    files.Load();
    files.files.emplace(); // now without any file
    // Created after the first load, so the messages checked are those of the load without files.
    testkit::LogCapture log;
    const DialogSceneData& table = files.Load();
    EXPECT_TRUE(log.Contains("Unable to load dialog data dialog/dialog_data.lua!", util::MSG_ERROR)) << log.All();
    const cutscene::DialogData& d = table.GetData();
    EXPECT_EQ(d.SlotC, 1);
    EXPECT_EQ(d.OptionC, 1);
    EXPECT_FLOAT_EQ(d.Slot[0].x, 0.0f);
    EXPECT_EQ(d.OptionType, "widget");
    EXPECT_FALSE(d.HideOptions);
    EXPECT_EQ(table.Records().Count(), 0u);
}

TEST_F(DialogSceneDataTest, TheNumberOfPlacesIsHeldToThree)
{
    struct Case {
        int slotC;
        int places;
    };
    // 5 is held down to 3, -1 is raised to 0, and 2 is in range and stays.
    for (const Case c : {Case{5, 3}, Case{-1, 0}, Case{2, 2}}) {
        SCOPED_TRACE(c.slotC);
        // All three anchors are given in each round, so SlotC alone decides which of them count.
        // The scenes still come from the fixture file.
        files.Put("dialog_data.lua", "DialogData = { SlotC = " + std::to_string(c.slotC) +
                                         ", Slot1 = { 0.1, 0.5 }, Slot2 = { 0.4, 0.5 }, Slot3 = { 0.7, 0.5 } }");
        const DialogSceneData& table = files.Load();
        EXPECT_EQ(table.GetData().SlotC, c.places);
        // Only the places there are have anchors and characters.
        for (int i = 0; i < 3; ++i) {
            const bool used = i < c.places;
            // With SlotC = 2 the anchors read 0.1, 0.4 and 0.0: the third is in the file, but its
            // place does not exist.
            EXPECT_EQ(table.GetSlotAnchor(i).x, used ? table.GetData().Slot[i].x : 0.0f) << i;
            // Scene "far" has a character in its first place and nowhere else. With SlotC = -1
            // even that one is dropped, so all three names are empty.
            EXPECT_EQ(table.FindScene("far")->slotNames[i].empty(), i != 0 || !used) << i;
        }
    }
}

TEST_F(DialogSceneDataTest, ASceneHoldsItsFields)
{
    // Asked for as "Intro" and found as "intro": the lookup ignores case.
    const DialogScene* intro = files.Load().FindScene("Intro");
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(intro->name, "intro");
    EXPECT_EQ(intro->slotNames[0], "anna");
    EXPECT_EQ(intro->slotNames[1], "ben");
    EXPECT_EQ(intro->slotNames[2], "");
    // The arrays of a scene share one index per place. Index 1 is ben throughout: animation
    // "wave", type "Biped", priority 1.
    EXPECT_EQ(intro->animations[1], "wave");
    EXPECT_EQ(intro->types[0], "character");
    EXPECT_EQ(intro->types[1], "Biped");
    EXPECT_EQ(intro->priorities[0], 2);
    EXPECT_EQ(intro->priorities[1], 1);
    EXPECT_EQ(intro->bubbleText, "intro_text");
    EXPECT_EQ(intro->titleText, "Anna");
    // Pixels of the design screen as fractions.
    EXPECT_FLOAT_EQ(intro->bubbleOffset.x, 80.0f / static_cast<float>(screen.width));
    // The sign survives the conversion. On a screen 600 pixels high, -60 would become -0.1.
    EXPECT_FLOAT_EQ(intro->bubbleOffset.y, -60.0f / static_cast<float>(screen.height));
    EXPECT_EQ(intro->parameters.GetInt("speed", 0), 3);
    EXPECT_TRUE(intro->parameters.GetFlag("loud", false));
    // Three of the five options: the record has room for three.
    EXPECT_EQ(intro->optionCount, 3);
    EXPECT_EQ(intro->optionTexts[0], "Hello");
    // Actions and conditions are stored as the raw text of the file; brackets and commas are not
    // taken apart while reading.
    EXPECT_EQ(intro->optionActions[0], "greet[action],ben_2");
    EXPECT_EQ(intro->optionConditions[0], "met_ben[!flag]");
    EXPECT_EQ(intro->optionActions[1], "_end");
    EXPECT_EQ(intro->optionTexts[2], "Wait");
    // An option with a text but no action still counts as an option.
    EXPECT_EQ(intro->optionActions[2], "");
}

TEST_F(DialogSceneDataTest, TheVoiceLineNamesItsSpeaker)
{
    // place is the expected voicePlace, an index from 0, or -1 when nobody talks. The file counts
    // from 1, so the speaker number 2 is expected here as 1.
    struct Case {
        const char* scene;
        const char* line;
        int place;
    };
    const Case cases[] = {
        {"intro", "intro_line", 1},  // counted from 1
        {"nobody", "line", -1},      // 0: nobody, with two on stage
        {"far", "line", 2},          // held to the last place
        {"only_second", "ben_line", 1}, // the only one on stage speaks
        {"pair", "pair_line", -1},   // two on stage and no number: nobody talks
        {"not_a_number", "odd", -1},
        {"widgets", "", -1},
    };
    const DialogSceneData& table = files.Load();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const DialogScene* scene = table.FindScene(c.scene);
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(scene->voiceLine, c.line);
        EXPECT_EQ(scene->voicePlace, c.place);
    }
}

TEST_F(DialogSceneDataTest, AnEmptyFirstOptionMeansNoOptions)
{
    const DialogScene* scene = files.Load().FindScene("no_options");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->optionCount, 0);
    // The empty first text ends the list, so nothing is stored for the second option either.
    EXPECT_EQ(scene->optionTexts[1], "");
}

TEST_F(DialogSceneDataTest, WidgetVisibilitiesKeepTheFirstEntryOfEachWidget)
{
    const DialogScene* scene = files.Load().FindScene("widgets");
    ASSERT_NE(scene, nullptr);
    struct Case {
        const char* widget;
        bool visible;
    };
    // "arrow[0], glow ,arrow[1]|hint[ 2 ];[1];panel_a[x]"
    for (const Case c : {Case{"arrow", false}, Case{"GLOW", true}, Case{"hint", true}, Case{"[1]", true},
                         Case{"panel_a", false}}) {
        // The first arrow entry hides it and the later arrow[1] is ignored. A name without
        // brackets, like glow, means visible, and the spaces in "[ 2 ]" do no harm, any number but
        // 0 being visible. "[1]" has no name before its bracket, so the whole piece becomes the
        // name. The x of panel_a is no number and counts as hidden.
        const cutscene::DialogSceneWidgetInfo* info = scene->widgetVisibilities.Find(c.widget);
        ASSERT_NE(info, nullptr) << c.widget;
        EXPECT_EQ(info->visible, c.visible) << c.widget;
    }
    // Six pieces give five entries, since the second arrow adds none. Comma, bar and semicolon all
    // separate pieces.
    EXPECT_EQ(scene->widgetVisibilities.Count(), 5u);
}

TEST_F(DialogSceneDataTest, BadEntriesAreSkippedAndASecondSceneOfANameIsReported)
{
    testkit::LogCapture log;
    const DialogSceneData& table = files.Load();
    // The eight are intro, nobody, far, only_second, pair, not_a_number, no_options and widgets,
    // the scenes that the tests here look up.
    EXPECT_EQ(table.Records().Count(), 8u);
    // The first scene of a name wins; the later INTRO does not overwrite its text.
    EXPECT_EQ(table.FindScene("intro")->bubbleText, "intro_text");
    EXPECT_TRUE(log.Contains("Duplicate named set entry: INTRO", util::MSG_BADDATA)) << log.All();
    EXPECT_EQ(table.FindScene(""), nullptr);
}

TEST_F(DialogSceneDataTest, AScenelessFileLeavesTheTableEmpty)
{
    // A number in place of the table, no DialogScene at all, and a script that breaks off in the
    // middle.
    for (const char* text : {"DialogScene = 3", "Other = {}", "DialogScene = {"}) {
        SCOPED_TRACE(text);
        files.Put("dialog_scene.lua", text);
        const DialogSceneData& table = files.Load();
        EXPECT_EQ(table.Records().Count(), 0u);
        EXPECT_EQ(table.FindScene("intro"), nullptr);
        EXPECT_EQ(table.GetData().SlotC, 3); // the settings are read all the same
    }
}

TEST_F(DialogSceneDataTest, AnchorsLieInTheVisibleAreaOfTheWindow)
{
    // The table is loaded before the application exists. The same table gives other anchors
    // further down, so the window is taken into account at each call and not while reading.
    const DialogSceneData& table = files.Load();
    // Without an application the settings stand as they are.
    EXPECT_FLOAT_EQ(table.GetSlotAnchor(0).x, 0.2f);
    EXPECT_FLOAT_EQ(table.GetSlotAnchor(0).y, 0.9f);

    testkit::TempDir dir;
    // The log file lies in the temporary folder. dir is declared first, so it is destroyed after
    // the app.
    testkit::BareApp app(dir.Join("game.log"));
    app.Window().designWidth = 1366;
    app.Window().designHeight = 768;
    // The offsets are static and would carry over into later tests, so their values are kept here
    // and put back at the end.
    const int32_t offsetX = WindowHandler::offsetX, offsetY = WindowHandler::offsetY;
    // A 4:3 window shows the middle of the wide design: 171 pixels are cut
    // on each side.
    WindowHandler::offsetX = -171;
    WindowHandler::offsetY = 0;
    // At a height of 768 a 4:3 window is 1024 wide, and (1366 - 1024) / 2 = 171. That is about
    // 0.1252 of the design width, which leaves 0.7496 of it visible.
    const float left = 171.0f / 1366.0f;
    struct Case {
        int index;
        float x, y;
    };
    // The place at 0.2 lands at 0.1252 + 0.7496 * 0.2 = 0.2751 and the one at 0.8 at 0.7249, while
    // the middle stays at 0.5. Indices outside 0 to 2 give a zero anchor.
    for (const Case c : {Case{0, left + (1.0f - 2.0f * left) * 0.2f, 0.9f}, Case{1, 0.5f, 0.9f},
                         Case{2, left + (1.0f - 2.0f * left) * 0.8f, 0.9f}, Case{-1, 0.0f, 0.0f},
                         Case{3, 0.0f, 0.0f}}) {
        SCOPED_TRACE(c.index);
        EXPECT_NEAR(table.GetSlotAnchor(c.index).x, c.x, 1e-6f);
        EXPECT_NEAR(table.GetSlotAnchor(c.index).y, c.y, 1e-6f);
    }
    // The checks above are EXPECTs, which go on after a failure, so the offsets are put back in
    // that case too.
    WindowHandler::offsetX = offsetX;
    WindowHandler::offsetY = offsetY;
}

TEST_F(DialogSceneDataTest, ScenesAreNotReadAgainWhileADialogHoldsThem)
{
    DialogSceneData& table = files.Load();
    const DialogScene* intro = table.FindScene("intro");
    files.Put("dialog_scene.lua", "DialogScene = { { Name = \"other\" } }");
    {
        // The hold lasts until the end of this block; the Reload after it is the one that
        // succeeds.
        cutscene::DialogSceneHold hold;
        testkit::LogCapture log;
        EXPECT_FALSE(table.Reload());
        EXPECT_TRUE(log.Contains("is not read again", util::MSG_WARNING)) << log.All();
        // This compares pointers, not names: a dialog keeps pointing at the record, so the refused
        // reload must leave that very object in place.
        EXPECT_EQ(table.FindScene("intro"), intro);
    }
    // After this the old pointer intro must not be followed any more; the checks below look the
    // scenes up anew.
    EXPECT_TRUE(table.Reload());
    EXPECT_EQ(table.FindScene("intro"), nullptr);
    EXPECT_NE(table.FindScene("other"), nullptr);
}

TEST_F(DialogSceneDataTest, TheDemosDialogReadsWholeAndItsOptionsLeadToItsScenes)
{
    for (const char* file : {"dialog_data.lua", "dialog_scene.lua", "dialog_anim.lua"})
        files.Put(file, testkit::ReadDemoFile(std::string("dialog/") + file));
    testkit::LogCapture log;
    const DialogSceneData& table = files.Load();
    // Built after the demo files are in place and while the log is still captured, so complaints
    // about the animation file count as well.
    const cutscene::DialogCharAnimData kinds;
    EXPECT_EQ(log.Count("", util::MSG_BADDATA) + log.Count("", util::MSG_ERROR), 0) << log.All();
    EXPECT_EQ(table.GetData().SlotC, 2);
    const DialogScene* first = table.FindScene("keeper_hello");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->voicePlace, 0);
    EXPECT_EQ(kinds.GetEnter("keeper", "keeper_hello"), "fadein");
    EXPECT_EQ(kinds.GetSlide("keeper", "keeper_bye"), "slide");
    // Every scene piece of an option's actions names a scene of the file.
    for (const auto& record : table.Records()) {
        const DialogScene& scene = *record.value;
        EXPECT_GT(scene.optionCount, 0) << scene.name;
        for (int32_t i = 0; i < scene.optionCount; ++i) {
            // "_end" names no scene but ends the dialog, so there is nothing to look up.
            if (util::EqualsNoCase(scene.optionActions[i], "_end"))
                continue;
            for (const std::string& piece : util::Tokenize(scene.optionActions[i], ",")) {
                std::string name, part;
                util::SplitBrackets(piece, name, part, '[', ']');
                // A piece with brackets is an action or a flag, one without is a scene. Of
                // "greet[action],ben_2" only ben_2 would be looked up.
                if (part.empty()) {
                    EXPECT_NE(table.FindScene(name), nullptr) << scene.name << " option " << i + 1;
                }
            }
        }
    }
}

} // namespace
