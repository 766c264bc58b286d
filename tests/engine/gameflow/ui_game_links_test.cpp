// The links panel over the real popup and UI managers: the links file, the
// link pass with its log lines and a cycle of parents, entries attached to
// screens as they load (through the application's shell), panels opened as
// popups with their children and trailers, the back history, the trailer
// arrows, addresses handed to the window handler only when they are web
// addresses, the music stopped and resumed, and "Reload scripts".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/links_shell.h"
#include "engine/app/window_handler_win32.h"
#include "engine/audio/audio_data.h"
#include "engine/audio/audio_manager.h"
#include "engine/gameflow/ui_game_links.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/widgets/ui_movie.h"
#include "engine/util/log.h"
#include "tests/engine/gameflow/popup_test_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_audio.h"

namespace {

using gameflow::GameLinkData;
using gameflow::GameLinkInfo;
using gameflow::UIGameLink;

// Twelve items yield 10 records: the second game_a differs from the first only in case and is
// dropped, and the bare string is not a table. more_games gets five children (series, empty,
// bad_scheme, local_file, dead_end), two of which turn out invalid. The tests below assert these
// counts, so adding or reparenting a record here means adjusting them.
const char* const kLinks = R"lua(GameLinks = {
    { Name = "more_games", ParentUI = "Title", UIFile = "links", CloseBtn = "Close",
      ImageWidgetName = "MoreGames", TextWidgetName = "MoreText", Text = "More games" },
    { Name = "series", Parent = "more_games", UIFile = "series", ImageWidgetName = "Series",
      TextWidgetName = "SeriesText", Text = "The series" },
    { Name = "game_a", Parent = "series", Win32Url = "https://example.org/a", ImageWidgetName = "GameA",
      Trailer = "a.ogv, ;b.ogv||c.ogv" },
    { Name = "GAME_A", Parent = "series", Win32Url = "https://example.org/second" },
    { Name = "orphan", Parent = "nowhere", Win32Url = "https://example.org/o" },
    { Name = "empty", Parent = "more_games", ImageWidgetName = "Empty", TextWidgetName = "EmptyText" },
    { Name = "loner", Win32Url = "https://example.org/l" },
    { Name = "bad_scheme", Parent = "more_games", Win32Url = "javascript:alert(1)", ImageWidgetName = "Bad" },
    { Name = "local_file", Parent = "more_games", Win32Url = "file:///etc/passwd", ImageWidgetName = "Local" },
    { Name = "dead_end", Parent = "more_games", UIFile = "series" },
    { Name = "dead_leaf", Parent = "dead_end" },
    "not a table",
})lua";

// Takes the addresses it is asked to open instead of starting a browser.
class AddressHandler : public WindowHandlerWin32 {
public:
    // Returning true reports the address as opened, so the controller carries on as if a browser
    // had started and the test reads the list afterwards.
    bool OpenURL(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }
    std::vector<std::string> opened;
};

// One piece of music and nothing else, which is enough for the audio manager to have a track
// playing. The other name getters may return an empty string because their counts are 0.
class OneTrack : public audio::AudioData {
public:
    int32_t GetMusicCount() const override { return 1; }
    int32_t GetStingCount() const override { return 0; }
    int32_t GetSoundCount() const override { return 0; }
    int32_t GetLoopCount() const override { return 0; }
    std::string GetMusicName(int32_t) const override { return "theme"; }
    std::string GetStingName(int32_t) const override { return ""; }
    std::string GetSoundName(int32_t) const override { return ""; }
    std::string GetLoopName(int32_t) const override { return ""; }
};

