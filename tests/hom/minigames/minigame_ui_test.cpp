// Minigame interfaces: the factory's reading of a type, the stack's current
// interface, what a minigame does with its interface, and the column count
// of a list widget.
#include <gtest/gtest.h>

#include "engine/ui/lists/ui_list.h"
#include "engine/util/utf.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace {

using Stack = hom::HOMMinigameUIStack;

// Counts the calls made on it by the stack, the factory and a minigame. Init and Setup are
// replaced outright, so they need neither panel nor minigame, while Tick still runs the base step
// after counting.
class TestUI : public hom::HOMMinigameUIBase {
public:
    using HOMMinigameUIBase::HOMMinigameUIBase;
    void Init() override { ++inits; }
    void Setup() override { ++setups; }
    void Tick(float dt) override
    {
        ++ticks;
        HOMMinigameUIBase::Tick(dt);
    }
    int inits = 0;
    int setups = 0;
    int ticks = 0;
};

// Returns a raw new object. A test that calls Create wraps the result in a unique_ptr at once and
// becomes its owner.
hom::HOMMinigameUIBase* MakeUI(hom::HOMRoom* room, ui::UIWidget* panel) { return new TestUI(room, panel); }

class MinigameUITest : public minikit::MinigameTest {
protected:
    // The factory is shared and this constructor runs for each test. With the last argument false,
    // a second registration leaves the first entry as it is.
    MinigameUITest() { hom::HOMMinigameUIFactory::Instance().Register("test_ui", &MakeUI, false); }
};

TEST_F(MinigameUITest, TheTypeSplitsIntoKeyAndArguments)
{
    struct Case {
        const char* type;
        bool made;
        const char* name;
        const char* args;
    };
    // The key is the text before the first '[', and the arguments run to the last ']':
    // "test_ui[a[b]c]d" gives "a[b]c" and drops the d. The key is looked up without regard to
    // case, but typeName keeps the spelling it was given.
    const Case cases[] = {
        {"test_ui", true, "test_ui", ""},
        {"TEST_UI[top,left]", true, "TEST_UI", "top,left"},
        {"test_ui[a[b]c]d", true, "test_ui", "a[b]c"},
        {"test_ui[]", true, "test_ui", ""},
        {"[test_ui]", false, "", ""},
        {"test_ui[open", false, "", ""},
        {"test_ui]x[", false, "", ""},
        {"", false, "", ""},
        {"no_such_ui", false, "", ""},
    };
    const hom::HOMMinigameUIFactory& factory = hom::HOMMinigameUIFactory::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        for (bool initNow : {false, true}) {
            std::unique_ptr<hom::HOMMinigameUIBase> made(factory.Create(c.type, &room, nullptr, initNow));
            ASSERT_EQ(made != nullptr, c.made);
            if (!made)
                continue;
            EXPECT_EQ(made->typeName, c.name);
            EXPECT_EQ(made->typeArgs, c.args);
            EXPECT_EQ(made->room, &room);
            // The cast holds because each row that makes an interface resolves to the entry MakeUI
            // serves.
            EXPECT_EQ(static_cast<TestUI*>(made.get())->inits, initNow ? 1 : 0);
        }
    }
}

TEST_F(MinigameUITest, RegistrationKeepsTheFirstUnlessReplaced)
{
    hom::HOMMinigameUIFactory& factory = hom::HOMMinigameUIFactory::Instance();
    // An empty key is refused, and null is the sign of it.
    EXPECT_EQ(factory.Register("", &MakeUI, true), nullptr);
    hom::HOMMinigameUIFactory::MINIGAMEUI_FUNC* entry = factory.Register("test_ui_b", &MakeUI, false);
    // The key matches in another case, so the existing entry comes back and the null function is
    // ignored. The Create below still works for that reason.
    EXPECT_EQ(factory.Register("TEST_UI_B", nullptr, false), entry);
    std::unique_ptr<hom::HOMMinigameUIBase> made(factory.Create("test_ui_b", &room, nullptr, false));
    EXPECT_NE(made, nullptr);
    // Replacing writes into the same entry, so pointers to it stay valid. The function is now
    // null, and Create returns null instead of calling it.
    EXPECT_EQ(factory.Register("TEST_UI_B", nullptr, true), entry);
    EXPECT_EQ(factory.Create("test_ui_b", &room, nullptr, false), nullptr);
}

