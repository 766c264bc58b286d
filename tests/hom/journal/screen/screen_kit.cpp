/*
 * Runs the journal screen without the game around it, on tables and panels held in memory and a
 * clock the tests advance by hand. The tables are loaded once for the whole program, while the
 * fixture builds a save store, a profile and the installed screen for each test and takes them
 * down again. A test sets its policy first and then opens the screen, since the tabs are chosen
 * when the screen is made. After that it clicks widgets by name and steps frames, and popups and
 * page turns move only through those frames.
 */
#include "tests/hom/journal/screen/screen_kit.h"

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_event.h"
#include "engine/util/frame_timer.h"
#include "hom/journal/hom_journal_flip_tab.h"
#include "hom/journal/hom_journal_goals_tab.h"
#include "hom/journal/hom_journal_story_tab.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/save/keyword_data.h"
#include "hom/save/profile_data.h"
#include "hom/tables/story/story_data.h"
#include "tests/support/memory_script_source.h"

namespace jscreen {

namespace {

// Entries with the same ID form one page, so this gives three pages of six, three and one entries.
// Each title names its page and its place there, so SIX_2 on show proves the second entry of six.
constexpr const char* kJournalFile = R"(Journal = {
  { ID = 'six', Title = 'SIX_1' }, { ID = 'six', Title = 'SIX_2' }, { ID = 'six', Title = 'SIX_3' },
  { ID = 'six', Title = 'SIX_4' }, { ID = 'six', Title = 'SIX_5' }, { ID = 'six', Title = 'SIX_6' },
  { ID = 'three', Title = 'THREE_1' }, { ID = 'three', Title = 'THREE_2' }, { ID = 'three', Title = 'THREE_3' },
  { ID = 'one', Title = 'ONE_1' },
})";

// The screen's widgets by the names the tabs look for; the page area is
// the top-left quarter.
constexpr const char* kScreenFile = R"(Panel = { Name = "journal", Size = { 1, 1 }, Children = {
  { Name = "flip_bg", Pos = { 0, 0 }, Size = { 0.5, 0.5 }, Children = {
    { Name = "title", Size = { 0.2, 0.1 } },
    { Name = "body", Pos = { 0, 0.1 }, Size = { 0.2, 0.1 } },
    { Name = "image", Pos = { 0, 0.2 }, Size = { 0.2, 0.1 } },
    { Name = "caption", Pos = { 0, 0.3 }, Size = { 0.2, 0.1 } },
    { Name = "close_btn", Pos = { 0.4, 0 }, Size = { 0.1, 0.1 } },
  } },
  { Name = "goals_bg", Pos = { 0.5, 0 }, Size = { 0.5, 0.5 }, Visible = 0, Children = {
    { Name = "goal_title", Size = { 0.2, 0.1 } },
    { Name = "goal_list", Type = "List", Pos = { 0, 0.1 }, Size = { 0.2, 0.3 } },
    { Name = "close_btn2", Pos = { 0.4, 0 }, Size = { 0.1, 0.1 } },
  } },
  { Name = "left_arrow", Pos = { 0, 0.6 }, Size = { 0.1, 0.1 } },
  { Name = "page_number", Pos = { 0.2, 0.6 }, Size = { 0.1, 0.1 } },
  { Name = "right_arrow", Pos = { 0.4, 0.6 }, Size = { 0.1, 0.1 } },
  { Name = "show_journal", Pos = { 0, 0.8 }, Size = { 0.1, 0.1 } },
  { Name = "show_goals", Pos = { 0.2, 0.8 }, Size = { 0.1, 0.1 } },
} })";

// Goal sets in the manager's order. "done_set": d1 and d2 done, d3 never in
// play; "mixed": m1 done, m2 active, m3 not started; h1 to h5 one goal
// each. Each goal starts with its keyword "<name>_on" and is done with
// "<name>_off".
constexpr const char* kGoalsFile = R"(Goals = {
  { GroupName = 'done_set', Name = 'd1', Image = 'd1_pic', IncludeKeywords = 'd1_on', ExcludeKeywords = 'd1_off' },
  { GroupName = 'done_set', Name = 'd2', IncludeKeywords = 'd2_on', ExcludeKeywords = 'd2_off' },
  { GroupName = 'done_set', Name = 'd3' },
  { GroupName = 'mixed', Name = 'm1', IncludeKeywords = 'm1_on', ExcludeKeywords = 'm1_off' },
  { GroupName = 'mixed', Name = 'm2', IncludeKeywords = 'm2_on', ExcludeKeywords = 'm2_off' },
  { GroupName = 'mixed', Name = 'm3', IncludeKeywords = 'm3_on', ExcludeKeywords = 'm3_off' },
  { GroupName = 'h1', Name = 'h1', IncludeKeywords = 'h1_on', ExcludeKeywords = 'h1_off' },
  { GroupName = 'h2', Name = 'h2', IncludeKeywords = 'h2_on', ExcludeKeywords = 'h2_off' },
  { GroupName = 'h3', Name = 'h3', IncludeKeywords = 'h3_on', ExcludeKeywords = 'h3_off' },
  { GroupName = 'h4', Name = 'h4', IncludeKeywords = 'h4_on', ExcludeKeywords = 'h4_off' },
  { GroupName = 'h5', Name = 'h5', IncludeKeywords = 'h5_on', ExcludeKeywords = 'h5_off' },
})";

