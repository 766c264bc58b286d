/*
 * Plays video clips, handing their decoded frames on to a texture. Load looks up the video and
 * Open creates its clip through one manager shared by all streams, made when first needed.
 * UpdateManager passes time to that manager, while IsReady fetches the next frame, copies it,
 * checks for the end and records the position. Open raises the number of worker threads as more
 * streams play, and Close lowers it to one when none is left. DestroyManager closes the streams
 * before the manager goes.
 */
#include "engine/render/theora_stream.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "engine/render/graphics.h"
#include "engine/render/graphics_services.h"
#include "engine/render/theora_stream_audio.h"
#include "engine/util/clock.h"
#include "engine/util/log.h"
#include "platform/theoraplay/clip.h"
#include "platform/theoraplay/video_manager.h"
#include "platform/win32/sys_thread.h"

namespace {

std::unique_ptr<theoraplay::VideoManager>& Manager()
{
    // Null until Open first needs it and again after DestroyManager, so its users test it first.
    static std::unique_ptr<theoraplay::VideoManager> manager;
    return manager;
}

// The renderer asks the streams through this whether they hold a clip, and
// has the manager deleted at its shut-down.
class StreamKitLink : public VideoKitLink {
public:
    bool HoldsClip(const TheoraStream& stream) const override { return stream.HoldsClip(); }
    void DestroyManager() override { TheoraStream::DestroyManager(); }
};

void InstallKitLink()
{
    // Being static, the link outlives the streams, and each new stream installs the same object
    // again.
    static StreamKitLink link;
    VideoKitLink::Install(&link);
}

bool RendererUsable()
{
    const Graphics* graphics = Graphics::Get();
    return graphics && graphics->IsDeviceUsable();
}

uint32_t PlayingStreams()
{
    const Graphics* graphics = Graphics::Get();
    return graphics ? graphics->CountPlayingStreams() : 0;
}

bool HasOgaExtension(const std::string& path)
{
    const size_t dot = path.find_last_of('.');
    // The dot and three letters must end the path: "clip.OGA" has 8 characters with the dot at 4,
    // which leaves 4 and passes.
    if (dot == std::string::npos || path.size() - dot != 4)
        return false;
    std::string extension = path.substr(dot + 1);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // plain char can give for non-ASCII letters.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "oga";
}

// Runs `action` with the clip's clock running, pausing it again afterwards
// when it was paused.
template <typename Action> auto WithTimerRunning(theoraplay::Clip* clip, Action action)
{
    const bool paused = clip->IsPaused();
    if (paused)
        clip->Play();
    // The result is stored so that the clip can be paused before returning; the action therefore
    // has to return a value.
    auto result = action();
    if (paused)
        clip->Pause();
    return result;
}

} // namespace

TheoraStream::TheoraStream()
{
    InstallKitLink();
    if (Graphics* graphics = Graphics::Get())
        graphics->AddStream(this);
}

TheoraStream::~TheoraStream()
{
    if (Graphics* graphics = Graphics::Get())
        graphics->RemoveStream(this);
    // The derived part has released its texture already; this gives the clip
    // and any worker it needed back to the kit.
    TheoraStream::Close();
}

bool TheoraStream::Load(const std::string& name)
{
    if (!RendererUsable()) {
        // The name waits here until IsReady finds the renderer usable and loads it. True then
        // means only that a name is waiting, not that the video was found.
        pendingName = name;
        return !pendingName.empty();
    }
    info = FindStream(name);
    name_ = info ? info->path : name;
    if (!info)
        LOG_MSG(util::MSG_ERROR, "theora_stream") << "Unable to find video " << name;
    // Off while a new video opens, so that Open does not seek to the position reached in the
    // previous one. It is on again afterwards, so a later reopening resumes where the video
    // stopped.
    resumeOnOpen = false;
    Close();
    Open();
    resumeOnOpen = true;
    return clip != nullptr;
}

void TheoraStream::Close()
{
    theoraplay::Clip* old = clip;
    // Cleared before PlayingStreams is asked below, since the renderer counts through HoldsClip
    // and this stream must no longer count as playing.
    clip = nullptr;
    frame = nullptr;
    std::unique_ptr<theoraplay::VideoManager>& manager = Manager();
    if (!old || !manager)
        return;
    manager->DestroyClip(old);
    if (PlayingStreams() == 0 && manager->WorkerThreadCount() > 1)
        manager->SetWorkerThreadCount(1);
}

