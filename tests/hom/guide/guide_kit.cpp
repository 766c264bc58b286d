/*
 * Supplies the guide and help tests with tables and screens from memory, and gives each test a
 * fresh profile to work on. A global test environment loads the fixed tables once before the first
 * test, while each test writes its own guide entries and reloads that one table. The fixture
 * selects a profile before it starts checkpoint tracking, and takes everything down again while
 * the store still exists. Tests choose a room, chapter or keywords, open the guide, and compare
 * the top screen as a short string.
 */
#include "tests/hom/guide/guide_kit.h"

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/guide/guide_data.h"
#include "engine/guide/guide_ui.h"
#include "engine/guide/guide_ui_page.h"
#include "engine/guide/guide_ui_popup.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/util/frame_timer.h"
#include "hom/checkpoint/checkpoint_data.h"
#include "hom/checkpoint/hom_checkpoint_manager.h"
#include "hom/checkpoint/store_chapter_progress.h"
#include "hom/guide/hom_help_ui.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/keyword_data.h"
#include "hom/tables/room_data.h"
#include "hom/tables/story/help_data.h"
#include "hom/tables/story/story_data.h"

namespace guidetest {

namespace {

// Chapter "ch1": a1, a2, a3; "ch2": b1, b2; "ch3": c1.
constexpr const char* kCheckpoints = R"(Checkpoints = {
  { Name = "a1", Group = "ch1", Events = "room[hall]" }, { Name = "a2", Group = "ch1", Events = "room[study]" },
  { Name = "a3", Group = "ch1", Events = "room[garden]" }, { Name = "b1", Group = "ch2", Events = "room[hall]" },
  { Name = "b2", Group = "ch2", Events = "room[study]" }, { Name = "c1", Group = "ch3", Events = "room[attic]" },
})";
// The names here are the ones the checkpoints use as their Group, which is how a checkpoint is
// tied to its chapter. They have to be changed together.
constexpr const char* kChapters = R"(Chapters = { { Name = "ch1" }, { Name = "ch2" }, { Name = "ch3" } })";
constexpr const char* kRooms =
    R"(Room = { { Name = "hall" }, { Name = "study" }, { Name = "drawer" }, { Name = "garden" } })";

// The three screens and one page layout, "plain", with a title and a body
// list.
constexpr const char* kTOC = R"(Panel = { Name = "guide_toc", Size = { 1, 1 }, Children = {
  { Name = "chapter_1", Pos = { 0, 0.1 }, Size = { 0.4, 0.1 }, Children = {
    { Name = "chapter_1_text", Size = { 0.2, 0.05 } } } },
  { Name = "exit_btn", Pos = { 0.9, 0 }, Size = { 0.1, 0.05 } } } })";
constexpr const char* kPage = R"(Panel = { Name = "guide_page", Size = { 1, 1 }, Children = {
  { Name = "layouts", Size = { 1, 1 } },
  { Name = "exit_btn", Pos = { 0.9, 0 }, Size = { 0.1, 0.05 } },
  { Name = "next_btn", Pos = { 0.9, 0.2 }, Size = { 0.1, 0.05 } },
  { Name = "prev_btn", Pos = { 0.9, 0.3 }, Size = { 0.1, 0.05 } } } })";
constexpr const char* kPopup = R"(Panel = { Name = "guide_popup", Size = { 1, 1 }, Children = {
  { Name = "title", Pos = { 0.2, 0.05 }, Size = { 0.4, 0.05 } },
  { Name = "image", Pos = { 0.2, 0.15 }, Size = { 0.4, 0.4 } },
  { Name = "exit_btn", Pos = { 0.9, 0 }, Size = { 0.1, 0.05 } } } })";
// The file name, the panel's name and the Layout value of an entry are all "plain", and the
// widgets carry it as a prefix. Renaming the layout means renaming all of these, and the rows the
// tests build.
constexpr const char* kPlain = R"(Panel = { Name = "plain", Size = { 1, 1 }, Children = {
  { Name = "plain_title", Pos = { 0.1, 0.02 }, Size = { 0.5, 0.05 } },
  { Name = "plain_body", Type = "list", Pos = { 0.1, 0.1 }, Size = { 0.4, 0.3 },
    AutoRowHeight = false, RowHeight = 0.05, RowSpacing = 0.01, CanSort = false } } })";

