// The dialog scene player on the fixture scenes of tests/data/dialog/player,
// with the panel of that folder loaded by the real UI manager and clicks
// delivered as the widgets' event 14, the voice lines of a recording audio
// layer and the host's part played as the overlay plays it (SetPaused and
// Update each frame, the action hook). Characters move from scene to scene
// and the options wait for them; conditions, actions and flags; the ways a
// dialog ends; the switches ClickAnywhere, AutoAdvance, DelayedVO and
// ResizeBubble; a text control; pausing; scenes without characters; widget visibilities; a
// leave kind nobody registered.
#include "engine/cutscene/dialogs/dialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/voice_lines.h"
#include "engine/cutscene/actors/character_data.h"
#include "engine/cutscene/actors/cutscene_character.h"
#include "engine/cutscene/dialogs/dialog_char_anim.h"
#include "engine/util/log.h"
#include "tests/engine/cutscene/dialog_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"

namespace {

using cutscene::Dialog;
using Lines = std::vector<std::string>;

// The settings every test starts from; a test appends keys, and a key given
// twice takes the later value.
constexpr const char* kSettings = R"(Panel = "dialog", TextBubble = "bubble", TextTitle = "title",
    CharacterWidget = "stage", SlotC = 3, Slot1 = { 0.2, 0.9 }, Slot2 = { 0.5, 0.9 }, Slot3 = { 0.8, 0.9 },
    OptionWidget = "option", OptionC = 3, HideOptions = true, )";

// Voice lines streamed as files: every name is one. The test ends a line.
class RecordingVoices : public audio::VoiceLines {
public:
    bool HasVoice(const std::string&) const override { return true; }
    bool PlayVoice(const std::string& name, float) override
    {
        // The journal takes each start in order, so a test can tell a line that was started twice
        // from one that went on playing.
        journal.push_back("play " + name);
        playing = true;
        return true;
    }
    bool IsVoicePlaying() const override { return playing; }
    void StopVoice() override
    {
        // A stop is noted just when a line is playing. Stopping again, or after the line has
        // ended, leaves no entry, so tests can compare the whole journal.
        if (playing)
            journal.push_back("stop");
        playing = false;
    }
    uint32_t GetVoiceChannel() const override { return 0; }

    Lines journal;
    // Nothing here ends a line by itself: playing stays true until StopVoice is called or a test
    // sets it to false.
    bool playing = false;
};

class DialogPlayerTest : public uitest::ManagerTest {
protected:
    DialogPlayerTest()
    {
        // Installed before any dialog is made, so the first voice line already reaches the
        // journal.
        audio::VoiceLines::Install(&voices);
        Use("");
    }
    ~DialogPlayerTest() override
    {
        // The dialog goes while the voice layer is still installed. The layer is then taken out
        // because voices is a member of this fixture and dies with it.
        dialog.reset();
        audio::VoiceLines::Install(nullptr);
        // Loading once more from a source without files keeps the characters of this test from
        // reaching later tests.
        testkit::MemoryScriptSource none;
        cutscene::LoadAllCharacters();
    }

    // The fixture files with these settings added; any dialog goes first,
    // since the scenes are not read again while one points at them.
    void Use(const std::string& settings)
    {
        dialog.reset();
        for (const char* file : {"dialog_scene.lua", "dialog_anim.lua"})
            files.Put(file, dialogtest::Fixture(std::string("player/") + file));
        // kSettings ends in a comma so that more keys can follow directly. With "HideOptions =
        // false" appended, the key stands twice and false wins.
        files.Put("dialog_data.lua", std::string("DialogData = { ") + kSettings + settings + " }");
        files.files->Put("ui/dialog.ui", dialogtest::Fixture("player/dialog.ui"));
        files.files->PutInArchive("character/anna.lua", dialogtest::Fixture("player/anna.lua"));
        // The two loads read what was put above, so they have to come last.
        files.Load();
        cutscene::LoadAllCharacters();
    }

    // A new dialog as the host makes it, started on the scene.
    Dialog& Open(const std::string& scene)
    {
        // The old dialog is destroyed first. Assigning the new one directly would build it while
        // the old one still exists, and the two would share the panel for a moment.
        dialog.reset();
        dialog = std::make_unique<Dialog>();
        // The lambda captures nothing and gets its journal through the user pointer, which is set
        // below to the fixture's actions. Both are set before Start, so the hook is ready from the
        // first scene on.
        dialog->actionHook = [](const std::string& action, void* user) {
            static_cast<Lines*>(user)->push_back(action);
            return true;
        };
        dialog->actionUser = &actions;
        dialog->Start(scene, false);
        return *dialog;
    }

