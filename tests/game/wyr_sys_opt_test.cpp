// The game's policy object as the program makes it: the item animations
// the game's minigames build carry swaps and image changes themselves.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/wyr_sys_opt.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/rooms/hom_room.h"

namespace {

// A plain piece of the room; drawing does not matter here.
class Piece : public hom::HOMItem {
public:
    using HOMItem::HOMItem;
    void RenderBody(const math::Vec2&, const math::Vec2&, float) override {}
    void RenderHighlight(const math::Vec2&, const math::Vec2&, float) override {}
    std::string GetKindName() const override { return "piece"; }
};

hom::HOMItem* AddPiece(hom::HOMRoom& room, const char* name, math::Vec2 at)
{
    auto* item = new Piece(&room);
    item->InitInRect(name, "", at, math::Vec2(0.1f, 0.1f), 1, "");
    room.AddItem(item);
    return item;
}

TEST(WyrSysOptTest, ItemAnimationsBuiltInTheGameMoveSwappedAndChangedPieces)
{
    hom::HOMRoom room;
    hom::HOMItem* a = AddPiece(room, "left", math::Vec2(0.1f, 0.1f));
    hom::HOMItem* b = AddPiece(room, "right", math::Vec2(0.5f, 0.5f));
    auto policy = std::make_unique<WyrSysOpt>();
    std::unique_ptr<hom::HOMMinigameItemAnim> swap(
        hom::HOMMinigameItemAnimFactory::Instance().Create("fadeswap", nullptr));
    std::unique_ptr<hom::HOMMinigameItemAnim> plain(
        hom::HOMMinigameItemAnimFactory::Instance().Create("scale", nullptr));
    ASSERT_TRUE(swap && plain);
    EXPECT_TRUE(swap->OnSwap(a, b, false, false, b->GetPos(true), a->GetPos(true), 0, 0));
    EXPECT_NEAR(a->GetPos(true).x, 0.5f, 1e-4f) << "the animation put the first piece in the other's place";
    EXPECT_NEAR(b->GetPos(true).x, 0.1f, 1e-4f);
    EXPECT_TRUE(swap->IsBusy()) << "while the fading copies play";
    EXPECT_TRUE(plain->OnChange(a, "left_lit", 0, 0));
    EXPECT_EQ(a->image, "left_lit");
}

} // namespace
