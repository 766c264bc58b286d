/*
 * Gives popup tests a common setup and puts the shared managers back afterwards. The four popup
 * events and the test's app write to one journal, which a test reads and empties with TakeJournal
 * to check what happened and in what order. Layouts are either generated by Register or copied
 * from the demo files, and must be in place before a popup is registered or requested. Time passes
 * only through explicit frames.
 */
#include "tests/engine/gameflow/popup_test_kit.h"

#include "engine/util/log.h"
#include "tests/support/demo_files.h"

namespace popuptest {

// The children are pasted in unchanged, so they must already be valid table entries; an empty
// string gives a panel without children. The panel covers the middle of the screen, from 0.25 to
// 0.75 on both axes.
std::string Layout(const std::string& name, const std::string& children)
{
    return "Panel = { Name = \"" + name + "\", Pos = { 0.25, 0.25 }, Size = { 0.5, 0.5 }, MouseOff = \"back.png\", "
           "Children = { " + children + " } }";
}

PopupTest::PopupTest()
{
    AddPicture("back.png", 64, 64);
    flow.SetBackends(&audio, nullptr);
    app = std::make_unique<flowtest::FlowApp>(dir.Join("popups.log"), journal);
    // One handler serves all four events, and the label passed as user data tells them apart. The
    // cast only satisfies the pointer type: Note reads the text and never writes to it.
    popups.shown.Subscribe(this, &Note, const_cast<char*>("shown"));
    popups.hidden.Subscribe(this, &Note, const_cast<char*>("hidden"));
    popups.showRequested.Subscribe(this, &Note, const_cast<char*>("show asked"));
    popups.hideRequested.Subscribe(this, &Note, const_cast<char*>("hide asked"));
}

PopupTest::~PopupTest()
{
    // Unsubscribing comes first, so nothing the cleanup below sets off can reach Note.
    for (auto* event : {&popups.shown, &popups.hidden, &popups.showRequested, &popups.hideRequested})
        event->Unsubscribe(this);
    // The panels go, and with them every popup, request and button record;
    // popups whose layout failed stay with the manager until it goes.
    Reset();
    popups.popups.clear();
    // From here the manager's remaining fields are reset by hand, so that one test's focus, dimmer
    // or callbacks don't carry over into the next.
    popups.focusPopup = nullptr;
    popups.dimmerClicksClose = false;
    popups.dimmerFadeTime = gameflow::UIPopupManager::kDefaultFadeTime;
    for (float& component : popups.dimmerColour)
        component = 1.0f;
    popups.yesCallback = popups.noCallback = popups.promptCallback = gameflow::UIPopupManager::Callback();
    popups.layering = false;
    animations.ReleaseState();
    animations.sets.Clear();
    app.reset();
    flow.Shutdown();
    flow.SetBackends(nullptr, nullptr);
    util::Log::Instance().Close();
}

// The file name is the popup's name in lower case, while the panel keeps the original spelling:
// "Shop" is stored as ui/shop.ui but is still named "Shop".
gameflow::UIPopup* PopupTest::Register(const std::string& name, const std::string& children)
{
    std::string file;
    for (char c : name)
        file += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    files.Put("ui/" + file + ".ui", Layout(name, children));
    return popups.RegisterPopup(file, "");
}

void PopupTest::PutDemoSettingsScreens()
{
    for (const char* picture :
         {"ui/panel.png", "ui/button.png", "ui/button_hover.png", "ui/button_pressed.png", "ui/check_on.png",
          "ui/check_off.png", "ui/slider_track.png", "ui/slider_knob.png", "ui/arrow_up.png", "ui/arrow_down.png",
          "ui/entry.png", "ui/row.png"})
        AddPicture(picture, 64, 64);
    for (const char* screen : {"settings", "language", "profile", "createprofile", "prompt", "yesno"})
        files.Put(std::string("ui/") + screen + ".ui", testkit::ReadDemoFile(std::string("ui/") + screen + ".ui"));
    // The manager asks for its boxes under their popup names.
    files.Put("ui/Prompt.ui", testkit::ReadDemoFile("ui/prompt.ui"));
    files.Put("ui/Yesno.ui", testkit::ReadDemoFile("ui/yesno.ui"));
}

void PopupTest::SetAnimations(const std::string& text)
{
    files.Put(gameflow::UIPopupAnimations::kFile, text);
    // Old sets are dropped first, so only those from the given text remain.
    animations.sets.Clear();
    EXPECT_TRUE(animations.LoadScript(gameflow::UIPopupAnimations::kFile));
}

void PopupTest::Frame(float seconds)
{
    popups.Tick();
    manager.Tick(seconds);
}

// A popup that isn't found counts as not shown.
bool PopupTest::Shown(const std::string& name) const
{
    gameflow::UIPopup* popup = popups.FindPopup(name, false, false);
    return popup && popup->IsVisible();
}

// Joins the entries with "; " and leaves out lines that begin with "audio". The clearing drops
// those too, so each call covers only what came after the previous one.
std::string PopupTest::TakeJournal()
{
    std::string joined;
    for (const std::string& line : journal)
        if (line.rfind("audio", 0) != 0)
            joined += (joined.empty() ? "" : "; ") + line;
    journal.clear();
    return joined;
}

// Builds entries such as "shown Shop" from the label and the popup's name.
void PopupTest::Note(gameflow::UIPopup* popup, void* subscriber, void* user)
{
    static_cast<PopupTest*>(subscriber)->journal.push_back(std::string(static_cast<const char*>(user)) + " " +
                                                           popup->GetName());
}

} // namespace popuptest
