// The journal's tabs on a screen built in the test. The characters tab
// lists a character once when at least one of its descriptions is
// unlocked, picks the first one as soon as its item is filled (its "b"
// portrait, its name, its unlocked descriptions in row order) and lists
// nobody from an empty table. The goals tab lists completed goals in green,
// the others in the pages' ink, and keeps a history of five. The characters tab in the real program, with
// the heights of its descriptions, is played in
// wyr_journal_characters_test.cpp; the story tab's arrows in
// wyr_journal_screen_test.cpp.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_widget.h"
#include "game/journal/wyr_journal_character_tab.h"
#include "game/journal/wyr_journal_goals_tab.h"
#include "game/data/wyr_data.h"
#include "hom/save/hom_game_rms.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr const char* kPanelFile = "ui/journal_tabs_test.ui";

// The characters tab's widgets, and the story tab's arrows, by the names
// the tabs look for.
constexpr const char* kPanel = R"(Panel = { Name = "journal_tabs_test", Size = { 1, 1 }, Children = {
  { Name = "flip_bg", Size = { 0.5, 0.5 }, Children = {
    { Name = "close_btn", Pos = { 0.4, 0 }, Size = { 0.1, 0.1 } },
    { Name = "left_arrow", Pos = { 0, 0.4 }, Size = { 0.05, 0.05 } },
    { Name = "right_arrow", Pos = { 0.2, 0.4 }, Size = { 0.05, 0.05 } },
    { Name = "left_arrow1", Pos = { 0, 0.2 }, Size = { 0.05, 0.05 } },
    { Name = "right_arrow1", Pos = { 0.45, 0.2 }, Size = { 0.05, 0.05 } },
  } },
  { Name = "character_panel", Pos = { 0.5, 0 }, Size = { 0.5, 0.5 }, Children = {
    { Name = "char_row", Size = { 0.1, 0.1 }, Visible = 0, Children = {
      { Name = "char_image", Size = { 0.1, 0.1 } } } },
    { Name = "desc_row", Size = { 0.2, 0.1 }, Visible = 0, Children = {
      { Name = "char_desc", Size = { 0.2, 0.05 } } } },
    { Name = "char_list", Type = "ScrollList", Size = { 0.2, 0.4 }, CanScrollVert = 1, CanSort = 1,
      Sample = "char_row" },
    { Name = "char_name", Pos = { 0.25, 0 }, Size = { 0.2, 0.05 } },
    { Name = "desc_list", Type = "ScrollList", Pos = { 0.25, 0.1 }, Size = { 0.2, 0.4 }, CanScrollVert = 1,
      CanSort = 1, Sample = "desc_row" },
    { Name = "close_btn", Pos = { 0.4, 0 }, Size = { 0.1, 0.1 } },
  } },
  { Name = "characters_thumbnail", Pos = { 0, 0.8 }, Size = { 0.1, 0.1 } },
} })";

// "three" has three pages (rows 1, 3 and 5), one of them before "later"
// first appears; "none" has one page whose keyword is never set.
constexpr const char* kCharacters = R"(JournalCharacters = {
  { CharName = "later_one", Image = "character/later.png", Description = "LATER_1", Keyword = "k_later" },
  { CharName = "three", Image = "character/three.png", Description = "THREE_1", Keyword = "k1" },
  { CharName = "none", Image = "character/none.png", Description = "NONE_1", Keyword = "k_never" },
  { CharName = "three", Description = "THREE_2", Keyword = "k2" },
  { CharName = "later_one", Description = "LATER_2", Keyword = "k_never" },
  { CharName = "three", Description = "THREE_3", Keyword = "k3" },
})";

class Store : public HOMGameRMS {
public:
    explicit Store(const std::string& folder) : HOMGameRMS(folder, "save.dat") { Load(); }
    bool UsesChunkedLayout() const override { return true; }
};

class WyrJournalTabsTest : public ::testing::Test {
protected:
    WyrJournalTabsTest()
    {
        files_.Put(kPanelFile, kPanel);
        store_ = std::make_unique<Store>(dir_.Path());
        EXPECT_TRUE(store_->AddProfile("Ann", "english", ""));
        store_->SelectProfile(0);
        panel_ = ui::UIManager::Get().LoadPanel(kPanelFile);
        EXPECT_NE(panel_, nullptr);
    }
    ~WyrJournalTabsTest() override
    {
        if (panel_)
            ui::UIManager::Get().RemovePanel(panel_, true);
        store_.reset();
    }

    // The tab on a table read from the text.
    class Tab : public WyrJournalCharacterTabUI {
    public:
        Tab(ui::UIWidget* panel, testkit::MemoryScriptSource& files, const std::string& text)
            : WyrJournalCharacterTabUI(panel)
        {
            files.Put(JournalCharactersData::kFile, text);
            table_ = std::make_unique<JournalCharactersData>();
        }

    protected:
        JournalCharactersData& GetCharacters() override { return *table_; }

    private:
        std::unique_ptr<JournalCharactersData> table_;
    };

    void Unlock(const char* keyword) { store_->SetKeyword(keyword, 0, nullptr); }
    // A frame of the panel: the lists lay out and fill their items.
    void Tick() { panel_->Tick(1.0f / 30.0f); }

