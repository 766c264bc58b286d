// The item animations that draw or carry pieces, sampled at fixed moments
// as minigames drive them: picture swaps (arcs, paths, videos), image
// changes, pops, queued rotations, video marks, spline wandering, match
// legs and the cached fades, and the spline table they read.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/gameflow/cutscene_videos.h"
#include "engine/math/crt_rand.h"
#include "engine/render/image_cache.h"
#include "engine/util/log.h"
#include "hom/items/video/hom_item_video.h"
#include "hom/minigames/itemanim/hom_minigame_itemanim_factory.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_changeimageanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_imagecacheanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_picswapanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_poprotateanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_splineanim.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_videoanim.h"
#include "hom/rooms/hom_layout.h"
#include "hom/tables/minigames/splineanim_data.h"
#include "hom/tables/presentation/video_data.h"
#include "tests/engine/render/fake_image_cache.h"
#include "tests/hom/minigames/minigame_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_graphics.h"

namespace {

using hom::HOMMinigameItemAnim;

// A piece that notes where it was last drawn.
class SpotItem : public itemkit::TestItem {
public:
    using TestItem::TestItem;
    // Only the position is kept and nothing is drawn. The start value (-1, -1) lies off the
    // screen, so a piece that was never drawn cannot pass for one drawn at an expected place.
    void RenderBody(const math::Vec2& topLeft, const math::Vec2&, float) override { drawnAt = topLeft; }
    math::Vec2 drawnAt{-1.0f, -1.0f};
};

// The axes are checked apart, so a failure tells which one is off. On the 1000 x 1000 screen of
// the fixture the default tolerance of 0.002 is two pixels.
void ExpectNear(const math::Vec2& got, const math::Vec2& want, const std::string& what, float tolerance = 0.002f)
{
    EXPECT_NEAR(got.x, want.x, tolerance) << what;
    EXPECT_NEAR(got.y, want.y, tolerance) << what;
}

class PictureAnimTest : public minikit::MinigameTest {
protected:
    // A fixed seed makes the random choices of the animations the same on each run of a test.
    PictureAnimTest() { math::CrtSrand(11); }

    // Goes through the factory, as the text in a minigame's data would, then checks the class that
    // came back. An object of another class is deleted here and null is returned after the
    // recorded failure. Start has already run on whatever is returned, and the caller owns it.
    template <typename Kind = HOMMinigameItemAnim>
    std::unique_ptr<Kind> Make(const std::string& text, hom::HOMMinigameBase* owner = nullptr)
    {
        HOMMinigameItemAnim* made = hom::HOMMinigameItemAnimFactory::Instance().Create(text, owner);
        auto* kind = dynamic_cast<Kind*>(made);
        EXPECT_NE(kind, nullptr) << text;
        if (!kind) {
            delete made;
            return nullptr;
        }
        kind->Start();
        return std::unique_ptr<Kind>(kind);
    }
    // A 0.1 x 0.1 piece with its top-left at the point.
    SpotItem* Piece(const std::string& name, float x, float y)
    {
        // The room takes the item on AddItem, and the tests never delete it themselves. The 100
        // pixel box on the 1000 pixel screen gives the 0.1 size, so the centre lies 0.05 right of
        // and below the position.
        auto* item = new SpotItem(&room);
        item->Init(name, "", 0, 0, 100, 100, 0, "");
        room.AddItem(item);
        item->SetPos({x, y}, true);
        return item;
    }
    static void Run(HOMMinigameItemAnim& anim, float seconds, float step = 0.01f)
    {
        // The step count is rounded, not cut off, because a quotient such as 0.29 / 0.01 may land
        // just below the whole number and lose a tick. A step as long as the whole time gives one
        // single large tick.
        for (int steps = static_cast<int>(std::lround(seconds / step)); steps > 0; --steps)
            anim.Tick(step);
    }
    // Seconds of fixed steps until the animation is no longer busy.
    static float TimeToIdle(HOMMinigameItemAnim& anim, float step = 0.01f)
    {
        float seconds = 0.0f;
        // The limit of 30 seconds turns an animation that never ends into a wrong time instead of
        // a hanging test. An idle animation gives 0. The result is a multiple of the step, so
        // callers compare it with a tolerance of a step or more.
        while (anim.IsBusy() && seconds < 30.0f) {
            anim.Tick(step);
            seconds += step;
        }
        return seconds;
    }
    hom::HOMLayout* GiveLayout(minikit::TestMinigame& minigame)
    {
        minigame.layout = new hom::HOMLayout(nullptr, false);
        return minigame.layout;
    }
    // Waypoints mark the centres of pieces, not their corners: a 0.1 piece standing at (0.1, 0.5)
    // is on the waypoint (0.15, 0.55).
    static hom::WaypointInfo* Waypoint(hom::HOMLayout& layout, float x, float y)
    {
        return layout.CreateWaypoint({x, y}, 0, 0.0f, -1, -1);
    }

