// The popup screens: a queueing popup shows its next request only after an
// animated close; one whose OnShow refuses stays closed; the registry's
// names and counts. The teleport hint's popup: shown for a hint in another
// room, refused while a room change is pending, and accepting it moves the
// player.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/ui_widget.h"
#include "engine/util/log.h"
#include "engine/ui/widget_event.h"
#include "hom/checkpoint/hom_teleport_hint.h"
#include "hom/checkpoint/progress_hooks.h"
#include "hom/game_state/hom_game_state.h"
#include "hom/game_state/hom_progress_links.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/game_state/hom_teleport_hint_ui.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/room_data.h"
#include "tests/hom/overlays/overlay_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"

namespace {

using overlaykit::Journal;

// A panel with a close button, named after the layout.
std::string Layout(const std::string& name)
{
    // The panel's name is what the popup is registered under, and the close button is looked up by
    // its own name. The name is pasted in unescaped, so it must not contain a quote.
    return "Panel = { Name = \"" + name + "\", Pos = { 0.2, 0.2 }, Size = { 0.6, 0.6 }, Children = {"
           " { Name = \"close_btn\", Pos = { 0.7, 0.7 }, Size = { 0.1, 0.1 } } } }";
}

// A popup kind that notes what it is asked to show.
class NotePopup : public hom::HOMUIPopup {
public:
    // The two flags are fixed at construction and answer the container's questions: whether
    // requests may wait, and whether hiding skips the animation.
    NotePopup(std::string name, Journal& journal, bool queues, bool instant = false)
        : name_(std::move(name)), journal_(journal), queues_(queues), instant_(instant)
    {
    }
    std::string GetName() const override { return name_; }
    bool CanQueue() override { return queues_; }
    bool HideInstantly() override { return instant_; }
    void OnLoaded(ui::UIWidget* root) override { journal_.push_back("loaded " + root->GetName()); }
    // The text is noted before the answer is given, so a refused request appears in the journal as
    // well. With no refusal text set, every request is accepted.
    bool OnShow(const std::string& text, void*) override
    {
        journal_.push_back("show " + text);
        return refuse.empty() || text != refuse;
    }
    // The one text for which OnShow answers false; a test sets it after the popup has been
    // registered.
    std::string refuse;

private:
    std::string name_;
    // Refers to the fixture's journal, which must outlive the popup.
    Journal& journal_;
    bool queues_;
    bool instant_;
};

class PopupContainerTest : public overlaykit::StackTest {
protected:
    // Runs before the base fixture is torn down, so the popups are dropped while the journal they
    // refer to still exists. Resetting the hooks drops functions that captured a derived fixture.
    ~PopupContainerTest() override
    {
        hom::HOMPopupContainer::Get().Clear();
        hom::ProgressHooks::Get() = {};
    }
    // The layout must be in place before Register, which loads it: the panel can be used as soon
    // as this returns. The pointer is for the test to look at; the container holds the popup until
    // it is cleared.
    NotePopup* Add(const std::string& name, bool queues, bool instant = false)
    {
        files.Put("ui/" + name + ".ui", Layout(name));
        auto* popup = new NotePopup(name, journal, queues, instant);
        container.Register(popup);
        return popup;
    }
    // One engine frame, then the stack's.
    void Frame()
    {
        // Show and hide requests are carried out by the engine's popup manager, so it goes first;
        // the stack's tick then sees their result, such as the number of open popups.
        gameflow::UIPopupManager::Get().Tick();
        stack.Tick(0.05f);
    }
    // The panel's movers have run out with it hidden, as after an
    // animated close.
    static void MoversDone(const NotePopup* popup) { popup->panel->FireEvent(ui::kEventMoversDone); }

