// The item animation of a minigame opened by the holder, made by the
// program's links: its layer item from the row's ItemAnimLayer (a number,
// or a room item's layer minus one), and the messages for a bad layer.
#include <memory>

#include "hom/minigames/hom_minigame_itemanim.h"
#include "hom/minigames/itemanim/hom_item_render_helper.h"
#include "tests/hom/minigames/holder/holder_kit.h"

namespace {

using namespace holderkit;

constexpr const char* kLayerRows = R"(
Minigames = {
  { Name = "layer_bad", Type = "holder_kind", ItemAnim = "scale", ItemAnimLayer = "-9999" },
  { Name = "layer_3", Type = "holder_kind", ItemAnim = "scale", ItemAnimLayer = "3" },
  { Name = "layer_lid", Type = "holder_kind", ItemAnim = "scale", ItemAnimLayer = "lid" },
  { Name = "layer_gone", Type = "holder_kind", ItemAnim = "scale", ItemAnimLayer = "no_such_item" },
}
)";

class ItemAnimLayerTest : public HolderTest {
protected:
    ItemAnimLayerTest() { homkit::ReadRows<hom::MinigameData>(kLayerRows); }
};

TEST_F(ItemAnimLayerTest, TheRowsLayerPlacesTheHelper)
{
    itemkit::AddTestItem(room, "plain", 600, 300, 40, 40, 10)->name = "lid";
    struct Case {
        const char* row;
        int32_t layer; // -1: no layer item
        const char* message;
    };
    for (const Case& c : {Case{"layer_bad", -1, "layer_bad: Invalid ItemAnimLayer data '-9999' !!"},
                          Case{"layer_3", 3, ""}, Case{"layer_lid", 9, ""},
                          Case{"layer_gone", -1, "layer_gone: Could not find item 'no_such_item' in room !!"}}) {
        log.Clear();
        auto overlay = std::make_unique<hom::HOMMinigameOverlay>(&room, false);
        ASSERT_TRUE(overlay->OpenMinigame(c.row, false)) << c.row;
        hom::HOMMinigameBase* minigame = overlay->holder->minigame;
        minigame->SetupItemAnim(minigame->data->ItemAnim);
        ASSERT_NE(minigame->itemAnim, nullptr) << "the program's factory made it";
        if (c.layer < 0) {
            EXPECT_EQ(minigame->itemAnimLayer, nullptr) << c.row;
            EXPECT_TRUE(log.Contains(c.message)) << c.row;
            continue;
        }
        auto* helper = dynamic_cast<hom::HOMItemRenderHelper*>(minigame->itemAnimLayer);
        ASSERT_NE(helper, nullptr) << c.row;
        EXPECT_EQ(helper->layer, c.layer) << c.row;
        EXPECT_EQ(helper->name, std::string(c.row) + "_itemanimlayer");
        EXPECT_EQ(room.FindItem(helper->name, false, nullptr), helper);
        // Replacing the animation takes the layer item out of the room.
        minigame->SetupItemAnim("");
        EXPECT_EQ(minigame->itemAnimLayer, nullptr);
        EXPECT_TRUE(helper->Killed);
    }
}

} // namespace