    testkit::RecordingGraphics gfx{1000, 1000};
};

// Notes the arrivals in order.
void NoteArrival(hom::HOMItem* item, void* subscriber, void*)
{
    // The subscriber pointer is the test's own vector, so the vector has to live as long as this
    // handler can be called.
    static_cast<std::vector<std::string>*>(subscriber)->push_back(item->name);
}

TEST_F(PictureAnimTest, PicswapCarriesThePiecesOnOppositeArcsAndLandsThemAFirst)
{
    SpotItem* a = Piece("a", 0.1f, 0.5f);
    SpotItem* b = Piece("b", 0.5f, 0.5f);
    auto anim = Make("picswap");
    std::vector<std::string> arrivals;
    anim->GetArrivalEvent("0")->Subscribe(&arrivals, &NoteArrival, nullptr);
    // The two destinations follow the order of the pieces: A goes to (0.5, 0.5) and B to (0.1,
    // 0.5), each to the place of the other.
    ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.5f}, 0, 0));
    // A piece cannot be swapped with itself. The refused call leaves the running swap alone, as
    // the checks below still find A in motion.
    EXPECT_FALSE(anim->OnSwap(a, a, false, false, {}, {}, 0, 0));
    EXPECT_TRUE(a->TempInvisible && b->TempInvisible) << "the room does not draw them";
    EXPECT_TRUE(anim->IsAnimatingItem(a, 0));
    EXPECT_FALSE(anim->IsAnimatingItem(nullptr, 0));

    Run(*anim, 0.25f);
    // The room skips pieces that are TempInvisible, so the animation has to draw them itself. That
    // draw is what fills drawnAt.
    anim->RenderMain({0.0f, 0.0f}, 1.0f);
    // Half-way along, each half the distance aside, on opposite sides.
    ExpectNear(a->drawnAt, {0.3f, 0.3f}, "A at t = 0.5");
    // The way is 0.4 long with its middle at x = 0.3. Half the distance is 0.2, so A passes at y =
    // 0.5 - 0.2 = 0.3 and B at 0.5 + 0.2 = 0.7, and the two never meet.
    ExpectNear(b->drawnAt, {0.3f, 0.7f}, "B at t = 0.5");
    EXPECT_TRUE(a->TempInvisible) << "still hidden between the draws";

    // With the 0.25 s above this makes 0.51 s, one tick more than the half second of the swap, so
    // that rounding in the summed steps cannot leave it unfinished.
    Run(*anim, 0.26f);
    EXPECT_FALSE(anim->IsBusy());
    ExpectNear(a->GetPos(true), {0.5f, 0.5f}, "A landed");
    ExpectNear(b->GetPos(true), {0.1f, 0.5f}, "B landed");
    EXPECT_FALSE(a->TempInvisible || b->TempInvisible);
    EXPECT_EQ(arrivals, (std::vector<std::string>{"a", "b"}));
    // The vector is declared after the animation and is destroyed before it, so the handler is
    // replaced with null while both still exist.
    anim->GetArrivalEvent("0")->Subscribe(&arrivals, nullptr, nullptr);
}

TEST_F(PictureAnimTest, ForgettingOnePieceLandsTheOtherSilentlyAndFinishAllLandsAtOnce)
{
    SpotItem* a = Piece("a", 0.1f, 0.5f);
    SpotItem* b = Piece("b", 0.5f, 0.5f);
    for (const char* key : {"picswap", "itemswap", "picswaplock"}) {
        // The pieces are shared by the three keys, so each round puts them back on their starting
        // places.
        a->SetPos({0.1f, 0.5f}, true);
        b->SetPos({0.5f, 0.5f}, true);
        auto anim = Make(key);
        std::vector<std::string> arrivals;
        anim->GetArrivalEvent("")->Subscribe(&arrivals, &NoteArrival, nullptr);
        ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.5f}, 0, 0));
        Run(*anim, 0.1f);
        // The expected place is read here and not written as a constant, because it depends on the
        // key: itemswap has already moved the piece along its arc. The hidden flag differs in the
        // same way, since picswap sets it and itemswap does not.
        const math::Vec2 aBefore = a->GetPos(true);
        const bool aHidden = a->TempInvisible;
        // Forgetting A ends the whole swap. B is put on its destination and shown again, while A
        // keeps both position and flag exactly as they were, and no arrival is raised for either.
        anim->ForgetItem(a, 0);
        EXPECT_FALSE(anim->IsBusy()) << key;
        ExpectNear(b->GetPos(true), {0.1f, 0.5f}, std::string(key) + ": B on its destination");
        EXPECT_FALSE(b->TempInvisible) << key;
        ExpectNear(a->GetPos(true), aBefore, std::string(key) + ": A untouched");
        EXPECT_EQ(a->TempInvisible, aHidden) << key;
        EXPECT_TRUE(arrivals.empty()) << key;

        // ForgetItem left the flag of A as it found it, so it has to be cleared by hand before A
        // is used again.
        a->TempInvisible = false;
        ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.1f, 0.5f}, {0.5f, 0.5f}, 0, 0));
        // Finishing takes the pieces to their destinations wherever they stand. Unlike ForgetItem
        // it does raise the arrivals, again A before B.
        anim->FinishAll();
        EXPECT_FALSE(anim->IsBusy()) << key;
        ExpectNear(a->GetPos(true), {0.1f, 0.5f}, std::string(key) + ": finished A");
        EXPECT_EQ(arrivals, (std::vector<std::string>{"a", "b"})) << key;
        anim->GetArrivalEvent("")->Subscribe(&arrivals, nullptr, nullptr);
    }
}

TEST_F(PictureAnimTest, ItemswapMovesTheItemsThemselves)
{
    SpotItem* a = Piece("a", 0.1f, 0.5f);
    SpotItem* b = Piece("b", 0.5f, 0.5f);
    auto anim = Make("itemswap");
    ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.5f}, 0, 0));
    EXPECT_FALSE(a->TempInvisible || b->TempInvisible) << "the room draws them";
    // RenderMain is not called here: the arc is read from the positions of the items, which follow
    // the same curve that picswap only draws.
    Run(*anim, 0.25f);
    ExpectNear(a->GetPos(true), {0.3f, 0.3f}, "A moved itself");
    ExpectNear(b->GetPos(true), {0.3f, 0.7f}, "B moved itself");
}

