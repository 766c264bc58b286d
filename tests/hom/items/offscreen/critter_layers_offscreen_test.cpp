// Ambient critters drawn for real on the offscreen device (64 x 64 pixels),
// their pixels read back: each is drawn by the environment item it belongs
// to, so critters of a layer behind a picture are hidden by it and those of
// a layer in front cover it. The picture is a critter item of its own.
#include <gtest/gtest.h>

#include "hom/environment/hom_environment.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/environment/critters/hom_item_critter.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/critters/critter_data.h"
#include "hom/tables/critters/environment_tables.h"
#include "tests/engine/vfx/offscreen/effect_env.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/colours.h"

namespace {

using testkit::kRed;
using testkit::kGreen;
using testkit::kBlue;

class CritterLayersOffscreenTest : public fx_test::EffectEnv {
protected:
    void SetUp() override
    {
        EffectEnv::SetUp();
        // A fatal assertion in the base SetUp only returns from that function, so without this
        // check the fixture would go on without a working device.
        if (HasFatalFailure())
            return;
        // Each picture has one flat colour, so a single pixel read back tells which of them was
        // drawn last there.
        Picture("fx/red.png", 8, kRed, kRed);
        Picture("fx/blue.png", 8, kBlue, kBlue);
        Picture("fx/green.png", 32, kGreen, kGreen);
        homkit::ReadRows<hom::EnvironmentData>("Environment = { { Name = 'pond', Gravity = 0 } }");
        homkit::ReadRows<hom::EnvCritterData>("EnvironmentCritters = {"
                                              " { Name = 'red', Type = 'sprite', Image = 'fx/red.png' },"
                                              " { Name = 'blue', Type = 'sprite', Image = 'fx/blue.png' } }");
        // Both rows name the same environment, so the two layers share one pond and differ only in
        // their critters and in the item that draws them.
        homkit::ReadRows<hom::EnvLayerData>("EnvironmentLayer = {"
                                            " { Name = 'behind', Environment = 'pond', Critters = 'red' },"
                                            " { Name = 'before', Environment = 'pond', Critters = 'blue' } }");
        homkit::ReadRows<hom::HOMCritterData>("Critter = { { Name = 'fx/green.png' } }");
    }

    // The name serves twice, as the item's own name and as the parameter that picks its
    // EnvironmentLayer row, so it must match a row read in SetUp.
    hom::HOMEnvCritterItem* Layer(const std::string& name, int32_t layer)
    {
        auto* item = new hom::HOMEnvCritterItem(&room);
        item->Init(name, "", 0, 0, 64, 64, layer, name);
        room.AddItem(item);
        return item;
    }

    hom::HOMRoom room;
};

TEST_F(CritterLayersOffscreenTest, CrittersOfTwoLayersAreDrawnBehindAndBeforeAPicture)
{
    // A higher layer number lies further back: 20 is drawn first, then the picture at 10, then 5
    // on top.
    hom::HOMEnvCritterItem* behind = Layer("behind", 20);
    auto* picture = new hom::HOMItemCritter(&room);
    picture->Init("pool", "", 16, 16, 32, 32, 10, "fx/green.png");
    room.AddItem(picture);
    hom::HOMEnvCritterItem* before = Layer("before", 5);
    hom::HOMEnvironment* pond = behind->GetEnvironment();
    ASSERT_NE(pond, nullptr);
    // With one shared environment, only the owner item passed to SpawnCritter can set the
    // critters' depth.
    ASSERT_EQ(before->GetEnvironment(), pond);
    // Turns pixels into fractions of the 64-pixel screen: (24, 32) becomes (0.375, 0.5).
    const auto at = [](float x, float y) { return math::Vec2(x / 64.0f, y / 64.0f); };
    // Nothing ticks between spawning and drawing, so the critters are still at these points when
    // the pixels are read.
    pond->SpawnCritter(hom::EnvCritterData::Get().Find("red"), at(24, 32), behind);
    pond->SpawnCritter(hom::EnvCritterData::Get().Find("red"), at(8, 8), behind);
    pond->SpawnCritter(hom::EnvCritterData::Get().Find("blue"), at(40, 32), before);

    ASSERT_TRUE(BeginBlended(fx_test::kBlack));
    room.Render({0.0f, 0.0f}, 1.0f);
    End();
    EXPECT_EQ(Pixel(8, 8), kRed) << "a critter behind, clear of the picture, shows";
    EXPECT_EQ(Pixel(24, 32), kGreen) << "the picture hides the critter behind it";
    EXPECT_EQ(Pixel(40, 32), kBlue) << "the critter before it covers it";
    // Inside the picture, which spans pixels 16 to 47, but clear of both critters on row 32.
    EXPECT_EQ(Pixel(30, 20), kGreen);
    EXPECT_EQ(Pixel(56, 56), fx_test::kBlack);
}

} // namespace