    hom::HOMPopupContainer& container = hom::HOMPopupContainer::Get();
};

// The two conditions for the next request are taken apart: first the popup is closed, then its
// movers report that they are done. Only the second lets the waiting text through.
TEST_F(PopupContainerTest, AQueueingPopupShowsItsNextRequestOnlyAfterAnAnimatedClose)
{
    NotePopup* note = Add("note", true);
    ASSERT_NE(note->panel, nullptr);
    ASSERT_NE(note->closeButton, nullptr);
    EXPECT_EQ(stack.FindRecord("note")->popup, note->popup) << "registered under the layout's name";
    container.Show("note", "first", nullptr);
    Frame();
    EXPECT_TRUE(note->open);
    EXPECT_TRUE(note->popup->IsVisible());
    EXPECT_EQ(stack.openRegisteredPopups, 1);
    container.Show("note", "second", nullptr);
    EXPECT_EQ(Take(), (Journal{"loaded note", "show first"})) << "the second waits";

    // The release on the button stands for the player's click and starts the close; the frame
    // after it carries the hiding out.
    note->closeButton->FireEvent(ui::kEventLmbRelease);
    Frame();
    EXPECT_FALSE(note->popup->IsVisible());
    EXPECT_FALSE(note->open);
    EXPECT_TRUE(Take().empty()) << "not before its hiding has run out";
    MoversDone(note);
    Frame();
    EXPECT_EQ(Take(), (Journal{"show second"}));
    EXPECT_TRUE(note->open);
    EXPECT_TRUE(note->popup->IsVisible());
}

// The same steps as with an animated close, but this popup hides instantly. The movers' event that
// released the queue there must do nothing here.
TEST_F(PopupContainerTest, AnInstantCloseDoesNotReleaseTheQueueAndARefusedShowStaysClosed)
{
    NotePopup* quick = Add("quick", true, true);
    container.Show("quick", "first", nullptr);
    Frame();
    container.Show("quick", "second", nullptr);
    quick->Hide();
    Frame();
    EXPECT_FALSE(quick->open);
    MoversDone(quick);
    Frame();
    EXPECT_EQ(Take(), (Journal{"loaded quick", "show first"})) << "the queued request stays";
    // Asked for directly, the waiting request can still be shown. It was the only one, so the
    // second call finds the queue empty and returns false.
    EXPECT_TRUE(container.ShowNext("quick"));
    EXPECT_FALSE(container.ShowNext("quick"));

    NotePopup* picky = Add("picky", false);
    picky->refuse = "no";
    container.Show("picky", "no", nullptr);
    Frame();
    EXPECT_FALSE(picky->open);
    EXPECT_FALSE(picky->popup->IsVisible());
    // The first of these makes the popup count as open before any frame has run, so the second is
    // dropped at once. Had it been kept or shown, the last journal entry would be "show again".
    container.Show("picky", "yes", nullptr);
    container.Show("picky", "again", nullptr);
    Frame();
    EXPECT_TRUE(picky->open);
    Journal shown = Take();
    EXPECT_EQ(shown.back(), "show yes") << "a popup that cannot queue drops a request while open";

    testkit::LogCapture log;
    // An unknown name writes a message at the fatal level but the call returns, so the test can
    // read the log.
    container.Show("nowhere", "", nullptr);
    EXPECT_TRUE(log.Contains("Cannot find nowhere popup!", util::MSG_FATAL));
}

// One popup that queues and one that does not, since a popup wrongly thought open would fail
// differently: the first would store the new request, the second would drop it.
TEST_F(PopupContainerTest, PopupsTheEnginesHideAllHidAtOnceOpenAgain)
{
    NotePopup* note = Add("note", true);
    NotePopup* plain = Add("plain", false);
    container.Show("note", "first", nullptr);
    container.Show("plain", "first", nullptr);
    Frame();
    container.Show("note", "queued", nullptr);
    ASSERT_TRUE(note->popup->IsVisible());
    ASSERT_TRUE(plain->popup->IsVisible());
    Take();

    // Hides through the engine and not through the popups' own Hide. Both must report closed
    // straight away, before any frame.
    gameflow::UIPopupManager::Get().HideAll(false, {});
    EXPECT_FALSE(note->IsOpen());
    EXPECT_FALSE(plain->IsOpen());
    container.Show("note", "again", nullptr);
    container.Show("plain", "again", nullptr);
    Frame();
    // The text queued before the hiding does not turn up in place of the new one.
    EXPECT_EQ(Take(), (Journal{"show again", "show again"}));
    EXPECT_TRUE(note->popup->IsVisible());
    EXPECT_TRUE(plain->popup->IsVisible());

    // Asked for and not yet shown, a popup is open.
    gameflow::UIPopupManager::Get().HideAll(false, {});
    container.Show("plain", "asked", nullptr);
    container.Show("plain", "twice", nullptr);
    Frame();
    EXPECT_EQ(Take(), (Journal{"show asked"}));
}

// A game state that only holds a room name for the teleport popup.
class Play : public hom::HOMGameState {
public:
    // Supplies the two overrides with next to nothing in them; the room name and the pending
    // change that the tests read are kept by the base class.
    Play() : HOMGameState("play", nullptr, "") {}
    bool GoToRoom(const std::string&) override { return true; }
    void OnTick(float, bool) override {}
};

class TeleportPopupTest : public PopupContainerTest {
protected:
    TeleportPopupTest()
    {
        homkit::ReadRows<hom::RoomData>(R"(Room = { { Name = "hall" }, { Name = "study" } })");
        files.Put("ui/hint_teleport.ui", testkit::ReadDemoFile("ui/hint_teleport.ui"));
        // The program's links, the game state's answers made here.
        hom::InstallProgressLinks();
        // The links are installed first and some of the hooks replaced afterwards. In the other
        // order the installed ones could overwrite the answers made here.
        hom::ProgressHooks& hooks = hom::ProgressHooks::Get();
        hooks.hasGameState = [] { return true; };
        // Both room hooks answer with the same member, so for the popup the player stands in
        // "hall". They capture the fixture and must not be called once it is gone.
        hooks.currentRoom = [this] { return &here; };
        hooks.activeRoom = [this] { return &here; };
        hooks.roomName = [](hom::HOMRoom* room) { return room->name; };
        hooks.gameStateBusy = [this] { return busy; };
        here.name = "hall";
        // Both channels share one handler; the text passed along tells it which of them fired.
        hom::TeleportHintNotifier::Get().shown.Subscribe(this, &Heard, const_cast<char*>("shown"));
        hom::TeleportHintNotifier::Get().accepted.Subscribe(this, &Heard, const_cast<char*>("accepted"));
    }
    ~TeleportPopupTest() override
    {
        hom::TeleportHintNotifier::Get().shown.Unsubscribe(this);
        hom::TeleportHintNotifier::Get().accepted.Unsubscribe(this);
        hom::RemoveProgressLinks();
    }
    // Writes an entry such as "shown study[lamp]". The room pointer is used unchecked, so both
    // channels must deliver an info with its room filled in.
    static void Heard(hom::TeleportHintInfo* info, void* self, void* user)
    {
        static_cast<TeleportPopupTest*>(self)->journal.push_back(std::string(static_cast<const char*>(user)) + " " +
                                                                 info->room->name + "[" + info->items + "]");
    }
    // Null until the popup has been registered, which happens with the first hint that is really
    // shown or through EnsureRegistered.
    hom::HOMTeleportHintUI* Popup() const
    {
        return static_cast<hom::HOMTeleportHintUI*>(container.Find(hom::HOMTeleportHintUI::kName));
    }