TEST_F(PictureAnimTest, PathswapRunsAlongTheJoiningPathAtItsSpeed)
{
    auto owner = Create("single");
    hom::HOMLayout* layout = GiveLayout(*owner);
    hom::WaypointInfo* from = Waypoint(*layout, 0.15f, 0.55f);
    hom::WaypointInfo* bend = Waypoint(*layout, 0.4f, 0.55f);
    hom::WaypointInfo* to = Waypoint(*layout, 0.65f, 0.55f);
    // The three points lie on one line, 0.25 + 0.25 = 0.5 long, so the durations below can be
    // worked out by hand.
    hom::PathInfo* path = layout->CreatePath(from);
    layout->AddPathPoint(path, bend);
    layout->AddPathPoint(path, to);
    // Linear has to be set before the spline is rebuilt, because the length and the straight
    // course checked below come from that rebuilt spline.
    path->Linear = true;
    layout->RebuildSpline(path);
    ASSERT_NE(path->spline, nullptr);
    ASSERT_NEAR(path->spline->GetLength(), 0.5f, 0.01f);

    struct Case {
        const char* text;
        bool reversed; // B stands on the path's start
        float seconds;
    };
    // With a speed the duration comes from the length of the path, 0.5 / 0.25 = 2 s, in either
    // direction. With a time it is 0.7 s whatever the length. In the reversed case A starts at x =
    // 0.6, the far end, and runs the path backwards.
    for (const Case& c : {Case{"pathswap[speed[0.25]]", false, 2.0f}, Case{"pathswap[speed[0.25]]", true, 2.0f},
                          Case{"pathswap[time[0.7]]", false, 0.7f}}) {
        SpotItem* a = Piece("a", c.reversed ? 0.6f : 0.1f, 0.5f);
        SpotItem* b = Piece("b", c.reversed ? 0.1f : 0.6f, 0.5f);
        auto anim = Make<hom::HOMMinigamePathswapAnim>(c.text, owner.get());
        ASSERT_TRUE(anim->OnSwap(a, b, false, false, b->GetPos(true), a->GetPos(true), 0, 0));
        EXPECT_EQ(anim->records[0]->path, path) << c.text;
        EXPECT_EQ(anim->records[0]->reverse, c.reversed) << c.text;
        EXPECT_NEAR(anim->records[0]->counter.duration, c.seconds, 0.02f) << c.text;
        const math::Vec2 aStart = a->GetPos(true);
        const math::Vec2 bStart = b->GetPos(true);
        // The counter counts down, so setting half of the duration as remaining puts the swap at
        // its middle without ticking there.
        anim->records[0]->counter.remaining = anim->records[0]->counter.duration * 0.5f;
        anim->RenderMain({0.0f, 0.0f}, 1.0f);
        ExpectNear(a->drawnAt, (aStart + bStart) * 0.5f, std::string(c.text) + ": A half-way along the path");
        // An arc would pass half of the 0.5 distance aside, at y = 0.25 or 0.75, so this check
        // tells the path from the fallback.
        EXPECT_NEAR(a->drawnAt.y, 0.5f, 0.002f) << "on the straight path, not on an arc";
        // Each case makes new pieces under the same names, so the old ones leave the room first.
        room.RemoveItem(a, true);
        room.RemoveItem(b, true);
    }
    // Without a joining path the swap takes "time" on the arcs.
    SpotItem* a = Piece("a", 0.1f, 0.1f);
    SpotItem* b = Piece("b", 0.5f, 0.1f);
    auto anim = Make<hom::HOMMinigamePathswapAnim>("pathswap[speed[0.25]]", owner.get());
    // No waypoint lies under these pieces. The speed is then not used: the swap takes the default
    // half second, not 0.4 / 0.25 = 1.6 s.
    ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.1f}, {0.1f, 0.1f}, 0, 0));
    EXPECT_EQ(anim->records[0]->path, nullptr);
    EXPECT_FLOAT_EQ(anim->records[0]->counter.duration, 0.5f);
}

// Cutscene videos of 10 frames of 0.1 s that count their own time: the
// last frame shows once 0.9 s have passed.
class Videos : public gameflow::CutsceneVideos {
public:
    class Clip : public gameflow::CutsceneVideo {
    public:
        int32_t FrameCount() const override { return 10; }
        float FrameTime() const override { return 0.1f; }
        // The index is rounded up: 0 s shows frame 0, 0.05 s frame 1 and 0.9 s frame 9, the last
        // one. The small subtraction absorbs rounding in the summed time, as otherwise a sum
        // slightly over 0.3 s would already give frame 4.
        int32_t CurrentFrame() const override { return static_cast<int32_t>(std::ceil(elapsed / 0.1f - 0.001f)); }
        void Advance(float dt) override { elapsed += dt; }
        void Render(const math::Vec2&) override { ++draws; }
        float elapsed = 0.0f;
        int draws = 0;
    };
    // Each request gets a clip of its own, also for a name asked before, so two pieces never share
    // the time of one clip. The list owns the clips through pointers, which keeps the returned
    // addresses valid while it grows.
    gameflow::CutsceneVideo* GetVideo(const std::string& name) override
    {
        asked.push_back(name);
        clips.push_back(std::make_unique<Clip>());
        return clips.back().get();
    }
    std::vector<std::unique_ptr<Clip>> clips;
    std::vector<std::string> asked;
};

TEST_F(PictureAnimTest, VidpathswapWaitsForItsVideosOnlyWhenAsked)
{
    Videos videos;
    // The provider is shared by the whole program and points to a local object, so it is set back
    // to null at the end of the test, before that object goes.
    gameflow::CutsceneVideos::Install(&videos);
    struct Case {
        const char* text;
        float seconds;
        std::vector<std::string> asked;
    };
    // The first case lasts as long as its 0.9 s clip, though the pieces arrive after 0.5 s. The
    // second ends with the travel. The third adds up to 0.9 + 0.5 + 0.9 = 2.3 s. With IsPostcat
    // the name of the piece goes in front, so 'up' becomes a_up and b_up.
    const Case cases[] = {
        {"vidpathswap[Video['spark'],WaitForVideo,time[0.5]]", 0.9f, {"spark", "spark"}},
        {"vidpathswap[Video['spark'],time[0.5]]", 0.5f, {"spark", "spark"}},
        // In and out videos: the pieces wait for the in-videos, travel, then
        // the out-videos play.
        {"vidpathswap[VideoIn['up'],VideoOut['down'],time[0.5],IsPostcat]", 2.3f,
         {"a_up", "a_down", "b_up", "b_down"}},
    };
    for (const Case& c : cases) {
        videos.asked.clear();
        SpotItem* a = Piece("a", 0.1f, 0.5f);
        SpotItem* b = Piece("b", 0.5f, 0.5f);
        auto anim = Make(c.text);
        ASSERT_TRUE(anim->OnSwap(a, b, false, false, {0.5f, 0.5f}, {0.1f, 0.5f}, 0, 0));
        // No tick has run yet, so the videos of both pieces, the out-videos included, are
        // requested by OnSwap itself.
        EXPECT_EQ(videos.asked, c.asked) << c.text;
        anim->RenderMain({0.0f, 0.0f}, 1.0f);
        EXPECT_NEAR(TimeToIdle(*anim), c.seconds, 0.03f) << c.text;
        ExpectNear(a->GetPos(true), {0.5f, 0.5f}, c.text);
        room.RemoveItem(a, true);
        room.RemoveItem(b, true);
    }
    // The names are cleared for each case but the clips are kept, so the front clip is the one
    // first requested in the first case.
    EXPECT_GT(videos.clips.front()->draws, 0) << "the videos are drawn over the pieces";
    gameflow::CutsceneVideos::Install(nullptr);
}

