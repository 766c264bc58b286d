// The video lock: the chain of videos a starter begins, played in the form
// each switch's state chooses, ended by a wrong video, won by the last
// correct one; clicks wait while it plays; entries it refuses.
#include <string>
#include <vector>

#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/minigames/kinds/locks/hom_minigame_combi_video.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/hom/minigames/kinds/locks/lock_kit.h"

namespace {

using hom::HOMMinigameCombiVideo;

// A video entry reads video[switch:correct:wrong], and the order of v1, v2 and v3 is the order of
// the chain. Each refused entry breaks a single rule: lamp has two pieces instead of three, board
// is not of the video kind, and v4 names a switch that is not in the room.
constexpr const char* kVideoLists = R"(
ItemList = {
  { Name = "chain", Item = "s1", VariationC = 2 }, { Name = "chain", Item = "s2", VariationC = 2 },
  { Name = "chain", Item = "s3", VariationC = 2 },
  { Name = "chain", Item = "v1", CustomData = "video[s1_001:good1:bad1]" },
  { Name = "chain", Item = "v2", CustomData = "video[ s2_001 : good2 : bad2 ]" },
  { Name = "chain", Item = "v3", CustomData = "video[s3_001:good3:bad3]" },
  { Name = "chain", Item = "go", CustomData = "starter" },
  { Name = "chain", Item = "lamp", CustomData = "video[lamp:good]" },
  { Name = "chain", Item = "board", CustomData = "video[s1_001:good:bad]" },
  { Name = "chain", Item = "v4", CustomData = "video[s9_001:good:bad]" },
}
)";

// InitialVariation[1] opens each switch on variation 0, so the switches are right from the start
// and only the videos are left to win. LockCorrect is set so that a test can show this lock
// ignores it.
constexpr const char* kVideoRows = R"(
Minigames = {
  { Name = "chain", Type = "combi_video", ItemList = "chain", Parameters = "InitialVariation[1],LockCorrect" },
}
)";

// A room item of the video kind whose end the test announces.
class VideoLayer : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    // The kind name is the only thing that sets this item apart from a plain test item such as
    // board, so it decides whether the lock accepts the entry.
    std::string GetKindName() const override { return "video"; }
};

class CombiVideoTest : public lockkit::LockTest {
protected:
    CombiVideoTest()
    {
        for (const char* name : {"s1_001", "s2_001", "s3_001", "go", "board"})
            Item(name);
        // Item makes only plain items, so the video layers are built by hand. v4 and lamp are
        // video layers too, which leaves their parameters as the only reason to refuse them.
        for (const char* name : {"v1", "v2", "v3", "v4", "lamp"}) {
            auto* video = new VideoLayer(&hintRoom);
            video->Init("plain", "", 0, 0, 40, 40, 0, "");
            video->name = name;
            hintRoom.AddItem(video);
        }
    }
    std::unique_ptr<HOMMinigameCombiVideo> Make() { return LockTest::Make<HOMMinigameCombiVideo>(kVideoLists, kVideoRows, "chain"); }
    // The video's end, as a video item reports it.
    void Finish(const std::string& name)
    {
        // The chain advances in these tests through this signal and not through ticks. The item
        // passed along tells the lock which video has ended.
        hom::HOMItemRegistry::Get().Notify(hom::HOMItemRegistry::kAnimationSignal, Find(name));
    }
    // "name:image" for each visible video, "-" when none is.
    std::string Showing()
    {
        // The image shows which form was chosen, good or bad, and the visible flag shows whether
        // the video is on. Only the three videos of the chain are looked at.
        std::string out;
        for (const char* name : {"v1", "v2", "v3"})
            if (Find(name)->Visible)
                out += (out.empty() ? "" : " ") + std::string(name) + ":" + Find(name)->image;
        return out.empty() ? "-" : out;
    }
};

TEST_F(CombiVideoTest, EntriesItRefusesAreNeitherVideosNorSwitches)
{
    auto lock = Make();
    ASSERT_TRUE(lock);
    EXPECT_TRUE(log.Contains(
        "Error: parameters for combi video should be video[item:correct:wrong], not 'video[lamp:good]' !!"));
    EXPECT_TRUE(log.Contains("Item 'board' is not a video layer!!"));
    EXPECT_TRUE(log.Contains("Could not find item in room 's9_001' !!"));
    ASSERT_EQ(lock->videos.size(), 3u);
    EXPECT_EQ(lock->videos[1].switchItem, Find("s2_001")) << "pieces are trimmed";
    EXPECT_EQ(lock->switches.size(), 3u);
    EXPECT_EQ(lock->starter, Find("go"));
    EXPECT_FALSE(lock->lockCorrect) << "the video lock never locks correct switches";
    EXPECT_EQ(Showing(), "-") << "the videos are hidden at set-up";
}