    hom::HOMRoom here;
    bool busy = false;
    Play state;
};

// The hint data is a room name followed by its items in brackets. Two refusals come first, and
// since they must leave nothing behind, the journal afterwards holds just the one shown entry.
TEST_F(TeleportPopupTest, AHintInAnotherRoomShowsThePopupAndAcceptingItMovesThePlayer)
{
    EXPECT_FALSE(hom::HOMTeleportHint::ShowFromHintData("hall[lamp]", &state)) << "the room the player is in";
    EXPECT_EQ(container.Find(hom::HOMTeleportHintUI::kName), nullptr) << "nothing made for it";

    busy = true;
    EXPECT_FALSE(hom::HOMTeleportHint::ShowFromHintData("study[lamp]", &state)) << "a room change is pending";
    busy = false;

    ASSERT_TRUE(hom::HOMTeleportHint::ShowFromHintData("study[lamp]", &state));
    Frame();
    hom::HOMTeleportHintUI* popup = Popup();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->goButton, nullptr);
    EXPECT_TRUE(popup->popup->IsVisible());
    EXPECT_EQ(popup->title->GetText(), "study");
    EXPECT_EQ(Take(), (Journal{"shown study[lamp]"}));

    popup->goButton->FireEvent(ui::kEventLmbRelease);
    Frame();
    // Accepting only stores the target and leaves the change pending; the test runs no frame of
    // the game state that would carry it out.
    EXPECT_EQ(state.nextRoomName, "study");
    EXPECT_TRUE(state.IsRoomChangePending());
    EXPECT_EQ(Take(), (Journal{"accepted study[lamp]"}));
    EXPECT_FALSE(popup->popup->IsVisible());
    EXPECT_FALSE(popup->hasInfo) << "the info is forgotten on close";
}

TEST_F(TeleportPopupTest, WithoutARoomInTheInfoTheTextNamesIt)
{
    // Needed because the request goes straight to the container, past the call that would
    // otherwise have registered the popup.
    hom::HOMTeleportHintUI::EnsureRegistered();
    // No info is passed, so the popup reads the text itself: "study" is the room and "desk" the
    // item.
    container.Show(hom::HOMTeleportHintUI::kName, "study[desk]", nullptr);
    Frame();
    EXPECT_TRUE(Popup()->open);
    EXPECT_EQ(Take(), (Journal{"shown study[desk]"}));
    // The popup has to be closed first, so that the next result comes from the unknown room and
    // not from a popup that is still open.
    Popup()->Hide();
    Frame();
    // Only "hall" and "study" are in the room table, so this name finds no row.
    container.Show(hom::HOMTeleportHintUI::kName, "cellar", nullptr);
    Frame();
    EXPECT_FALSE(Popup()->open) << "no such room: not shown";
}

} // namespace
