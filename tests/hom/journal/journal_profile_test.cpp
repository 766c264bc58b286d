// The journal with the profile record, as the game switches it on: every
// subgame makes its journal through the policy object, the profile's chunk
// holds it and brings it back; a damaged journal costs only itself, and a
// profile saved while journals were off comes back with an empty journal
// and no error.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "hom/actions/kinds/overlay_actions.h"
#include "hom/save/item_save_data.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/services/hom_item_use_links.h"
#include "hom/services/hom_story_action_links.h"
#include "hom/tables/action_info.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/journal/journal_kit.h"
#include "tests/support/save_image.h"
#include "tests/support/temp_dir.h"

namespace journaltest {
namespace {

using rmstest::Bytes;

// The game's layout: a chunk per profile.
class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }

    // The save file's bytes, as the store writes them.
    Bytes Serialized()
    {
        util::MemoryFile file;
        file.Open("", util::FILE_WRITE);
        EXPECT_TRUE(Serialize(file));
        StampChecksum(file);
        return rmstest::Contents(file);
    }
    // The bytes read as a start reads the save file.
    bool Parsed(const Bytes& bytes)
    {
        vfs::FileData data;
        rmstest::Fill(data, bytes);
        return Parse(data);
    }
};

class JournalProfileTest : public JournalTest {
protected:
    JournalProfileTest()
    {
        hom::EnableJournals();
        NewStore();
    }
    // A store without a file and with the profile "Ann"; what the store
    // logs about the missing file is left out.
    void NewStore()
    {
        store.reset();
        store = std::make_unique<Store>(dir.Path());
        EXPECT_TRUE(store->AddProfile("Ann", "english", ""));
        store->SelectProfile(0);
        log.Clear();
    }
    ~JournalProfileTest() override
    {
        store.reset();
        hom::SubgameBlockMakers::Get().journal = nullptr;
    }

    static hom::SubGameInfo& Subgame() { return *hom::HOMProfileData::Get().GetCurrent()->currentSubgame; }
    // Where the journal's page record begins: the first page's tag.
    static size_t PageRecordAt(const Bytes& bytes)
    {
        const Bytes tag = {0x00, 0x45, 0x4A, 0x48};
        return static_cast<size_t>(std::search(bytes.begin(), bytes.end(), tag.begin(), tag.end()) - bytes.begin());
    }

    hom::HOMSysOpt policy;
    testkit::TempDir dir;
    std::unique_ptr<Store> store;
};

