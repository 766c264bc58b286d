// Tangram pieces drawn for real on the offscreen device (64 x 64 pixels)
// and read back: a bar, and an L-shaped piece of a bar and a square, alike
// at no turn, are hit exactly where their pixels are drawn at every step of
// an eighth turn, turned as a whole or by their element; and a place
// covered by two pieces shows the overlay's tint over the figure.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/graphics.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_grid.h"
#include "hom/minigames/kinds/tangram/hom_tanagram_layout.h"
#include "hom/rooms/hom_room.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/image_fixtures.h"

namespace {

constexpr uint32_t kBlack = 0xFF000000u;
constexpr uint32_t kWhite = 0xFFFFFFFFu;
testkit::Picture SolidPicture(uint32_t width, uint32_t height)
{
    testkit::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.argb.assign(width * height, kWhite);
    return picture;
}

class TangramOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        Write("cell.png", testkit::MakePng(SolidPicture(16, 16), testkit::PngOptions()));
        Write("bar.png", testkit::MakePng(SolidPicture(32, 16), testkit::PngOptions()));
        room = std::make_unique<hom::HOMRoom>();
        grid = std::make_unique<hom::TngGrid>();
        ASSERT_EQ(grid->SetRotationCount(8), 8);
    }
    void TearDown() override
    {
        grid.reset();
        room.reset();
        ImageEnv::TearDown();
    }
    hom::TngElementBase* AddBase(const std::string& picture)
    {
        ui::UISprite sprite;
        sprite.Create(picture, {0.0f, 0.0f}, {1.0f, 1.0f}, false);
        hom::TngElementBase* base = grid->AddElement(sprite, 0)->base;
        EXPECT_TRUE(base->MainImage().HasImage()) << picture;
        return base;
    }
    struct Part {
        hom::TngElementBase* base;
        float x; // pixels
        float y;
        int32_t steps;
    };
    // A set of the elements.
    template <typename Set> std::unique_ptr<Set> MakeSet(const std::vector<Part>& parts)
    {
        auto set = std::make_unique<Set>(room.get(), grid.get());
        for (const Part& part : parts) {
            hom::TngElement element;
            element.base = part.base;
            element.world = {part.x / image_test::kScreen, part.y / image_test::kScreen};
            element.rotation = part.steps;
            set->AddElement(element);
        }
        set->RecomputeBounds();
        return set;
    }
    static math::Vec2 At(uint32_t x, uint32_t y)
    {
        return {(static_cast<float>(x) + 0.5f) / image_test::kScreen, (static_cast<float>(y) + 0.5f) / image_test::kScreen};
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::TngGrid> grid;
};

