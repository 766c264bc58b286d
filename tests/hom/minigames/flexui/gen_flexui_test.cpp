// The flex interfaces of "infos/flex_ui.lua": the rows as read, the
// interface of a row made by the interface factory with its modules and
// widgets, a missing or unknown row, and the row's panel used in place
// inside the host panel or borrowed from the interface manager's panels.
#include <gtest/gtest.h>

#include "engine/ui/ui_manager.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "tests/hom/minigames/flexui/flexui_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace flexkit {
namespace {

// The maker given to the interface factory. Each call allocates a new object, and the tests hand
// what Create returns to ui, whose reset destroys it.
hom::HOMMinigameUIBase* MakeTestFlex(hom::HOMRoom* room, ui::UIWidget* host) { return new TestFlexUI(room, host); }

// Each interface under test lives in ui and works on the fixture's host panel, so the destructor
// has to take things apart in a fixed order.
class GenFlexTest : public FlexTest {
protected:
    // gtest builds a fixture for each test, so the name is registered again each time. In a type
    // such as test_flexui[inner] this name picks the maker and the bracketed part picks the row.
    GenFlexTest() { hom::HOMMinigameUIFactory::Instance().Register("test_flexui", &MakeTestFlex, false); }
    ~GenFlexTest() override
    {
        // The minigame outlives the interface here, so its raw pointer is cleared before the
        // interface goes. The interface goes before ClearAll because its destruction gives a
        // borrowed panel back to the manager.
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
        ui::UIManager::Get().ClearAll();
    }
    // Hangs a new widget under the parent and returns a plain pointer to it. The tests look at the
    // widget through that pointer but do not delete it.
    ui::UIWidget* Child(ui::UIWidget* parent, const std::string& name, bool visible = true)
    {
        auto* widget = new ui::UIWidget();
        widget->Init(name, math::Vec2(0.2f, 0.2f), math::Vec2(0.1f, 0.1f));
        parent->AddChild(widget);
        widget->SetVisible(visible);
        return widget;
    }
};

TEST_F(GenFlexTest, RowsAreReadWithTheirListsCut)
{
    testkit::MemoryScriptSource files;
    files.Put(hom::GenFlexUIData::kFile, FlexRows());
    // The file and the capture both have to be in place before rows is built, since its
    // constructor takes no source and the messages checked below are caught only while the capture
    // exists.
    testkit::LogCapture log;
    const hom::GenFlexUIData rows;
    const hom::GenFlexUIInfo* split = rows.Find("split");
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->Modules, (std::vector<std::string>{"close", "progress", "ho_list[a]"}));
    // The name both stands in the show list and in the hide list, and reading keeps it in each.
    // The conflict is settled only when the interface applies them.
    EXPECT_EQ(split->ShowWidgets, (std::vector<std::string>{"shown", "both"}));
    EXPECT_EQ(split->HideWidgets, (std::vector<std::string>{"hidden", "both"}));
    EXPECT_EQ(split->CustomData, "kept");
    EXPECT_EQ(split->AppData, "also kept");
    // The semicolon between plain and tolerant lies inside the brackets and does not end the
    // entry, so the list has one module and not two halves.
    EXPECT_EQ(rows.Find("inv")->Modules, std::vector<std::string>{"inventory[InvItems['plain;tolerant']]"})
        << "a list inside an argument stays whole";
    // SPLIT and split count as one name, which is also why the next test can ask for
    // test_flexui[SPLIT].
    EXPECT_EQ(log.Count("Duplicate named set entry: "), 1) << "SPLIT: the first row stays";
    EXPECT_EQ(rows.Records().Count(), 7u) << "no row without a name, nor one that is no table";
    // A Panel of the wrong type is reported and read as empty, while the row itself stays in the
    // table.
    EXPECT_TRUE(log.Contains("Panel is not a string")) << log.All();
    EXPECT_EQ(rows.Find("typo")->Panel, "");
}

