// The dialog scenes as the program wires them: the policy's script reload
// reads the dialog files again, but not while a dialog holds its scenes.
#include <string>

#include "engine/cutscene/dialogs/dialog_scene_data.h"
#include "engine/util/log.h"
#include "tests/hom/startup/wiring_kit.h"

namespace wirekit {
namespace {

// Reloads scripts through the policy and reads the outcome from the shared DialogSceneData object.
// That object outlives the test, so the fixture's destructor swaps in an empty scene table and
// reloads once more. The test reloads three times: with nothing held, while a DialogSceneHold is
// alive, and after it has gone.
class DialogWiringTest : public WiredTest {
protected:
    ~DialogWiringTest() override
    {
        // The file is replaced before the reload, which would otherwise read the test's scenes
        // back in.
        files.Put(cutscene::DialogSceneData::kSceneFile, "DialogScene = {}");
        cutscene::DialogSceneData::Get().Reload();
    }

    const cutscene::DialogScene* Hello() const { return cutscene::DialogSceneData::Get().FindScene("hello"); }
};

TEST_F(DialogWiringTest, TheScriptReloadReadsTheScenesAgainUnlessADialogHoldsThem)
{
    files.Put(cutscene::DialogSceneData::kDataFile, "DialogData = { SlotC = 2 }");
    files.Put(cutscene::DialogSceneData::kSceneFile, "DialogScene = { { Name = 'hello', TextBubble = 'old' } }");
    policy.ReloadScripts();
    ASSERT_NE(Hello(), nullptr);
    EXPECT_EQ(Hello()->bubbleText, "old");
    EXPECT_EQ(cutscene::DialogSceneData::Get().GetData().SlotC, 2);

    files.Put(cutscene::DialogSceneData::kSceneFile, "DialogScene = { { Name = 'hello', TextBubble = 'new' } }");
    {
        const cutscene::DialogScene* held = Hello();
        // The hold lasts until the inner block closes, so the next reload may replace the scenes.
        cutscene::DialogSceneHold hold;
        log.Clear();
        policy.ReloadScripts();
        EXPECT_EQ(Hello(), held);
        EXPECT_EQ(held->bubbleText, "old");
        EXPECT_TRUE(log.Contains("dialog/dialog_scene.lua is not read again", util::MSG_WARNING)) << log.All();
    }
    policy.ReloadScripts();
    ASSERT_NE(Hello(), nullptr);
    EXPECT_EQ(Hello()->bubbleText, "new");
}

} // namespace
} // namespace wirekit