// The goals tab's widgets on two panels of their own: the history as a
// list widget, and as a scroll list whose rows are "goal_row".
constexpr const char* kGoalsListPanel = R"(Panel = { Name = "goals_list_screen", Size = { 1, 1 }, Children = {
  { Name = "goals_bg", Size = { 1, 1 }, Children = {
    { Name = "goal_title", Size = { 0.2, 0.1 } },
    { Name = "goal_image", Pos = { 0.2, 0 }, Size = { 0.1, 0.1 } },
    { Name = "goal_complete", Pos = { 0.3, 0 }, Size = { 0.1, 0.1 } },
    { Name = "goal_list", Type = "List", Pos = { 0, 0.1 }, Size = { 0.4, 0.4 } },
    { Name = "goal_history_list", Type = "List", Pos = { 0.5, 0.1 }, Size = { 0.4, 0.4 } },
  } },
} })";
// The panel has no goal_image or goal_complete, so the tab is also tried with those widgets
// absent. The row is a child of goals_bg, so a test can find it by name and fill it directly.
constexpr const char* kGoalsScrollPanel = R"(Panel = { Name = "goals_scroll_screen", Size = { 1, 1 }, Children = {
  { Name = "goals_bg", Size = { 1, 1 }, Children = {
    { Name = "goal_title", Size = { 0.2, 0.1 } },
    { Name = "goal_list", Type = "List", Pos = { 0, 0.1 }, Size = { 0.4, 0.4 } },
    { Name = "goal_row", Size = { 0.4, 0.05 }, Children = {
      { Name = "goal_icon", Size = { 0.05, 0.05 } },
      { Name = "goal_name", Pos = { 0.05, 0 }, Size = { 0.3, 0.05 } },
      { Name = "goal_history_xout", Pos = { 0.35, 0 }, Size = { 0.05, 0.05 } } } },
    { Name = "goal_history_list", Type = "ScrollList", Pos = { 0.5, 0.1 }, Size = { 0.4, 0.4 }, CanScrollVert = 1,
      Sample = "goal_row" },
  } },
} })";

// The tables are read once for the program, and the screen file stays
// there for the screen's popup, which the program registers once.
class Files : public ::testing::Environment {
public:
    // The files are put in place before the Get calls at the end, which make each table read its
    // file now. A table first touched before this would not find them.
    void SetUp() override
    {
        files_ = std::make_unique<testkit::MemoryScriptSource>();
        files_->Put(hom::JournalData::kFile, kJournalFile);
        files_->Put("ui/journal.ui", kScreenFile);
        files_->Put(HOMKeywordData::kFile, "Keywords = {}");
        files_->Put(hom::GoalData::kFile, kGoalsFile);
        files_->Put("ui/goals_list_screen.ui", kGoalsListPanel);
        files_->Put("ui/goals_scroll_screen.ui", kGoalsScrollPanel);
        hom::JournalData::Get();
        HOMKeywordData::Get();
        hom::GoalData::Get();
    }
    // Released here rather than when the program's static objects are destroyed, whose order
    // across source files is not fixed.
    void TearDown() override { files_.reset(); }

    std::unique_ptr<testkit::MemoryScriptSource> files_;
};

// The variable exists only to make the call run during static initialisation, before the tests
// start. The test framework takes ownership of the environment and deletes it.
[[maybe_unused]] const auto* const files = ::testing::AddGlobalTestEnvironment(new Files);