    void Frame(float dt = 0.1f)
    {
        // The pause state goes in before the update, so a change of paused takes effect in the
        // very next frame.
        dialog->SetPaused(paused);
        dialog->Update(dt);
    }
    // Frames until the condition holds; false when it never does.
    bool FramesUntil(const std::function<bool()>& done, int most = 200)
    {
        // The condition is tested before each frame, so one that already holds costs no frame. One
        // that never holds runs exactly `most` frames, which tests use to let time pass: 5 means 5
        // frames. The default of 200 frames of 0.1 covers 20 seconds.
        for (int i = 0; i < most; ++i) {
            if (done())
                return true;
            Frame();
        }
        return done();
    }
    bool Moving() const
    {
        // A slot has an animation object just while its character enters, slides or leaves; at
        // rest the pointer is null.
        for (const auto& slot : dialog->GetCharacters())
            if (slot->animation)
                return true;
        return false;
    }
    // The options count as shown when the whole panel is visible, since the dialog keeps the panel
    // hidden while characters move.
    bool OptionsShown() const { return dialog->GetPanel()->IsVisible(); }
    // Runs frames until the options are offered.
    void Settle() { ASSERT_TRUE(FramesUntil([this] { return OptionsShown(); })); }
    ui::UIWidget* Widget(const std::string& name) const { return dialog->GetPanel()->FindChild(name); }
    // The number is that of the widget, not of the option in the scene. The two differ once a
    // condition has failed.
    void Click(int option) { dialog->GetOptionWidget(option)->FireEvent(ui::kEventLmbRelease); }
    std::string OptionText(int option) const
    {
        ui::UIWidget* widget = dialog->GetOptionWidget(option);
        // The text sits in a child named after the widget with "_label" added, or in the widget
        // itself when there is no such child.
        ui::UIWidget* label = widget->FindChild(widget->GetName() + "_label");
        return (label ? label : widget)->GetText();
    }
    // name@place, in drawing order.
    Lines Stage() const
    {
        Lines out;
        for (const auto& slot : dialog->GetCharacters())
            out.push_back(slot->name + "@" + std::to_string(slot->index));
        return out;
    }
    // The dialog owns the slot. The pointer is null when the character is not on stage and must
    // not be kept past the character's leaving.
    Dialog::CharacterSlot* Slot(const std::string& name) const
    {
        for (const auto& slot : dialog->GetCharacters())
            if (slot->name == name)
                return slot.get();
        return nullptr;
    }
    std::string Scene() const
    {
        return dialog->GetCurrentScene() ? dialog->GetCurrentScene()->name : std::string("(none)");
    }

    dialogtest::DialogFiles files;
    RecordingVoices voices;
    std::unique_ptr<Dialog> dialog;
    Lines actions;
    bool paused = false;
};

// A text control that shows its texts in brackets and can be told it is done.
class BracketText : public cutscene::DialogTextCtrl {
public:
    explicit BracketText(Lines& journal) : journal_(journal) {}
    void SetText(const std::string& text) override
    {
        journal_.push_back("set " + text);
        text_ = "[" + text + "]";
        changed_ = true;
    }
    bool Update(float) override
    {
        // Reports a change once after each SetText and false from then on, so the bubble has to be
        // filled again just when there is a new text.
        const bool changed = changed_;
        changed_ = false;
        return changed;
    }
    std::string GetText() const override { return text_; }
    void OnDetach() override { journal_.push_back("detach"); }

private:
    Lines& journal_;
    std::string text_;
    bool changed_ = false;
};

template <typename Kind> bool Is(const Dialog::CharacterSlot* slot)
{
    // A missing slot and a slot at rest both give false: dynamic_cast passes a null pointer
    // through as null.
    return slot && dynamic_cast<Kind*>(slot->animation.get()) != nullptr;
}

