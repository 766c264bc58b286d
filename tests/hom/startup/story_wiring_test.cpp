// Stories as the program wires them: after the policy object's stages the
// START_STORY links and the fade-to-story effect's link make real story
// overlays, and the game state's scene slots start, end and clear the
// story manager's story.
#include <string>

#include "hom/actions/kinds/overlay_action_links.h"
#include "hom/overlays/hom_popup_manager.h"
#include "hom/room_fx/hom_room_fade_to_story.h"
#include "hom/stories/hom_story.h"
#include "hom/stories/hom_story_obj.h"
#include "hom/stories/hom_story_overlay.h"
#include "hom/sys_opt/game_state_services.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

// The popup manager is shared and outlives a test, so the fixture closes what a test left open,
// even when an assertion ended it early.
class StoryWiringTest : public WiredTest {
protected:
    StoryWiringTest()
    {
        files.Put("ui/story_summary.ui", "Panel = { Name = 'story_summary', Size = { 1, 1 } }");
        // The tale is a single page whose next is the end, enough for a story to start.
        files.Put(hom::HOMStoryboardObj::kPageFile, "Storyboard = { { Name = 'tale', Next = 'END' } }");
    }
    ~StoryWiringTest() override
    {
        HOMPopupManager::Get().CloseAll(false);
        // A tick of zero length gives the manager a pass after the closing without moving time on.
        HOMPopupManager::Get().Tick(0.0f);
    }
};

TEST_F(StoryWiringTest, TheStoryLinksMakeStoryOverlaysAndTheSceneSlotsDriveTheManager)
{
    // This overlay is not handed to the popup manager, so the test owns it and deletes it below.
    hom::HOMOverlay* made = hom::RoomStoryLinks::Current().MakeStoryOverlay(nullptr, "tale", "");
    EXPECT_NE(dynamic_cast<hom::HOMStoryOverlay*>(made), nullptr) << "the fade-to-story effect's link";
    delete made;

    hom::StoryActionLinks& links = hom::StoryActionLinks::Current();
    EXPECT_FALSE(links.IsStoryShowing());
    links.OpenStory(nullptr, "tale", "", "", "", false);
    // The story is checked after one tick of the manager, not straight after the call that opens
    // it.
    HOMPopupManager::Get().Tick(0.05f);
    EXPECT_TRUE(links.IsStoryShowing());
    ASSERT_NE(hom::HOMStory::Find(), nullptr);
    EXPECT_TRUE(hom::HOMStory::Find()->IsActive()) << "the pushed overlay started the story";
    HOMPopupManager::Get().CloseAll(false);
    EXPECT_FALSE(links.IsStoryShowing());
    EXPECT_FALSE(log.Contains("not available")) << log.All();

    hom::GameStateScene& scene = hom::GameStateScene::Current();
    // The scene slots start the story directly, with no overlay opened for it.
    EXPECT_TRUE(scene.StartStory("tale", true));
    EXPECT_FALSE(scene.StoryEnded());
    scene.AdvanceStory(0.05f);
    scene.ClearStory();
    EXPECT_TRUE(scene.StoryEnded());
    // Clearing removes the story but keeps the manager, so Find() can still be dereferenced here.
    EXPECT_EQ(hom::HOMStory::Find()->GetObject(), nullptr);
    EXPECT_TRUE(scene.StartStory("tale", true)) << "a cleared story does not hold back the next";
    // The second story is cleared too, so none stays in the shared manager after the test.
    scene.ClearStory();
}

} // namespace
} // namespace wirekit