void TheoraStream::Open()
{
    if (clip)
        Close();
    if (!info)
        return;
    std::unique_ptr<theoraplay::VideoManager>& manager = Manager();
    if (!manager) {
        manager = std::make_unique<theoraplay::VideoManager>(1);
        manager->SetLogFunction([](const std::string&) {});
        manager->SetAudioInterfaceFactory(&AudioInterfaceFac::Instance());
        LOG_MSG(util::MSG_INIT, "theora_stream")
            << "Theora video manager [" << manager->VersionText() << "] initialized!!";
    }
    // This stream holds no clip yet, so the count covers the others. With two of them playing and
    // two workers, the number is raised to 3.
    const uint32_t playing = PlayingStreams();
    if (manager->WorkerThreadCount() <= playing) {
        manager->SetWorkerThreadCount(playing + 1);
        LOG_MSG(util::MSG_COMMENT, "theora_stream")
            << "Increased video worker threads to " << (playing + 1) << " to handle multiple streams";
    }
    clip = manager->CreateClip(info->path, theoraplay::OutputMode::kXrgb32, 0, true);
    if (!clip) {
        // The kit's own messages are discarded (its workers may write them
        // at any time); the failure is reported here.
        LOG_MSG(util::MSG_ERROR, "theora_stream") << "Unable to open video clip " << info->path;
        return;
    }
    if (clip->Truncated())
        LOG_MSG(util::MSG_ERROR, "theora_stream")
            << "Video clip " << info->path << " is cut short: it ends after " << clip->Duration() << " s";
    // Reached only when the clip opened, so failed attempts do not count as uses.
    ++info->uses;
    packedAlpha = HasOgaExtension(info->path);
    width = clip->Width();
    height = clip->Height();
    duration = clip->Duration();
    frameRate = static_cast<uint32_t>(clip->FrameRate());
    openedAt = util::GetTimeSecondsF();
    waitingForFirstFrame = true;
    endNotified = false;
    aborted = false;
    frameStride = clip->Stride();
    // Needs the size and stride set above, and must come before the seeks below: Seek calls
    // IsReady, which may copy a frame at once.
    CreateTexture();
    // The old position wins over the loop start: at position 12 with a loop start of 5, playback
    // resumes at 12.
    if (resumeOnOpen && position > 0.0f)
        Seek(position);
    else if (loopStart > 0.0f)
        Seek(loopStart);
}

bool TheoraStream::IsReady()
{
    // The answer is true on every path, with or without a clip; HasFrame tells whether a frame has
    // arrived.
    if (!RendererUsable())
        return true;
    if (!pendingName.empty()) {
        // Moved to a local because Load takes a reference and may itself write pendingName.
        const std::string name = std::move(pendingName);
        pendingName.clear();
        Load(name);
        return true;
    }
    if (!clip)
        return true;

    theoraplay::Frame* next = clip->NextFrame();
    if (waitingForFirstFrame && !next) {
        const float moved = WithTimerRunning(clip, [this] { return clip->AdvanceToNextFrame(); });
        if (moved > 0.0f) {
            next = clip->NextFrame();
            // Time may have moved without a frame being there yet; the stream then goes on
            // waiting.
            waitingForFirstFrame = next == nullptr;
        } else if (!aborted && util::GetTimeSecondsF() - openedAt > kFirstFrameTimeout) {
            LOG_MSG(util::MSG_ERROR, "theora_stream") << "Waited too long to start, aborting clip " << name_;
            // CheckEnd below treats an aborted clip as ended, so subscribers are told about it,
            // but it is not looped.
            aborted = true;
        }
    } else {
        waitingForFirstFrame = false;
    }

    if (next) {
        // The stride counts too: rows of equal width but different spacing also need a new
        // texture.
        if (next->Width() != width || next->Height() != height || next->Stride() != frameStride) {
            LOG_MSG(util::MSG_WARNING, "theora_stream") << "frame dimensions changed mid-frame!! recreating texture...";
            ReleaseTexture();
            width = next->Width();
            height = next->Height();
            frameStride = next->Stride();
            CreateTexture();
        }
        frame = next->Pixels();
        // The copy has to be made before PopFrame gives the frame back to the clip. After that,
        // `frame` serves HasFrame as a sign that a picture has arrived.
        CopyFrame();
        clip->PopFrame();
    }
    CheckEnd();
    // Tested again because a subscriber notified by CheckEnd may have closed the stream.
    if (clip)
        position = clip->Time();
    return true;
}