TEST_F(JournalProfileTest, TheCurrentSubgamesJournalIsSavedAndLoadedWithTheProfile)
{
    ASSERT_TRUE(hom::JournalsEnabled());
    hom::HOMJournal* current = hom::HOMJournal::GetCurrent();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->AddEntry("six", "1-2", true), nullptr);
    Subgame().currentRoom = "Hall";
    const Bytes saved = store->Serialized();
    ASSERT_FALSE(saved.empty());
    ASSERT_NE(current->AddEntry("three", "", true), nullptr);

    ASSERT_TRUE(store->Parsed(saved)) << log.All();
    current = hom::HOMJournal::GetCurrent();
    ASSERT_NE(current, nullptr);
    ASSERT_NE(current->FindPage("six", nullptr), nullptr);
    EXPECT_EQ(States(current->FindPage("six", nullptr)), (std::vector<int32_t>{1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(Subgame().currentRoom, "Hall");
    EXPECT_EQ(log.Count("", util::MSG_ERROR), 0) << log.All();
}

TEST_F(JournalProfileTest, ADamagedJournalFailsWithALineAndTheRestOfTheProfileLoads)
{
    ASSERT_NE(hom::HOMJournal::GetCurrent()->AddEntry("three", "", true), nullptr);
    Subgame().currentRoom = "Attic";
    auto* lamp = new hom::ItemSave;
    lamp->name = "Attic_lamp";
    lamp->room = "Attic";
    ASSERT_TRUE(hom::HOMProfileData::Get().GetCurrent()->itemSaveData->AddRecord(lamp));
    Bytes saved = store->Serialized();
    const size_t at = PageRecordAt(saved);
    ASSERT_LT(at, saved.size());
    saved[at] = 0x7F;
    rmstest::Stamp(saved, 20);

    ASSERT_TRUE(store->Parsed(saved)) << log.All();
    EXPECT_TRUE(log.Contains("Load error, skipping journal for profile: Ann", util::MSG_ERROR)) << log.All();
    EXPECT_TRUE(log.Contains("Journal page three could not be read!!", util::MSG_ERROR)) << log.All();
    ASSERT_NE(hom::HOMJournal::GetCurrent(), nullptr);
    EXPECT_TRUE(hom::HOMJournal::GetCurrent()->GetPages().empty());
    EXPECT_EQ(Subgame().currentRoom, "Attic");
    EXPECT_EQ(hom::HOMProfileData::Get().GetCurrent()->itemSaveData->Records().Count(), 1u)
        << "the item states after the journal";
}

TEST_F(JournalProfileTest, AProfileSavedWhileJournalsWereOffLoadsWithAnEmptyJournal)
{
    hom::SubgameBlockMakers::Get().journal = nullptr;
    NewStore();
    ASSERT_EQ(hom::HOMJournal::GetCurrent(), nullptr);
    Subgame().currentRoom = "Cellar";
    const Bytes saved = store->Serialized();

    hom::EnableJournals();
    ASSERT_TRUE(store->Parsed(saved)) << log.All();
    ASSERT_NE(hom::HOMJournal::GetCurrent(), nullptr);
    EXPECT_TRUE(hom::HOMJournal::GetCurrent()->GetPages().empty());
    EXPECT_EQ(Subgame().currentRoom, "Cellar");
    EXPECT_EQ(log.Count("", util::MSG_ERROR) + log.Count("", util::MSG_WARNING), 0) << log.All();
    EXPECT_TRUE(log.Contains("No journal saved for profile: Ann", util::MSG_COMMENT)) << log.All();
}

// ADD_JOURNAL and SHOW_JOURNAL through the story links the policy object
// installs, and a combination's entry through the item-use links.
TEST_F(JournalProfileTest, ActionsAndCombinationsAddToTheCurrentJournal)
{
    hom::StoryActionLinks::Install(&hom::HOMStoryActionLinks::Get());
    hom::ActionInfo row{"note", "SHOW_JOURNAL", "", -1.0f, "six", "2-3", ""};
    {
        hom::HOMActionAddJournal show(nullptr, &row, nullptr, 1);
        show.Execute();
    }
    hom::HOMJournal* current = hom::HOMJournal::GetCurrent();
    ASSERT_NE(current, nullptr);
    EXPECT_EQ(States(current->FindPage("six", nullptr)), (std::vector<int32_t>{0, 1, 1, 0, 0, 0}));
    EXPECT_EQ(screen.opened, std::vector<std::string>{":-1"}) << "new entries: the screen opens";
    {
        hom::HOMActionAddJournal again(nullptr, &row, nullptr, 1);
        again.Execute();
    }
    EXPECT_EQ(screen.opened.size(), 1u) << "nothing new, nothing opened";

    hom::HOMItemUseLinks::Get().AddJournalEntry("three");
    EXPECT_EQ(States(current->FindPage("three", nullptr)), (std::vector<int32_t>{1, 1, 1}));
    EXPECT_EQ(current->GetCurrentPage(), 1);
    hom::HOMItemUseLinks::Get().AddJournalEntry("nowhere");
    EXPECT_TRUE(log.Contains("Could not find journal entry nowhere to add!!!", util::MSG_BADDATA));
    hom::StoryActionLinks::Install(nullptr);
}

TEST_F(JournalProfileTest, WithJournalsOffThereIsNoJournal)
{
    hom::SubgameBlockMakers::Get().journal = nullptr;
    EXPECT_FALSE(hom::JournalsEnabled());
    EXPECT_EQ(hom::HOMJournal::GetCurrent(), nullptr);
    EXPECT_FALSE(hom::HOMStoryActionLinks::Get().JournalEnabled());
    EXPECT_FALSE(hom::HOMStoryActionLinks::Get().AddJournalEntry("six", "1"));
    hom::HOMItemUseLinks::Get().AddJournalEntry("six");
}

} // namespace
} // namespace journaltest
