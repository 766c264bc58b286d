// Placing tangram pieces into the figure: turns that look the same fit, a
// drop near enough snaps and one element too far leaves the piece where it
// was dropped, two pieces on one place both count and the figure is not
// filled, and the table's rows.
#include "engine/script/lua_readers.h"
#include "engine/util/log.h"
#include "platform/luaplus/lua_state.h"
#include "platform/luaplus/lua_value.h"
#include "tests/hom/minigames/kinds/tangram/tangram_kit.h"

namespace {

using namespace tngkit;

// Checks how a piece's elements are matched to the places of a figure. The fixture's helpers write
// a grid and a list of cells as script text and read them back through the normal loaders; the
// tests then move or turn a piece, call TryPlace and look at the occupants the places record.
// MakeGrid has to run before MakeSet or MakeFigure, since both hand the fixture's grid to the sets
// they build. A placed piece is released before it is tried again, so that an old occupant can't
// colour the next result. The overlap test goes through a whole opened minigame instead, and the
// table test needs neither.
class TangramPlacementTest : public TangramTest {
protected:
    // A grid of the count with the square base of the symmetry.
    void MakeGrid(int32_t count, int32_t symmetry)
    {
        files.Put("tangram/grid.lua", GridText(count, {{"square", symmetry}}));
        ASSERT_TRUE(grid.Load("tangram/grid.lua"));
    }
    // A set of the cells (pixels) around the first.
    template <typename Set = hom::TngPiece> std::unique_ptr<Set> MakeSet(const std::vector<Cell>& cells)
    {
        auto set = std::make_unique<Set>(&room, &grid);
        // The first cell becomes the set's Pos and the cells are written as offsets from it: 600
        // and 640 pixels give offsets of 0 and 40.
        const math::Vec2 centre = Px(cells.front().x, cells.front().y);
        std::string text = "Set = { Image = '', Pos = " + Vec(centre) + ", Elements = {";
        for (const Cell& c : cells)
            text += " { Pos = " + Vec(Px(c.x, c.y) - centre) + ", Rotation = " + std::to_string(c.rotation) + " },";
        files.Put("tangram/set.lua", text + " } }");
        script::StateCache& cache = script::StateCache::Instance();
        luaplus::State* state = cache.Load("tangram/set.lua", false);
        EXPECT_NE(state, nullptr);
        if (state) {
            // The value read comes out of the loaded state, so the set is filled before that state
            // is released.
            set->Read(script::GetGlobal(state, "Set"));
            cache.Release(state);
        }
        // The next call writes the same file name again; a state left in this shared cache could
        // answer for the new text.
        cache.Clear(true);
        return set;
    }
    std::unique_ptr<hom::TngLayout> MakeFigure(const std::vector<Cell>& cells)
    {
        auto figure = std::make_unique<hom::TngLayout>(&room, &grid);
        auto source = MakeSet<hom::TngPiece>(cells);
        for (const hom::TngElement* e : source->elements)
            figure->AddElement(*e);
        // The bounds are taken once the last element is in, so that they span the whole figure.
        figure->RecomputeBounds();
        return figure;
    }

