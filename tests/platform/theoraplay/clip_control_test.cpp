/*
 * Moves a clip's clock by seeks, pauses, single steps, restarts and loops, and checks that the
 * frames delivered are the ones the clock calls for. Each test opens a generated clip through the
 * fixture, sets the time with Seek, ShowAt or manager_.Update, then polls, because worker threads
 * decode beside the test. In places a frame is checked twice: Index() gives the number it claims,
 * ColourIndex the number read back from its pixels. The last test changes the number of workers
 * while clips are open.
 */
#include "tests/platform/theoraplay/clip_fixture.h"

namespace {

using theoraplay::Clip;
using theoraplay::Frame;

clipgen::ClipSpec TwoSeconds()
{
    clipgen::ClipSpec spec;
    spec.frames = 40;
    spec.fps = 20;
    spec.keyframeInterval = 8;
    return spec;
}

TEST_F(ClipTest, SeeksForwardBackwardAndBetweenKeyFrames)
{
    Clip* clip = Open(TwoSeconds());
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(ShowAt(clip, 0.2), nullptr);
    // The time asked for, the time the clock must then show, and the frame due there. The two
    // times differ only for -5, which is clamped to 0.
    struct Case {
        float seconds;
        float time;
        int64_t frame;
    };
    // Key frames fall every 8 frames: 13 and 30 decode from 8 and 24.
    const Case cases[] = {
        {0.65f, 0.65f, 13}, {1.5f, 1.5f, 30}, {0.1f, 0.1f, 2}, {1.2f, 1.2f, 24}, {-5.0f, 0.0f, 0}, {1.95f, 1.95f, 39},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        clip->Seek(c.seconds);
        EXPECT_FLOAT_EQ(clip->Time(), c.time);
        // WaitForFrame accepts any frame at or past the one asked for. After the step back from
        // 1.5 s to 0.1 s, a leftover frame 30 would satisfy it, so the exact index is checked
        // below.
        Frame* frame = WaitForFrame(clip, c.frame);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->Index(), c.frame);
        EXPECT_EQ(ColourIndex(*frame), c.frame);
        // Playing on from there shows the following frames.
        if (c.frame < 39) {
            // Aims 0.01 s inside the next frame, so that float rounding cannot land just before
            // it: after frame 13 the target is 0.71 s.
            Frame* next = ShowAt(clip, (c.frame + 1) / 20.0 + 0.01);
            ASSERT_NE(next, nullptr);
            EXPECT_EQ(ColourIndex(*next), c.frame + 1);
        }
    }
}

TEST_F(ClipTest, SeekPastTheEndEndsTheClip)
{
    Clip* clip = Open(TwoSeconds());
    ASSERT_NE(clip, nullptr);
    clip->Seek(100.0f);
    EXPECT_FLOAT_EQ(clip->Time(), clip->Duration());
    EXPECT_TRUE(WaitUntilDone(clip));
    // Seeking back must also undo the done state, and decoding must resume: 0.5 s is frame 10.
    clip->Seek(0.5f);
    EXPECT_FALSE(clip->Done());
    Frame* frame = WaitForFrame(clip, 10);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(ColourIndex(*frame), 10);
}

TEST_F(ClipTest, PauseHoldsTheClockAndThePicture)
{
    Clip* clip = Open(TwoSeconds());
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(ShowAt(clip, 0.3), nullptr);
    clip->Pause();
    EXPECT_TRUE(clip->IsPaused());
    manager_.Update(1.0f);
    EXPECT_FLOAT_EQ(clip->Time(), 0.3f);
    // ShowAt does not take the frame it returns, so frame 6 (0.3 * 20) is still first in the queue
    // after the held second.
    Frame* held = clip->NextFrame();
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->Index(), 6);
    // A seek while paused moves the picture but not the clock's state.
    clip->Seek(1.0f);
    EXPECT_TRUE(clip->IsPaused());
    Frame* sought = WaitForFrame(clip, 20);
    ASSERT_NE(sought, nullptr);
    EXPECT_EQ(sought->Index(), 20);
    clip->Play();
    EXPECT_FALSE(clip->IsPaused());
    // ShowAt adds only the difference, 0.25 s, so this arrives at frame 25 only if Play set the
    // clock running from the sought 1.0 s.
    Frame* later = ShowAt(clip, 1.25);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->Index(), 25);
}

