#pragma once
// A video as an image: every drawer that binds an image can bind a playing
// Ogg Theora clip. The stream is updated once per frame by its user's
// IsReady, which takes the frame due from the video kit and copies it into
// the back end's texture. Videos are found by short name in a registry of
// the folders "video", "ce_video" and "distro"; ".oga" files carry the
// alpha of the left half in their right half.
//
// Everything here runs on the main thread; the kit decodes on its own
// worker threads.
#include <cstdint>
#include <string>

#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/num/notify_event.h"
#include "engine/render/image.h"

namespace theoraplay {
class Clip;
}

// One known video file.
struct StreamInfo {
    std::string name; // the short name: the file name without folder and extension
    std::string path; // relative file path
    bool exists = false;
    uint32_t uses = 0; // how many opens have used it
};

class TheoraStream : public Image {
public:
    using Registry = num::NamedSet<StreamInfo*>;

    // A frame that has not come this long after the open aborts the clip.
    static constexpr float kFirstFrameTimeout = 10.0f;

    // Registers with the renderer.
    TheoraStream();
    // Closes the clip and unregisters.
    ~TheoraStream() override;

    // Finds the video (by short name or path) and opens it; while the device
    // is not usable the load waits for the next IsReady.
    bool Load(const std::string& name) override;
    // The per-frame update; always true.
    bool IsReady() override;
    bool Bind(uint32_t stage) override;
    virtual void Close();
    // Opens the video found by the last Load; a reopen resumes at the
    // position the stream had reached.
    virtual void Open();
    virtual bool HasFrame() const;
    // The picture size in fractions of the screen.
    virtual void GetSize(math::Vec2& size) const;

    void SetPaused(bool paused);
    bool IsPaused() const;
    // Also forgets any loop start and end marker.
    void SetLooping(bool on);
    bool IsLooping() const { return looping; }
    // Clamped to [0, duration]; false without a clip.
    bool Seek(float seconds);
    bool IsDone() const;
    // Lets the clock run until the first frame is decoded, sleeping between
    // tries; false when no frame came.
    bool WaitForFrames(uint32_t milliseconds, uint32_t tries);
    bool HoldsClip() const { return clip != nullptr; }

    // The kit's manager, shared by every stream.
    static void UpdateManager(float seconds);
    static void DestroyManager();
    static StreamInfo* FindStream(const std::string& name);
    static Registry& GetRegistry();

    StreamInfo* info = nullptr;
    theoraplay::Clip* clip = nullptr;
    const uint32_t* frame = nullptr;
    float uExtent = 1.0f, vExtent = 1.0f;
    uint32_t frameStride = 0;
    bool looping = true;
    bool resumeOnOpen = false;
    uint32_t frameRate = 30;
    float duration = 0.0f;
    float position = 0.0f;
    float loopStart = -1.0f;
    float endMarker = -1.0f;
    num::NotifyEvent<TheoraStream> finished;
    std::string pendingName;
    float openedAt = 0.0f;
    bool waitingForFirstFrame = false;
    bool endNotified = false;
    bool aborted = false;
    bool packedAlpha = false;

protected:
    // The back end's texture: made for the current width, height and stride,
    // filled from `frame`, and dropped.
    virtual void CreateTexture() = 0;
    virtual void CopyFrame() = 0;
    virtual void ReleaseTexture() = 0;

private:
    // Whether the clip has reached its end (or was aborted); handles the end
    // event and the loop.
    void CheckEnd();
};