TEST_F(MinigameUITest, TheCurrentInterfaceUntilAnotherIsShownOrItGoes)
{
    Stack& stack = Stack::Get();
    auto first = std::make_unique<TestUI>(&room, nullptr);
    auto second = std::make_unique<TestUI>(&room, nullptr);
    // With false the interface becomes current without its Setup being run.
    stack.SetCurrent(first.get(), false);
    EXPECT_EQ(first->setups, 0);
    EXPECT_TRUE(stack.IsCurrent(first.get()));
    second.reset();
    EXPECT_TRUE(stack.IsCurrent(first.get())) << "another interface went";
    first.reset();
    EXPECT_EQ(stack.Current(), nullptr) << "the current one went";
    stack.SetCurrent(nullptr, true);
    // Nothing is current here, yet null does not count as a match for it.
    EXPECT_FALSE(stack.IsCurrent(nullptr));
}

TEST_F(MinigameUITest, AMinigameShowsItsInterfaceWhenItOpensAndWhenUncovered)
{
    std::unique_ptr<minikit::TestMinigame> game = Create("single");
    TestUI gameUI(&room, nullptr);
    game->ui = &gameUI;
    // Opening makes the interface current, sets it up and updates the progress, once each.
    game->Open();
    EXPECT_TRUE(Stack::Get().IsCurrent(&gameUI));
    EXPECT_EQ(gameUI.setups, 1);
    EXPECT_EQ(game->progressUpdates, 1);
    game->Tick(0.1f);
    EXPECT_EQ(gameUI.ticks, 1);

    // The play area is the overlap of both rectangles: the larger of the two minimums and the
    // smaller of the two maximums on each axis. For x that is max(0.1, 0.0) = 0.1 and min(1.0,
    // 0.9) = 0.9.
    gameUI.boundsMin = {0.1f, 0.0f};
    gameUI.boundsMax = {1.0f, 0.8f};
    game->boundsMin = {0.0f, 0.2f};
    game->boundsMax = {0.9f, 1.0f};
    math::Vec2 min, max;
    game->GetPlayArea(min, max);
    // The interface's part of the screen is left out.
    EXPECT_FLOAT_EQ(min.x, 0.1f);
    EXPECT_FLOAT_EQ(min.y, 0.2f);
    EXPECT_FLOAT_EQ(max.x, 0.9f);
    EXPECT_FLOAT_EQ(max.y, 0.8f);

    std::unique_ptr<minikit::TestMinigame> above = Create("three");
    TestUI aboveUI(&room, nullptr);
    above->ui = &aboveUI;
    above->Open();
    EXPECT_TRUE(Stack::Get().IsCurrent(&aboveUI));
    // Only the minigame goes here. Its interface lives on to the end of the test, so the return to
    // gameUI comes from the minigame's end and not from the interface's.
    above.reset();
    EXPECT_TRUE(Stack::Get().IsCurrent(&gameUI)) << "back when the minigame above went";
    EXPECT_EQ(gameUI.setups, 2);
    EXPECT_EQ(game->progressUpdates, 2);
    // gameUI is declared after the game and so is destroyed first. Without this line the game
    // would be left pointing at an interface that is gone.
    game->ui = nullptr;
}

TEST_F(MinigameUITest, ListColumnCount)
{
    struct Case {
        int32_t wanted;
        std::vector<std::string> titles;
    };
    // Columns go from the end: 3 keeps "a" and "b" and drops "c" and "d". Extra ones are added at
    // the end without a title, as with 7.
    const Case cases[] = {
        {5, {"", "a", "b", "c", "d"}},
        {3, {"", "a", "b"}},
        {7, {"", "a", "b", "c", "d", "", ""}},
        {0, {""}}, // the first column stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        ui::UIListWidget list(nullptr, "", ui::UIListWidget::kTable, ui::UIListWidget::kColumnHeaders);
        for (int32_t i = 0; i < 4; ++i)
            list.AddColumn("");
        list.UpdateLayout(true); // the header row that holds the titles
        for (int32_t i = 1; i <= 4; ++i)
            list.SetColumnTitle(i, std::string(1, static_cast<char>('a' + i - 1)));
        hom::SetListColumnCount(&list, c.wanted);
        list.UpdateLayout(true);
        ASSERT_EQ(list.GetColumnCount(), static_cast<int32_t>(c.titles.size()));
        for (int32_t i = 1; i < list.GetColumnCount(); ++i)
            EXPECT_EQ(util::WideToUtf8(list.GetColumnTitle(i)), c.titles[static_cast<size_t>(i)]) << i;
    }
    // A null list is accepted, and the call only has to return.
    hom::SetListColumnCount(nullptr, 3);
}

} // namespace