TEST_F(TangramOffscreenTest, APieceIsHitWhereItsPixelsAreDrawnAtEveryStep)
{
    hom::TngElementBase* bar = AddBase("bar.png");
    hom::TngElementBase* cell = AddBase("cell.png");
    ASSERT_EQ(bar->symmetry, 8) << "a new base is alike at no turn";
    struct Case {
        const char* what;
        std::vector<Part> parts;
        std::vector<int32_t> elementSteps;
    };
    // The L: the bar across the top, the square below its right end.
    const Case cases[] = {{"the bar", {{bar, 32, 32, 0}}, {0, 1, 2, 3, 4, 5, 6, 7}},
                          {"the L", {{bar, 24, 28, 0}, {cell, 32, 44, 0}}, {0, 1}}};
    for (const Case& c : cases)
        for (const int32_t steps : c.elementSteps)
            for (int32_t turn = 0; turn < 8; ++turn) {
                SCOPED_TRACE(std::string(c.what) + ": element steps " + std::to_string(steps) + ", set steps " +
                             std::to_string(turn));
                std::vector<Part> parts = c.parts;
                for (Part& part : parts)
                    part.steps = steps;
                auto piece = MakeSet<hom::TngPiece>(parts);
                piece->SetRotationSteps(turn);
                ASSERT_TRUE(Begin(kBlack));
                Graphics::Get()->SetDefaultStates();
                piece->RenderBody(piece->pos, {0.0f, 0.0f}, 1.0f);
                End();
                const std::vector<uint32_t> shot = Screen(0, 0, image_test::kScreen, image_test::kScreen);
                const auto drawn = [&shot](int32_t x, int32_t y) {
                    return (shot[static_cast<size_t>(y) * image_test::kScreen + static_cast<size_t>(x)] & 0xFFu) >
                           0x80u;
                };
                // Only pixels whose neighbours all agree with them: the
                // edges are the rasteriser's.
                int interior = 0;
                int inside = 0;
                int mismatched = 0;
                int mismatchedTheOtherWay = 0;
                for (int32_t y = 1; y + 1 < static_cast<int32_t>(image_test::kScreen); ++y)
                    for (int32_t x = 1; x + 1 < static_cast<int32_t>(image_test::kScreen); ++x) {
                        const bool on = drawn(x, y);
                        bool uniform = true;
                        for (int32_t dy = -1; dy <= 1 && uniform; ++dy)
                            for (int32_t dx = -1; dx <= 1 && uniform; ++dx)
                                uniform = drawn(x + dx, y + dy) == on;
                        if (!uniform)
                            continue;
                        ++interior;
                        inside += on ? 1 : 0;
                        const math::Vec2 p = At(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
                        // The set's hit test, as the room asks it; and its
                        // elements asked with the turn read the other way round.
                        if (piece->HitTest(p) != on)
                            ++mismatched;
                        bool other = false;
                        for (const hom::TngElement* e : piece->elements)
                            other = other || e->base->HitTest(p - e->world, -e->rotation, -piece->rotation);
                        if (other != on)
                            ++mismatchedTheOtherWay;
                    }
                EXPECT_GT(inside, 150) << "the piece is drawn";
                EXPECT_GT(interior - inside, 1000) << "and the rest is empty";
                EXPECT_EQ(mismatched, 0);
                // The bar looks the same read either way at quarter turns.
                if ((turn - steps) % 2 != 0) {
                    EXPECT_GT(mismatchedTheOtherWay, 20) << "the test tells the two readings apart";
                }
            }
}

// A bar alike at no turn: a piece that fits a place by its turns (the set's
// and the element's steps added) is drawn over the place's picture, for
// every split of the place's turn between the two.
TEST_F(TangramOffscreenTest, APieceThatFitsAPlaceIsDrawnOverIt)
{
    hom::TngElementBase* bar = AddBase("bar.png");
    ASSERT_EQ(bar->symmetry, 8);
    const auto drawnPixels = [this](hom::TngElementSet& set) {
        std::vector<bool> on;
        if (!Begin(kBlack))
            return on;
        Graphics::Get()->SetDefaultStates();
        set.RenderBody(set.pos, {0.0f, 0.0f}, 1.0f);
        End();
        for (const uint32_t pixel : Screen(0, 0, image_test::kScreen, image_test::kScreen))
            on.push_back((pixel & 0xFFu) > 0x80u);
        return on;
    };
    for (const int32_t place : {1, 2, 3})
        for (int32_t steps = 0; steps <= place; ++steps) {
            SCOPED_TRACE("place turned " + std::to_string(place) + ", element steps " + std::to_string(steps));
            auto figure = MakeSet<hom::TngLayout>({{bar, 32, 32, place}});
            auto piece = MakeSet<hom::TngPiece>({{bar, 32, 32, steps}});
            piece->SetRotationSteps(place - steps);
            piece->SetPos(figure->pos + (figure->size - piece->size) * 0.5f, true);
            const std::vector<bool> placeDrawn = drawnPixels(*figure);
            const std::vector<bool> pieceDrawn = drawnPixels(*piece);
            ASSERT_EQ(placeDrawn.size(), pieceDrawn.size());
            int differing = 0, drawn = 0;
            for (size_t i = 0; i < placeDrawn.size(); ++i) {
                differing += placeDrawn[i] != pieceDrawn[i] ? 1 : 0;
                drawn += placeDrawn[i] ? 1 : 0;
            }
            EXPECT_GT(drawn, 300) << "the place is drawn";
            // Only the rasteriser's edges may differ.
            EXPECT_LT(differing, 60);
            EXPECT_TRUE(figure->TryPlace(piece.get())) << "the turns add up to the place's";
        }
}

TEST_F(TangramOffscreenTest, APlaceCoveredTwiceShowsTheOverlayTint)
{
    hom::TngElementBase* base = AddBase("cell.png");
    ASSERT_TRUE(base->SetSymmetry(1));
    auto figure = std::make_unique<hom::TngLayout>(room.get(), grid.get());
    for (const float x : {20.0f, 44.0f}) {
        hom::TngElement place;
        place.base = base;
        place.world = {x / image_test::kScreen, 32.0f / image_test::kScreen};
        figure->AddElement(place);
    }
    figure->RecomputeBounds();
    auto a = MakeSet<hom::TngPiece>({{base, 21.0f, 33.0f, 0}});
    auto b = MakeSet<hom::TngPiece>({{base, 19.0f, 31.0f, 0}});
    ASSERT_TRUE(figure->TryPlace(a.get()));
    ASSERT_TRUE(figure->TryPlace(b.get()));
    ASSERT_TRUE(Begin(kBlack));
    Graphics::Get()->SetDefaultStates();
    figure->RenderBody(figure->pos, {0.0f, 0.0f}, 1.0f);
    figure->RenderOverlaps({0.0f, 0.0f}, 1.0f);
    End();
    const uint32_t twice = Screen(20, 32, 1, 1)[0] | kBlack;
    const uint32_t free = Screen(44, 32, 1, 1)[0] | kBlack;
    EXPECT_EQ(twice, hom::TngElementBase::Tint(hom::TngElementBase::kOverlay)) << std::hex << twice;
    EXPECT_EQ(free, hom::TngElementBase::Tint(hom::TngElementBase::kNormal)) << std::hex << free;
}

} // namespace