TEST_F(ClipTest, AdvanceJumpsTheClockToTheNextQueuedFrame)
{
    Clip* clip = Open(TwoSeconds());
    ASSERT_NE(clip, nullptr);
    Frame* first = ShowAt(clip, 0.12); // frame 2, shown from 0.10
    ASSERT_NE(first, nullptr);
    ASSERT_EQ(first->Index(), 2);
    // A frame that is due already counts as a (tiny) step.
    EXPECT_GT(clip->AdvanceToNextFrame(), 0.0f);
    EXPECT_FLOAT_EQ(clip->Time(), 0.12f);
    // Frame 2 has to be taken first; while it is queued, AdvanceToNextFrame keeps answering with
    // it and the clock stays at 0.12.
    clip->PopFrame();
    EXPECT_EQ(clip->NextFrame(), nullptr); // frame 3 is not due before 0.15
    // Give the worker time to queue frame 3, then jump to it.
    float moved = 0.0f;
    const auto until = std::chrono::steady_clock::now() + kPatience;
    // A result of 0 means that no frame is queued yet, so the call is repeated until the worker
    // has delivered one.
    while (moved == 0.0f && std::chrono::steady_clock::now() < until) {
        moved = clip->AdvanceToNextFrame();
        if (moved == 0.0f)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_NEAR(moved, 0.03f, 1e-5);
    EXPECT_NEAR(clip->Time(), 0.15f, 1e-5);
    Frame* next = clip->NextFrame();
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->Index(), 3);
}

TEST_F(ClipTest, RestartPlaysAgainFromTheStart)
{
    clipgen::ClipSpec spec;
    spec.frames = 6;
    spec.fps = 30;
    Clip* clip = Open(spec);
    ASSERT_NE(clip, nullptr);
    // 0.19 s lies in frame 5, the last of this 0.2 s clip. It must be taken before the clip can be
    // done.
    ASSERT_NE(ShowAt(clip, 0.19), nullptr);
    clip->PopFrame();
    ASSERT_TRUE(WaitUntilDone(clip));
    clip->Restart();
    EXPECT_FALSE(clip->Done());
    EXPECT_FLOAT_EQ(clip->Time(), 0.0f);
    Frame* frame = WaitForFrame(clip);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Index(), 0);
    EXPECT_EQ(ColourIndex(*frame), 0);
}

TEST_F(ClipTest, LoopingByRestartEndsOncePerPass)
{
    // The way a looping player drives a clip: show what is due, and restart
    // when the clip is done.
    clipgen::ClipSpec spec;
    spec.frames = 8;
    spec.fps = 40;
    spec.keyframeInterval = 4;
    Clip* clip = Open(spec);
    ASSERT_NE(clip, nullptr);
    int ends = 0;
    std::vector<std::vector<int64_t>> passes(1);
    const auto until = std::chrono::steady_clock::now() + kPatience;
    while (ends < 3 && std::chrono::steady_clock::now() < until) {
        manager_.Update(0.01f);
        std::vector<int64_t>& pass = passes.back();
        // At the end of the clip 0.2 * 40 gives 8, one past the last frame, hence the limit of 7.
        // The 1e-4 makes up for rounding in the summed steps, which could leave 1.9999 instead of
        // 2.
        const int64_t due = std::min<int64_t>(7, static_cast<int64_t>(clip->Time() * 40 + 1e-4));
        // Waits only when a frame not yet shown is due. At 0.02 s frame 0 is already taken, and
        // waiting for it again could use up all the patience.
        Frame* frame = pass.empty() || due > pass.back() ? WaitForFrame(clip, due) : clip->NextFrame();
        if (frame) {
            pass.push_back(frame->Index());
            clip->PopFrame();
        }
        if (clip->Done()) {
            ++ends;
            clip->Restart();
            // Growing the vector may move its elements, so `pass` is not used after this and is
            // fetched anew in each round.
            passes.emplace_back();
        }
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    EXPECT_EQ(ends, 3);
    passes.pop_back(); // begun by the last restart
    ASSERT_EQ(passes.size(), 3u);
    for (const std::vector<int64_t>& pass : passes) {
        // Steps of 0.01 s are shorter than frames of 0.025 s: every frame shows.
        EXPECT_EQ(pass, (std::vector<int64_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    }
}

TEST_F(ClipTest, WorkerThreadCountGrowsAndShrinks)
{
    EXPECT_EQ(manager_.WorkerThreadCount(), 1u);
    manager_.SetWorkerThreadCount(3);
    EXPECT_EQ(manager_.WorkerThreadCount(), 3u);
    Clip* a = Open(TwoSeconds());
    Clip* b = Open(TwoSeconds());
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(ShowAt(a, 0.5), nullptr);
    ASSERT_NE(ShowAt(b, 0.5), nullptr);
    // Shrinks the pool while both clips are open; the one worker left must still bring clip a to
    // frame 20.
    manager_.SetWorkerThreadCount(0); // at least one stays
    EXPECT_EQ(manager_.WorkerThreadCount(), 1u);
    Frame* frame = ShowAt(a, 1.0);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Index(), 20);
    manager_.SetWorkerThreadCount(100);
    EXPECT_EQ(manager_.WorkerThreadCount(), theoraplay::VideoManager::kMaxWorkerThreads);
    EXPECT_NE(manager_.VersionText().find("theoraplay"), std::string::npos);
}

} // namespace