void TheoraStream::CheckEnd()
{
    // An end marker of 0 or less means none. With a marker of 10, a clip at exactly 10 s still
    // plays and one at 10.1 s has ended.
    const bool ended = aborted || clip->Done() || (endMarker > 0.0f && clip->Time() > endMarker);
    if (!ended)
        return;
    waitingForFirstFrame = false;
    if (endNotified)
        return;
    // Set before notifying, so a subscriber that calls IsReady again does not set off a second
    // notice for the same end.
    endNotified = true;
    finished.Notify(this);
    // A subscriber may have closed the stream.
    if (!clip || !looping || aborted)
        return;
    // Each pass of a loop gets its own end notice.
    endNotified = false;
    clip->Restart();
    if (loopStart > 0.0f) {
        clip->Seek(loopStart);
        if (!waitingForFirstFrame && clip->NextFrame())
            clip->PopFrame();
    }
}

bool TheoraStream::Bind(uint32_t /*stage*/)
{
    return true;
}

bool TheoraStream::HasFrame() const
{
    return frame != nullptr;
}

void TheoraStream::GetSize(math::Vec2& size) const
{
    const Graphics* graphics = Graphics::Get();
    if (!graphics || graphics->width == 0 || graphics->height == 0) {
        size = math::Vec2(0.0f, 0.0f);
        return;
    }
    // The size is a fraction of the screen: a 640x480 video on a 1280x960 screen gives 0.5 by 0.5.
    // A zero screen size was answered above, before it could divide.
    size = math::Vec2(float(width) / float(graphics->width), float(height) / float(graphics->height));
}

void TheoraStream::SetPaused(bool paused)
{
    if (!clip)
        return;
    if (paused)
        clip->Pause();
    else
        clip->Play();
}

bool TheoraStream::IsPaused() const
{
    return clip && clip->IsPaused();
}

void TheoraStream::SetLooping(bool on)
{
    looping = on;
    // Cleared when looping is switched on as well as off, so a caller sets its markers after this
    // call. The value -1 fails the tests for markers above 0.
    loopStart = endMarker = -1.0f;
}

bool TheoraStream::Seek(float seconds)
{
    if (!clip)
        return false;
    // In a 90 s clip, 120 becomes 90 and -5 becomes 0.
    const float target = std::clamp(seconds, 0.0f, duration);
    WithTimerRunning(clip, [this, target] {
        clip->Seek(target);
        // Fetches a frame straight away if one is ready and updates `position`, without waiting
        // for the next regular call.
        return IsReady();
    });
    return true;
}

bool TheoraStream::IsDone() const
{
    // A stream without a clip counts as done. The end marker is not looked at here, unlike in
    // CheckEnd.
    return !clip || aborted || clip->Done();
}

bool TheoraStream::WaitForFrames(uint32_t milliseconds, uint32_t tries)
{
    if (!clip)
        return false;
    if (clip->NextFrame())
        return true;
    return WithTimerRunning(clip, [this, milliseconds, tries] {
        // Blocks the calling thread: 10 tries of 20 ms sleep for up to 200 ms in total. With zero
        // tries the answer is false at once.
        for (uint32_t tried = 0; tried < tries; ++tried) {
            if (clip->AdvanceToNextFrame() > 0.0f)
                return true;
            platform::SleepMilliseconds(milliseconds);
        }
        return false;
    });
}

void TheoraStream::UpdateManager(float seconds)
{
    if (Manager())
        Manager()->Update(seconds);
}

void TheoraStream::DestroyManager()
{
    std::unique_ptr<theoraplay::VideoManager>& manager = Manager();
    if (!manager)
        return;
    // The manager deletes the clips it still has: no stream may keep one.
    if (Graphics* graphics = Graphics::Get())
        for (TheoraStream* stream : graphics->videoStreams)
            stream->Close();
    // Comes last because Close needs the manager to destroy a clip. A later Open makes a new
    // manager.
    manager.reset();
}