TEST_F(DialogPlayerTest, CharactersLeaveSlideAndEnterAndTheOptionsWaitForThemAll)
{
    Open("a");
    EXPECT_FALSE(OptionsShown()) << "the options wait for the entering characters";
    Settle();
    // The list is in drawing order, not in the order of places: ben in place 1 comes before anna
    // in place 0.
    EXPECT_EQ(Stage(), (Lines{"ben@1", "anna@0"})) << "higher priorities are drawn later";
    EXPECT_EQ(Widget("bubble_text")->GetText(), "A text");
    EXPECT_EQ(Widget("title")->GetText(), "Anna");
    EXPECT_EQ(OptionText(0), "To B");
    EXPECT_EQ(OptionText(1), "Again");
    // Scene a fills two of the three widgets, and HideOptions hides the one left over.
    EXPECT_FALSE(dialog->GetOptionWidget(2)->IsVisible());

    // The click changes the scene at once, without a frame, and gives each character its animation
    // in the same step.
    Click(0);
    ASSERT_EQ(Scene(), "b");
    // ben is not part of scene b, yet he keeps his slot until his animation has run out.
    EXPECT_TRUE(Is<cutscene::DialogAnimFade>(Slot("ben"))) << "ben leaves with the kind of scene b";
    EXPECT_TRUE(Is<cutscene::DialogAnimSlide>(Slot("anna")));
    EXPECT_TRUE(Is<cutscene::DialogAnimEnter>(Slot("cara")));
    // index already names the new place while the character is still on the way there.
    EXPECT_EQ(Slot("anna")->index, 1);
    EXPECT_EQ(Slot("cara")->index, 2);
    int frames = 0;
    // Each frame checks both directions: the options must not show while anyone moves, and must
    // not come a frame late once everyone stands. The limit of 100 keeps a movement that never
    // ends from hanging the test.
    do {
        Frame();
        ++frames;
        EXPECT_EQ(OptionsShown(), !Moving()) << "frame " << frames;
    } while (Moving() && frames < 100);
    // Shows that the movement took time; without this check a jump within one frame would pass the
    // loop as well.
    EXPECT_GT(frames, 2);
    EXPECT_TRUE(OptionsShown());
    EXPECT_EQ(Stage(), (Lines{"anna@1", "cara@2"})) << "ben is gone; cara's priority puts her in front";
    EXPECT_EQ(OptionText(0), "Back");
    EXPECT_EQ(Widget("bubble_text")->GetText(), "B text");

    // The same characters in the same places: nobody moves.
    Open("a");
    Settle();
    Click(1);
    ASSERT_EQ(Scene(), "a_again");
    // No movement is started, but the click alone does not bring the options back; that takes one
    // update.
    EXPECT_FALSE(Moving());
    Frame();
    EXPECT_TRUE(OptionsShown()) << "the options come at the next update";
    EXPECT_EQ(OptionText(0), "Back");
}

TEST_F(DialogPlayerTest, AFailedConditionGivesItsWidgetToTheNextOption)
{
    for (const bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "HideOptions" : "without HideOptions");
        Use(hide ? "" : "HideOptions = false");
        Open("ask");
        Settle();
        EXPECT_EQ(OptionText(0), "Who are you?");
        EXPECT_EQ(OptionText(1), "Bye");
        // This option sets the flag met_ben and leads to the same scene again, where its own
        // condition now fails.
        Click(0);
        ASSERT_EQ(Scene(), "ask");
        EXPECT_TRUE(dialog->GetFlags().GetFlag("met_ben", false));
        Settle();
        EXPECT_EQ(OptionText(0), "Bye") << "met_ben[!flag] no longer holds";
        // The map gives the scene's option for each widget in use. Widget 0 now stands for option
        // 1, and there is no second entry.
        EXPECT_EQ(dialog->GetOptionMap(), std::vector<int32_t>{1});
        EXPECT_EQ(dialog->GetOptionWidget(1)->IsVisible(), !hide) << "a widget without option is hidden or left";
        // The same widget as in the first click. If it were taken as option 0 again, the dialog
        // would ask once more instead of ending.
        Click(0);
        EXPECT_TRUE(FramesUntil([this] { return dialog->IsIdle(); })) << "the option behind it is the one chosen";
    }
}

