#pragma once
// A video clip opened by the VideoManager: its picture size, length and
// frame rate, a clock that the manager's Update advances, and a bounded queue
// of frames that the manager's workers decode ahead of the clock.
//
// The clip's operations belong to the thread that drives the manager; they
// wait for a worker at most for a queue lock, never for a decode.
#include <atomic>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/theoraplay/frame.h"

namespace theoraplay {

class AudioInterface;
class ClipDecoder;
class VideoManager;
struct DecodedAudio;

class Clip {
public:
    ~Clip();
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;

    const std::string& Name() const;
    // The picture; Stride() is the pixels per row of its frames (the next
    // power of two when the clip was made with that option).
    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    uint32_t Stride() const { return stride_; }
    float Duration() const { return static_cast<float>(duration_); }
    float FrameRate() const { return static_cast<float>(fps_); }
    // The file ends before its video stream's end mark (a cut-off copy): it
    // plays as far as it goes.
    bool Truncated() const;

    // The clock. A new clip plays from 0; the time stops at the duration.
    // While it is paused no sound is handed out, and the audio hook is told
    // of every change.
    void Play();
    void Pause();
    bool IsPaused() const;
    float Time() const;
    // Jumps to `seconds` (clamped to [0, duration]): queued frames and sound
    // are dropped, in the audio hook too, and the workers decode from the
    // new place.
    void Seek(float seconds);
    void Restart();

    // The frame to show now, or null when none is due; frames that a later
    // due frame has overtaken are dropped. It stays queued until PopFrame.
    Frame* NextFrame();
    // Moves the clock forward to the first queued frame when it lies ahead.
    // The seconds moved; 0 only when no frame is queued (a queued frame that
    // is already due counts as a microsecond).
    float AdvanceToNextFrame();
    // Takes the oldest queued frame (the one NextFrame returned) off the queue.
    void PopFrame();
    // The file has been decoded to its end and no frame is left queued.
    bool Done() const;

private:
    friend class VideoManager;

    struct AudioRun {
        double start = 0; // seconds
        uint32_t count = 0;
        std::vector<float> planar;
    };

    Clip(VideoManager* manager, std::unique_ptr<ClipDecoder> decoder, uint32_t capacity, bool powerOfTwoStride);
    void SetAudio(AudioInterface* audio);
    void SetPaused(bool paused);

    // Worker side (called with the clip marked busy by the manager).
    bool WantsDecoding() const;
    size_t QueuedFrames() const;
    void DecodeStep();
    void QueueAudioLocked(std::vector<DecodedAudio>& runs);

    // Update side.
    void AdvanceClock(double seconds);
    void DeliverAudio();

    VideoManager* manager_;
    std::unique_ptr<ClipDecoder> decoder_;
    std::unique_ptr<AudioInterface> audio_;
    uint32_t width_, height_, stride_;
    double fps_, duration_;
    uint32_t capacity_;
    uint32_t audioRate_ = 0;
    uint32_t audioChannels_ = 0;

    // Set when the clip is being destroyed: stops a long read at once.
    std::atomic<bool> cancel_{false};
    // Guarded by the manager's lock.
    bool busy_ = false;
    bool closing_ = false;

    mutable std::mutex mutex_;
    double time_ = 0.0;
    bool paused_ = false;
    std::vector<std::unique_ptr<Frame>> pool_;
    std::vector<Frame*> free_;
    std::deque<Frame*> ready_;
    // Each seek starts a new generation; decodes begun in an older one are
    // thrown away.
    uint64_t generation_ = 0;
    uint64_t decoderGeneration_ = 0;
    bool seekPending_ = false;
    double seekTarget_ = 0.0;
    bool ended_ = false;
    std::deque<AudioRun> audioQueue_;
    size_t audioQueued_ = 0; // samples per channel
    bool audioOverflowLogged_ = false;
};

} // namespace theoraplay