TEST_F(GenFlexTest, TheRowBuildsTheModulesAndShowsAndHidesTheHostsWidgets)
{
    // Each widget starts so that the final check means something: shown starts hidden, hidden
    // starts visible, and both starts hidden, so it would end visible if showing ran last.
    ui::UIWidget* shown = Child(&panel, "shown", false);
    ui::UIWidget* hidden = Child(&panel, "hidden", true);
    ui::UIWidget* both = Child(&panel, "both", false);
    AddGrid();
    minigame.reset(static_cast<uikit::UIKind*>(Create("plain").release()));
    // With false as the last argument the test sets the minigame and calls Init itself. The tests
    // below pass true and check the result straight after Create.
    ui.reset(hom::HOMMinigameUIFactory::Instance().Create("test_flexui[SPLIT]", &room, &panel, false));
    ASSERT_NE(ui, nullptr);
    ui->minigame = minigame.get();
    ui->Init();
    EXPECT_EQ(Flex()->panel, &panel);
    ASSERT_EQ(Flex()->Modules().size(), 3u);
    // The third entry of the row is ho_list[a]: the part before the bracket chose the module and
    // the a inside became its argument.
    EXPECT_EQ(ModuleAt<hom::HOMFlexUIModule>(2)->argument, "a");
    EXPECT_TRUE(Flex()->HasItemList());
    hom::HOMMinigameUIStack::Get().SetCurrent(ui.get(), true);
    EXPECT_TRUE(shown->IsVisible());
    EXPECT_FALSE(hidden->IsVisible());
    EXPECT_FALSE(both->IsVisible()) << "hiding runs after showing";
    EXPECT_EQ(Flex()->shown, 1);
    Flex()->Close();
    EXPECT_EQ(Flex()->released, 1);
}

TEST_F(GenFlexTest, AMissingOrUnknownRowOrModuleIsLogged)
{
    struct Case {
        const char* type;
        const char* message;
        size_t modules;
    };
    // The bad row stands here twice because one interface logs two messages. Its unusable modules
    // are left out and the two others are still built.
    const Case cases[] = {
        {"test_flexui", "Unable to initialize minigame genflexui due to: missing data!!", 0},
        {"test_flexui[nowhere]", "Unable to initialize minigame genflexui due to: invalid data 'nowhere' !!", 0},
        {"test_flexui[bad]", "Failed to add module: nonsense", 2},
        {"test_flexui[bad]", "Failed to add module: ho_sprite", 2},
        {"test_flexui[missing]", "Failed to initialize panel: flex_nowhere", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        testkit::LogCapture log;
        // Create runs before reset destroys the previous interface, so for a moment two of them
        // share the host panel. A failed setup still returns an object, only without modules.
        ui.reset(hom::HOMMinigameUIFactory::Instance().Create(c.type, &room, &panel, true));
        ASSERT_NE(ui, nullptr);
        EXPECT_EQ(log.Count(c.message), 1) << log.All();
        EXPECT_EQ(Flex()->Modules().size(), c.modules);
    }
}

TEST_F(GenFlexTest, APanelInsideTheHostIsUsedInPlace)
{
    ui::UIWidget* inner = Child(&panel, "inner_panel");
    ui.reset(hom::HOMMinigameUIFactory::Instance().Create("test_flexui[inner]", &room, &panel, true));
    EXPECT_EQ(Flex()->customPanel, inner);
    EXPECT_TRUE(Flex()->customPanelIsChild);
    ui.reset();
    // The panel was never taken out of the host, so destroying the interface neither moves it nor
    // hands it to the manager.
    EXPECT_EQ(inner->GetParent(), &panel);
    EXPECT_FALSE(ui::UIManager::Get().HasPanel(inner));
}

TEST_F(GenFlexTest, ATopLevelPanelIsBorrowedAndReturnedHidden)
{
    ui::UIManager& manager = ui::UIManager::Get();
    // A second panel is needed for the index check at the end: with flex_outer alone, index 0
    // would hold wherever it was put back.
    manager.CreateWidget("first");
    ui::UIWidget* outer = manager.CreateWidget("flex_outer");
    // A place away from the origin, so that the x of 0 checked below shows that borrowing moves
    // the panel.
    outer->SetLocalPos(math::Vec2(0.3f, 0.3f));
    // The borrowed panel is hung under this widget of the host, and not directly under the host.
    ui::UIWidget* base = Child(&panel, "panel_flexbase");
    ui.reset(hom::HOMMinigameUIFactory::Instance().Create("test_flexui[outer]", &room, &panel, true));
    EXPECT_EQ(Flex()->flexBase, base);
    EXPECT_EQ(Flex()->customPanel, outer);
    EXPECT_EQ(outer->GetParent(), base);
    EXPECT_FALSE(manager.HasPanel(outer));
    EXPECT_TRUE(outer->IsVisible());
    EXPECT_FLOAT_EQ(outer->GetLocalPos().x, 0.0f);

    // Destroying the interface is what returns the panel, so the manager must still be in use at
    // this point.
    ui.reset();
    EXPECT_EQ(outer->GetParent(), nullptr);
    ASSERT_TRUE(manager.HasPanel(outer));
    EXPECT_EQ(manager.FindPanel("flex_outer"), outer);
    EXPECT_EQ(manager.PanelIndex(outer), 0) << "first among the panels";
    EXPECT_FALSE(outer->IsVisible());
    EXPECT_FALSE(outer->IsActive());
}

} // namespace
} // namespace flexkit
