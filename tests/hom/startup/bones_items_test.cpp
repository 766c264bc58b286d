// Biped items as the program wires them: the policy's data stage installs
// the skeletal animation subsystem, so a biped item in a room plays its
// animation, an animation action waits for that animation's end, and an
// item whose icon is a biped animation is carried with it and flies back
// with it.
#include <string>

#include "engine/bones/biped.h"
#include "engine/bones/biped_animation_set.h"
#include "hom/drag/hom_drag_item.h"
#include "hom/inventory/hom_inventory.h"
#include "hom/items/engine_kinds/engine_kinds.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_data.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace wirekit {
namespace {

// One part standing still for the given number of frames.
std::string Animation(int frames, const char* image)
{
    std::string text = "AnimationData = { { Name = 'Body', Height = 40, DefaultImg = '" + std::string(image) +
                       "', Frames = {";
    for (int i = 0; i < frames; ++i)
        text += " { Pos = { 0, 0 } },";
    return text + " } } }";
}

class BonesItemsTest : public WiredTest {
protected:
    BonesItemsTest()
    {
        graphics.pictures["doll.png"] = testkit::SolidPicture(20, 40, 0xFF8040C0u);
        graphics.pictures["doll_icon.png"] = testkit::SolidPicture(30, 30, 0xFFC04080u);
        // RoomE holds the figure; its idle loop lasts a second, its wave
        // twelve frames.
        files.Put("rooms/e.lua", "Layers = { { Name = 'figure[biped:figure_idle]', X = 300, Y = 200, Width = 100, "
                                 "Height = 200, ImageWidth = 128, ImageHeight = 256, LayerID = 5 } }");
        AddAnimation("figure_idle", Animation(30, "doll.png"));
        AddAnimation("figure_wave", Animation(12, "doll.png"));
        AddAnimation("icon_Doll_lg", Animation(2, "doll_icon.png"));
    }

    // Into the game's set, which is read-only once the game runs.
    void AddAnimation(const std::string& name, const std::string& text)
    {
        files.Put("anim/" + name + ".sbp", text);
        bones::BipedAnimationSet& set = bones::BipedAnimationSet::Get();
        if (!set.Has(name)) {
            ASSERT_TRUE(set.ReadScript("anim/" + name + ".sbp"));
        }
    }

    testkit::RecordingGraphics graphics;
};

TEST_F(BonesItemsTest, AnAnimationActionEndsWithTheBipedsAnimation)
{
    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    hom::HOMItem* figure = state->currentRoom->FindItem("figure", false, nullptr);
    ASSERT_NE(figure, nullptr);
    auto* biped = static_cast<bones::Biped*>(figure->GetKindData());
    ASSERT_NE(biped, nullptr) << "the policy installed the animation subsystem";
    EXPECT_EQ(biped->GetAnimationName(), "figure_idle");

    graphics.ClearRecords();
    figure->Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(graphics.draws.size(), 1u) << "its part drawn";

    figure->RunAction("wave");
    EXPECT_EQ(biped->GetAnimationName(), "figure_wave");
    for (int frame = 0; frame < 3; ++frame)
        figure->Tick(0.1f);
    EXPECT_FALSE(figure->actions.Empty()) << "twelve frames take 0.4 seconds";
    EXPECT_FALSE(figure->Hint);
    figure->Tick(0.1f); // the wave ends
    figure->Tick(0.1f); // its action completes
    EXPECT_TRUE(figure->actions.Empty());
    EXPECT_TRUE(figure->Hint) << "its follow-up set ran";
    EXPECT_EQ(biped->GetAnimationName(), "figure_idle") << "the idle animation is back";
    EXPECT_EQ(static_cast<hom::HOMItemBiped*>(figure)->endListener, nullptr);
}

TEST_F(BonesItemsTest, ABipedIconIsCarriedAndFliesBackAsABiped)
{
    Enter("Study");
    const hom::ItemInfo* doll = hom::ItemData::Get().Find("Doll");
    ASSERT_NE(doll, nullptr);
    ASSERT_TRUE(hom::HOMInventory::Current().AddItem("Doll", false, 1));
    log.Clear();
    hom::HOMDragItem& drag = hom::HOMDragItem::Get();
    drag.Start(doll);
    EXPECT_FALSE(log.Contains("No icon of type")) << log.All();
    ASSERT_EQ(drag.biped.GetAnimationName(), "icon_Doll_lg");
    // From the pivot up to the tip and a quarter of the icon's width and
    // height beyond.
    EXPECT_NEAR(drag.size.y, 30.0f / 768.0f + (30.0f / 1366.0f + 30.0f / 768.0f) * 0.25f, 1e-5f)
        << "the extent of its box";

    graphics.ClearRecords();
    drag.Tick(0.1f);
    drag.Render({0.0f, 0.0f}, 1.0f);
    ASSERT_EQ(graphics.draws.size(), 1u) << "the icon drawn on the pointer";
    ASSERT_NE(graphics.draws[0].textures[0], nullptr);
    EXPECT_EQ(graphics.draws[0].textures[0]->GetName(), "doll_icon.png");

    drag.Release(true, true);
    ASSERT_EQ(drag.returnAnims.size(), 1u);
    graphics.ClearRecords();
    drag.Render({0.0f, 0.0f}, 1.0f);
    EXPECT_EQ(graphics.draws.size(), 1u) << "it flies back as a biped";
    drag.ClearReturnAnims();
}

} // namespace
} // namespace wirekit