    // The sets are given this grid's address. It outlives them, as a test's own pieces and figures
    // are locals.
    hom::TngGrid grid;
};

TEST_F(TangramPlacementTest, ASquareTurnedTwoOfEightStepsFitsWhenTheTurnsAddUpToAQuarter)
{
    MakeGrid(8, 4);
    auto figure = MakeFigure({{600, 300, 0}});
    // The element brings 2 steps of its own, so the piece's 2, 6 and 1 make sums of 4, 8 and 3;
    // the first two fit the unturned place.
    auto piece = MakeSet<hom::TngPiece>({{600, 300, 2}});
    piece->SetRotationSteps(2);
    EXPECT_TRUE(figure->TryPlace(piece.get())) << "2 + 2 steps is a half turn of the square";
    figure->Release(piece.get());
    piece->SetRotationSteps(6);
    EXPECT_TRUE(figure->TryPlace(piece.get()));
    figure->Release(piece.get());
    piece->SetRotationSteps(1);
    EXPECT_FALSE(figure->TryPlace(piece.get())) << "3 steps is an eighth of a turn off";
    EXPECT_EQ(figure->GetPlace(0)->occupants.size(), 0u);
}

TEST_F(TangramPlacementTest, ADropWithinHalfAnImageSnapsAndOneElementTooFarStays)
{
    MakeGrid(4, 4);
    auto figure = MakeFigure({{600, 300}, {640, 300}});
    auto piece = MakeSet<hom::TngPiece>({{600, 300}, {640, 300}});
    // Kept before the move, because a successful TryPlace changes the piece's position.
    const math::Vec2 home = piece->pos;
    // 15 pixels right and 12 down: inside half of 40 both ways.
    piece->SetPos(home + Px(15.0f, 12.0f), true);
    ASSERT_TRUE(figure->TryPlace(piece.get()));
    EXPECT_NEAR(piece->pos.x, home.x, 0.00001f);
    EXPECT_NEAR(piece->pos.y, home.y, 0.00001f);
    EXPECT_NEAR(piece->elements[1]->world.x, Px(640, 300).x, 0.00001f);
    EXPECT_EQ(figure->GetPlace(0)->occupants.size(), 1u);
    EXPECT_EQ(figure->GetPlace(1)->occupants.size(), 1u);
    figure->Release(piece.get());
    EXPECT_TRUE(figure->GetPlace(0)->occupants.empty());

    // 25 pixels off: no place is near enough.
    piece->SetPos(home + Px(25.0f, 0.0f), true);
    // The first element is now at 625, 15 pixels from the second place, but the second element at
    // 665 is 25 from its nearest one, over the limit of 20.
    EXPECT_FALSE(figure->TryPlace(piece.get()));
    EXPECT_NEAR(piece->pos.x, (home + Px(25.0f, 0.0f)).x, 0.00001f);

    // The first element fits, the second has no place: the piece is put
    // back where it was dropped.
    auto longer = MakeSet<hom::TngPiece>({{600, 300}, {640, 300}, {680, 300}});
    // The elements land at 610, 650 and 690 pixels: two are within reach of a place, the third is
    // 50 away from the nearest.
    const math::Vec2 dropped = longer->pos + Px(10.0f, 5.0f);
    longer->SetPos(dropped, true);
    EXPECT_FALSE(figure->TryPlace(longer.get()));
    EXPECT_NEAR(longer->pos.x, dropped.x, 0.00001f);
    EXPECT_NEAR(longer->pos.y, dropped.y, 0.00001f);
    // Elements that did find a place must not stay behind as occupants when the piece as a whole
    // is refused.
    EXPECT_TRUE(figure->GetPlace(0)->occupants.empty());
}

TEST_F(TangramPlacementTest, TwoPiecesOnOnePlaceBothCountAndShowTheOverlap)
{
    PutSquares({{{600, 300}}, {{640, 300}}});
    PutWaypoints("tng_lay", {});
    auto game = OpenTangram();
    ASSERT_EQ(game->pieces.size(), 2u);
    hom::TngPiece* a = game->pieces[0];
    hom::TngPiece* b = game->pieces[1];
    game->OnComplete();
    EXPECT_TRUE(a->placed && b->placed);
    EXPECT_TRUE(game->IsSolved());

    // Released before it moves, or the second place would still list it as an occupant.
    game->figure->Release(b);
    b->SetPos(a->pos, true);
    b->placed = game->figure->TryPlace(b);
    EXPECT_TRUE(a->placed && b->placed) << "both count as placed";
    EXPECT_EQ(game->figure->GetPlace(0)->occupants.size(), 2u);
    EXPECT_TRUE(game->figure->GetPlace(1)->occupants.empty());
    // Both placed flags are set, yet the second place is empty: being solved depends on the places
    // and not just on the flags.
    EXPECT_FALSE(game->IsSolved());
    EXPECT_FALSE(game->IsRoundComplete());
}

TEST_F(TangramPlacementTest, TheTableKeepsNamedRowsOnly)
{
    hom::TangramData& table = homkit::ReadRows<hom::TangramData>(R"(TangramData = {
  { Name = 'a', File = 'f', BGScene = 'bg/a.lua', Layer = 3, OverlayImageSet = 'o1,o2', ColorImageSet = 'c1|c2' },
  { File = 'nameless' },
  { Name = 'b' },
})");
    EXPECT_EQ(table.Records().Count(), 2u);
    const hom::TangramInfo* a = table.Find("a");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->File, "f");
    EXPECT_EQ(a->BGScene, "bg/a.lua");
    EXPECT_EQ(a->Layer, 3);
    // Both lists stay plain text here, with the comma and the bar untouched.
    EXPECT_EQ(a->OverlayImageSet, "o1,o2");
    EXPECT_EQ(a->ColorImageSet, "c1|c2");
    const hom::TangramInfo* b = table.Find("b");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->File, "");
    EXPECT_EQ(b->Layer, -1);
}

} // namespace
