// The prompt and the Yes/No box on the demo layouts: their texts, their
// buttons and callbacks, the back key, the refusal during a change of
// state, and the application's warnings and quit question reaching them
// through the popup link.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/flow_link.h"
#include "engine/gameflow/popups/popup_link.h"
#include "tests/engine/gameflow/popup_test_kit.h"
#include "tests/support/demo_files.h"
#include "tests/support/log_capture.h"

namespace {

using gameflow::FlowCallback;
using gameflow::UIPopup;
using gameflow::UIPopupManager;
using popuptest::PopupTest;

// The layouts the manager asks for; the program's file layer finds
// "ui/prompt.ui" under these names whatever their case.
const char* const kPrompt = "ui/Prompt.ui";
// The popup goes by the name Yesno, as the journal shows, while the tests look it up as YesNo; the
// manager finds it under either.
const char* const kYesNo = "ui/Yesno.ui";

// Notes each answer as "<event> <widget>".
struct Answers {
    // The event number is noted as it arrives, so a left button release on btn_ok reads "14
    // btn_ok".
    void On(int32_t event, ui::UIWidget* widget) { heard.push_back(std::to_string(event) + " " + widget->GetName()); }
    // Pairs this object with a function that captures nothing and gets the object back as its
    // first argument. The manager holds a bare pointer, so the Answers must live until the box has
    // answered or let go of the callback.
    UIPopupManager::Callback Callback() { return {this, [](void* self, int32_t event, ui::UIWidget* widget) {
                                                      static_cast<Answers*>(self)->On(event, widget);
                                                  }}; }
    std::vector<std::string> heard;
};

// Works on the demo's own layouts, which ties the tests to the widget names those files really
// use. A test needing another layout puts it under the same name before the first box is asked
// for.
class PopupBoxesTest : public PopupTest {
protected:
    PopupBoxesTest()
    {
        for (const char* picture : {"ui/panel.png", "ui/button.png", "ui/button_hover.png", "ui/button_pressed.png"})
            AddPicture(picture, 64, 64);
        files.Put(kPrompt, testkit::ReadDemoFile("ui/prompt.ui"));
        files.Put(kYesNo, testkit::ReadDemoFile("ui/yesno.ui"));
    }
    // Null both for a popup that is not registered and for a widget it does not have.
    ui::UIWidget* Child(const std::string& popup, const std::string& name)
    {
        UIPopup* found = popups.FindPopup(popup, false, false);
        return found ? found->FindChild(name) : nullptr;
    }
    std::string Text(const std::string& popup, const std::string& name)
    {
        ui::UIWidget* widget = Child(popup, name);
        // The marker tells a missing widget from one whose text is empty; the tests expect both
        // cases.
        return widget ? widget->GetText() : "<none>";
    }
    UIPopup* AskYesNo(const std::u16string& question, Answers& yes, Answers& no)
    {
        return popups.ShowYesNo(question, yes.Callback(), no.Callback(), false, u"YES_TXT", u"NO_TXT", true, true);
    }
};

TEST_F(PopupBoxesTest, ThePromptShowsItsTextsAndItsButtonAnswersOnceAndCloses)
{
    Answers answers;
    // The percent signs would be changed or lost if the texts were ever used as format strings.
    UIPopup* prompt = popups.ShowPrompt(u"Title %s", u"100% done %n", u"OK_TXT", answers.Callback(), false, true,
                                        true);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GetName(), "Prompt");
    EXPECT_EQ(Text("Prompt", "namebox"), "Title %s") << "texts are shown as they are";
    EXPECT_EQ(Text("Prompt", "messagebox"), "100% done %n");
    EXPECT_EQ(Text("Prompt", "btn_ok_txt"), "OK_TXT");
    // The text went to the button's text child, so the button itself stays empty and the words are
    // not drawn twice.
    EXPECT_EQ(Text("Prompt", "btn_ok"), "");
    EXPECT_TRUE(prompt->modal && prompt->closable);
    // The same button answers and closes, and it is the only stop for keyboard navigation.
    EXPECT_EQ(prompt->closeWidget, prompt->FindChild("btn_ok"));
    ASSERT_EQ(prompt->navigation.size(), 1u);
    Frame();
    EXPECT_TRUE(prompt->IsVisible());
    EXPECT_EQ(popups.focusPopup, prompt);
    EXPECT_EQ(popups.CountVisibleModal(), 1);

