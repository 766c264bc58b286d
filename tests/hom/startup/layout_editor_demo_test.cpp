// The demo's layout "desk_cards" edited as a designer would: a new
// waypoint, links along the top row of cards, a path through the found
// row, a volume over the cards and a card turned by the wheel, then saved
// with F9. The file written is the golden text, and it reads back.
#include <gtest/gtest.h>

#include "hom/rooms/hom_layout.h"
#include "platform/win32/virtual_keys.h"
#include "tests/hom/startup/layout_editor_kit.h"

namespace layoutkit {
namespace {

TEST_F(LayoutEditorTest, TheDeskCardsLayoutEditedAndSavedWithF9IsTheGoldenText)
{
    ASSERT_NE(Open(), nullptr);
    // A waypoint of type 3 under the middle column.
    Move(683.0f, 700.0f);
    Key('3');
    Click(683.0f, 700.0f);
    Key(platform::VK_SPACE);
    // Links card_1 -> card_2 -> card_3.
    Key('L');
    Click(409.8f, 245.76f);
    Click(683.0f, 245.76f);
    Click(956.2f, 245.76f);
    Key(platform::VK_SPACE);
    // A path down the found row.
    Key('S');
    Click(136.6f, 184.32f);
    Click(136.6f, 384.0f);
    Click(136.6f, 583.68f);
    Key(platform::VK_SPACE);
    // A volume of type 1 over the six cards.
    Key('V');
    Key(platform::VK_RIGHT);
    Click(300.0f, 150.0f);
    Click(1100.0f, 650.0f);
    Key(platform::VK_SPACE);
    // card_6 turned by two wheel steps and put back down.
    Click(956.2f, 522.24f);
    Wheel(2);
    Click(956.2f, 522.24f);

    dialog.answer = folder.Path() + "/desk_cards.lua";
    Key(kF9);
    ASSERT_FALSE(dialog.asked.empty());
    EXPECT_TRUE(dialog.asked.back().save);
    EXPECT_EQ(dialog.asked.back().folder, "layouts");
    EXPECT_EQ(dialog.asked.back().extension, "lua");
    const std::string saved = ReadFile(dialog.answer);
    const std::string golden = ReadFile(std::string(QUILLFEN_TEST_DATA) + "/layout_editor/desk_cards_edited.lua");
    EXPECT_EQ(saved, golden);

    files.Put("layouts/desk_cards_saved.lua", saved);
    hom::HOMLayout back(nullptr, false);
    ASSERT_TRUE(back.Load("layouts/desk_cards_saved.lua")) << log.All();
    EXPECT_EQ(back.waypoints.Count(), 10u);
    EXPECT_EQ(back.links.size(), 2u);
    ASSERT_EQ(back.paths.size(), 1u);
    EXPECT_EQ(back.paths[0]->points.size(), 3u);
    ASSERT_EQ(back.volumes.size(), 1u);
    EXPECT_EQ(back.FindWaypoint("card_6", false)->Rot, 10.0f);
}

} // namespace
} // namespace layoutkit
