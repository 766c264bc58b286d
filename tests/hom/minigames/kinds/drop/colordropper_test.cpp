// The colour dropper: tints by colour name, images by suffix or whole
// name, ColorCorrectOnly, the held colour as a window cursor or as the
// source's icon at the pointer, and the drop record that brings a
// half-painted game back.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/mouse.h"
#include "engine/math/screen_metrics.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/minigames/kinds/drop/drop_kit.h"
#include "tests/support/recording_graphics.h"

namespace {

using dropkit::Record;

// Values reach a target either by a direct ApplyValue call, which tests the display alone, or by a
// click on a pot and then on a board, which tests the whole path. Each test opens a game on a
// named item list with its own option string, then reads the records, the items' tint or image,
// and the notes of the recording item animation. The room's items and the save record belong to
// the fixture and outlast a single game, so a game is closed or released before the next one
// opens. The last test relies on that to carry a painted board from one game to another.
class ColorDropper : public dropkit::DropTest {};

TEST_F(ColorDropper, ColourNamesTintInAnyCaseAndUnknownNamesTintWhite)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(game, nullptr);
    Record* board = Of(*game, "board_1");
    struct Case {
        const char* name;
        float red, green, blue;
    };
    // Half intensities tell orange from yellow and pink from white. The entry "redd" shows that a
    // name has to match as a whole: a prefix match would tint it red.
    const Case cases[] = {
        {"red", 1, 0, 0},        {"GREEN", 0, 1, 0},   {"Blue", 0, 0, 1},       {"yellow", 1, 1, 0},
        {"ORANGE", 1, 0.5f, 0},  {"cyan", 0, 1, 1},    {"Purple", 0.5f, 0, 1},  {"brown", 0.5f, 0.25f, 0},
        {"PINK", 1, 0.5f, 0.5f}, {"white", 1, 1, 1},   {"", 1, 1, 1},           {"redd", 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->ApplyValue(board, c.name);
        // The record keeps the name as it was written; case is ignored just for choosing the tint.
        EXPECT_EQ(board->current, c.name);
        const math::Vec4 tint = board->item->colour;
        EXPECT_FLOAT_EQ(tint.x, c.red);
        EXPECT_FLOAT_EQ(tint.y, c.green);
        EXPECT_FLOAT_EQ(tint.z, c.blue);
        EXPECT_FLOAT_EQ(tint.w, 1.0f);
    }
}

TEST_F(ColorDropper, ColorCorrectOnlyLeavesAWrongColourUnseen)
{
    auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,ColorCorrectOnly");
    ASSERT_NE(game, nullptr);
    Record* board = Of(*game, "board_1");
    Click(*game, Item("pot_blue"));
    Click(*game, Item("board_1"));
    EXPECT_EQ(board->current, "blue");
    EXPECT_FALSE(board->correct);
    // Blue would have a red part of 0, so 1 here proves that the wrong colour is held in the
    // record but not shown.
    EXPECT_FLOAT_EQ(board->item->colour.x, 1.0f);
    EXPECT_FLOAT_EQ(board->item->colour.z, 1.0f) << "white";
    Click(*game, Item("pot_red"));
    Click(*game, Item("board_1"));
    EXPECT_TRUE(board->correct);
    // White has a green part of 1 and red has 0, so this component tells the shown goal from the
    // neutral tint.
    EXPECT_FLOAT_EQ(board->item->colour.y, 0.0f) << "red";
}

TEST_F(ColorDropper, ImagesAreNamedByItemAndValue)
{
    struct Case {
        const char* what;
        const char* parameters;
        const char* board;
        const char* value;
        const char* image;
    };
    // The value replaces what follows the last underscore of the item's name: board_b_blue with
    // "red" asks for board_b_red. Under ColorCorrectOnly a wrong value is swapped for the start
    // value, here green, and a target that has none keeps the bare stem board_a_.
    const Case cases[] = {
        {"a suffix", "", "board_b_blue", "red", "board_b_red"},
        {"a suffix as written", "", "board_a_red", "RED", "board_a_RED"},
        {"the goal, ColorCorrectOnly", "ColorCorrectOnly", "board_b_blue", "blue", "board_b_blue"},
        {"a wrong value, shown as the start value", "ColorCorrectOnly", "board_b_blue", "red", "board_b_green"},
        {"a wrong value without a start value", "ColorCorrectOnly", "board_a_red", "blue", "board_a_"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto game = Open("colordrop", "imaged", c.parameters);
        ASSERT_NE(game, nullptr);
        ASSERT_EQ(game->records.size(), 4u);
        Record* board = Of(*game, c.board);
        ASSERT_NE(board, nullptr);
        game->ApplyValue(board, c.value);
        EXPECT_EQ(board->item->image, c.image);
        // The last note is the one that counts, since the deal may already have asked for images
        // before ApplyValue ran.
        EXPECT_EQ(Notes(*game, "image").back(), std::string("image ") + c.board + " " + c.image)
            << "the item animation is asked first";
        game->Close();
    }
    // A whole image name: the record's item is named by Item alone.
    auto whole = Open("colordrop", "paint", "PropertyAsImage");
    Record* board = Of(*whole, "board_3");
    whole->ApplyValue(board, "green_plank");
    EXPECT_EQ(board->item->image, "green_plank");
}

TEST_F(ColorDropper, AStartValueIsShownAtTheDealAndATargetWithoutOneShowsItsItemAlone)
{
    auto game = Open("colordrop", "imaged", "ColorCorrectOnly");
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(Of(*game, "board_b_blue")->item->image, "board_b_green");
    const Record* drawn = Of(*game, "board_a_red");
    // The record holds a drawn wrong value while the image has no suffix, so what is stored and
    // what is shown differ from the very start.
    EXPECT_EQ(drawn->current, "blue") << "the pot that leaves it wrong";
    EXPECT_EQ(drawn->item->image, "board_a_");
}

TEST_F(ColorDropper, TheHeldColourIsAWindowCursorOrTheIconAtThePointer)
{
    testkit::RecordingGraphics graphics(1366, 768);
    dropkit::CursorShell shell;
    // The pointer position is in screen fractions, and the icon's expected place below is worked
    // out from this centre.
    input::Mouse::Instance().Move({0.5f, 0.5f});
    auto cursor = Open("colordrop", "paint", "ColorOnly,PropertyAsImage,UseCursor");
    ASSERT_NE(cursor, nullptr);
    cursor->RenderMain({0.0f, 0.0f}, 1.0f);
    EXPECT_TRUE(shell.cursors.empty()) << "nothing held";
    Click(*cursor, Item("pot_red"));
    cursor->RenderMain({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(shell.cursors, (std::vector<std::string>{"cursor_red"}));
    EXPECT_FALSE(cursor->cursorSprite.HasImage());

    cursor.reset(); // its row goes with the next rows read
    auto icon = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    hom::ItemInfo info;
    info.name = "pot_blue";
    info.iconOffsetX = 10.0f;
    info.iconOffsetY = -6.0f;
    // The item points at a local ItemInfo, so the pointer is cleared again after the render,
    // before the local goes out of scope.
    Item("pot_blue")->info = &info;
    Click(*icon, Item("pot_blue"));
    // Earlier draws are dropped so that the final check sees just those of this render.
    graphics.ClearRecords();
    icon->RenderMain({0.0f, 0.0f}, 1.0f);
    Item("pot_blue")->info = nullptr;
    // The one entry is left from the first game: holding a colour as an icon adds no window
    // cursor.
    EXPECT_EQ(shell.cursors.size(), 1u);
    ASSERT_TRUE(icon->cursorSprite.HasImage());
    EXPECT_EQ(icon->cursorSprite.name, "icon_pot_blue_sm");
    const math::ScreenMetrics& screen = math::GetScreenMetrics();
    // The icon is expected to be 40 pixels on a side. Centred on the pointer and moved by the
    // offsets 10 and -6, its left edge lies 10 pixels left of the pointer (-20 + 10) and its top
    // edge 26 above it (-20 - 6).
    const math::Vec2 size{40.0f * screen.invWidth, 40.0f * screen.invHeight};
    EXPECT_NEAR(icon->cursorSprite.pos.x, 0.5f - size.x * 0.5f + 10.0f * screen.invWidth, 1e-5f);
    EXPECT_NEAR(icon->cursorSprite.pos.y, 0.5f - size.y * 0.5f - 6.0f * screen.invHeight, 1e-5f);
    EXPECT_FALSE(graphics.draws.empty()) << "the icon is drawn";
}

TEST_F(ColorDropper, TheRecordBringsAHalfPaintedGameBackOrDealsAfresh)
{
    {
        auto game = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
        ASSERT_NE(game, nullptr);
        // One board gets its goal and another a wrong colour, so the restored game has to bring
        // back both states.
        Click(*game, Item("pot_red"));
        Click(*game, Item("board_1"));
        Click(*game, Item("pot_blue"));
        Click(*game, Item("board_3"));
        ASSERT_TRUE(game->SaveState(game->data));
    }
    // All seven records are saved, pots as well as boards.
    ASSERT_EQ(saveLinks.record->drops.size(), 7u);
    auto back = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->freshStart);
    EXPECT_EQ(Shown(*back)[0], "red");
    EXPECT_EQ(Shown(*back)[2], "blue");
    EXPECT_TRUE(Of(*back, "board_1")->correct);
    EXPECT_FALSE(Of(*back, "board_3")->correct);
    EXPECT_FLOAT_EQ(Of(*back, "board_3")->item->colour.z, 1.0f) << "shown again";
    back.reset();

    struct Case {
        const char* what;
        std::vector<hom::DropSaveData::Drop> drops;
    };
    // The second case has one good name, yet the whole record is refused: a partly matching save
    // is not applied in part.
    const Case cases[] = {
        {"names that match nothing", {{"gone_1", "red"}, {"gone_2", "blue"}}},
        {"one name of several that matches nothing", {{"board_1", "red"}, {"gone", "blue"}}},
        {"no stored value", {{"pot_red", ""}, {"board_1", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saveLinks.record->drops = c.drops;
        // The drops are put in by hand, so the record is also marked as filled by hand.
        saveLinks.record->empty = false;
        auto afresh = Open("colordrop", "paint", "ColorOnly,PropertyAsImage");
        ASSERT_NE(afresh, nullptr);
        EXPECT_TRUE(afresh->freshStart);
        for (const Record* record : afresh->records) {
            // Pots are skipped because the deal gives values to targets.
            if (!record->isSource) {
                EXPECT_FALSE(record->current.empty()) << record->item->name << " dealt a value";
            }
        }
        afresh->Close();
    }
}

} // namespace
