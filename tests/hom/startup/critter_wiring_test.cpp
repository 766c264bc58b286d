// Critters as the program wires them: the policy's data stage registers the
// "environment" and "critter" kinds for room layouts, and its script reload
// reads the critter table again while a critter item of the room shows a
// row of it: the item keeps its own row (run under the address sanitizer,
// a freed row would be reported).
#include <string>

#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/environment/critters/hom_item_critter.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/critters/critter_data.h"
#include "hom/tables/critters/environment_tables.h"
#include "tests/hom/support/design_rows.h"
#include "tests/hom/startup/wiring_kit.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace wirekit {
namespace {

constexpr const char* kRows = "Critter = { { Name = 'cat.png', MoveTime = 4, MoveIdle = true } }";

class CritterWiringTest : public WiredTest {
protected:
    CritterWiringTest()
    {
        graphics.pictures["cat.png"] = testkit::SolidPicture(64, 32, 0xFF808080u);
        graphics.pictures["leaf.png"] = testkit::SolidPicture(16, 16, 0xFFC05020u);
        files.Put("rooms/e.lua", "Layers = {"
                                 " { Name = 'cat[critter:cat.png]', X = 100, Y = 100, Width = 64, Height = 32,"
                                 " ImageWidth = 64, ImageHeight = 32, LayerID = 10 },"
                                 " { Name = 'leaves[environment:breeze]', X = 0, Y = 0, Width = 800, Height = 600,"
                                 " ImageWidth = 800, ImageHeight = 600, LayerID = 5 } }");
        homkit::ReadRows<hom::HOMCritterData>(kRows);
        homkit::ReadRows<hom::EnvironmentData>("Environment = { { Name = 'breeze', Spawner1 = 'generator[leaf:30]' } }");
        homkit::ReadRows<hom::EnvCritterData>(
            "EnvironmentCritters = { { Name = 'leaf', Type = 'sprite', Image = 'leaf.png' } }");
        homkit::ReadRows<hom::EnvLayerData>("EnvironmentLayer = {}");
    }
    ~CritterWiringTest() override
    {
        testkit::MemoryScriptSource rows;
        rows.Put(hom::HOMCritterData::kFile, kRows); // the rows the suite noted
        hom::HOMCritterData::Get().Reload();
    }

    testkit::RecordingGraphics graphics;
};

TEST_F(CritterWiringTest, TheScriptReloadLeavesALiveCritterItemsRowWhole)
{
    Enter("RoomE");
    ASSERT_NE(state->currentRoom, nullptr);
    auto* cat = dynamic_cast<hom::HOMItemCritter*>(state->currentRoom->FindItem("cat", false, nullptr));
    auto* leaves = dynamic_cast<hom::HOMEnvCritterItem*>(state->currentRoom->FindItem("leaves", false, nullptr));
    ASSERT_NE(cat, nullptr) << "the factory knows the critter kind";
    ASSERT_NE(leaves, nullptr) << "and the environment kind";
    ASSERT_NE(cat->data, nullptr);
    ASSERT_NE(leaves->GetEnvironment(), nullptr);
    for (int frame = 0; frame < 10; ++frame)
        leaves->Tick(0.1f);
    EXPECT_FALSE(leaves->Critters().empty());

    files.Put(hom::HOMCritterData::kFile, "Critter = { { Name = 'cat.png', MoveTime = 9 } }");
    policy.ReloadScripts();
    EXPECT_FLOAT_EQ(hom::HOMCritterData::Get().FindRow("cat.png")->MoveTime, 9.0f) << "read again";
    EXPECT_FLOAT_EQ(cat->data->MoveTime, 4.0f) << "the live item keeps the row it was made with";
    EXPECT_TRUE(cat->data->MoveIdle);
    cat->Tick(0.1f);
}

} // namespace
} // namespace wirekit