TEST_F(PictureAnimTest, ImageChangesSetTheImageAtOnceAndAnimateOnlyWhileActive)
{
    SpotItem* piece = Piece("lever", 0.2f, 0.2f);
    piece->SetImage("up");
    auto anim = Make<hom::HOMMinigameItemAnimChangeImage>("fadeimage");
    // Inactive: the image changes, nothing runs.
    EXPECT_TRUE(anim->OnChange(piece, "down", 0, 0));
    EXPECT_EQ(piece->image, "down");
    EXPECT_FALSE(anim->IsBusy());

    anim->SetActive(true);
    EXPECT_TRUE(anim->OnChange(piece, "DOWN", 0, 0)) << "the name it shows, in any case";
    EXPECT_EQ(piece->image, "down");
    // OnChange returned true although nothing was started, so its result does not tell whether a
    // transition runs. IsBusy does.
    EXPECT_FALSE(anim->IsBusy());

    EXPECT_TRUE(anim->OnChange(piece, "up", 0, 0));
    ASSERT_TRUE(anim->IsBusy());
    EXPECT_TRUE(piece->TempInvisible);
    EXPECT_TRUE(anim->IsAnimatingItem(piece, 0));
    // A change during the transition: the newest image at once, the
    // transition keeps its pictures.
    EXPECT_TRUE(anim->OnChange(piece, "middle", 0, 0));
    EXPECT_EQ(piece->image, "middle");
    EXPECT_EQ(anim->records.size(), 1u) << "the running transition goes on";

    // 29 ticks stay short of the 0.3 s and two more pass it, which pins the duration from both
    // sides.
    Run(*anim, 0.29f);
    EXPECT_TRUE(anim->IsBusy());
    Run(*anim, 0.02f);
    EXPECT_FALSE(anim->IsBusy()) << "0.3 seconds";
    EXPECT_FALSE(piece->TempInvisible);
}

TEST_F(PictureAnimTest, EveryImageChangeKeyIsMadeAndDrawsWithoutTheRoom)
{
    // No picture is compared. Each key only has to give an image change animation that starts,
    // draws in mid-transition and lets go of its piece.
    for (const char* key : {"swapimage", "fadeimage", "flipimage_v", "flipimage_h", "scaleimage", "rollimage_vu",
                            "rollimage_vd", "rollimage_hl", "rollimage_hr", "sweepimage_l", "sweepimage_r",
                            "fadefx[random[burst]]"}) {
        SpotItem* piece = Piece("lever", 0.2f, 0.2f);
        piece->SetImage("up.png");
        auto anim = Make<hom::HOMMinigameItemAnimChangeImage>(key);
        ASSERT_NE(anim, nullptr) << key;
        anim->SetActive(true);
        EXPECT_TRUE(anim->OnChange(piece, "down.png", 1, 0));
        Run(*anim, 0.15f);
        anim->RenderMain({0.0f, 0.0f}, 1.0f);
        // The piece is forgotten before it leaves the room, so the animation holds no record of an
        // item that is gone.
        anim->ForgetItem(piece, 0);
        EXPECT_FALSE(anim->IsBusy()) << key;
        room.RemoveItem(piece, true);
    }
    auto fadefx = Make<hom::HOMMinigameItemAnimFadeFXImage>("fadefx[random[burst]]");
    EXPECT_EQ(fadefx->fadeName, "random");
    EXPECT_EQ(fadefx->params, "burst") << "the brackets name the completion effect";
}

TEST_F(PictureAnimTest, ScaleImageTogglesItsShrinkFlagForOneChange)
{
    SpotItem* piece = Piece("lamp", 0.2f, 0.2f);
    piece->SetImage("off.png");
    auto anim = Make<hom::HOMMinigameItemAnimScaleImage>("scaleimage");
    anim->SetActive(true);
    // The flag passed to OnToggle moves into the new record and is cleared on the animation
    // itself, so a later change does not inherit the shrinking.
    EXPECT_TRUE(anim->OnToggle(piece, "on.png", true, 0, 0));
    ASSERT_EQ(anim->records.size(), 1u);
    EXPECT_TRUE(anim->records[0]->shrink);
    EXPECT_FALSE(anim->shrink);
}

TEST_F(PictureAnimTest, PopInBouncesToAQuarterAboveFullSize)
{
    SpotItem* piece = Piece("gem", 0.2f, 0.2f);
    auto anim = Make<hom::HOMMinigamePopAnim>("popanim[time[0.5],pop[0.2]]");
    anim->SetActive(true);
    ASSERT_TRUE(anim->OnStart(piece, false, 0));
    // Five ticks make 0.25 s, half of the pop time, and the scale grows evenly to 0.5.
    Run(*anim, 0.25f, 0.05f);
    EXPECT_NEAR(piece->scale, 0.5f, 0.01f);
    // One tick of 0.26 s reaches 0.51 s, past the end of the pop. The scale is still exactly 1, so
    // the extra 0.01 s is not carried into the bounce.
    Run(*anim, 0.26f, 0.26f);
    EXPECT_FLOAT_EQ(piece->scale, 1.0f) << "full size at the end of the pop";
    // The bounce lasts the 0.2 s given by pop, so its top comes after 0.1 s. The tick of 0.11 s
    // below runs past the end and brings the scale back to 1.
    anim->Tick(0.1f);
    EXPECT_NEAR(piece->scale, 1.25f, 0.01f) << "the bounce's top after 0.1 s";
    anim->Tick(0.11f);
    EXPECT_FLOAT_EQ(piece->scale, 1.0f);
    EXPECT_FALSE(anim->IsBusy());
}

