/*
 * Builds the journal table, the panel and its layouts once from scripts held in memory, before the
 * first test runs, and keeps them for the whole program. The environment's SetUp puts the scripts
 * in place and then makes the first call to each loader; later calls get what was loaded then.
 * Each test's fixture lends the shared panel to its own screen and installs that screen for as
 * long as the test lives. Because the widgets are shared, text set by one test can still be there
 * in the next.
 */
#include "tests/hom/journal/journal_kit.h"

#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "hom/journal/hom_journal_layout.h"
#include "hom/tables/story/story_data.h"
#include "hom/tables/room_data.h"
#include "tests/support/memory_script_source.h"

namespace journaltest {

namespace {

constexpr const char* kJournalPanel = R"(Panel = { Name = "journal", Size = { 1, 1 }, Children = {
  { Name = "title", Size = { 0.5, 0.1 } },
  { Name = "body", Pos = { 0, 0.1 }, Size = { 0.5, 0.1 } },
  { Name = "image", Pos = { 0, 0.2 }, Size = { 0.5, 0.1 } },
  { Name = "caption", Pos = { 0, 0.3 }, Size = { 0.5, 0.1 } },
  { Name = "layouts", Pos = { 0.5, 0 }, Size = { 0.5, 1 } },
} })";

// Numbered titles beside the unnumbered one, three bodies, captions 1 and
// 3, an unnumbered image and a scroll list whose rows are "clue_row".
constexpr const char* kClueLayout = R"(Panel = { Name = "clue", Size = { 1, 1 }, Children = {
  { Name = "clue_title", Size = { 0.5, 0.1 } },
  { Name = "clue_title1", Size = { 0.5, 0.1 } },
  { Name = "clue_body1", Size = { 0.5, 0.1 } },
  { Name = "clue_body2", Size = { 0.5, 0.1 } },
  { Name = "clue_body3", Size = { 0.5, 0.1 } },
  { Name = "clue_caption1", Size = { 0.5, 0.1 } },
  { Name = "clue_caption3", Size = { 0.5, 0.1 } },
  { Name = "clue_image", Size = { 0.5, 0.1 } },
  { Name = "clue_row", Size = { 0.4, 0.05 }, Children = {
    { Name = "clue_scrolllist_text", Size = { 0.1, 0.05 } } } },
  { Name = "clue_scrolllist", Type = "ScrollList", Pos = { 0, 0.5 }, Size = { 0.5, 0.4 }, CanScrollVert = 1,
    Sample = "clue_row" },
} })";

// A list first among the bodies: it takes the whole field.
constexpr const char* kLedgerLayout = R"(Panel = { Name = "ledger", Size = { 1, 1 }, Children = {
  { Name = "ledger_body1", Type = "List", Size = { 0.5, 0.3 } },
  { Name = "ledger_body2", Size = { 0.5, 0.1 } },
} })";

// Rows with the same ID form the entries of one record. The six rows of "six" cover the layout
// choices: "clue" for the first, "ledger" for the third, "missing", which has no layout file, for
// the fourth, and an empty name for the rest. Row 3, for example, has the title SIX_T3 and the
// layout "ledger".
std::string JournalFile()
{
    std::string file = "Journal = {\n";
    for (int i = 1; i <= 6; ++i) {
        const std::string n = std::to_string(i);
        file += "  { ID = 'six', Group = 'story', Title = 'SIX_T" + n + "', Body = 'SIX_B" + n + "', Caption = 'SIX_C" +
                n + "', Layout = '" + (i == 1 ? "clue" : i == 3 ? "ledger" : i == 4 ? "missing" : "") + "' },\n";
    }
    // Every record's first entry names "clue", whichever record the
    // table's order puts first for the blank page.
    for (int i = 1; i <= 3; ++i)
        file += "  { ID = 'three', Group = 'people;places', Title = 'THREE_T" + std::to_string(i) + "', Layout = '" +
                (i == 1 ? "clue" : "") + "' },\n";
    file += "  { ID = 'free', Title = 'FREE_T1', Layout = 'clue' },\n";
    file += "  { ID = '" + LongName() + "', Title = 'LONG_T1', Layout = 'clue' },\n";
    return file + "}\n";
}

// Built once for the program while the files are there.
class Tables : public ::testing::Environment {
public:
    void SetUp() override
    {
        // Lives only until SetUp returns, so everything that reads these files has to be loaded by
        // the calls at the end.
        testkit::MemoryScriptSource files;
        files.Put(hom::JournalData::kFile, JournalFile());
        // No rooms: the names a save holds pass unchecked.
        files.Put(hom::RoomData::kFile, "Room = {}");
        files.Put("ui/journal.ui", kJournalPanel);
        files.Put("ui/clue.ui", kClueLayout);
        files.Put("ui/ledger.ui", kLedgerLayout);
        hom::JournalData::Get();
        hom::RoomData::Get();
        JournalPanel();
    }
};

// Runs while the program's globals are set up, before the tests start. The test framework takes
// ownership of the environment, and the variable exists just to make the call happen.
[[maybe_unused]] const auto* const tables = ::testing::AddGlobalTestEnvironment(new Tables);

} // namespace

std::string LongName() { return std::string(250, 'x'); }

ui::UIWidget* JournalPanel()
{
    // Loaded on the first call, which has to come while the scripts are in place; SetUp makes it.
    // Later calls return the same panel, which is not deleted.
    static ui::UIWidget* const panel = [] {
        ui::UIWidget* loaded = ui::UIManager::Get().LoadPanel("ui/journal.ui");
        hom::JournalLayoutSet::Get().Load(loaded);
        return loaded;
    }();
    return panel;
}

std::vector<int32_t> States(const hom::HOMJournalPage* page)
{
    std::vector<int32_t> states;
    // The page is tested before its count is read, so a null page gives an empty list.
    for (int32_t i = 0; page && i < page->GetEntryCount(); ++i)
        states.push_back(page->GetState(i));
    return states;
}

std::string TextOf(const std::string& widget)
{
    const ui::UIWidget* found = JournalPanel()->FindChild(widget);
    // A wrong widget name gives a text that names it, so the failed comparison tells what was
    // missing.
    return found ? found->GetText() : "<no widget " + widget + ">";
}

JournalTest::JournalTest()
{
    screen.panel = JournalPanel();
    hom::JournalScreenLinks::Install(&screen);
}

// The destructor's body runs before the members go, so the link is cleared while screen still
// exists.
JournalTest::~JournalTest() { hom::JournalScreenLinks::Install(nullptr); }

} // namespace journaltest
