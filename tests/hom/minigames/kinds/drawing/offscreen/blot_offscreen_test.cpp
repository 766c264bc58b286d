// An ink blot drawn for real on the offscreen device (64 x 64 pixels) and
// read back: the "inkblot" row's blot item stands over a red "from" and a
// green "to" picture; one blot stamped in the middle shows the green
// through it while the red stays around it, through a render target and
// through the alpha grid; once complete, the fade shows the green
// everywhere, both ways.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/graphics.h"
#include "hom/items/kinds/hom_item_sprite.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot.h"
#include "hom/minigames/kinds/drawing/hom_minigame_inkblot_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/render/image_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/picture_images.h"
#include "tests/support/colours.h"

namespace {

using testkit::kBlack;
using testkit::kRed;
using testkit::kGreen;
using testkit::kWhite;

class BlotOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(g_->imageCachePool);
        Write("pane/from.png", testkit::MakePng(testkit::SolidPicture(64, 64, kRed), testkit::PngOptions()));
        Write("pane/to.png", testkit::MakePng(testkit::SolidPicture(64, 64, kGreen), testkit::PngOptions()));
        // The blot: a white disc 16 pixels across.
        testkit::Picture disc;
        disc.width = disc.height = 16;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                disc.argb.push_back(std::hypot(x - 7.5, y - 7.5) < 8.0 ? kWhite : 0u);
        Write("blot.png", testkit::MakePng(disc, testkit::PngOptions()));
        homkit::ReadRows<hom::ItemListData>("ItemList = { { Name = 'pane', Item = 'ink', CustomData = 'from' },"
                                            " { Name = 'pane', Item = 'view', CustomData = 'to' } }");
        // Blots of twice the disc, grown at once.
        homkit::ReadRows<hom::MinigameData>(
            "Minigames = { { Name = 'pane', Type = 'inkblot', CustomData = 'blot.png', ItemList = 'pane', "
            "Parameters = 'MinScale[2],MaxScale[2],ScaleVariance[0],MinTime[0.01],MaxTime[0.01]' } }");
        room = std::make_unique<hom::HOMRoom>();
        // The pictures come from the room's folder.
        room->folder = "pane";
        room->itemMin = {0.0f, 0.0f};
        room->itemMax = {1.0f, 1.0f};
        for (const auto& [name, image, layer] : {std::tuple{"view", "to.png", 30}, std::tuple{"ink", "from.png", 20}}) {
            auto* item = new hom::HOMItemSprite(room.get());
            item->Init(name, image, 0, 0, 64, 64, layer, "");
            room->AddItem(item);
        }
    }
    void TearDown() override
    {
        game.reset();
        room.reset();
        ImageEnv::TearDown();
    }

    void MakeGame()
    {
        const hom::MinigameInfo* row = hom::MinigameData::Get().Find("pane");
        ASSERT_NE(row, nullptr);
        game.reset(dynamic_cast<hom::HOMMinigameInkBlot*>(
            hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr)));
        ASSERT_NE(game, nullptr);
        game->Open();
        ASSERT_NE(game->blotItem, nullptr) << log_.All();
    }
    // The blot item's tick and its drawing, as the room does them.
    void Frame()
    {
        game->blotItem->Tick(0.02f);
        ASSERT_TRUE(Begin(kBlack));
        g_->SetRenderState(kRsAlphaBlend, 1);
        g_->SetDefaultBlend();
        game->blotItem->Render({0.0f, 0.0f}, 1.0f);
        End();
    }
    uint32_t Pixel(uint32_t x, uint32_t y) const { return Screen(x, y, 1, 1)[0] | kBlack; }
    void ExpectPixel(uint32_t x, uint32_t y, uint32_t colour, int tolerance) const
    {
        EXPECT_TRUE(testkit::NearColour(Pixel(x, y), colour, tolerance))
            << x << ", " << y << ": " << std::hex << Pixel(x, y);
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameInkBlot> game;
};

TEST_F(BlotOffscreenTest, ABlotShowsTheToPictureThroughItAndTheFromPictureAround)
{
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "through a render target" : "through the alpha grid");
        g_->renderTargetsDisabled = !withTarget;
        MakeGame();
        ASSERT_EQ(dynamic_cast<hom::HOMSplashFX*>(game->blotItem->splash) != nullptr, withTarget);

        Frame();
        ExpectPixel(32, 32, kRed, 2);
        hom::HOMMinigameDrawBase::DrawPoint middle{0.5f, 0.5f, 0, 0};
        game->OnPointAdded(middle);
        Frame();
        Frame();
        ExpectPixel(32, 32, kGreen, 2);
        // The grid has a point every 32 pixels: its hole fades out over a
        // whole cell.
        const int edge = withTarget ? 2 : 40;
        ExpectPixel(3, 3, kRed, edge);
        ExpectPixel(60, 60, kRed, edge);
        if (withTarget) {
            ExpectPixel(32, 18, kGreen, 2);
            ExpectPixel(32, 12, kRed, 2);
        }
        game.reset();
        room->RemoveItem(room->FindItem("ink_splashfx", false, nullptr), true);
        room->FindItem("ink", false, nullptr)->TempInvisible = false;
    }
    g_->renderTargetsDisabled = false;
}

TEST_F(BlotOffscreenTest, OnceCompleteTheToPictureFadesInEverywhere)
{
    for (const bool withTarget : {true, false}) {
        SCOPED_TRACE(withTarget ? "through a render target" : "through the alpha grid");
        g_->renderTargetsDisabled = !withTarget;
        MakeGame();
        hom::HOMMinigameDrawBase::DrawPoint middle{0.5f, 0.5f, 0, 0};
        game->OnPointAdded(middle);
        Frame();
        Frame();
        ExpectPixel(3, 3, kRed, withTarget ? 2 : 40);
        game->correctRatio = 0.0f;
        ASSERT_TRUE(game->IsDrawingComplete());
        // Half way the two pictures mix.
        for (int i = 0; i < 25; ++i)
            Frame();
        EXPECT_FALSE(testkit::NearColour(Pixel(3, 3), kRed, 40)) << std::hex << Pixel(3, 3);
        for (int i = 0; i < 30; ++i)
            Frame();
        for (const uint32_t at : {3u, 32u, 60u})
            ExpectPixel(at, at, kGreen, 2);
        game.reset();
        room->RemoveItem(room->FindItem("ink_splashfx", false, nullptr), true);
        room->FindItem("ink", false, nullptr)->TempInvisible = false;
    }
    g_->renderTargetsDisabled = false;
}

} // namespace
