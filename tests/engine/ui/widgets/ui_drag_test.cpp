// Drag handles under the real UI manager, with the mouse fed through the
// input service: which target a handle moves, the presses that start no
// drag, the target kept inside the screen, the scripts at the start and the
// end, a drag ended by another handle, a target destroyed during its drag,
// and the keys.
#include "engine/ui/widgets/ui_drag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/ui/ui_layout_kit.h"
#include "tests/engine/ui/ui_manager_kit.h"

namespace {

class DragTest : public uitest::ManagerTest {
protected:
    DragTest()
    {
        // The grip is a handle on the screen itself and ticks before the
        // window's bar; the bar moves its window.
        screen = Load("ui/drag.ui", R"lua(Panel = { Name = "Screen", Size = { 1, 1 }, Children = {
            { Name = "Grip", Type = "Drag", Pos = { 0.8, 0.8 }, Size = { 0.1, 0.1 }, CanDrag = 1,
              StartDragScript = "GripTaken()", EndDragScript = "GripDropped()", DoNotPushToFront = 1 },
            { Name = "Window", Pos = { 0.2, 0.2 }, Size = { 0.3, 0.2 }, Children = {
                { Name = "Bar", Type = "Drag", Pos = { 0, 0 }, Size = { 0.3, 0.05 },
                  StartDragScript = "BarTaken()", EndDragScript = "BarDropped()" },
            } },
        } })lua");
        EXPECT_NE(screen, nullptr);
        Load("ui/other.ui", R"lua(Panel = { Name = "Other", Pos = { 0.9, 0.9 }, Size = { 0.01, 0.01 } })lua");
        grip = dynamic_cast<ui::UIDragWidget*>(screen->FindChild("Grip"));
        bar = dynamic_cast<ui::UIDragWidget*>(screen->FindChild("Bar"));
        window = screen->FindChild("Window");
    }
    ~DragTest() override { Release(); Frame(); }

    void Frame() { manager.Tick(0.016f); }
    static ui::UIWidget* Dragged() { return ui::UIDragWidget::Shared().draggedTarget; }

    ui::UIWidget* screen = nullptr;
    ui::UIDragWidget* grip = nullptr;
    ui::UIDragWidget* bar = nullptr;
    ui::UIWidget* window = nullptr;
};

TEST_F(DragTest, AHandleOnTheRootMovesItselfAndOneDeeperMovesItsParent)
{
    ASSERT_NE(grip, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(grip->GetKind(), ui::UIDragWidget::kKind);
    EXPECT_TRUE(bar->needsInit);
    Frame();
    EXPECT_EQ(grip->topPanel, screen);
    EXPECT_EQ(grip->dragTarget, grip);
    EXPECT_EQ(bar->topPanel, screen);
    EXPECT_EQ(bar->dragTarget, window);
    // CanDrag in the file does not turn the base's dragging on.
    EXPECT_FALSE(grip->canDrag);
}

TEST_F(DragTest, PressesThatStartNoDrag)
{
    MoveTo(0.25f, 0.21f);
    Press();
    EXPECT_EQ(Dragged(), nullptr) << "before the first tick";
    Release();
    Frame();
    Press(1);
    Release(1);
    MoveTo(0.25f, 0.3f); // inside the window, below the bar
    Press();
    Release();
    EXPECT_EQ(Dragged(), nullptr);
    EXPECT_TRUE(scripts.commands.empty());

    MoveTo(0.25f, 0.21f);
    Press();
    EXPECT_EQ(Dragged(), window);
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"BarTaken()"});
    // The handle's screen came to the front.
    EXPECT_EQ(manager.Panels().back(), screen);
    // A second handle starts none while the drag runs.
    MoveTo(0.85f, 0.85f);
    grip->OnPress({0.85f, 0.85f}, 0);
    EXPECT_EQ(Dragged(), window);
}

TEST_F(DragTest, TheTargetFollowsThePointerInsideTheScreen)
{
    Frame();
    MoveTo(0.25f, 0.21f);
    Press();
    struct Case {
        math::Vec2 pointer, at;
    };
    // Grabbed 0.05 right of and 0.01 below the window's corner.
    for (const Case& c : {Case{{0.35f, 0.25f}, {0.30f, 0.24f}}, Case{{0.99f, 0.5f}, {0.70f, 0.49f}},
                          Case{{0.01f, 0.0f}, {0.0f, 0.0f}}, Case{{0.6f, 0.99f}, {0.55f, 0.8f}}}) {
        MoveTo(c.pointer.x, c.pointer.y);
        Frame();
        EXPECT_NEAR(window->GetPos().x, c.at.x, 1e-5f) << c.pointer.x << ", " << c.pointer.y;
        EXPECT_NEAR(window->GetPos().y, c.at.y, 1e-5f) << c.pointer.x << ", " << c.pointer.y;
    }
    // The bar goes along with its window.
    EXPECT_NEAR(bar->GetPos().y, 0.8f, 1e-5f);
    // Wider than the screen: its right edge on the screen's.
    window->SetSize({1.2f, 0.2f});
    MoveTo(0.3f, 0.5f);
    Frame();
    EXPECT_NEAR(window->GetPos().x, -0.2f, 1e-5f);
}

TEST_F(DragTest, LettingGoEndsTheDragWithItsScriptUnlessAnotherHandleTicksFirst)
{
    Frame();
    MoveTo(0.85f, 0.85f);
    Press();
    EXPECT_EQ(Dragged(), grip);
    // Without the front flag the panel order stays.
    EXPECT_EQ(manager.Panels().back()->GetName(), "Other");
    Release();
    Frame();
    EXPECT_EQ(Dragged(), nullptr);
    EXPECT_EQ(scripts.commands, (std::vector<std::string>{"GripTaken()", "GripDropped()"}));

    // The grip ticks before the bar: it ends the bar's drag, silently.
    scripts.commands.clear();
    MoveTo(0.25f, 0.21f);
    Press();
    Release();
    Frame();
    EXPECT_EQ(Dragged(), nullptr);
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"BarTaken()"});
}

TEST_F(DragTest, ATargetDestroyedDuringItsDragIsLetGo)
{
    Frame();
    MoveTo(0.25f, 0.21f);
    Press();
    ASSERT_EQ(Dragged(), window);
    ASSERT_TRUE(screen->RemoveChild(window, true));
    EXPECT_EQ(Dragged(), nullptr);
    MoveTo(0.5f, 0.5f);
    Frame();
    // The next press on a handle starts a drag again.
    Release();
    MoveTo(0.85f, 0.85f);
    Press();
    EXPECT_EQ(Dragged(), grip);
}

TEST_F(DragTest, KeysAreWrittenOnlyWhenSetAndClonesKeepThem)
{
    ui::UIDragWidget plain;
    plain.Init("Plain", {0.0f, 0.0f}, {0.1f, 0.1f});
    std::vector<std::string> keys = uitest::WrittenKeys(uitest::SaveAsPanel(plain));
    EXPECT_EQ(keys.back(), "Type");

    uitest::LayoutTable back(uitest::SaveAsPanel(*grip));
    EXPECT_EQ(script::GetString(back.table, "StartDragScript", ""), "GripTaken()");
    EXPECT_EQ(script::GetInt(back.table, "DoNotPushToFront", 0), 1);
    std::unique_ptr<ui::UIWidget> clone(grip->Clone());
    auto* copy = dynamic_cast<ui::UIDragWidget*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->endDragScript, "GripDropped()");
    EXPECT_TRUE(copy->doNotPushToFront);
    EXPECT_TRUE(copy->needsInit);
}

} // namespace