TEST_F(PictureAnimTest, PopOutSpinsBackwardsHidesAndRestoresTheRotation)
{
    SpotItem* piece = Piece("gem", 0.2f, 0.2f);
    piece->SetRotation(30.0f, false);
    auto anim = Make<hom::HOMMinigamePopAnim>("popanim[spin[1],nostart]");
    anim->SetActive(true);
    // The nostart option holds back pop-ins until a piece has popped out, and OnStart reports that
    // with false.
    EXPECT_FALSE(anim->OnStart(piece, false, 0)) << "nothing popped out yet";
    ASSERT_TRUE(anim->OnEnd(piece, false, 0));
    // 0.125 s is a quarter of the default half second, so one backward spin has turned 90 degrees:
    // 30 - 90 = -60, which is kept as 300.
    anim->Tick(0.125f);
    EXPECT_NEAR(piece->rotation, 300.0f, 0.5f) << "a quarter turn backwards";
    Run(*anim, 0.4f, 0.05f);
    EXPECT_FLOAT_EQ(piece->rotation, 30.0f);
    EXPECT_TRUE(piece->TempInvisible);
    EXPECT_TRUE(anim->OnStart(piece, false, 0)) << "pop-ins follow the first pop-out";
}

TEST_F(PictureAnimTest, APopSpinOfMoreThanAHundredTurnsIsHeldThere)
{
    // Billions of turns gave angles from which taking 360 changed nothing:
    // the first tick never ended.
    testkit::LogCapture log;
    // The capture above has to exist before the animation is made, because the spin is read and
    // limited while the text is taken in.
    SpotItem* piece = Piece("gem", 0.2f, 0.2f);
    auto anim = Make<hom::HOMMinigamePopAnim>("popanim[spin[2000000000]]");
    EXPECT_EQ(anim->spin, 100);
    EXPECT_EQ(log.Count("row : ItemAnim spin = 2000000000 is out of range, 100 is used", util::MSG_BADDATA), 1)
        << log.All();
    anim->SetActive(true);
    ASSERT_TRUE(anim->OnStart(piece, false, 0));
    // A quarter of the default time at 100 turns is 25 turns, or 9000 degrees, which the tick has
    // to bring back into the range of one turn.
    anim->Tick(0.125f);
    EXPECT_GE(piece->rotation, 0.0f);
    EXPECT_LE(piece->rotation, 360.0f);
}

TEST_F(PictureAnimTest, RotationsTakeTheShorterWayAndQueuedOnesRunFaster)
{
    SpotItem* piece = Piece("dial", 0.1f, 0.1f);
    auto anim = Make<hom::HOMMinigameRotateAnim>("rotate");
    anim->SetActive(true);
    std::vector<std::string> arrivals;
    anim->GetArrivalEvent("1")->Subscribe(&arrivals, &NoteArrival, nullptr);
    // About its own centre (150, 150) px: the piece stays in place.
    ASSERT_TRUE(anim->OnRotate(piece, 350.0f, 10.0f, 150, 150, 0, 0));
    // At 360 degrees a second a tick of 0.01 s turns 3.6 degrees. Going back the long way would
    // give 346.4.
    anim->Tick(0.01f);
    EXPECT_NEAR(piece->rotation, 353.6f, 0.01f) << "on through 0, not back";
    // 20 degrees at 360 a second, the last step snapping within two steps.
    EXPECT_NEAR(0.01f + TimeToIdle(*anim), 20.0f / 360.0f, 0.011f);
    EXPECT_NEAR(piece->rotation, 10.0f, 0.001f);
    ExpectNear(piece->GetPos(true), {0.1f, 0.1f}, "turned in place");
    EXPECT_EQ(arrivals, std::vector<std::string>{"dial"});
    anim->GetArrivalEvent("1")->Subscribe(&arrivals, nullptr, nullptr);

    struct Case {
        const char* key;
        float speedUps[3];
    };
    // The factor comes from the number of waiting turns, the running one included. Plain rotate
    // uses the number itself, 3, 2, 1, while rotate_q uses its square, 9, 4, 1.
    for (const Case& c : {Case{"rotate", {3.0f, 2.0f, 1.0f}}, Case{"rotate_q", {9.0f, 4.0f, 1.0f}}}) {
        piece->SetRotation(0.0f, false);
        auto queue = Make<hom::HOMMinigameRotateAnim>(c.key);
        queue->SetActive(true);
        // Each turn starts where the one before it ends, so the queue leads from 0 through 90 and
        // 180 to 270 degrees.
        for (float from : {0.0f, 90.0f, 180.0f})
            queue->OnRotate(piece, from, from + 90.0f, 150, 150, 0, 0);
        for (float speedUp : c.speedUps) {
            ASSERT_FALSE(queue->pieces.empty()) << c.key;
            const size_t waiting = queue->pieces[0]->steps.size();
            const float before = piece->rotation;
            // A single turn moves 360 x 0.005 = 1.8 degrees in this tick. With three waiting that
            // becomes 5.4 for rotate and 16.2 for rotate_q.
            queue->Tick(0.005f);
            EXPECT_NEAR(piece->rotation - before, 1.8f * speedUp, 0.01f) << c.key << " with " << waiting << " queued";
            // Ticks until the running turn leaves the queue, so the next factor is measured from
            // the start of the next turn. After the last turn the whole entry of the piece goes,
            // so emptiness is tested before the entry is read.
            while (!queue->pieces.empty() && queue->pieces[0]->steps.size() == waiting)
                queue->Tick(0.005f);
        }
        EXPECT_NEAR(piece->rotation, 270.0f, 0.001f) << c.key;
    }
}

TEST_F(PictureAnimTest, TurnSpeedBelowOneIsIgnoredAndInactiveTurnsAreImmediate)
{
    SpotItem* piece = Piece("dial", 0.1f, 0.1f);
    auto anim = Make<hom::HOMMinigameRotateAnim>("rotate[TurnSpeed[0.5]]");
    EXPECT_TRUE(anim->OnRotate(piece, 0.0f, 45.0f, 150, 150, 0, 0));
    EXPECT_FLOAT_EQ(piece->rotation, 45.0f) << "inactive: at once";
    EXPECT_FALSE(anim->IsBusy());
    anim->SetActive(true);
    anim->OnRotate(piece, 45.0f, 90.0f, 150, 150, 0, 0);
    // The value 0.5 from the text is not taken over, and the turn runs at the default 360 degrees
    // a second.
    EXPECT_FLOAT_EQ(anim->pieces[0]->steps[0]->tracker.speed, 360.0f);
    EXPECT_TRUE(anim->IsAnimatingItem(piece, 1));
    EXPECT_FALSE(anim->IsAnimatingItem(piece, 2));
    anim->FinishAll();
    EXPECT_FLOAT_EQ(piece->rotation, 90.0f);
    EXPECT_FALSE(anim->IsBusy());
}

