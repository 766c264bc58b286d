// The flex interface as a container: its answers with no module, the
// module factory's keys and the groups, the activation over Setup and Close,
// a list module keeping one presenter over reopenings, and the widgets it
// records.
#include <gtest/gtest.h>

#include "hom/minigames/flexui/flexui_clue_module.h"
#include "hom/minigames/flexui/flexui_control_modules.h"
#include "hom/minigames/flexui/flexui_ho_modules.h"
#include "tests/hom/minigames/flexui/flexui_kit.h"
#include "tests/support/log_capture.h"

namespace flexkit {
namespace {

// Counts what its interface asks of it.
class CountingModule : public hom::HOMFlexUIModule {
public:
    using HOMFlexUIModule::HOMFlexUIModule;
    // Neither override calls the base class, so the counters are all that activation changes here.
    void Activate() override { ++activations; }
    void Deactivate() override { ++deactivations; }
    // Adds to the minimum it is given, so the result shows whether the interface asked at all and
    // whether it began from fresh bounds: 0.1 after one pass from 0, and 0.2 if old bounds had
    // been narrowed again.
    void ClampBounds(math::Vec2& min, math::Vec2&) override { min.x += 0.1f; }
    int activations = 0;
    int deactivations = 0;
};

// A grid presenter that counts the live ones.
class CountedPresenter : public hom::HOMMinigameFlexUIHOListWidget {
public:
    CountedPresenter(hom::HOMFlexUIHOListOwner* owner, ui::UIListWidget* list)
        : HOMMinigameFlexUIHOListWidget(owner, list)
    {
        ++live;
    }
    ~CountedPresenter() override { --live; }
    // Shared by all instances, so it has to be back at 0 when a test ends or the next user of the
    // class starts with a wrong count.
    static inline int live = 0;
};

class CountedListModule : public hom::HOMFlexUIHOModule {
public:
    using HOMFlexUIHOModule::HOMFlexUIHOModule;
    // Puts the counted presenter where the list module keeps its own, so the module's handling of
    // presenter is what gets measured.
    void CreateGridList() override { presenter = new CountedPresenter(this, gridList); }
};

using FlexContainerTest = FlexTest;

TEST_F(FlexContainerTest, WithoutModulesItAnswersAsNoListAndBlocksNothing)
{
    TestFlexUI* flex = OpenFlex("plain", {});
    math::Vec2 at;
    EXPECT_FALSE(flex->HasItemList());
    EXPECT_FALSE(flex->ShowsMessages());
    EXPECT_FALSE(flex->IsReverseList());
    EXPECT_TRUE(flex->ColoursEntries());
    EXPECT_TRUE(flex->ListsItem("cup"));
    EXPECT_FALSE(flex->GetItemListPosition("cup", at));
    EXPECT_FALSE(flex->BlocksInput());
    EXPECT_FALSE(flex->IsBusy());
    // Both results go into the same vector and are thrown away; the call is made for the bounds
    // the interface stores. Their sums of 0 and 2 stand for the corners (0, 0) and (1, 1), the
    // whole play area.
    flex->GetBounds(at, at);
    EXPECT_FLOAT_EQ(flex->boundsMin.x + flex->boundsMin.y, 0.0f);
    EXPECT_FLOAT_EQ(flex->boundsMax.x + flex->boundsMax.y, 2.0f);
}

TEST_F(FlexContainerTest, ModuleTextsMakeTheirKindsAndAGroupHoldsOne)
{
    struct Case {
        std::vector<std::string> texts;
        size_t modules;
        int warnings;
        bool colours;
    };
    // The two list kinds share a group, as do the two inventory kinds, so the second is refused
    // with a warning. Close has no group and may come twice. Texts that name no module are dropped
    // without this warning. Entries lose their colours when the sprite list is really added: in
    // the first row it was refused, so they keep them.
    const Case cases[] = {
        {{"ho_list", "ho_sprite"}, 1, 1, true},
        {{"close", "close"}, 2, 0, true},
        {{"ho_sprite", "close"}, 2, 0, false},
        {{"inventory", "ho_inv"}, 1, 1, true},
        {{"[ho_list]", "unknown", ""}, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.front());
        // A new capture for each case keeps the warnings of the case before out of the count.
        testkit::LogCapture log;
        TestFlexUI* flex = OpenFlex("plain", c.texts);
        EXPECT_EQ(flex->Modules().size(), c.modules);
        EXPECT_EQ(log.Count("Cannot add modules of the same group!!"), c.warnings);
        EXPECT_EQ(flex->ColoursEntries(), c.colours);
    }
    // The first of a group stays.
    OpenFlex("plain", {"ho_list", "ho_sprite"});
    // typeid asks for the exact class, where dynamic_cast would also accept a class derived from
    // it.
    EXPECT_EQ(typeid(*Flex()->Modules()[0]), typeid(hom::HOMFlexUIHOModule));

    // Capitals and an argument.
    std::unique_ptr<hom::HOMFlexUIModule> clue(hom::HOMFlexUIModuleFactory::Instance().Create("HO_CLUE[3]", Flex()));
    // The key is matched without regard to case and the text in brackets becomes the argument:
    // HO_CLUE[3] gives the key ho_clue and the argument 3. A created module belongs to the caller
    // until an interface accepts it, hence the unique_ptr.
    auto* made = dynamic_cast<hom::HOMFlexUIHOClueModule*>(clue.get());
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(made->voice);
    EXPECT_EQ(made->argument, "3");
    std::unique_ptr<hom::HOMFlexUIModule> spoken(hom::HOMFlexUIModuleFactory::Instance().Create("ho_clue_vo", Flex()));
    EXPECT_TRUE(dynamic_cast<hom::HOMFlexUIHOClueModule*>(spoken.get())->voice);
}

TEST_F(FlexContainerTest, AModuleIsAddedOnceAndARefusedOneStaysTheCallers)
{
    // The last argument holds back the setup, so modules can be added before anything is
    // activated.
    TestFlexUI* flex = OpenFlex("plain", {"ho_list"}, false);
    auto* counting = new CountingModule(flex);
    EXPECT_TRUE(flex->AddModule(counting));
    EXPECT_FALSE(flex->AddModule(counting));
    EXPECT_FALSE(flex->AddModule(nullptr));
    // This module lives on the stack. Its group is already taken by the list, and since the
    // refusal leaves ownership here, the interface must not delete it.
    hom::HOMFlexUIHOSpriteModule second(flex);
    EXPECT_FALSE(flex->AddModule(&second));
    EXPECT_EQ(flex->Modules().size(), 2u);
}

TEST_F(FlexContainerTest, SetupActivatesOnlyInactiveModulesAndAListKeepsOnePresenter)
{
    AddGrid();
    TestFlexUI* flex = OpenFlex("uselist", {}, false);
    auto* counting = new CountingModule(flex);
    auto* list = new CountedListModule(flex);
    ASSERT_TRUE(flex->AddModule(counting));
    ASSERT_TRUE(flex->AddModule(list));
    hom::HOMMinigameUIStack& stack = hom::HOMMinigameUIStack::Get();
    struct Step {
        const char* name;
        bool setup;
        int activations;
        int deactivations;
        float boundsMinX;
    };
    // Bounds are narrowed in the same pass that activates a module. A second setup without a close
    // finds the module active, so the bounds go back to 0 and are not narrowed; after a close the
    // module is activated again and the 0.1 returns.
    const Step steps[] = {
        {"setup", true, 1, 0, 0.1f},
        {"setup again", true, 1, 0, 0.0f},
        {"close", false, 1, 1, 0.0f},
        {"setup after close", true, 2, 1, 0.1f},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.setup)
            stack.SetCurrent(flex, true);
        else
            flex->Close();
        EXPECT_EQ(counting->activations, step.activations);
        EXPECT_EQ(counting->deactivations, step.deactivations);
        EXPECT_FLOAT_EQ(flex->boundsMin.x, step.boundsMinX);
        // One presenter also after the close: the module keeps it for the next opening and does
        // not build a second.
        EXPECT_EQ(CountedPresenter::live, 1);
        EXPECT_NE(list->presenter, nullptr);
    }
    // Each of the three setups shows the interface, even the one that activated nothing.
    EXPECT_EQ(flex->shown, 3);
    EXPECT_EQ(flex->released, 1);
    // The minigame holds a plain pointer to the interface, so it is cleared before the interface
    // is destroyed. The modules go with the interface, and the presenter with its module.
    minigame->ui = nullptr;
    ui.reset();
    EXPECT_EQ(CountedPresenter::live, 0);
}

TEST_F(FlexContainerTest, RecordedWidgetsAreOwnedDeeplyBothWays)
{
    TestFlexUI* flex = OpenFlex("plain", {}, false);
    auto* outer = Add(new ui::UIWidget(), "outer", math::Vec2(), math::Vec2(0.5f, 0.5f));
    auto* inner = new ui::UIWidget();
    inner->Init("inner", math::Vec2(), math::Vec2(0.1f, 0.1f));
    outer->AddChild(inner);
    auto* other = Add(new ui::UIWidget(), "other", math::Vec2(), math::Vec2(0.5f, 0.5f));
    EXPECT_EQ(flex->RegisterWidget(nullptr), nullptr);
    EXPECT_EQ(flex->RegisterWidget(outer), outer);
    // Recording a widget twice is allowed and returns it again.
    EXPECT_EQ(flex->RegisterWidget(outer), outer);
    struct Case {
        ui::UIWidget* widget;
        bool deep;
        bool owned;
    };
    // Without deep, a recorded widget alone counts. With deep the search runs down and up the
    // tree: inner lies under the recorded outer, and the panel contains it. The other widget is a
    // sibling of outer, so neither direction reaches it.
    const Case cases[] = {{outer, false, true}, {inner, false, false}, {inner, true, true},
                          {&panel, true, true}, {other, true, false}, {nullptr, true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(flex->OwnsWidget(c.widget, c.deep), c.owned) << (c.widget ? c.widget->GetName() : "null");
}

} // namespace
} // namespace flexkit
