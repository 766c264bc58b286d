// The video path swap: cutscene videos over the travelling pieces.
#include "engine/gameflow/cutscene_videos.h"
#include "hom/items/hom_item.h"
#include "hom/minigames/itemanim/pictures/hom_minigame_picswapanim.h"

namespace hom {

namespace {

enum { kInA, kInB, kOutA, kOutB };

// A missing video counts as ended, so a phase without videos never holds up a swap. With 30 frames
// the end is reached at frame 30, not at 29.
bool Ended(const gameflow::CutsceneVideo* video) { return !video || video->CurrentFrame() >= video->FrameCount(); }

// Both pieces may show the one video of a name: it is stepped once.
void AdvancePair(gameflow::CutsceneVideo* a, gameflow::CutsceneVideo* b, float dt)
{
    if (a)
        a->Advance(dt);
    if (b && b != a)
        b->Advance(dt);
}

} // namespace

// VideoIn2 is read only when VideoIn1 is given; otherwise both pieces share VideoIn.
void HOMMinigameVideoPathswapAnim::Start()
{
    HOMMinigamePathswapAnim::Start();
    videoInA = parameters.GetString("VideoIn1", "");
    if (!videoInA.empty())
        videoInB = parameters.GetString("VideoIn2", "");
    else
        videoInA = videoInB = parameters.GetString("VideoIn", "");
    videoOutA = parameters.GetString("VideoOut1", "");
    if (!videoOutA.empty()) {
        videoOutB = parameters.GetString("VideoOut2", "");
    } else {
        videoOutA = videoOutB = parameters.GetString("VideoOut", "");
        inOutMode = !videoOutA.empty();
    }
    // Plain Video is the fallback when neither an in-video nor an out-video is named. It plays
    // during the travel, and WaitForVideo is read only in this case.
    if (videoInA.empty() && videoOutA.empty()) {
        videoInA = videoInB = parameters.GetString("Video", "");
        videoOutA.clear();
        videoOutB.clear();
        inOutMode = false;
        waitForVideo = parameters.GetFlag("WaitForVideo", false);
    }
    videoPos = parameters.GetVec2("VideoPos", 0.5f, 0.5f);
    perPieceNames = parameters.GetFlag("IsPostcat", false);
}

// The pieces must be set in the record already, since their names may form the video names: with
// perPieceNames, piece "left" and video "glow" ask for "left_glow". An unnamed video leaves its
// slot null.
void HOMMinigameVideoPathswapAnim::OnRecordStarted(SwapRecord& record)
{
    HOMMinigamePathswapAnim::OnRecordStarted(record);
    const auto acquire = [this](const std::string& name, HOMItem* piece) -> gameflow::CutsceneVideo* {
        if (name.empty())
            return nullptr;
        return gameflow::CutsceneVideos::Current().GetVideo(perPieceNames ? piece->name + "_" + name : name);
    };
    record.videos[kInA] = acquire(videoInA, record.a);
    record.videos[kOutA] = acquire(videoOutA, record.a);
    record.videos[kInB] = acquire(videoInB, record.b);
    record.videos[kOutB] = acquire(videoOutB, record.b);
}

// Clears only the record's pointers; the videos themselves are not touched here.
void HOMMinigameVideoPathswapAnim::OnRecordFinished(SwapRecord& record)
{
    for (gameflow::CutsceneVideo*& video : record.videos)
        video = nullptr;
}

bool HOMMinigameVideoPathswapAnim::TickRecord(SwapRecord& record, float dt)
{
    // Three phases run in turn: in-videos, travel, out-videos. The counter stands still until both
    // in-videos have ended, and the out-videos advance only once it has expired.
    if (inOutMode) {
        // The pieces wait at their places until the in-videos are over.
        AdvancePair(record.videos[kInA], record.videos[kInB], dt);
        if (!Ended(record.videos[kInA]) || !Ended(record.videos[kInB]))
            return false;
        record.counter.Tick(dt);
        if (!record.counter.IsExpired())
            return false;
        AdvancePair(record.videos[kOutA], record.videos[kOutB], dt);
        return Ended(record.videos[kOutA]) && Ended(record.videos[kOutB]);
    }
    // Here video and travel run side by side. A travel of 1 second with a video of 1.5 seconds
    // takes 1.5 seconds with waitForVideo and 1 second without it.
    record.counter.Tick(dt);
    AdvancePair(record.videos[kInA], record.videos[kInB], dt);
    return record.counter.IsExpired() &&
           (!waitForVideo || (Ended(record.videos[kInA]) && Ended(record.videos[kInB])));
}

void HOMMinigameVideoPathswapAnim::RenderRecord(SwapRecord& record, const math::Vec2& offset, float scale)
{
    // The base draws the pieces first so that the videos lie over them.
    HOMMinigamePathswapAnim::RenderRecord(record, offset, scale);
    math::Vec2 a, b;
    GetRecordPositions(record, a, b);
    // The same expiry that lets TickRecord advance the out-videos switches the drawing to them.
    const bool out = inOutMode && record.counter.IsExpired();
    const struct {
        gameflow::CutsceneVideo* video;
        math::Vec2 centre;
    } shown[2] = {{record.videos[out ? kOutA : kInA], a + record.a->size * 0.5f},
                  {record.videos[out ? kOutB : kInB], b + record.b->size * 0.5f}};
    // The term equals (centre - offset - videoPos) * scale. With centre 0.7, videoPos 0.5, no
    // offset and scale 1 the shift is 0.2, which brings the video's 0.5 point onto the piece's
    // centre.
    for (const auto& piece : shown)
        if (piece.video)
            piece.video->Render((offset - piece.centre + videoPos) * -scale);
}

} // namespace hom
