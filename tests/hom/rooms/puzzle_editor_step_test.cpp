// The puzzle editor over a room's puzzle items: PgDn and PgUp walk the
// layout's room from the current puzzle's item to the next item of the
// kind "puzzle" holding another puzzle, wrapping at both ends; with one
// puzzle item nothing changes.
#include <gtest/gtest.h>

#include <string>

#include "engine/puzzle/puzzle.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_puzzle_editor.h"
#include "tests/hom/rooms/layout_kit.h"
#include "tests/support/temp_dir.h"

namespace {

// A room item of the kind "puzzle" carrying a puzzle of its own.
class PuzzleItem : public hom::HOMItem {
public:
    PuzzleItem(hom::HOMRoom* room, const std::string& kind) : HOMItem(room), kind_(kind) {}
    std::string GetKindName() const override { return kind_; }
    void* GetKindData() override { return &puzzle; }
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    puzzle::Puzzle puzzle;

private:
    std::string kind_;
};

class PuzzleEditorStepTest : public layoutkit::LayoutTest {
    // The editors' undo steps go into the working folder: a scratch one.
    testkit::TempDir undoFolder_;
    testkit::WorkingFolder inUndoFolder_{undoFolder_.Path()};
protected:
    PuzzleItem* Add(const std::string& itemName, const std::string& kind = "puzzle")
    {
        auto* item = new PuzzleItem(&room, kind);
        item->Init(itemName, "", 0, 0, 40, 40, 3, "");
        room.AddItem(item);
        return item;
    }
};

TEST_F(PuzzleEditorStepTest, PageDownAlternatesBetweenTwoPuzzleItemsAndStaysWithOne)
{
    PuzzleItem* first = Add("first_board");
    AddItem("plain", 10, 10);
    Add("capitals", "Puzzle"); // not of the kind, exact case
    PuzzleItem* second = Add("second_board");
    hom::HOMPuzzleEditor editor(&layout, nullptr, &first->puzzle);
    EXPECT_EQ(editor.GetItemName(), "first_board");
    EXPECT_NE(editor.helpText.find("(PgDn) : Next Puzzle"), std::string::npos);

    const struct {
        int32_t key;
        PuzzleItem* current;
    } steps[] = {{hom::HOMPuzzleEditor::kNextKey, second},
                 {hom::HOMPuzzleEditor::kNextKey, first},
                 {hom::HOMPuzzleEditor::kPreviousKey, second},
                 {hom::HOMPuzzleEditor::kPreviousKey, first}};
    for (const auto& step : steps) {
        editor.OnKeyDown('3');
        ASSERT_NE(editor.GetBrush(), nullptr);
        EXPECT_TRUE(editor.OnKeyDown(step.key));
        EXPECT_EQ(editor.GetPuzzle(), &step.current->puzzle);
        EXPECT_EQ(editor.GetItemName(), step.current->name);
        EXPECT_EQ(editor.GetBrush(), nullptr) << "the brush of the other puzzle goes";
    }
}

TEST_F(PuzzleEditorStepTest, WithOnePuzzleItemPageDownChangesNothing)
{
    PuzzleItem* only = Add("only_board");
    AddItem("plain", 10, 10);
    hom::HOMPuzzleEditor editor(&layout, nullptr, &only->puzzle);
    editor.OnKeyDown('3');
    EXPECT_TRUE(editor.OnKeyDown(hom::HOMPuzzleEditor::kNextKey));
    EXPECT_EQ(editor.GetPuzzle(), &only->puzzle);
    EXPECT_NE(editor.GetBrush(), nullptr) << "nothing changed";
    EXPECT_EQ(editor.GetItemName(), "only_board");
}

} // namespace