// The link data and the controller come from Get() and outlive each test, while the shell, the
// window handler and the audio objects die with the fixture. Whatever a test changes on the shared
// pair has to be put back in the destructor.
class GameLinksTest : public popuptest::PopupTest {
protected:
    GameLinksTest()
    {
        ui::UIShell::Install(&shell);
        // The widget names match the ImageWidgetName and TextWidgetName of more_games' children,
        // which is how an entry finds its picture. dead_end names no widget, so it has none here.
        // The stream is present although no direct child has trailers, so that a test can see it
        // hidden.
        files.Put("ui/links.ui", popuptest::Layout("links", R"(
            { Name = "Close", Pos = { 0.4, 0.0 }, Size = { 0.1, 0.1 } },
            { Name = "Series", Pos = { 0.0, 0.0 }, Size = { 0.1, 0.1 } },
            { Name = "SeriesText", Pos = { 0.0, 0.1 }, Size = { 0.1, 0.1 } },
            { Name = "Empty", Pos = { 0.1, 0.0 }, Size = { 0.1, 0.1 } },
            { Name = "EmptyText", Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 } },
            { Name = "Bad", Pos = { 0.2, 0.0 }, Size = { 0.1, 0.1 } },
            { Name = "Local", Pos = { 0.3, 0.0 }, Size = { 0.1, 0.1 } },
            { Type = "Stream", Name = "trailers", Pos = { 0.0, 0.3 }, Size = { 0.2, 0.1 } })"));
        // The controller finds the stream and its two arrows by these fixed names; only GameA is
        // tied to an entry.
        files.Put("ui/series.ui", popuptest::Layout("series", R"(
            { Name = "GameA", Pos = { 0.0, 0.0 }, Size = { 0.1, 0.1 } },
            { Type = "Stream", Name = "trailers", Pos = { 0.0, 0.3 }, Size = { 0.2, 0.1 } },
            { Name = "trailer_left", Pos = { 0.0, 0.4 }, Size = { 0.05, 0.05 } },
            { Name = "trailer_right", Pos = { 0.1, 0.4 }, Size = { 0.05, 0.05 } })"));
        UseLinks(kLinks);
        controller.audio = &music;
        database = new OneTrack;
        // After this the track is already playing; the music test relies on that and starts
        // nothing itself.
        music.Init(database, true, true);
    }
    // Runs before the members are destroyed, so the shared controller never keeps a pointer to a
    // dead audio manager, nor the UI a pointer to a dead shell.
    ~GameLinksTest() override
    {
        controller.SetListening(false);
        controller.SetClosable(false);
        // Showing any name sets this flag, even an unknown one, and it would otherwise carry over
        // into the next test.
        controller.musicStopped = false;
        controller.audio = nullptr;
        // Reading an empty table drops the records and, with them, the history and the pointers
        // kept by pictures and clips.
        UseLinks("GameLinks = {}");
        ui::UIShell::Install(nullptr);
    }
    // The links file, read again.
    void UseLinks(const std::string& text)
    {
        files.Put("distro/game_links.lua", text);
        // The text must be in place first, as the reload reads whatever the file holds now.
        // Records are deleted and made anew, so a pointer got from Entry before this call must not
        // be used after it.
        data.Reload();
    }
    GameLinkInfo* Entry(const std::string& name) const { return data.Find(name); }
    // Null when the popup is not registered, has no panel, or the panel has no such widget. It
    // looks the widget up at each call, so it also works on a panel that is filled but not yet
    // shown.
    ui::UIWidget* PopupWidget(const std::string& popup, const std::string& widget)
    {
        gameflow::UIPopup* found = popups.FindPopup(popup, false, false);
        return found && found->root ? found->root->FindChild(widget) : nullptr;
    }

    // References to the shared objects, not copies: what a test sets through them stays set until
    // the destructor undoes it.
    GameLinkData& data = GameLinkData::Get();
    UIGameLink& controller = UIGameLink::Get();
    app::LinksShell shell;
    AddressHandler handler;
    // Declared before the manager that is built on it, so it is constructed first and destroyed
    // last.
    testkit::RecordingAudio speakers;
    audio::AudioManager music{speakers};
    OneTrack* database = nullptr; // the manager's
};

TEST_F(GameLinksTest, ValidityClimbsTheTreeAndTheRestIsLogged)
{
    // The constructor has already read the same links once, before anything captured the log.
    // Reading them again under the capture repeats the link pass and its messages.
    testkit::LogCapture log;
    UseLinks(kLinks);
    EXPECT_EQ(data.Count(), 10u); // the second "game_a" is dropped, silently
    EXPECT_FALSE(log.Contains("Duplicate"));
    EXPECT_EQ(Entry("game_a")->Url(), "https://example.org/a");
    // A web address of its own makes game_a valid, that makes series valid, and series in turn
    // more_games. bad_scheme and local_file count as valid too: the link pass only asks whether
    // there is an address, and its scheme is judged when the entry is shown.
    for (const char* name : {"game_a", "series", "more_games", "bad_scheme", "local_file"})
        EXPECT_TRUE(Entry(name)->valid) << name;
    // Each fails for its own reason: orphan's parent does not exist, empty has neither address nor
    // children, loner hangs on no parent or screen, and dead_end has only dead_leaf, which leads
    // nowhere. An address alone does not help, as orphan and loner show.
    for (const char* name : {"orphan", "empty", "loner", "dead_end", "dead_leaf"})
        EXPECT_FALSE(Entry(name)->valid) << name;
    // Invalid children stay in the list, in the order of the file; they are hidden when the panel
    // is filled, not removed here.
    ASSERT_EQ(Entry("more_games")->children.size(), 5u);
    EXPECT_EQ(Entry("more_games")->children[0], Entry("series"));
    // Set by the one Trailer field in the table, that of game_a, two levels below the top.
    EXPECT_TRUE(controller.hasTrailers);

    const std::string debug = "[game links debug] ";
    EXPECT_TRUE(log.Contains(debug + "orphan entry will not show because cannot find parent entry nowhere",
                             util::MSG_ERROR));
    EXPECT_TRUE(log.Contains(debug + "empty entry will not show because it doesnt have any children or URL",
                             util::MSG_WARNING));
    EXPECT_TRUE(log.Contains(debug + "loner have neither Parent nor ParentUI and will be disabled unless assigned "
                                     "in the code. Is this intentional?",
                             util::MSG_WARNING));
    EXPECT_TRUE(log.Contains(debug + "dead_end entry will not show because all its children are invalid",
                             util::MSG_WARNING));
    // A valid entry produces no line at all, so the prefix followed by the name is enough to
    // search for.
    EXPECT_FALSE(log.Contains(debug + "game_a"));
}

TEST_F(GameLinksTest, ACycleOfParentsIsAnErrorAndEndsThePass)
{
    testkit::LogCapture log;
    // a and b are each other's parent, and self is its own, so climbing from any of them would
    // never reach a top.
    UseLinks(R"lua(GameLinks = {
        { Name = "a", Parent = "b", Win32Url = "https://example.org/a" },
        { Name = "b", Parent = "a", UIFile = "links" },
        { Name = "self", Parent = "self", Win32Url = "https://example.org/s" },
    })lua");
    EXPECT_TRUE(log.Contains("entry is part of a cycle of Parent entries; the link pass ends here", util::MSG_ERROR));
    // a has an address that would normally make its parent b valid, but the pass ends at the cycle
    // and b stays invalid.
    EXPECT_FALSE(Entry("b")->valid);
}