TEST_F(DialogPlayerTest, ActionListsCallTheHookSetFlagsAndChooseOneScene)
{
    Open("greet");
    Settle();
    Click(0);
    // One click does three things from one action list: it calls the hook, sets the flag and
    // changes the scene.
    EXPECT_EQ(actions, Lines{"greet"});
    EXPECT_TRUE(dialog->GetFlags().GetFlag("met_ben", false));
    ASSERT_EQ(Scene(), "ben_2");
    Settle();
    EXPECT_EQ(OptionText(0), "Met") << "the flag is set before the next scene places its options";

    Open("greet");
    Settle();
    Click(1);
    Settle();
    // The scene has stayed, but its options are offered afresh, so the same widget can be clicked
    // a second time.
    Click(1);
    EXPECT_EQ(dialog->GetFlags().GetInt("tries", 0), 4);
    // tries holds 4 here, and reading that as a flag gives the default that was passed in.
    EXPECT_FALSE(dialog->GetFlags().GetFlag("tries", false)) << "a count is no plain flag";
    EXPECT_EQ(Scene(), "greet") << "no scene was named: the scene stays";

    testkit::LogCapture log;
    Settle();
    Click(2);
    EXPECT_EQ(Scene(), "s1");
    // Naming more than one scene in a list is reported once, and a single change of scene is made.
    EXPECT_EQ(log.Count("Multiple instances of 'scene' parameter", util::MSG_BADDATA), 1) << log.All();
}

TEST_F(DialogPlayerTest, AConditionOrActionOfAnUnknownKindIsLoggedAndDoesNothing)
{
    Open("one");
    // Created after Open, so messages from starting the scene do not count.
    testkit::LogCapture log;
    struct Case {
        const char* condition;
        bool holds;
        const char* logged;
    };
    // An empty condition holds. The flag met is not set, so [flag] fails and [!FLAG] holds,
    // whatever the case of its letters. An unknown kind, or a text without brackets while no hook
    // is set, is logged and fails.
    for (const Case& c : {Case{"", true, nullptr}, Case{"met[flag]", false, nullptr}, Case{"met[!FLAG]", true, nullptr},
                          Case{"met[odd]", false, "Unrecognized condition type: met[odd]"},
                          Case{"plain", false, "Unrecognized condition data: plain"}}) {
        SCOPED_TRACE(c.condition);
        // Each case compares the whole list of messages, so those of the case before have to go
        // first.
        log.Clear();
        EXPECT_EQ(dialog->CheckCondition(c.condition), c.holds);
        EXPECT_EQ(log.Messages(util::MSG_BADDATA), c.logged ? Lines{c.logged} : Lines{});
    }
    // With the hook set, the text that failed above now holds, because the hook's answer is taken.
    dialog->conditionHook = [](const std::string& text, void*) { return text == "plain"; };
    EXPECT_TRUE(dialog->CheckCondition("plain")) << "the hook answers for conditions without brackets";
}

TEST_F(DialogPlayerTest, EveryWayOfEndingLetsTheCharactersLeaveAndTheDialogGoIdle)
{
    struct Case {
        const char* scene;
        int option; // -1: the host ends it
        const char* closeText;
    };
    // The first, second and fourth case end through a click on the first widget, the third through
    // ExitAll as the host would call it. In "silent" that widget shows the text CLOSE.
    for (const Case& c : {Case{"s1", 0, nullptr}, Case{"silent", 0, "CLOSE"}, Case{"a", -1, nullptr},
                          Case{"vanish", 0, nullptr}}) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        Settle();
        if (c.closeText) {
            EXPECT_EQ(OptionText(0), c.closeText);
        }
        if (c.option >= 0)
            Click(c.option);
        else
            dialog->ExitAll();
        // Ending just starts the leaving. IsIdle turns true some frames later, so a host has to
        // keep updating until then.
        EXPECT_FALSE(dialog->IsIdle()) << "the scene stays until the characters are gone";
        EXPECT_TRUE(FramesUntil([this] { return dialog->IsIdle(); }));
        EXPECT_TRUE(dialog->HasNoCharacters());
        EXPECT_FALSE(OptionsShown());
    }
}

TEST_F(DialogPlayerTest, EndingLeavesWithEachCharactersDefaultKind)
{
    Open("a");
    Settle();
    dialog->ExitAll();
    // When scene b follows, ben fades out with the kind set for that scene. ExitAll has no next
    // scene to ask, so each character's own default applies: a fade for anna, an exit for ben.
    EXPECT_TRUE(Is<cutscene::DialogAnimFade>(Slot("anna")));
    EXPECT_TRUE(Is<cutscene::DialogAnimExit>(Slot("ben"))) << "not the fade-out of ben's scene row";
}