TEST_F(CombiVideoTest, AChainOfCorrectVideosWinsTheLock)
{
    // Nothing is handed this object, so its existence alone puts the policy in force. It is
    // declared before the lock and therefore outlives it.
    hom::HOMSysOpt policy; // the framework's, which lets the chain's lines through
    auto lock = Make();
    ASSERT_TRUE(lock);
    EXPECT_FALSE(lock->IsRoundComplete()) << "every switch is right, but no video has played";
    EXPECT_EQ(Click(*lock, Find("go")), 1);
    EXPECT_EQ(Showing(), "v1:good1");
    EXPECT_TRUE(lock->IsBusy());
    EXPECT_FALSE(lock->CanReset());
    EXPECT_EQ(Click(*lock, Find("s1_001")), lock->kClickSwallowed) << "a click during a video";
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(lock->ShowHint(0), lock->kClickSwallowed);
    // v3 would be the winning video, but v1 is the one playing, so its end must neither advance
    // the chain nor win the lock.
    Finish("v3");
    EXPECT_EQ(Showing(), "v1:good1") << "only the playing video's end counts";
    Finish("v1");
    EXPECT_EQ(Showing(), "v2:good2");
    Finish("v2");
    EXPECT_EQ(Showing(), "v3:good3");
    Finish("v3");
    EXPECT_TRUE(lock->won);
    EXPECT_EQ(Showing(), "v3:good3") << "the last video stays";
    EXPECT_TRUE(log.Contains("Starting video sequence, first switch 's1_001' is correct!!"));
    EXPECT_TRUE(log.Contains("Next sequence 's3_001' correct!!"));
    EXPECT_TRUE(log.Contains("Video sequence ended... WIN GAME!!"));
    lock->IsRoundComplete();
    EXPECT_TRUE(lock->done);
}

// One click takes a switch from variation 0 to 1, its only wrong state. With s2 wrong, v1 still
// plays its good form, v2 plays its bad one, and v3 does not start.
TEST_F(CombiVideoTest, AWrongSwitchPlaysItsWrongVideoAndEndsTheChain)
{
    struct Case {
        const char* wrongSwitch;
        std::vector<const char*> finished;
        std::vector<std::string> shown; // after the start, then after each end
    };
    // Each shown list is one longer than its finished list, because the first entry is read right
    // after the starter is clicked.
    const Case cases[] = {
        {"s2_001", {"v1", "v2"}, {"v1:good1", "v2:bad2", "-"}},
        {"s1_001", {"v1"}, {"v1:bad1", "-"}},
    };
    for (const Case& c : cases) {
        auto lock = Make();
        ASSERT_TRUE(lock);
        // The switch is right before this click, and the click returns 1 only because the lock
        // ignores LockCorrect. A lock that honoured it would return 0.
        EXPECT_EQ(Click(*lock, Find(c.wrongSwitch)), 1);
        const std::vector<int32_t> before = Variations(*lock);
        EXPECT_EQ(Click(*lock, Find("go")), 1);
        std::vector<std::string> shown{Showing()};
        for (const char* video : c.finished) {
            Finish(video);
            shown.push_back(Showing());
        }
        EXPECT_EQ(shown, c.shown) << c.wrongSwitch;
        EXPECT_EQ(lock->currentIndex, -1) << c.wrongSwitch << ": idle again";
        EXPECT_FALSE(lock->won);
        EXPECT_EQ(Variations(*lock), before) << "the switches stay as they are";
        // With two variations this second click wraps the switch back to 0, so all three are right
        // again for the check below.
        EXPECT_EQ(Click(*lock, Find(c.wrongSwitch)), 1) << "the player goes on with the switches";
        EXPECT_FALSE(lock->IsRoundComplete()) << "right switches still wait for the videos";
        // The cases share one room, so the old lock is destroyed and the videos are hidden before
        // the next lock is made on the same items.
        lock.reset();
        for (const char* name : {"v1", "v2", "v3"})
            Find(name)->SetVisible(false);
    }
}

// Completion puts the switches right and then plays the chain from its first video instead of
// winning at once. s3 is set wrong beforehand so that the correction can be seen.
TEST_F(CombiVideoTest, CompletingTheLockStartsTheChain)
{
    // The game's policy keeps the chain's developer lines out of the log.
    class QuietPolicy : public hom::HOMSysOpt {
    public:
        bool LogsDeveloperMessages() override { return false; }
    } policy;
    auto lock = Make();
    ASSERT_TRUE(lock);
    EXPECT_EQ(Click(*lock, Find("s3_001")), 1);
    lock->OnComplete();
    EXPECT_EQ(Variations(*lock), (std::vector<int32_t>{0, 0, 0}));
    EXPECT_EQ(Showing(), "v1:good1");
    // The same start writes this line under the policy of the chain test above, so its absence
    // comes from the override.
    EXPECT_FALSE(log.Contains("Starting video sequence"));
    // Called directly, without asking CanReset, which is false while a video plays.
    lock->Reset(nullptr);
    EXPECT_EQ(Showing(), "-") << "a reset stops the chain and hides its videos";
    EXPECT_EQ(lock->currentIndex, -1);
}

} // namespace