// A room video item whose frame the test sets.
class FrameVideo : public hom::HOMItemVideo {
public:
    using HOMItemVideo::HOMItemVideo;
    // Playback is replaced by a number, so the test can put the video exactly on a mark without
    // playing anything.
    int32_t GetCurrentFrame() const override { return frame; }
    int32_t frame = 0;
};

TEST_F(PictureAnimTest, TheVideoPlaysToTheNextMarkForEachNewCorrectPiece)
{
    // The marks are written as 60,30 on purpose: the video stops at 30 first, so the order in the
    // table does not matter. The other two rows name an item that is no video and an item that
    // does not exist.
    homkit::ReadRows<hom::VideoAnimData>("VideoAnim = { { Name = 'tale', Video = 'clip', Frames = '60,30' },"
                                         " { Name = 'wrong', Video = 'lever' }, { Name = 'lost', Video = 'gone' } }");
    // The video has to be in the room before the animation is made, because the animation has
    // already found it by name when Make returns.
    auto* video = new FrameVideo(&room);
    video->Init("clip", "", 0, 0, 100, 100, 0, "");
    room.AddItem(video);
    SpotItem* a = Piece("a", 0.1f, 0.1f);
    SpotItem* b = Piece("b", 0.3f, 0.1f);
    SpotItem* c = Piece("c", 0.5f, 0.1f);
    Piece("lever", 0.7f, 0.1f);
    auto owner = Create("single");
    auto anim = Make<hom::HOMMinigameVideoAnim>("video[tale]", owner.get());
    ASSERT_EQ(anim->video, video);
    anim->SetActive(true);
    anim->Tick(0.1f);
    EXPECT_TRUE(video->Paused) << "waits for the first correct piece";
    // The false result does not mean that the piece was ignored: the next tick lets the video run
    // towards its first mark.
    EXPECT_FALSE(anim->OnCorrect(a, 0));
    anim->Tick(0.1f);
    EXPECT_FALSE(video->Paused);
    EXPECT_TRUE(anim->IsBusy());
    video->frame = 30;
    anim->Tick(0.1f);
    EXPECT_TRUE(video->Paused) << "stops at 30";
    anim->OnCorrect(a, 0);
    anim->Tick(0.1f);
    EXPECT_TRUE(video->Paused) << "a piece counts once";
    anim->OnCorrect(b, 0);
    anim->Tick(0.1f);
    EXPECT_FALSE(video->Paused);
    video->frame = 60;
    anim->Tick(0.1f);
    EXPECT_TRUE(video->Paused) << "stops at 60";
    // Two marks serve two pieces. A third correct piece finds no mark to play to, so the video
    // stays on the last one.
    anim->OnCorrect(c, 0);
    anim->Tick(0.1f);
    EXPECT_TRUE(video->Paused) << "no third mark";

    // Restoring while inactive jumps to the mark.
    auto restored = Make<hom::HOMMinigameVideoAnim>("video[tale]", owner.get());
    // This second animation is never made active. One correct piece stands for one mark, so the
    // video is sent straight to frame 30 without a tick.
    restored->OnCorrect(a, 0);
    EXPECT_EQ(video->seekFrame, 30);

    struct Case {
        const char* text;
        const char* message;
    };
    for (const Case& bad : {Case{"video", "Need video item name for video ItemAnim!"},
                            Case{"video[none]", "Cannot find data entry none for video ItemAnim!"},
                            Case{"video[lost]", "Cannot find video item gone for video ItemAnim!"},
                            Case{"video[wrong]", "Item lever should have video type!"}}) {
        // A new capture for each case keeps the message of one failure from satisfying the check
        // of another.
        testkit::LogCapture log;
        auto failed = Make<hom::HOMMinigameVideoAnim>(bad.text, owner.get());
        EXPECT_TRUE(failed->finished) << bad.text;
        EXPECT_TRUE(log.Contains(bad.message, util::MSG_BADDATA)) << log.All();
    }
}

class SplineTest : public PictureAnimTest {
protected:
    // The layout is taken from the owner, which works because members are set up in the order of
    // their declaration, owner first.
    SplineTest() : owner(Create("single")), layout(GiveLayout(*owner)) {}
    std::unique_ptr<minikit::TestMinigame> owner;
    hom::HOMLayout* layout;
};

TEST_F(SplineTest, AWaypointWithoutLinksStopsThePieceWithALoggedReason)
{
    homkit::ReadRows<hom::SplineAnimData>("SplineAnim = { { Name = 'linked', UseLinks = true } }");
    // The waypoint lies under the centre of the piece, 0.2 + 0.05 = 0.25. The second one exists
    // but no link leads to it, and with UseLinks that leaves nowhere to go.
    hom::WaypointInfo* start = Waypoint(*layout, 0.25f, 0.25f);
    Waypoint(*layout, 0.75f, 0.25f);
    SpotItem* piece = Piece("fish", 0.2f, 0.2f);
    auto anim = Make<hom::HOMMinigameSplineAnim>("spline_move[linked]", owner.get());
    ASSERT_NE(anim->data, nullptr);
    // Starting succeeds all the same. The missing link shows only on the first tick, which looks
    // for the way on, logs the reason and drops the record.
    ASSERT_TRUE(anim->OnStart(piece, false, 0));
    EXPECT_FALSE(anim->OnStart(piece, false, 0)) << "one record a piece";
    testkit::LogCapture log;
    anim->Tick(0.1f);
    EXPECT_TRUE(log.Contains("No path from" + std::to_string(start->UID) + ". Add more links.", util::MSG_BADDATA))
        << log.All();
    EXPECT_TRUE(anim->records.empty());
    ExpectNear(piece->GetPos(true), {0.2f, 0.2f}, "stays where it is");
}