TEST_F(GameLinksTest, ScreensGetTheirEntriesAsTheyLoad)
{
    // The panel's Name equals the ParentUI of more_games. Loading the screen is all it takes to
    // attach the entry; the test calls nothing on the controller.
    ui::UIWidget* title = Load("ui/title.ui", R"(Panel = { Name = "Title", Size = { 1, 1 }, Children = {
        { Name = "MoreGames", Pos = { 0.1, 0.1 }, Size = { 0.1, 0.1 } },
        { Name = "MoreText", Pos = { 0.1, 0.2 }, Size = { 0.1, 0.1 } } } })");
    ASSERT_NE(title, nullptr);
    ui::UIWidget* button = title->FindChild("MoreGames");
    EXPECT_EQ(title->FindChild("MoreText")->GetText(), "More games");
    // The picture carries a pointer to its record, which is why a reload has to clear it before
    // the record goes.
    EXPECT_EQ(button->userData, Entry("more_games"));

    // Releasing the picture opens the entry's panel.
    button->FireEvent(ui::kEventLmbRelease);
    // Opening only queues the popup, so frames must run before it can be seen.
    ASSERT_TRUE(FramesUntil([&] { return Shown("links"); }));
}

TEST_F(GameLinksTest, PanelsOpenWithTheirChildrenTrailersAndHistory)
{
    // Set before the popups are registered, so that they come out closable.
    controller.SetClosable(true);
    controller.RegisterPopups();
    EXPECT_TRUE(popups.FindPopup("links", false, false)->closable);
    // Turned on before the first panel opens, so the controller follows the openings and closings
    // that the history checks below depend on.
    controller.SetListening(true);
    controller.ShowByName("more_games");
    ASSERT_TRUE(FramesUntil([&] { return Shown("links"); }));
    EXPECT_TRUE(PopupWidget("links", "Series")->IsVisible());
    EXPECT_EQ(PopupWidget("links", "SeriesText")->GetText(), "The series");
    // The layout has both widgets, but their entry is invalid, so picture and text are hidden
    // together.
    EXPECT_FALSE(PopupWidget("links", "Empty")->IsVisible());
    EXPECT_FALSE(PopupWidget("links", "EmptyText")->IsVisible());
    // No child has trailers here: the stream hides.
    EXPECT_FALSE(PopupWidget("links", "trailers")->IsVisible());

    // The panel is filled as it is asked for (the clips, which do not exist
    // here, would leave the stream once it plays).
    PopupWidget("links", "Series")->FireEvent(ui::kEventLmbRelease);
    // The static cast rests on the layout giving this widget the type Stream.
    auto* trailers = static_cast<ui::UIStreamWidget*>(PopupWidget("series", "trailers"));
    // Commas, semicolons, bars and blanks all separate names, and empty pieces between them are
    // skipped: "a.ogv, ;b.ogv||c.ogv" gives three clips, not six.
    ASSERT_EQ(trailers->GetStreamCount(), 3);
    EXPECT_EQ(trailers->streams[0].fileName, "a.ogv");
    EXPECT_EQ(trailers->streams[1].fileName, "b.ogv");
    EXPECT_EQ(trailers->streams[2].fileName, "c.ogv");
    // Each clip points back to the entry whose Trailer field named it, not to the panel's own
    // entry.
    EXPECT_EQ(trailers->streams[2].userValue, Entry("game_a"));
    EXPECT_TRUE(trailers->randomStream);
    EXPECT_TRUE(trailers->IsVisible());
    EXPECT_TRUE(PopupWidget("series", "trailer_left")->IsVisible());

    // The arrows ask the stream for the clip before and after.
    trailers->current = 0;
    PopupWidget("series", "trailer_left")->FireEvent(ui::kEventLmbRelease);
    // The arrows wrap around: one before clip 0 of 3 is clip 2.
    EXPECT_EQ(trailers->next, 2);
    PopupWidget("series", "trailer_right")->FireEvent(ui::kEventLmbRelease);
    // No frame has run, so the current clip is still 0 and the one after it is 1; the step is
    // counted from the current clip, not from the 2 asked for before.
    EXPECT_EQ(trailers->next, 1);

    // The panel it was opened from closes.
    ASSERT_TRUE(FramesUntil([&] { return Shown("series") && !Shown("links"); }));
    // Oldest first: more_games, then series. The closed panel keeps its place, so that it can be
    // returned to.
    ASSERT_EQ(controller.history.size(), 2u);

    // Closing the newest panel reopens the one before it.
    popups.HidePopup("series", {}, true);
    ASSERT_TRUE(FramesUntil([&] { return Shown("links") && !Shown("series"); }));
    // Going back removes series and does not add more_games a second time.
    ASSERT_EQ(controller.history.size(), 1u);
    EXPECT_EQ(controller.history.back(), Entry("more_games"));
}

