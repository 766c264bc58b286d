#pragma once
// What the environment tests share: a 1000 x 500 screen with the recording
// renderer, the pictures the critters load (a 20 x 10 leaf, a 10 x 20
// feather: w wide and 4w tall in screen fractions), the three tables read
// from the rows a test gives, and a room with environment items.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_environment.h"
#include "hom/environment/critters/hom_env_critter_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/critters/environment_tables.h"
#include "tests/hom/items/item_kit.h"
#include "tests/hom/support/design_rows.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace envkit {

// Leaves and feathers that nothing moves but what a test sets.
constexpr const char* kCritters = R"(
EnvironmentCritters = {
  { Name = "leaf", Type = "sprite", Image = "leaf.png", CollideSelf = 1 },
  { Name = "feather", Type = "sprite_tail", Image = "feather.png" },
  { Name = "ghost", Type = "sprite", Image = "missing.png" },
  { Name = "pushed", Type = "sprite", Image = "leaf.png", Movement = "linear[force[(1;0)]]" },
  { Name = "nameless", Image = "leaf.png" },
}
)";

class EnvTest : public ::testing::Test {
protected:
    EnvTest()
    {
        gfx.pictures["leaf.png"] = testkit::SolidPicture(20, 10, 0xFF40A040u);
        gfx.pictures["feather.png"] = testkit::SolidPicture(10, 20, 0xFFE0E0E0u);
        homkit::ReadRows<hom::EnvCritterData>(kCritters);
        homkit::ReadRows<hom::EnvLayerData>("EnvironmentLayer = {}");
    }

    static void ReadEnvironments(const std::string& rows) { homkit::ReadRows<hom::EnvironmentData>(rows); }

    // An environment item of the room covering the screen, named by its
    // extra string.
    hom::HOMEnvCritterItem* AddItem(hom::HOMRoom& where, const std::string& name, int32_t layer = 10)
    {
        auto* item = new hom::HOMEnvCritterItem(&where);
        item->Init("env_" + name, "", 0, 0, 1000, 500, layer, name);
        where.AddItem(item);
        return item;
    }

    static const hom::EnvCritterInfo* Kind(const std::string& name) { return hom::EnvCritterData::Get().Find(name); }

    itemkit::ScreenSize screen{1000, 500};
    testkit::RecordingGraphics gfx{1000, 500};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    hom::HOMRoom room;
};

} // namespace envkit