TEST_F(SplineTest, TwoWaypointsMakeAShuttle)
{
    hom::WaypointInfo* left = Waypoint(*layout, 0.25f, 0.25f);
    hom::WaypointInfo* right = Waypoint(*layout, 0.75f, 0.25f);
    SpotItem* piece = Piece("fish", 0.2f, 0.2f);
    auto anim = Make<hom::HOMMinigameSplineAnim>("spline_move", owner.get());
    ASSERT_TRUE(anim->OnStart(piece, false, 0));
    std::vector<hom::WaypointInfo*> seen;
    // 1200 ticks of 0.05 s make 60 simulated seconds, enough for several legs between the two
    // points.
    for (int frame = 0; frame < 1200; ++frame) {
        anim->Tick(0.05f);
        ASSERT_EQ(anim->records.size(), 1u);
        const auto& visited = anim->records[0]->visited;
        // Two equal neighbours in the list would mean that the piece chose the waypoint it already
        // stood on.
        for (size_t at = 1; at < visited.size(); ++at)
            ASSERT_NE(visited[at], visited[at - 1]);
        if (seen.empty() || seen.back() != visited.back())
            seen.push_back(visited.back());
    }
    EXPECT_GE(seen.size(), 4u) << "back and forth";
    for (hom::WaypointInfo* waypoint : seen)
        EXPECT_TRUE(waypoint == left || waypoint == right);
    EXPECT_FALSE(anim->IsBusy()) << "wandering is not busy";
    // The waypoints put the top-left corner between x = 0.2 and 0.7. The limits allow 0.1 more on
    // each side for the swing of the curve.
    EXPECT_GE(piece->GetPos(true).x, 0.1f);
    EXPECT_LE(piece->GetPos(true).x, 0.8f);
}

TEST_F(SplineTest, AFoundPieceMeetsItsPartnerHalfWayAndGoesOnToTheWaypoint)
{
    homkit::ReadRows<hom::SplineAnimData>("SplineAnim = { { Name = 'quick', FoundSpeed = 0.5 } }");
    for (float x : {0.1f, 0.4f, 0.7f})
        Waypoint(*layout, x, 0.8f);
    hom::WaypointInfo* home = Waypoint(*layout, 0.9f, 0.1f);
    SpotItem* p = Piece("p", 0.2f, 0.5f);
    SpotItem* q = Piece("q", 0.6f, 0.5f);
    auto anim = Make<hom::HOMMinigameSplineAnim>("spline_move[quick]", owner.get());
    ASSERT_TRUE(anim->OnStart(p, false, 0));
    ASSERT_TRUE(anim->OnStart(q, false, 0));
    // One tick sets both pieces wandering, so the match has to take them over in motion.
    anim->Tick(0.05f);
    ASSERT_TRUE(anim->OnMove(p, {}, q, home));
    EXPECT_TRUE(anim->IsBusy());
    // 0.2 to the midpoint at 0.5 a second: both there after 0.4 s.
    Run(*anim, 0.35f, 0.05f);
    // Both come towards x = 0.4 at the same speed from opposite sides, so their x values add up to
    // about 0.8 at each moment of the approach.
    EXPECT_NEAR(p->GetPos(true).x + q->GetPos(true).x, 2.0f * 0.4f, 0.03f);
    Run(*anim, 0.1f, 0.05f);
    ExpectNear(q->GetPos(true), {0.4f, 0.5f}, "the partner at the midpoint", 0.03f);
    // The partner's record ends at the midpoint, while the other piece keeps its own for the
    // second leg to the waypoint.
    EXPECT_EQ(anim->records.size(), 1u) << "only the companion is left";
    EXPECT_GT(TimeToIdle(*anim, 0.05f), 0.0f) << "busy until the piece is at the waypoint";
    // The waypoint (0.9, 0.1) is the target of the centre, so the corner ends 0.05 less on both
    // axes.
    ExpectNear(p->GetPos(true), {0.85f, 0.05f}, "on at the waypoint", 0.01f);
    EXPECT_FALSE(anim->IsBusy());
    EXPECT_FALSE(anim->MinigameHidesItems());
}

TEST_F(PictureAnimTest, MatchLegsRunAtHalfAScreenPerSecondWithOneTurn)
{
    SpotItem* p = Piece("p", 0.1f, 0.5f);
    SpotItem* q = Piece("q", 0.3f, 0.5f);
    auto anim = Make("match_move");
    ASSERT_TRUE(anim->OnMove(p, {}, q, nullptr));
    // The midpoint is x = 0.2, so each leg is 0.1 long and takes 0.2 s. After 0.1 s each piece has
    // moved 0.05 and turned 180 degrees.
    Run(*anim, 0.1f, 0.05f);
    ExpectNear(p->GetPos(true), {0.15f, 0.5f}, "P half-way");
    ExpectNear(q->GetPos(true), {0.25f, 0.5f}, "Q half-way");
    EXPECT_NEAR(p->rotation, 180.0f, 0.5f) << "half a turn";
    EXPECT_TRUE(anim->IsBusy());
    Run(*anim, 0.15f, 0.05f);
    EXPECT_FALSE(anim->IsBusy()) << "0.1 long, 0.2 s";
    ExpectNear(p->GetPos(true), {0.2f, 0.5f}, "P at the midpoint");
    ExpectNear(q->GetPos(true), {0.2f, 0.5f}, "Q at the midpoint");
    // The remainder is compared because a finished turn may be stored as 360 or as 0.
    EXPECT_NEAR(std::fmod(p->rotation, 360.0f), 0.0f, 0.01f) << "one whole turn";
}

class CacheFadeTest : public PictureAnimTest {
protected:
    CacheFadeTest()
    {
        auto owned = std::make_unique<testkit::FakeCachePool>();
        // The plain pointer is taken before the pool moves into gfx, which owns it from then on.
        // The tests use it to make creation fail and to count the images in use.
        pool = owned.get();
        gfx.imageCachePool = std::move(owned);
    }
    // The destructor body runs before the members and the base fixture are taken down, so the pool
    // goes while they still exist.
    ~CacheFadeTest() override { gfx.imageCachePool.reset(); }
    itemkit::ScreenSize wideScreen{1366, 768};
    testkit::FakeCachePool* pool = nullptr;
};