    // A second release before the box has gone answers nothing more.
    prompt->FindChild("btn_ok")->FireEvent(ui::kEventLmbRelease);
    // The box is still on screen, as no frame has run. The first release cleared the callback, so
    // this one finds nothing to call.
    prompt->FindChild("btn_ok")->FireEvent(ui::kEventLmbRelease);
    EXPECT_EQ(answers.heard, (std::vector<std::string>{"14 btn_ok"}));
    EXPECT_FALSE(popups.promptCallback.IsSet());
    ASSERT_TRUE(FramesUntil([&] { return !prompt->IsVisible(); }));
}

TEST_F(PopupBoxesTest, APromptButtonWithoutTextChildShowsTheTextItself)
{
    // Neither btn_ok_txt nor namebox is here. Both are optional: the button takes the text itself,
    // and a title without a widget is left out.
    files.Put(kPrompt, R"lua(Panel = { Name = "Prompt", Size = { 1, 1 }, Children = {
        { Name = "messagebox", Size = { 0.5, 0.1 } },
        { Name = "btn_ok", Pos = { 0.4, 0.6 }, Size = { 0.2, 0.1 } } } })lua");
    ASSERT_NE(popups.ShowPrompt(u"", u"MESSAGE", u"Fine", UIPopupManager::Callback(), true, false, false), nullptr);
    EXPECT_EQ(Text("Prompt", "btn_ok"), "Fine");
    EXPECT_EQ(Text("Prompt", "namebox"), "<none>");
}

TEST_F(PopupBoxesTest, TheYesNoBoxAnswersYesNoOrCloseAndLetsGoOfItsCallbacks)
{
    struct Case {
        const char* pressed;
        bool yes;
    };
    // Only the Yes button has a text child, so one layout covers both ways of labelling. The
    // demo's file is replaced before any box is asked for.
    files.Put(kYesNo, R"lua(Panel = { Name = "Yesno", Size = { 1, 1 }, Children = {
        { Name = "YesNoText", Size = { 0.5, 0.1 } },
        { Name = "YesWidget", Pos = { 0.2, 0.6 }, Size = { 0.2, 0.1 },
          Children = { { Name = "YesWidget_txt", Size = { 0.2, 0.1 } } } },
        { Name = "NoWidget", Pos = { 0.6, 0.6 }, Size = { 0.2, 0.1 } },
        { Name = "close_btn", Pos = { 0.9, 0.0 }, Size = { 0.1, 0.1 } } } })lua");
    // The close button counts as No. All three passes use the same popup, which is why each ends
    // by waiting until it is hidden.
    for (const Case& test : {Case{"YesWidget", true}, Case{"NoWidget", false}, Case{"close_btn", false}}) {
        SCOPED_TRACE(test.pressed);
        // Local to one pass: the manager must have dropped both callbacks by the end of it, or it
        // would keep pointers to dead objects.
        Answers yes, no;
        UIPopup* box = AskYesNo(u"QUIT_YES_NO", yes, no);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(Text("YesNo", "YesNoText"), "QUIT_YES_NO");
        EXPECT_EQ(Text("YesNo", "YesWidget_txt"), "YES_TXT");
        EXPECT_EQ(Text("YesNo", "YesWidget"), "");
        EXPECT_EQ(Text("YesNo", "NoWidget"), "NO_TXT") << "no text child: the button shows it";
        // Remembers the text child, not the button; for No there is no such child, hence the null
        // below.
        EXPECT_EQ(popups.yesText, box->FindChild("YesWidget_txt"));
        EXPECT_EQ(popups.noText, nullptr);
        Frame();
        ASSERT_TRUE(box->IsVisible());

        box->FindChild(test.pressed)->FireEvent(ui::kEventLmbRelease);
        box->FindChild(test.pressed)->FireEvent(ui::kEventLmbRelease);
        EXPECT_EQ(yes.heard.size(), test.yes ? 1u : 0u);
        EXPECT_EQ(no.heard.size(), test.yes ? 0u : 1u) << "each answer is given once";
        // One answer clears both callbacks, including the one that was not called.
        EXPECT_FALSE(popups.yesCallback.IsSet() || popups.noCallback.IsSet());
        ASSERT_TRUE(FramesUntil([&] { return !box->IsVisible(); }));
    }
}

