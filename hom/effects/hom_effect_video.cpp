// The effects that play a cutscene video entry or a video stream.
#include <cstdlib>

#include "engine/math/crt_rand.h"
#include "engine/num/param_set.h"
#include "engine/render/graphics.h"
#include "engine/render/screen_vertex.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/effect_entries.h"
#include "engine/util/log.h"
#include "engine/util/tokenizer.h"
#include "hom/effects/hom_effect_pictures.h"
#include "hom/tables/presentation/presentation_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_effect";
constexpr uint32_t kFirstFrameWaitMs = 10;
constexpr uint32_t kFirstFrameTries = 25;

} // namespace

// --- Video ---------------------------------------------------------------------------------

HOMEffectVideo::~HOMEffectVideo()
{
    // video stays null if Start abandons the effect or Acquire yields nothing, and then there is
    // nothing to give back.
    if (video)
        ui::EffectEntrySource::Current().Release(video);
}

void HOMEffectVideo::Start()
{
    if (!record) {
        Abandon();
        return;
    }
    num::ParamSet set(params);
    std::string file = set.GetString("file", record->File);
    if (file.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Error!! Effect " << name << " requires a valid video file!!";
        Abandon();
        return;
    }
    // A bare name is completed to a cutscene path: "intro" becomes "cutscenes/intro.lua", while
    // "clips/intro.lua" stays as it is. A dot anywhere in the path, even in a folder name, keeps
    // the extension from being added.
    if (file.find('/') == std::string::npos)
        file = "cutscenes/" + file;
    if (file.find('.') == std::string::npos)
        file += ".lua";
    video = ui::EffectEntrySource::Current().Acquire(ui::EffectEntrySource::kVideoType, file);
    // The effect starts even without an entry; the first Tick then finishes it.
    if (video) {
        if (set.GetFlag("noloop", false))
            video->SetLooping(false);
        video->Start();
    }
    HOMEffect::Start();
}

void HOMEffectVideo::Restart()
{
    if (video)
        video->Rewind();
}

void HOMEffectVideo::Tick(float dt)
{
    // The base Tick is not called, so the end depends on frames and not on a duration: with a
    // FrameCount of 10 the effect finishes when CurrentFrame reaches 10.
    if (video) {
        video->Advance(dt);
        if (video->CurrentFrame() < video->FrameCount())
            return;
    }
    finished = true;
}

void HOMEffectVideo::Render(const math::Vec2& viewOffset, float viewScale)
{
    if (!video)
        return;
    // The centre of the box is moved into the view offset, so the entry's origin lands there. With
    // position 100, size 40 and viewOffset 20 the offset passed is 20 - 120 + 0.5 = -99.5.
    if (centred)
        video->Draw(viewOffset - (position + size * 0.5f) + math::Vec2(0.5f, 0.5f), viewScale);
    else
        video->Draw(viewOffset, viewScale);
}

// --- Stream --------------------------------------------------------------------------------

HOMEffectStream::HOMEffectStream(const EffectInfo* record) : HOMEffect(record) {}

// Needs the complete TheoraStream, which the header only declares.
HOMEffectStream::~HOMEffectStream() = default;

void HOMEffectStream::Start()
{
    if (!record) {
        Abandon();
        return;
    }
    const std::string text = num::ParamSet(params).GetString("file", record->File);
    if (text.empty()) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Error!! Effect " << name << " requires a valid stream file!!";
        Abandon();
        return;
    }
    std::vector<std::string> files = util::Tokenize(text, ",;|");
    // A text of separators alone is not empty but yields no names; leaving here also keeps the
    // modulo below from dividing by zero.
    if (files.empty()) {
        Abandon();
        return;
    }
    // One of the listed files is picked at random at each Start.
    const std::string& file = files[static_cast<size_t>(math::CrtRand()) % files.size()];
    util::Log::Instance().EnableThreadSafety(true);
    Graphics* graphics = Graphics::Get();
    stream.reset(graphics ? graphics->CreateVideoImage(file) : nullptr);
    if (!stream) {
        Abandon();
        return;
    }
    // Start blocks here for the first frames, within the limits of the two constants, before it
    // reads the extents and the size.
    stream->WaitForFrames(kFirstFrameWaitMs, kFirstFrameTries);
    textureExtent = {stream->uExtent, stream->vExtent};
    stream->GetSize(frameSize);
    stream->SetLooping(false);
    stream->IsReady();
    // The stream is left paused until the first Tick with a positive dt.
    stream->SetPaused(true);
    HOMEffect::Start();
}

void HOMEffectStream::Tick(float dt)
{
    if (!stream) {
        finished = true;
        return;
    }
    stream->IsReady();
    // A dt of zero holds the stream too, so it stops along with the effect's time.
    stream->SetPaused(dt <= 0.0f);
    if (!stream->IsDone())
        return;
    // Restart sets the count to 1 instead of adding to it, so several calls during one run give a
    // single replay, and it begins only once the stream is done.
    if (pendingReplays > 0) {
        --pendingReplays;
        stream->Seek(0.0f);
        return;
    }
    finished = true;
}

void HOMEffectStream::Render(const math::Vec2& viewOffset, float viewScale)
{
    Graphics* graphics = Graphics::Get();
    if (!stream || !stream->HasFrame() || !graphics)
        return;
    // The size is read again at each draw, and the frame is centred in the box without being
    // fitted to it: a width of 320 in a box of 200 starts 60 left of position.
    stream->GetSize(frameSize);
    const math::Vec2 topLeft = position + (size - frameSize) * 0.5f;
    ScreenVertex quad[Graphics::kQuadVertexCount];
    Graphics::BuildQuad((topLeft - viewOffset) * viewScale, frameSize * viewScale, {0.0f, 0.0f}, textureExtent,
                        0xFFFFFFFFu, quad);
    graphics->SetTexture(0, stream.get());
    graphics->DrawArray(quad, Graphics::kQuadVertexCount, 3);
}

} // namespace hom