// Three help topics: the first in the layout "help_lay" with a further
// page, the second without a layout, the third plain.
constexpr const char* kHelp = R"(Help = {
  { Title = "ONE", Layout = "help_lay", Text = "one_1", Image = "one.png" },
  { Title = "ONE", Text = "one_2", Image = "one_b.png", Layout = "ignored" },
  { Title = "TWO", Text = "two" },
  { Title = "THREE", Text = "three" },
})";
constexpr const char* kHelpScreen = R"(Panel = { Name = "help", Size = { 1, 1 }, Children = {
  { Name = "title", Pos = { 0.1, 0 }, Size = { 0.5, 0.05 } },
  { Name = "text", Pos = { 0.1, 0.1 }, Size = { 0.5, 0.05 } },
  { Name = "image", Pos = { 0.1, 0.2 }, Size = { 0.2, 0.2 } },
  { Name = "Layouts", Pos = { 0, 0.4 }, Size = { 1, 0.4 } },
  { Name = "leftarrow", Pos = { 0, 0.9 }, Size = { 0.1, 0.05 } },
  { Name = "rightarrow", Pos = { 0.8, 0.9 }, Size = { 0.1, 0.05 } },
  { Name = "close_button", Pos = { 0.9, 0 }, Size = { 0.1, 0.05 } } } })";
// The widgets are numbered by the topic's rows: text1 and image1 for the first, text2 for the
// second. There is no image2, so the second row's picture has no widget of its own here.
constexpr const char* kHelpLayout = R"(Panel = { Name = "help_lay", Size = { 1, 0.4 }, Children = {
  { Name = "text1", Size = { 0.3, 0.05 } }, { Name = "image1", Pos = { 0, 0.1 }, Size = { 0.1, 0.1 } },
  { Name = "text2", Pos = { 0.5, 0 }, Size = { 0.3, 0.05 } } } })";

class Files : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The source has to exist, with its files in it, before the tables are first asked for
        // below.
        files = std::make_unique<testkit::MemoryScriptSource>();
        files->Put(hom::RoomData::kFile, kRooms);
        files->Put(HOMKeywordData::kFile, "Keywords = {}");
        files->Put(checkpoint::CheckpointData::kFile, kCheckpoints);
        files->Put(hom::ChapterData::kFile, kChapters);
        // Only two of the three story chapters appear in the guide. Entries can still name ch3 in
        // their location, since that is matched against the profile's chapter.
        files->Put(guide::GuideChapterData::kFile, R"(GuideChapters = { { Name = "ch1" }, { Name = "ch2" } })");
        // Both rows belong to the set "rooms", and their order gives the index: hall.png is 0 and
        // study.png is 1.
        files->Put(guide::GuideImageData::kFile, R"(GuideImages = {
          { Sets = "rooms", Image = "hall.png" }, { Sets = "rooms", Image = "study.png" } })");
        files->Put("ui/guide_toc.ui", kTOC);
        files->Put("ui/guide_page.ui", kPage);
        files->Put("ui/guide_popup.ui", kPopup);
        files->Put("ui/plain.ui", kPlain);
        files->Put(hom::HelpData::kFile, kHelp);
        files->Put("ui/help.ui", kHelpScreen);
        files->Put("ui/help_lay.ui", kHelpLayout);
        // Asking for each table here loads it from the files just put. The guide's entries are
        // left out because PutEntries writes and reloads them for each test.
        hom::HelpData::Get();
        hom::RoomData::Get();
        HOMKeywordData::Get();
        hom::ChapterData::Get();
        checkpoint::CheckpointData::Get();
        guide::GuideChapterData::Get();
        guide::GuideImageData::Get();
    }
    void TearDown() override { files.reset(); }

    std::unique_ptr<testkit::MemoryScriptSource> files;
};