TEST_F(PopupBoxesTest, AskingTwiceBeforeTheAnswerKeepsOneBoxWithTheSecondQuestion)
{
    Answers firstYes, firstNo, yes, no;
    UIPopup* box = AskYesNo(u"FIRST", firstYes, firstNo);
    // The box is already waiting to be shown, so the second question replaces its texts and
    // callbacks and returns the same popup.
    EXPECT_EQ(AskYesNo(u"SECOND", yes, no), box);
    // A single line: the second question adds no second show request.
    EXPECT_EQ(TakeJournal(), "show asked Yesno");
    Frame();
    EXPECT_EQ(Text("YesNo", "YesNoText"), "SECOND");
    box->FindChild("YesWidget")->FireEvent(ui::kEventLmbRelease);
    // The first pair of callbacks is replaced without being told; only the second asker hears the
    // answer.
    EXPECT_TRUE(firstYes.heard.empty());
    EXPECT_EQ(yes.heard, (std::vector<std::string>{"14 YesWidget"}));

    // Without callbacks a button only closes the box.
    ASSERT_TRUE(FramesUntil([&] { return !box->IsVisible(); }));
    popups.ShowYesNo(u"Q", UIPopupManager::Callback(), UIPopupManager::Callback(), true, u"Y", u"N", false, false);
    Frame();
    box->FindChild("NoWidget")->FireEvent(ui::kEventLmbRelease);
    ASSERT_TRUE(FramesUntil([&] { return !box->IsVisible(); }));
}

TEST_F(PopupBoxesTest, TheBackKeyAnswersNoWhileDimmerClicksClose)
{
    files.Put("ui/fade_panel.ui", R"lua(Panel = { Name = "Fade", Size = { 1, 1 }, MouseOff = "ui/panel.png" })lua");
    popups.SetDimmer("ui/fade_panel.ui", true, 0.5f);
    Answers yes, no;
    UIPopup* box = AskYesNo(u"QUIT_YES_NO", yes, no);
    // The box is left to arrive and come to rest before the key is pressed.
    ASSERT_TRUE(FramesUntil([&] { return box->IsVisible() && !popups.IsRootMoving(box); }));

    // Escape in a UI state reaches the manager through the popup link.
    EXPECT_TRUE(gameflow::PopupLink::Current().CloseTopPopup());
    EXPECT_TRUE(yes.heard.empty());
    // The key goes through the No button, so the callback gets the same event and widget as from a
    // mouse release on it.
    EXPECT_EQ(no.heard, (std::vector<std::string>{"14 NoWidget"}));
    ASSERT_TRUE(FramesUntil([&] { return !box->IsVisible(); }));
}

TEST_F(PopupBoxesTest, ABoxWithoutItsButtonAndWithACallbackIsNotClosedByTheBackKey)
{
    // The prompt has no btn_ok, so the back key has no button to answer through; close_btn remains
    // as the only way to answer.
    files.Put(kPrompt, R"lua(Panel = { Name = "Prompt", Size = { 1, 1 }, Children = {
        { Name = "messagebox", Size = { 0.5, 0.1 } },
        { Name = "close_btn", Pos = { 0.9, 0.0 }, Size = { 0.1, 0.1 } } } })lua");
    popups.dimmerClicksClose = true;
    Answers answers;
    UIPopup* prompt = popups.ShowPrompt(u"", u"M", u"", answers.Callback(), true, false, false);
    ASSERT_NE(prompt, nullptr);
    // Made closable by hand, so that the waiting callback is the only thing that can keep the box
    // open.
    prompt->closable = true;
    Frame();
    // True although the box stays: the key counts as used and does not go on to anything else.
    EXPECT_TRUE(popups.CloseTopPopup());
    Frame();
    EXPECT_TRUE(prompt->IsVisible()) << "the callback waits for its answer";

    // Once answered, the box no longer waits.
    prompt->FindChild("close_btn")->FireEvent(ui::kEventLmbRelease);
    // close_btn also answers the prompt's single callback, and the widget's name tells the caller
    // which button it was.
    EXPECT_EQ(answers.heard, (std::vector<std::string>{"14 close_btn"}));
    ASSERT_TRUE(FramesUntil([&] { return !prompt->IsVisible(); }));
    // Shown directly and not through ShowPrompt, so no callback is set and the back key may close
    // it this time.
    popups.ShowPopup("Prompt", FlowCallback(), true, false);
    Frame();
    EXPECT_TRUE(popups.CloseTopPopup());
    Frame();
    EXPECT_FALSE(prompt->IsVisible());
}

