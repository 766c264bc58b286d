#pragma once
// The video kit's manager: opens clips from files or memory, decodes them
// ahead on a few worker threads, advances their clocks and hands their sound
// to the audio hooks. Every public operation (and every Clip operation) is
// meant for one controlling thread; the workers are internal.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/theoraplay/clip.h"

namespace theoraplay {

class AudioInterfaceFactory;
class DataSource;

// The layout of decoded pixels. Only 32-bit 0xFFRRGGBB exists; the engine
// names it by this number.
enum class OutputMode : uint32_t {
    kXrgb32 = 5,
};

class VideoManager {
public:
    using LogFunction = std::function<void(const std::string& message)>;

    static constexpr uint32_t kMaxWorkerThreads = 16;
    // Frames decoded ahead per clip when CreateClip is given 0.
    static constexpr uint32_t kDefaultPrecache = 4;
    static constexpr uint32_t kMaxPrecache = 64;

    explicit VideoManager(uint32_t workerThreads = 1);
    // Stops the workers (each finishes at most the frame it is on) and
    // destroys the clips still open.
    ~VideoManager();
    VideoManager(const VideoManager&) = delete;
    VideoManager& operator=(const VideoManager&) = delete;

    // Not owned; used for clips created afterwards. Null: no sound.
    void SetAudioInterfaceFactory(AudioInterfaceFactory* factory) { audioFactory_ = factory; }
    AudioInterfaceFactory* GetAudioInterfaceFactory() const { return audioFactory_; }
    // Messages about clips that fail or misbehave; may be called from the
    // workers (one message at a time). The default writes to stderr.
    void SetLogFunction(LogFunction log);
    std::string VersionText() const;

    uint32_t WorkerThreadCount() const { return static_cast<uint32_t>(workers_.size()); }
    // Clamped to [1, kMaxWorkerThreads]; shrinking waits for the leaving
    // workers to finish their current frame.
    void SetWorkerThreadCount(uint32_t count);

    // Null, with a log message, when the file does not open or is not a
    // playable Ogg Theora clip. `precache` frames are decoded ahead (0: the
    // default); `powerOfTwoStride` pads frame rows to a power of two.
    Clip* CreateClip(const std::string& path, OutputMode mode, uint32_t precache = 0, bool powerOfTwoStride = false);
    Clip* CreateClipFromMemory(const std::string& name, std::vector<uint8_t> bytes, OutputMode mode,
                               uint32_t precache = 0, bool powerOfTwoStride = false);
    // Waits for a worker busy with the clip to let go (a long read is cut
    // short), then deletes it and its audio hook. Null is ignored.
    void DestroyClip(Clip* clip);

    // Advances the clock of every playing clip and hands due sound to the
    // audio hooks.
    void Update(float seconds);

private:
    friend class Clip;

    Clip* CreateFromSource(std::unique_ptr<DataSource> source, OutputMode mode, uint32_t precache,
                           bool powerOfTwoStride);
    void StartWorkers(uint32_t count);
    void WorkerLoop(uint32_t index);
    Clip* PickClipLocked();
    void WakeWorkers();
    void Log(const std::string& message);

    AudioInterfaceFactory* audioFactory_ = nullptr;

    std::mutex logMutex_;
    LogFunction log_;

    std::mutex mutex_;
    std::condition_variable wake_; // work for the workers, or time to leave
    std::condition_variable idle_; // a worker let go of a clip
    std::vector<std::unique_ptr<Clip>> clips_;
    uint32_t wantedWorkers_ = 0;
    bool stopping_ = false;
    std::vector<std::thread> workers_; // touched by the controlling thread only
};

} // namespace theoraplay
