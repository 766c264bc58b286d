// The flex effect's hooks and answers, and the kinds of this family made
// by the factory from their type names, whose clones keep their kinds.
#include "engine/ui/widgets/ui_flex_effect.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/ui_manager.h"
#include "engine/util/string_utils.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

// Counts the calls of two hooks to show when a flex effect runs them and what becomes of their
// answers. The hooks are plain function pointers without a context argument, so the counters are
// static and the destructor clears them for the next test. A second test takes widgets from the
// manager's factory by type name and compares their kinds with those of their clones.
class FlexEffectTest : public uitest::ManagerTest {
protected:
    static inline int ticks = 0;
    static inline int renders = 0;
    static bool TickHook(float)
    {
        ++ticks;
        // False differs from the true that a flex effect without a hook returns, so the test can
        // tell whose answer came back.
        return false;
    }
    static bool RenderHook(bool)
    {
        ++renders;
        return true;
    }
    ~FlexEffectTest() override { ticks = renders = 0; }
};

TEST_F(FlexEffectTest, AHiddenFlexEffectStillTicksAndItsHooksRun)
{
    auto* flex = Add<ui::UIFlexEffect>("Flex", {0.1f, 0.1f}, {0.2f, 0.2f});
    auto* plain = Add("Plain", {0.1f, 0.1f}, {0.2f, 0.2f});
    flex->Hide();
    plain->Hide();
    EXPECT_TRUE(flex->Tick(0.1f));
    EXPECT_FALSE(plain->Tick(0.1f));
    // Being hidden stops the drawing though not the ticking; a plain widget stops both.
    EXPECT_FALSE(flex->Render(false));

    flex->tickHook = &TickHook;
    flex->renderHook = &RenderHook;
    EXPECT_FALSE(flex->Tick(0.1f)); // the hook's answer
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(flex->Render(false));
    EXPECT_EQ(renders, 0);
    // Passing true draws the widget even while it is hidden, and the hook's answer is returned.
    EXPECT_TRUE(flex->Render(true));
    EXPECT_EQ(renders, 1);
    flex->Show();
    EXPECT_TRUE(flex->Render(false));
    EXPECT_EQ(renders, 2);
    // The widget the manager drags is not drawn.
    manager.draggedWidget = flex;
    EXPECT_FALSE(flex->Render(false));
    EXPECT_EQ(renders, 2);
}

TEST_F(FlexEffectTest, EachTypeNameMakesItsKindAndClonesKeepIt)
{
    struct Case {
        const char* typeName;
        int32_t kind;
    };
    // The kinds are written as numbers, so a renumbered constant fails here.
    const Case cases[] = {{"Calendar", 14}, {"Graph", 15}, {"PolyLine", 16}, {"FlexEffect", 17},
                          {"Drag", 20},     {"Roller", 21}, {"Dial", 24},    {"VerSlider", 4}};
    for (const Case& c : cases) {
        std::unique_ptr<ui::UIWidget> made(manager.CreateByType(nullptr, c.typeName));
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(made->GetKind(), c.kind) << c.typeName;
        // The name given back for a kind is the type name in lower case.
        EXPECT_EQ(ui::UIManager::KindName(c.kind), util::ToLower(c.typeName));
        made->Init("Made", {0.1f, 0.1f}, {0.2f, 0.2f});
        std::unique_ptr<ui::UIWidget> clone(made->Clone());
        // The polyline, graph and calendar clone as plain widgets.
        const bool keeps = c.kind != 14 && c.kind != 15 && c.kind != 16;
        EXPECT_EQ(clone->GetKind(), keeps ? c.kind : 0) << c.typeName;
    }
    auto* flex = Add<ui::UIFlexEffect>("Flex", {0.1f, 0.1f}, {0.2f, 0.2f});
    flex->tickHook = &TickHook;
    std::unique_ptr<ui::UIWidget> clone(flex->Clone());
    auto* copy = dynamic_cast<ui::UIFlexEffect*>(clone.get());
    ASSERT_NE(copy, nullptr);
    // The hook goes along with the clone, so both widgets call the same function.
    EXPECT_EQ(copy->tickHook, &TickHook);
}

} // namespace