TEST_F(DialogPlayerTest, AStartThatFindsNoSceneEndsTheDialog)
{
    testkit::LogCapture log;
    Open("nowhere");
    // Idle right after Start, without a single update.
    EXPECT_TRUE(dialog->IsIdle());
    EXPECT_TRUE(dialog->HasNoCharacters());
    EXPECT_EQ(log.Messages(util::MSG_BADDATA), Lines{"Unable to start dialog scene nowhere !!!"});

    Open("a");
    Settle();
    // Start does not cut off a running scene. The name is kept, and s1 begins once ExitAll has
    // emptied the stage; without that call scene a would simply stay.
    dialog->Start("s1", false);
    EXPECT_EQ(Scene(), "a") << "a scene started meanwhile waits for the characters to leave";
    dialog->ExitAll();
    EXPECT_TRUE(FramesUntil([this] { return Scene() == "s1"; }));
    EXPECT_EQ(Stage(), Lines{"anna@0"});
}

TEST_F(DialogPlayerTest, ClickAnywhereChoosesTheOnlyOption)
{
    Use("ClickAnywhere = true");
    Open("a");
    Settle();
    // The click goes to the panel itself and not to an option widget.
    dialog->GetPanel()->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(Scene(), "a") << "two options: the click chooses nothing";
    Open("one");
    Settle();
    dialog->GetPanel()->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(Scene(), "s1");
}

TEST_F(DialogPlayerTest, AutoAdvanceChoosesTheOnlyOptionWhenTheVoiceLineEnds)
{
    Use("AutoAdvance = true");
    struct Case {
        const char* scene;
        bool advances;
    };
    // Moving on by itself takes both a line that ends and a single option to choose; just the
    // first case has both.
    for (const Case& c : {Case{"voice_one", true}, Case{"voice_two", false}, Case{"quiet_one", false}}) {
        SCOPED_TRACE(c.scene);
        Open(c.scene);
        Settle();
        // The condition never holds, so this simply runs five frames, and its result is of no
        // interest.
        FramesUntil([] { return false; }, 5);
        EXPECT_EQ(Scene(), c.scene) << "not while the line plays";
        // The test ends the line by hand; the frames after it give the dialog time to notice.
        voices.playing = false;
        FramesUntil([] { return false; }, 5);
        EXPECT_EQ(Scene(), c.advances ? "s1" : c.scene);
    }
}

TEST_F(DialogPlayerTest, TheVoiceLineStartsWithTheSceneOrOnceEveryoneHasArrived)
{
    for (const bool delayed : {false, true}) {
        SCOPED_TRACE(delayed ? "DelayedVO" : "at once");
        Use(delayed ? "DelayedVO = true" : "");
        // Clears what the round before has written, since the delayed round expects an empty
        // journal at first.
        voices.journal.clear();
        Open("voice_one");
        cutscene::Dialog::CharacterSlot* anna = Slot("anna");
        ASSERT_NE(anna, nullptr);
        // Someone has to be on the way here, or a line played at once could not be told from a
        // delayed one.
        ASSERT_TRUE(Moving());
        EXPECT_EQ(voices.journal, delayed ? Lines{} : Lines{"play line_one"});
        // Talking follows the line and not the scene: with DelayedVO she enters in silence.
        EXPECT_EQ(anna->talking, !delayed);
        Settle();
        EXPECT_EQ(voices.journal, Lines{"play line_one"});
        EXPECT_TRUE(anna->talking);
        auto* actor = dynamic_cast<cutscene::CutsceneCharacter*>(anna->actor.get());
        ASSERT_TRUE(actor && actor->current);
        // While the line plays, "idle_talk" takes the place of "idle", and one frame after its end
        // "idle" is back.
        EXPECT_EQ(actor->current->name, "idle_talk") << "she cannot talk by herself";

        voices.playing = false;
        Frame();
        EXPECT_FALSE(anna->talking);
        EXPECT_EQ(actor->current->name, "idle");
    }
}

TEST_F(DialogPlayerTest, PausingFreezesTheCharactersAndPausesTheVoiceLine)
{
    Open("voice_one");
    // One frame gets her under way, so the pause hits a movement in progress.
    Frame();
    cutscene::Dialog::CharacterSlot* anna = Slot("anna");
    ASSERT_TRUE(Is<cutscene::DialogAnimEnter>(anna));
    const math::Vec2 before = anna->position;
    // Drops the "play" from the start of the scene, so the journal shows just what pausing does.
    voices.journal.clear();
    paused = true;
    FramesUntil([] { return false; }, 20);
    EXPECT_EQ(anna->position.x, before.x);
    EXPECT_TRUE(anna->animation) << "frozen, the animation does not run out";
    // Twenty paused frames give one stop: the line is stopped as the pause begins and not started
    // again before it ends.
    EXPECT_EQ(voices.journal, Lines{"stop"});
    EXPECT_FALSE(OptionsShown());
    paused = false;
    Frame();
    // The line is resumed by playing it anew by name, in the same frame in which the character
    // moves on.
    EXPECT_EQ(voices.journal, (Lines{"stop", "play line_one"}));
    EXPECT_NE(anna->position.x, before.x);
    Settle();
}