// Registration happens while globals are initialised, so SetUp runs before the first test. The
// test framework owns the object and deletes it; this pointer only lets the fixture reach the
// files and must not be deleted.
Files* const files = static_cast<Files*>(::testing::AddGlobalTestEnvironment(new Files));

} // namespace

GuideTest::GuideTest()
{
    // The order counts. Time is settled first, the profile is added and selected before tracking
    // starts, and the log is cleared last so that messages from the setup cannot satisfy a test's
    // search in it.
    testkit::SettleFrameTimer(clock_, kFrame);
    store_ = std::make_unique<Store>(dir_.Path());
    EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
    store_->SelectProfile(0);
    hom::HOMCheckpointManager::Get().StartTracking();
    log_.Clear();
}

GuideTest::~GuideTest()
{
    // The guide and the help screen go first, while the popups and the profile are still there.
    // Hiding takes time, so ten frames, a third of a second, run before the widgets are cleared.
    // The store goes after all that used it.
    guide_.Close();
    hom::HOMHelpUI::Destroy();
    hom::HOMCheckpointManager::Get().StopTracking();
    gameflow::UIPopupManager::Get().HideAll(false, gameflow::FlowCallback());
    for (int i = 0; i < 10; ++i)
        Frame();
    ui::UIManager::Get().ClearAll();
    store_.reset();
    // The table outlives the test. Emptying it keeps this test's entries from being found by the
    // next one.
    files->files->Put(guide::GuideEntryData::kFile, "GuideEntries = {}");
    guide::GuideEntryData::Get().Reload();
}

void GuideTest::PutEntries(const std::string& rows)
{
    // Each row brings its own trailing comma, so rows can simply be joined. The whole table is
    // replaced, not added to.
    files->files->Put(guide::GuideEntryData::kFile, "GuideEntries = {" + rows + "}");
    guide::GuideEntryData::Get().Reload();
    // A second call within a test only swaps the entries, since the guide is already open by then.
    if (!guide_.IsOpen())
        guide_.Open();
}

void GuideTest::SetChapter(const std::string& chapter)
{
    // Writes the chapter straight into the selected profile. No checkpoint is completed by it, so
    // tests control the chapter and the checkpoints separately.
    store_->GetStringData().Set(hom::StoreChapterProgress::kGroup, hom::StoreChapterProgress::kCurrent, chapter, {});
}

void GuideTest::Frame()
{
    // The clock moves first and the timer then measures the step, so the popup managers tick with
    // the new frame. Ticking them earlier would work with the time of the frame before.
    clock_.Advance(kFrame);
    util::FrameTimer::Instance().Update();
    gameflow::UIPopupManager::Get().Tick();
    HOMPopupManager::Get().Tick(kFrame);
}

std::string GuideTest::OpenWhereThePlayerIs()
{
    // Closing first makes sure the answer comes from this search and not from a screen left over.
    // The two empty names ask for no particular screen or entry, which leaves the choice to the
    // guide.
    guide_.CloseAll();
    guide_.Notify("", "");
    return TopScreen();
}

std::string GuideTest::TopScreen()
{
    if (guide_.GetActive().empty())
        return "";
    // The last active screen is the one on top. A page or picture is described with its content,
    // such as "page:letter" or "popup:rooms[1]", and anything else by its kind, such as "toc".
    guide::GuideUI* top = guide_.GetActive().back();
    if (auto* page = dynamic_cast<guide::GuideUIPage*>(top))
        return "page:" + (page->GetEntry() ? page->GetEntry()->name : std::string("?"));
    if (auto* popup = dynamic_cast<guide::GuideUIPopup*>(top))
        return "popup:" + (popup->GetImageSet() ? popup->GetImageSet()->name : std::string("?")) + "[" +
               std::to_string(popup->GetIndex()) + "]";
    return top->GetKind();
}

std::string GuideTest::LastAccess()
{
    std::string value;
    // Reads the value stored in the profile and not the guide's own state, so a test sees what a
    // save would carry over.
    store_->GetStringData().Get("_HOMSGuide", hom::HOMStrategyGuide::kLastAccessKey, &value, nullptr, nullptr,
                                GenStringData::kKeep);
    return value;
}

} // namespace guidetest