TEST_F(PopupBoxesTest, BoxesWithoutLayoutOrWidgetsAreRefusedWithAnError)
{
    Answers yes, no;
    // The Yes/No layout loads but lacks its text and its No button, while the prompt's Panel is a
    // number and gives no panel at all. The two failures log different errors.
    files.Put(kYesNo, R"lua(Panel = { Name = "Yesno", Children = { { Name = "YesWidget" } } })lua");
    files.Put(kPrompt, "Panel = 7");
    testkit::LogCapture log;
    EXPECT_EQ(AskYesNo(u"Q", yes, no), nullptr);
    EXPECT_TRUE(log.Contains("The Yes/No box is missing required widgets!"));
    // A refused box keeps no callback, so nothing points to the caller's objects afterwards.
    EXPECT_FALSE(popups.yesCallback.IsSet());
    EXPECT_EQ(popups.ShowPrompt(u"", u"M", u"", UIPopupManager::Callback(), false, true, true), nullptr);
    EXPECT_TRUE(log.Contains("No valid prompt box created!"));
    EXPECT_EQ(popups.CountVisible(true, nullptr), 0);
}

TEST_F(PopupBoxesTest, DuringAChangeOfStateOnlyBoxesAllowedToShowDoSo)
{
    flow.AddState("menu", new flowtest::JournalState(journal));
    // The change is given ten seconds and no frame runs, so it stays under way for the whole test.
    flow.GoToState("menu", 10.0f);
    ASSERT_TRUE(flow.IsChanging());
    Answers yes, no;
    EXPECT_EQ(AskYesNo(u"Q", yes, no), nullptr);
    // The refusal comes before anything is queued, so the box does not turn up later, once the
    // change is over.
    EXPECT_EQ(popups.showRequests.Count(), 0u);
    EXPECT_EQ(popups.ShowPrompt(u"", u"M", u"", UIPopupManager::Callback(), false, true, true), nullptr);

    // The refused call has already registered the popup, so it can be found here and given its
    // permission. The same call then succeeds and queues exactly one request.
    popups.FindPopup("Prompt", false, false)->showDuringTransition = true;
    EXPECT_NE(popups.ShowPrompt(u"", u"M", u"", UIPopupManager::Callback(), false, true, true), nullptr);
    EXPECT_EQ(popups.showRequests.Count(), 1u);
}

TEST_F(PopupBoxesTest, TheApplicationsWarningsAndQuitQuestionUseTheBoxes)
{
    ASSERT_EQ(&gameflow::PopupLink::Current(), &popups) << "the application installs the manager";
    // Taken in order: the first ShowMessage uses up the 2, whose text is checked below. The second
    // finds a prompt already asked for and leaves the 0 waiting.
    app->AddWarning(2);
    app->AddWarning(0);
    app->ShowMessage();
    app->ShowMessage();
    EXPECT_EQ(app->warnings, (std::vector<int32_t>{0})) << "one at a time while a popup is open or asked";
    Frame();
    EXPECT_EQ(Text("Prompt", "messagebox"), "NO_SOUND_DETECTED_TXT");
    EXPECT_EQ(Text("Prompt", "btn_ok_txt"), "OK_TXT");

    bool quit = false;
    // The quit question passes only one function, called for Yes. It receives the address of the
    // local flag, which lives to the end of the test.
    EXPECT_TRUE(app::FlowLink::Current().ShowYesNo("QUIT_YES_NO", "YES_TXT", "NO_TXT",
                                                   [](void* user) { *static_cast<bool*>(user) = true; }, &quit));
    Frame();
    EXPECT_EQ(Text("YesNo", "YesNoText"), "QUIT_YES_NO");
    Child("YesNo", "NoWidget")->FireEvent(ui::kEventLmbRelease);
    EXPECT_FALSE(quit);
    // The box must be gone before the question is asked again, so that the second round starts
    // from a new showing.
    ASSERT_TRUE(FramesUntil([&] { return !popups.FindPopup("YesNo", false, false)->IsVisible(); }));
    EXPECT_TRUE(app::FlowLink::Current().ShowYesNo("QUIT_YES_NO", "YES_TXT", "NO_TXT",
                                                   [](void* user) { *static_cast<bool*>(user) = true; }, &quit));
    Frame();
    Child("YesNo", "YesWidget")->FireEvent(ui::kEventLmbRelease);
    EXPECT_TRUE(quit);
}

} // namespace