TEST_F(DialogPlayerTest, ASceneWithoutCharactersEndsAtTheNextUpdate)
{
    Open("empty");
    EXPECT_FALSE(dialog->IsIdle());
    // With nobody on stage there is nothing to wait for, so a single update ends the dialog.
    Frame();
    EXPECT_TRUE(dialog->IsIdle());
}

TEST_F(DialogPlayerTest, ATextControlShowsTheBubbleTextUntilItIsDone)
{
    Lines journal;
    Open("a");
    // Handed over as a raw pointer and not deleted here. The test keeps the pointer just to set
    // done, and does not use it after the frame that detaches the control.
    auto* control = new BracketText(journal);
    dialog->SetTextCtrl(control);
    EXPECT_EQ(journal, Lines{"set A text"}) << "a control set during a scene gets its text at once";
    Settle();
    EXPECT_EQ(Widget("bubble_text")->GetText(), "[A text]") << "a changed text is shown at the next update";
    Click(0);
    // On a change of scene the control's text is in the bubble right after the click, without an
    // update.
    EXPECT_EQ(Widget("bubble_text")->GetText(), "[B text]");
    control->done = true;
    Frame();
    EXPECT_EQ(journal, (Lines{"set A text", "set B text", "detach"}));
    Settle();
    // This leads back to scene a. The journal's last entry was "detach", so the bubble is now
    // filled from the scene directly.
    Click(0);
    EXPECT_EQ(Widget("bubble_text")->GetText(), "A text") << "without a control the plain text shows";
}

TEST_F(DialogPlayerTest, ResizeBubbleGrowsTheBubbleToItsTextAndMovesTheOptionsDown)
{
    Use("ResizeBubble = true");
    // The sizes are checked without a frame in between, because the bubble is fitted while the
    // scene starts.
    Open("long");
    ui::UIWidget* text = Widget("bubble_text");
    ui::UIWidget* bubble = Widget("bubble");
    // The layout gives the text a height of 0.1, which is 50 pixels. Four lines of 20 pixels make
    // 80, or 0.16, so the growth comes to about 0.06.
    const float growth = text->GetSize().y - 0.1f;
    EXPECT_GT(growth, 0.01f) << "four lines of 20 pixels are more than the 50 pixels the layout gives";
    EXPECT_NEAR(bubble->GetSize().y, 0.1f + growth, 1e-5f);
    EXPECT_NEAR(text->GetSize().x, 0.8f, 1e-5f) << "the width stays";
    // The options keep their spacing and move by the same amount as the bubble grows: with 0.06,
    // from 0.78 to 0.84 and from 0.9 to 0.96.
    EXPECT_NEAR(dialog->GetOptionWidget(0)->GetLocalPos().y, 0.78f + growth, 1e-5f);
    EXPECT_NEAR(dialog->GetOptionWidget(2)->GetLocalPos().y, 0.9f + growth, 1e-5f);

    Settle();
    Click(0);
    ASSERT_EQ(Scene(), "s1");
    // Sizes and positions start from the recorded layout for each scene, so growth does not add up
    // from one scene to the next.
    EXPECT_NEAR(bubble->GetSize().y, 0.1f, 1e-5f) << "a short text: back to the recorded size";
    EXPECT_NEAR(dialog->GetOptionWidget(0)->GetLocalPos().y, 0.78f, 1e-5f);
}

TEST_F(DialogPlayerTest, AWidgetASceneHidesComesBackWithTheNextScene)
{
    ui::UIWidget* arrow = nullptr;
    Open("hint");
    arrow = Widget("hint_arrow");
    ASSERT_NE(arrow, nullptr);
    // Hidden as soon as the scene starts, before any update.
    EXPECT_FALSE(arrow->IsVisible());
    Settle();
    Click(0);
    EXPECT_EQ(Scene(), "s1");
    EXPECT_TRUE(arrow->IsVisible());
    // The panel's widgets outlive the dialog, so arrow can still be read here, and destroying the
    // dialog must not leave it hidden.
    dialog.reset();
    EXPECT_TRUE(arrow->IsVisible());
}

} // namespace
