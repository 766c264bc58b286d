// A minigame's item animation drawn at its layer item for real on the
// offscreen device (64 x 64 pixels), its pixels read back: the program's
// links put the render helper one layer in front of the room item the row
// names, so the animation covers that item and is covered by the items in
// front of it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "hom/items/hom_item.h"
#include "hom/overlays/minigame/hom_minigame_holder_links.h"
#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/hom_minigame_factory.h"
#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/minigames/minigame_data.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"

namespace {

using fx_test::kBlack;
using fx_test::kBlue;
using fx_test::kGreen;
using fx_test::kRed;

using itemkit::SpriteItem;

class LayerKind : public hom::HOMMinigameBase {
public:
    using HOMMinigameBase::HOMMinigameBase;
    bool IsRoundComplete() override { return false; }
    void UpdateProgress() override {}
    void OnComplete() override {}
};

hom::HOMMinigameBase* MakeLayerKind(hom::HOMRoom* room) { return new LayerKind(room); }

class ItemAnimLayerOffscreenTest : public fx_test::EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        if (HasFatalFailure())
            return;
        Picture("fx/green.png", 8, kGreen, kGreen);
        Picture("fx/blue.png", 8, kBlue, kBlue);
        Picture("fx/red.png", 8, kRed, kRed);
        homkit::ReadRows<hom::MinigameData>(
            "Minigames = { { Name = 'layered', Type = 'layer_kind', ItemAnim = 'teleport', ItemAnimLayer = 'back' } }");
        hom::HOMMinigameFactory::Instance().Register("layer_kind", &MakeLayerKind, true);
        hom::MinigameLinks::Install(&hom::HOMMinigameHolderLinks::Get());
        room = std::make_unique<hom::HOMRoom>();
    }
    void TearDown() override
    {
        minigame.reset();
        room.reset();
        hom::MinigameLinks::Install(nullptr);
        EffectEnv::TearDown();
    }

    SpriteItem* Add(const std::string& name, const std::string& image, int32_t x, int32_t y, int32_t side,
                    int32_t layer)
    {
        return itemkit::AddSpriteItem(*room, name, image, x, y, side, layer);
    }

    itemkit::ScreenSize screen{image_test::kScreen, image_test::kScreen};
    std::unique_ptr<hom::HOMRoom> room;
    std::unique_ptr<hom::HOMMinigameBase> minigame;
};

TEST_F(ItemAnimLayerOffscreenTest, TheAnimationIsDrawnBetweenTheItemsBehindAndInFront)
{
    Add("back", "fx/green.png", 8, 8, 40, 20);
    Add("front", "fx/blue.png", 32, 32, 24, 5);
    SpriteItem* piece = Add("piece", "fx/red.png", 16, 16, 24, 0);
    room->SortItems(true);
    const hom::MinigameInfo* row = hom::MinigameData::Get().Find("layered");
    ASSERT_NE(row, nullptr);
    minigame.reset(hom::HOMMinigameFactory::Instance().Create(row->Type, row, room.get(), nullptr));
    ASSERT_NE(minigame, nullptr);
    minigame->SetupItemAnim(row->ItemAnim);
    ASSERT_NE(minigame->itemAnim, nullptr);
    ASSERT_NE(minigame->itemAnimLayer, nullptr);
    EXPECT_EQ(minigame->itemAnimLayer->layer, 19);
    // The piece jumps away; its picture, fully seen at the start of the
    // jump, is drawn by the animation where the piece stood.
    ASSERT_TRUE(minigame->itemAnim->OnMove(piece, {0.9f, 0.9f}, nullptr, nullptr));

    ASSERT_TRUE(BeginBlended(kBlack));
    room->Render({0.0f, 0.0f}, 1.0f);
    End();
    EXPECT_EQ(Pixel(12, 12), kGreen) << "the item behind, clear of the animation";
    EXPECT_EQ(Pixel(20, 20), kRed) << "the animation covers the item behind it";
    EXPECT_EQ(Pixel(36, 36), kBlue) << "the item in front covers the animation";
    EXPECT_EQ(Pixel(60, 4), kBlack) << "nothing of the moved piece itself";
}

} // namespace