class TestScreen : public hom::HOMJournalUI {
public:
    // Keeps a reference, so the policy has to outlive the screen; the fixture's destructor
    // destroys the screen in its body, before any member goes.
    explicit TestScreen(Policy& policy) : policy_(policy) { mode = 1; }
    void CreateTabs() override
    {
        // With flipTab off the game's own choice of tabs is used, and the flip settings have no
        // effect.
        if (!policy_.flipTab) {
            HOMJournalUI::CreateTabs();
            return;
        }
        // The story tab goes in first: tests take it as tab 0 and the goals tab as tab 1.
        tabs.push_back(new FlipTab(panel, policy_));
        if (policy_.goalsTab)
            tabs.push_back(new hom::HOMJournalGoalsTabUI(panel));
    }

private:
    class FlipTab : public hom::HOMJournalStoryTabFlipUI {
    public:
        FlipTab(ui::UIWidget* panel, Policy& policy) : HOMJournalStoryTabFlipUI(panel), policy_(policy) {}
        // Reads the policy at each call, so a change made before the flip is created still counts.
        std::string GetFlipStyle() override { return policy_.flipStyle; }
        bool CreatesFlipOnShow() override { return policy_.flipOnShow; }

    private:
        Policy& policy_;
    };
    Policy& policy_;
};

// The game's layout of the save file, read (there is none) as a start reads it.
class Store : public HOMGameRMS {
public:
    // Load runs in this constructor and not in the base one, because a virtual call made during
    // the base constructor would not reach the layout override below.
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }
};

} // namespace

hom::HOMJournalUI* Policy::CreateJournalUI() { return new TestScreen(*this); }

// The steps build on each other: the clock is settled before anything measures time, journals are
// enabled and the screen installed before the store exists, and a profile has to be selected
// before there is a current journal. The log is cleared last, so a test sees only its own
// messages.
ScreenTest::ScreenTest()
{
    testkit::SettleFrameTimer(clock_, kFrame);
    hom::EnableJournals();
    hom::InstallJournalScreen(true);
    store_ = std::make_unique<Store>(dir_.Path());
    EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
    store_->SelectProfile(0);
    EXPECT_NE(hom::HOMJournal::GetCurrent(), nullptr);
    log_.Clear();
}

ScreenTest::~ScreenTest()
{
    // Existing is asked instead of Get, so that a test which never used the screen does not have
    // one made here.
    if (hom::HOMJournalUI* screen = hom::HOMJournalUI::Existing()) {
        if (screen->IsPanelVisible())
            screen->Close();
        // Hiding takes frames, so the popup is given up to 30 of them before the screen is
        // destroyed. Running out of frames is not reported.
        FramesUntil([&] { return !screen->IsPanelVisible(); }, 30);
    }
    hom::HOMJournalUI::Destroy();
    hom::InstallJournalScreen(false);
    store_.reset();
    // This maker is shared by the whole program and would otherwise carry over into the next test.
    hom::SubgameBlockMakers::Get().journal = nullptr;
}

hom::HOMJournalUI& ScreenTest::Screen()
{
    // Makes the screen if there is none, so the first use after Destroy gives a new one with newly
    // bound tabs.
    hom::HOMJournalUI* screen = hom::HOMJournalUI::Get();
    EXPECT_NE(screen, nullptr);
    return *screen;
}

void ScreenTest::Frame()
{
    // The clock moves first, then the frame timer measures the step, and only then do the popups
    // tick. Ticked earlier, they would work with the time of the previous frame.
    clock_.Advance(kFrame);
    util::FrameTimer::Instance().Update();
    gameflow::UIPopupManager::Get().Tick();
    HOMPopupManager::Get().Tick(kFrame);
}

void ScreenTest::OpenScreen()
{
    Screen().Open("", -1);
    FramesUntil([&] { return Shown(); }, 30);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(Shown());
}

ui::UIWidget* ScreenTest::Widget(const std::string& name)
{
    ui::UIWidget* panel = Screen().GetPanel();
    return panel ? panel->FindChild(name) : nullptr;
}

void ScreenTest::Click(const std::string& name)
{
    // The release event goes straight to the widget with no mouse position involved, so a click
    // also reaches an arrow that is inactive, as at the last entry.
    ui::UIWidget* widget = Widget(name);
    ASSERT_NE(widget, nullptr) << name;
    widget->FireEvent(ui::kEventLmbRelease);
}

std::string ScreenTest::Text(const std::string& name)
{
    ui::UIWidget* widget = Widget(name);
    // A missing widget gives a text such as "<no title>", which cannot pass for the empty text
    // that some tests expect.
    return widget ? widget->GetText() : "<no " + name + ">";
}

} // namespace jscreen