TEST_F(GameLinksTest, APanelThatCannotBeRegisteredIsReported)
{
    testkit::LogCapture log;
    // The address makes the entry valid by itself, so the missing layout file is the only thing
    // left to report.
    UseLinks(R"lua(GameLinks = { { Name = "gone", ParentUI = "Title", UIFile = "nopanel", Win32Url = "https://x.org" } })lua");
    controller.RegisterPopups();
    EXPECT_TRUE(log.Contains("ui/nopanel.ui file for gone entry doesn't exist and will be ignored!", util::MSG_ERROR));
}

TEST_F(GameLinksTest, OnlyWebAddressesReachTheWindowHandler)
{
    testkit::LogCapture log;
    controller.ShowEntry(Entry("game_a"));
    controller.ShowEntry(Entry("bad_scheme"));
    controller.ShowEntry(Entry("local_file"));
    // Three valid entries were shown and one address arrived; the other two stop at the scheme
    // check.
    EXPECT_EQ(handler.opened, std::vector<std::string>{"https://example.org/a"});
    EXPECT_TRUE(log.Contains("Refusing to open the address of entry bad_scheme: only http and https addresses open",
                             util::MSG_ERROR));
    EXPECT_TRUE(log.Contains("Refusing to open the address of entry local_file", util::MSG_ERROR));
    // orphan has a proper web address, yet it is refused earlier, for being invalid, and with a
    // different message.
    controller.ShowEntry(Entry("orphan"));
    EXPECT_TRUE(log.Contains("Attempt to show an invalid entry!", util::MSG_ERROR));
    EXPECT_EQ(handler.opened.size(), 1u);
}

TEST_F(GameLinksTest, MusicStopsWhileAPanelIsOpenAndComesBackAfter)
{
    ASSERT_TRUE(music.IsMusicActive());
    controller.ShowByName("more_games");
    // The music stops within the call itself, before any frame shows the panel.
    EXPECT_TRUE(controller.musicStopped);
    EXPECT_FALSE(music.IsMusicActive());
    // True means a panel is open or still on its way. Counting the queued show matters: otherwise
    // the music would resume in the gap before the panel appears.
    EXPECT_TRUE(controller.Update(0.05f)); // the show is queued
    ASSERT_TRUE(FramesUntil([&] { return Shown("links"); }));
    EXPECT_TRUE(controller.Update(0.05f));

    popups.HidePopup("links", {}, true);
    ASSERT_TRUE(FramesUntil([&] { return !Shown("links"); }));
    // The first update that finds no panel open or asked for resumes the music and returns false.
    EXPECT_FALSE(controller.Update(0.05f));
    EXPECT_FALSE(controller.musicStopped);
    EXPECT_TRUE(music.IsMusicActive());

    // An unknown name shows nothing but still stops the music.
    controller.ShowByName("nothing_here");
    // No update follows, so the flag is still set when the test ends and the destructor has to
    // clear it.
    EXPECT_TRUE(controller.musicStopped);
}

TEST_F(GameLinksTest, ReloadLetsGoOfTheOldRecordsAndLinksAgain)
{
    // Panels fill as they are asked for: no frame runs, so the trailers
    // (which do not exist here) stay in the stream.
    controller.SetListening(true);
    controller.ShowByName("more_games");
    PopupWidget("links", "Series")->FireEvent(ui::kEventLmbRelease);
    ASSERT_EQ(controller.history.size(), 2u);
    auto* trailers = static_cast<ui::UIStreamWidget*>(PopupWidget("series", "trailers"));
    ASSERT_EQ(trailers->GetStreamCount(), 3);
    // Taken before the reload because the widget itself survives it; only the record behind its
    // userData is replaced.
    ui::UIWidget* series = PopupWidget("links", "Series");
    ASSERT_NE(series->userData, nullptr);

    UseLinks(kLinks);
    EXPECT_TRUE(controller.history.empty());
    EXPECT_EQ(series->userData, nullptr);
    // The clips stay in the stream and lose just their pointers to the deleted entries.
    ASSERT_EQ(trailers->GetStreamCount(), 3);
    for (const auto& clip : trailers->streams)
        EXPECT_EQ(clip.userValue, nullptr);
    // The new records are linked: nothing is left invalid that was valid.
    EXPECT_TRUE(Entry("more_games")->valid);
    EXPECT_TRUE(Entry("game_a")->valid);
    // A release on the old picture now does nothing.
    series->FireEvent(ui::kEventLmbRelease);
}

TEST_F(GameLinksTest, AScrollListTakesTheChildrenAsItemsAndAReloadEmptiesIt)
{
    // Slot is the pattern the list copies for each item. The entries' widget names, Pic and Name,
    // are therefore looked up inside each copy and not on the panel as a whole.
    files.Put("ui/catalogue.ui", popuptest::Layout("catalogue", R"(
        { Name = "Slot", Size = { 0.2, 0.1 }, Children = {
            { Name = "Pic", Pos = { 0, 0 }, Size = { 0.1, 0.1 } },
            { Name = "Name", Pos = { 0.1, 0 }, Size = { 0.1, 0.1 } } } },
        { Name = "scrolllist", Type = "ScrollList", Pos = { 0, 0 }, Size = { 0.4, 0.4 }, CanScrollVert = 1,
          Sample = "Slot" })"));
    // catalogue names neither a parent nor a screen; it is opened by name from code, as below.
    // Both children share the same widget names, which works only because each gets its own slot.
    UseLinks(R"lua(GameLinks = {
        { Name = "catalogue", UIFile = "catalogue" },
        { Name = "one", Parent = "catalogue", ImageWidgetName = "Pic", TextWidgetName = "Name", Text = "One",
          Win32Url = "https://example.org/1" },
        { Name = "two", Parent = "catalogue", ImageWidgetName = "Pic", TextWidgetName = "Name", Text = "Two",
          Win32Url = "https://example.org/2" },
    })lua");
    controller.ShowByName("catalogue");
    ASSERT_TRUE(FramesUntil([&] { return Shown("catalogue"); }));
    // The dynamic cast gives null if the layout built some other type, and the next line then ends
    // the test cleanly.
    auto* list = dynamic_cast<ui::UIScrollList*>(PopupWidget("catalogue", "scrolllist"));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ItemCount(), 2);
    EXPECT_EQ(list->GetItemData(0), Entry("one"));
    // The items are there once the panel is shown, but their slot widgets are collected only after
    // another frame.
    Frame();
    std::vector<ui::UIWidget*> slots;
    ASSERT_EQ(list->CollectItemWidgets(slots), 2);
    std::vector<std::string> names;
    for (ui::UIWidget* slot : slots) {
        names.push_back(slot->FindChild("Name")->GetText());
        EXPECT_NE(slot->FindChild("Pic")->userData, nullptr);
    }
    // Sorted so that the check does not depend on the order in which the list hands out its slots.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"One", "Two"}));

    // The items point at the records a reload deletes: they go first.
    data.Reload();
    EXPECT_EQ(list->ItemCount(), 0);
    // The slots outlive the items they showed, so each picture's pointer has to be cleared as well
    // as the list emptied.
    for (ui::UIWidget* slot : slots)
        EXPECT_EQ(slot->FindChild("Pic")->userData, nullptr);
}

} // namespace