TEST_F(CacheFadeTest, APiecesCacheCoversItsPixelsAndFadesIn)
{
    SpotItem* piece = Piece("vase", 0.2f, 0.2f);
    piece->size = {0.1f, 0.05f};
    auto anim = Make<hom::HOMMinigameFadeCacheAnim>("cache_fade[time[0.5]]");
    EXPECT_TRUE(anim->OnReveal(piece, 0));
    ASSERT_EQ(anim->records.size(), 1u);
    const auto& record = anim->records[0];
    ASSERT_NE(record.image, nullptr);
    // On the 1366 x 768 screen the piece covers 0.1 x 1366 = 136.6 by 0.05 x 768 = 38.4 pixels.
    // Both are rounded up to whole pixels so that no edge is cut off.
    EXPECT_EQ(record.image->width, 137u);
    EXPECT_EQ(record.image->height, 39u);
    // Only the covered part of the image is shown. Using the full extent would stretch the 136.6
    // pixels of content by the rounding.
    EXPECT_FLOAT_EQ(record.uvExtent.x, 136.6f / 137.0f);
    EXPECT_NEAR(record.uvExtent.y, 38.4f / 39.0f, 1e-6f);
    EXPECT_TRUE(piece->Visible && piece->TempInvisible) << "the picture stands in for it";
    EXPECT_FALSE(anim->IsBusy());
    anim->Tick(0.25f);
    EXPECT_NEAR(anim->records[0].alpha, 0.5f, 0.01f);
    anim->Tick(0.26f);
    EXPECT_TRUE(anim->records.empty());
    EXPECT_FALSE(piece->TempInvisible) << "the real piece replaces the picture";
    EXPECT_TRUE(pool->UsedImages().empty()) << "the target went back to the pool";
}

TEST_F(CacheFadeTest, APieceWithoutAPictureAppearsOrGoesAtOnce)
{
    struct Case {
        const char* what;
        math::Vec2 size;
        bool targets;
    };
    // The first size is 0.0005 x 1366, about 0.7 pixel wide, too small for a picture. In the
    // second the pool fails to create one.
    for (const Case& c : {Case{"under two pixels", {0.0005f, 0.05f}, true},
                          Case{"without render targets", {0.1f, 0.05f}, false}}) {
        pool->failCreate = !c.targets;
        SpotItem* piece = Piece("vase", 0.2f, 0.2f);
        piece->size = c.size;
        piece->SetVisible(false);
        auto anim = Make<hom::HOMMinigameFadeCacheAnim>("cache_fade");
        testkit::LogCapture log;
        EXPECT_TRUE(anim->OnReveal(piece, 0)) << c.what;
        EXPECT_TRUE(anim->records.empty()) << c.what;
        EXPECT_TRUE(piece->Visible) << c.what;
        EXPECT_FALSE(piece->TempInvisible) << c.what << ": shown at once";
        // Only the failed creation is logged as an error. A piece that is too small takes the same
        // way out silently.
        EXPECT_EQ(log.Contains("Error creating ImageCache!!!", util::MSG_FATAL), !c.targets) << log.All();
        EXPECT_TRUE(anim->OnRemove(piece, 0));
        EXPECT_FALSE(piece->Visible) << c.what << ": hidden at once";
        room.RemoveItem(piece, true);
    }
}

// A piece whose drawing reveals another piece of the same room, as a
// listener could while the room draws into a cache.
class RevealingItem : public SpotItem {
public:
    using SpotItem::SpotItem;
    void RenderBody(const math::Vec2& topLeft, const math::Vec2& offset, float scale) override
    {
        SpotItem::RenderBody(topLeft, offset, scale);
        // The piece draws first and then calls back into the animation, which is at that moment
        // still inside the OnReveal that caused the drawing.
        if (anim && other)
            anim->OnReveal(other, 0);
    }
    HOMMinigameItemAnim* anim = nullptr;
    hom::HOMItem* other = nullptr;
};

TEST_F(CacheFadeTest, APieceRevealedWhileItsRoomDrawsIntoACacheAppearsAtOnce)
{
    auto* frame = new RevealingItem(&room);
    frame->Init("frame", "", 0, 0, 100, 100, 0, "");
    room.AddItem(frame);
    SpotItem* late = Piece("late", 0.5f, 0.5f);
    late->SetVisible(false);
    auto anim = Make<hom::HOMMinigameFadeCacheAnim>("cache_fade");
    frame->anim = anim.get();
    frame->other = late;
    // Revealing the frame draws it into its cache, and that drawing reveals the late piece from
    // within. The inner call makes no record and shows its piece directly, so the outer one ends
    // with the frame alone.
    EXPECT_TRUE(anim->OnReveal(frame, 0));
    ASSERT_EQ(anim->records.size(), 1u) << "only the frame has a picture";
    EXPECT_EQ(anim->records[0].item, frame);
    EXPECT_TRUE(late->Visible);
    EXPECT_FALSE(late->TempInvisible) << "shown at once, not left hidden for good";
    // Later drawings of the frame must not reveal the other piece again.
    frame->other = nullptr;
}

TEST_F(PictureAnimTest, TheSplineTableKeepsNamedRowsWithTheirDefaults)
{
    const hom::SplineAnimData& table = homkit::ReadRows<hom::SplineAnimData>(R"(
SplineAnim = {
  { Name = "drift", Speed = 0.08, FoundSpeed = 0.2, UseLinks = true, Rotate = 1, WaypointType = 2,
    FoundRotationCount = 0, RenderOverFX = true },
  { Name = "plain" },
  { Speed = 0.3 },
  { Name = "DRIFT", Speed = 0.5 },
}
)");
    // Four rows are read and two are kept. The row without a name is dropped, and DRIFT counts as
    // a repeat of drift because names are compared in any case.
    EXPECT_EQ(table.Records().Count(), 2u);
    const hom::SplineAnimInfo* drift = table.Find("Drift");
    ASSERT_NE(drift, nullptr);
    EXPECT_FLOAT_EQ(drift->Speed, 0.08f) << "the first row of a name stays";
    EXPECT_FLOAT_EQ(drift->FoundSpeed, 0.2f);
    EXPECT_TRUE(drift->UseLinks && drift->Rotate && drift->RenderOverFX);
    EXPECT_EQ(drift->WaypointType, 2);
    // A written 0 is kept as a value and is not replaced by the default of 1, which the plain row
    // shows below.
    EXPECT_EQ(drift->FoundRotationCount, 0);
    const hom::SplineAnimInfo* plain = table.Find("plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->Speed, 0.05f);
    EXPECT_FLOAT_EQ(plain->FoundSpeed, 0.1f);
    EXPECT_FALSE(plain->UseLinks || plain->Rotate || plain->RenderOverFX);
    EXPECT_EQ(plain->WaypointType, -1);
    EXPECT_EQ(plain->FoundRotationCount, 1);
}

} // namespace
