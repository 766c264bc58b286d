#pragma once
// What the layout tests share: an 800 x 600 screen, layout files held in
// memory, a room whose test items the layout can link to and place, and
// the log.
#include <gtest/gtest.h>

#include <string>

#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "tests/hom/items/item_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"

namespace layoutkit {

class LayoutTest : public ::testing::Test {
protected:
    // Before the fixture's own script files are installed.
    static void SetUpTestSuite() { itemkit::LoadItemTable(); }

    // Loads the text as "layouts/<name>.lua" into the layout.
    bool LoadText(const std::string& text, const std::string& name = "test")
    {
        const std::string path = "layouts/" + name + ".lua";
        files.Put(path, text);
        return layout.Load(path);
    }
    // A 40 x 40 pixel test item at (x, y) pixels, owned by the room.
    hom::HOMItem* AddItem(const std::string& name, int32_t x, int32_t y)
    {
        return itemkit::AddTestItem(room, name, x, y, 40, 40, 3);
    }

    itemkit::ScreenSize screen{800, 600};
    testkit::MemoryScriptSource files;
    testkit::LogCapture log;
    hom::HOMRoom room;
    hom::HOMLayout layout{&room, false};
};

} // namespace layoutkit