    static std::vector<std::string> Characters(ui::UIScrollList* list)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; list && i < list->ItemCount(); ++i)
            out.push_back(static_cast<const JournalCharactersInfo*>(list->GetItemData(i))->Name);
        return out;
    }
    static std::vector<std::string> Descriptions(ui::UIScrollList* list)
    {
        std::vector<std::string> out;
        for (int32_t i = 0; list && i < list->ItemCount(); ++i)
            out.push_back(static_cast<const JournalCharacterPage*>(list->GetItemData(i))->Description);
        return out;
    }
    ui::UIWidget* Find(const char* name) { return panel_ ? panel_->FindChild(name) : nullptr; }

    testkit::MemoryScriptSource files_;
    testkit::TempDir dir_;
    std::unique_ptr<Store> store_;
    ui::UIWidget* panel_ = nullptr;
    testkit::LogCapture log_;
};

TEST_F(WyrJournalTabsTest, ACharacterIsListedOnceWhenMetAndTheFirstIsPickedAsSoonAsItsItemIsFilled)
{
    for (const char* keyword : {"k1", "k2", "k3", "k_later"})
        Unlock(keyword);
    ASSERT_NE(panel_, nullptr);
    Tab tab(panel_, files_, kCharacters);
    tab.BindWidgets();
    ASSERT_NE(tab.GetCharacterList(), nullptr);
    ASSERT_NE(tab.GetDescriptionList(), nullptr);
    EXPECT_TRUE(tab.GetDescriptionList()->HasFlag(ui::UIScrollList::kResizableVert));
    tab.Show("", -1);
    ui::UIScrollList& characters = *tab.GetCharacterList();
    EXPECT_EQ(characters.GetSelectedIndex(), -1) << "nothing picked before an item is filled";
    EXPECT_TRUE(tab.SelectsFirst());

    Tick();
    EXPECT_EQ(Characters(&characters), (std::vector<std::string>{"later_one", "three"}))
        << "each met character once, in the order they first appear; 'none' is not met";
    EXPECT_EQ(characters.GetSelectedIndex(), 0) << "picked as its item was filled";
    EXPECT_FALSE(tab.SelectsFirst());
    ui::UIWidget* first = characters.GetItemWidget(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->FindChild("char_image")->stateSprites[0].GetImageName(), "character/laterb.png");
    EXPECT_EQ(Find("char_name")->GetText(), "later_one");
    EXPECT_EQ(Descriptions(tab.GetDescriptionList()), std::vector<std::string>{"LATER_1"})
        << "only its unlocked description";

    // Picking "three": its three descriptions in row order, the first
    // portrait back to its plain look.
    characters.SelectItem(1);
    Tick();
    EXPECT_EQ(first->FindChild("char_image")->stateSprites[0].GetImageName(), "character/later.png");
    EXPECT_EQ(characters.GetItemWidget(1)->FindChild("char_image")->stateSprites[0].GetImageName(), "character/threeb.png");
    EXPECT_EQ(Find("char_name")->GetText(), "three");
    EXPECT_EQ(Descriptions(tab.GetDescriptionList()), (std::vector<std::string>{"THREE_1", "THREE_2", "THREE_3"}));

    // Shown again: listed afresh, the first picked again.
    tab.Show("", -1);
    Tick();
    EXPECT_EQ(Characters(&characters), (std::vector<std::string>{"later_one", "three"}));
    EXPECT_EQ(characters.GetSelectedIndex(), 0);
    EXPECT_EQ(Find("char_name")->GetText(), "later_one");
}

TEST_F(WyrJournalTabsTest, NobodyMetOrAnEmptyTableGivesEmptyLists)
{
    ASSERT_NE(panel_, nullptr);
    struct Case {
        const char* what;
        const char* table;
    };
    for (const Case& c : {Case{"no keyword set", kCharacters}, Case{"an empty table", "JournalCharacters = {}"}}) {
        Tab tab(panel_, files_, c.table);
        tab.BindWidgets();
        tab.Show("", -1);
        Tick();
        EXPECT_EQ(tab.GetCharacterList()->ItemCount(), 0) << c.what;
        EXPECT_EQ(tab.GetDescriptionList()->ItemCount(), 0) << c.what;
        EXPECT_EQ(Find("char_name")->GetText(), "") << c.what;
    }
}

TEST(WyrJournalCharacterTabTest, ThePickedPortraitIsTheImageWithBBeforeItsExtension)
{
    struct Case {
        const char* image;
        const char* picked;
    };
    for (const Case& c : {Case{"character/keeper.png", "character/keeperb.png"}, Case{"a.b/face", "a.b/faceb"},
                          Case{"face", "faceb"}, Case{"", ""}})
        EXPECT_EQ(WyrJournalCharacterTabUI::PickedImage(c.image), c.picked) << c.image;
}

TEST(WyrJournalGoalsTabTest, CompletedGoalsAreGreenTheOthersInkAndTheHistoryHoldsFive)
{
    WyrJournalGoalsTabUI tab(nullptr);
    EXPECT_EQ(tab.GetCompleteColour(), 0xFF1E6B1Eu) << "a green dark enough for the cream pages";
    EXPECT_EQ(tab.GetIncompleteColour(), 0xFF3B290Fu) << "the pages' brown ink";
    EXPECT_EQ(tab.GetHistoryLength(), 5);
}

} // namespace
