/*
 * Opens clips, decodes them ahead on worker threads and moves their clocks on. CreateFromSource
 * puts a finished clip on the shared list; a worker picks one under mutex_, marks it busy, decodes
 * a step with the lock released, then clears the mark. DestroyClip and the destructor depend on
 * that cycle, since a clip may go only once no worker holds it. Messages have a lock of their own,
 * so a worker can log without mutex_.
 */
#include "platform/theoraplay/video_manager.h"

#include <theora/codec.h>
#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/theoraplay/audio_interface.h"
#include "platform/theoraplay/clip_decoder.h"
#include "platform/theoraplay/data_source.h"

namespace theoraplay {

VideoManager::VideoManager(uint32_t workerThreads)
    : log_([](const std::string& message) { std::fprintf(stderr, "theoraplay: %s\n", message.c_str()); })
{
    SetWorkerThreadCount(workerThreads);
}

VideoManager::~VideoManager()
{
    {
        // Set under the lock, so a worker between its check of stopping_ and its wait cannot miss
        // the wake.
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    // Only after the joins: a worker inside DecodeStep holds a plain pointer to its clip.
    clips_.clear();
}

void VideoManager::SetLogFunction(LogFunction log)
{
    std::lock_guard<std::mutex> lock(logMutex_);
    log_ = std::move(log);
}

void VideoManager::Log(const std::string& message)
{
    std::lock_guard<std::mutex> lock(logMutex_);
    // Runs with logMutex_ held, so the function must not log through this manager or replace
    // itself.
    if (log_)
        log_(message);
}

std::string VideoManager::VersionText() const
{
    return std::string("theoraplay 1.0 (") + th_version_string() + ", " + vorbis_version_string() + ")";
}

void VideoManager::SetWorkerThreadCount(uint32_t count)
{
    // 0 becomes 1 and 40 becomes 16, so there is always a worker to decode.
    count = std::clamp<uint32_t>(count, 1, kMaxWorkerThreads);
    if (count > workers_.size()) {
        StartWorkers(count);
        return;
    }
    if (count == workers_.size())
        return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        wantedWorkers_ = count;
    }
    wake_.notify_all();
    // workers_[i] runs WorkerLoop(i), so the threads joined are exactly those told to leave: going
    // from 4 to 2, workers 2 and 3 return and 0 and 1 stay.
    for (size_t i = count; i < workers_.size(); ++i)
        workers_[i].join();
    // Each dropped thread must be joined by now; destroying a joinable std::thread ends the
    // process.
    workers_.resize(count);
}

void VideoManager::StartWorkers(uint32_t count)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Raised before the threads start, or a new worker would find its index too high and
        // return at once.
        wantedWorkers_ = count;
    }
    for (uint32_t i = static_cast<uint32_t>(workers_.size()); i < count; ++i)
        workers_.emplace_back(&VideoManager::WorkerLoop, this, i);
}

void VideoManager::WorkerLoop(uint32_t index)
{
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        // Checked again after every wait and every decoded step, always with the lock held.
        if (stopping_ || index >= wantedWorkers_)
            return;
        Clip* clip = PickClipLocked();
        if (!clip) {
            wake_.wait(lock);
            continue;
        }
        // While the lock is released, this mark keeps other workers off the clip and DestroyClip
        // from deleting it.
        clip->busy_ = true;
        lock.unlock();
        clip->DecodeStep();
        lock.lock();
        clip->busy_ = false;
        idle_.notify_all();
    }
}

Clip* VideoManager::PickClipLocked()
{
    // The clip with the fewest frames in hand goes first.
    Clip* best = nullptr;
    size_t bestQueued = 0;
    for (const std::unique_ptr<Clip>& clip : clips_) {
        if (clip->busy_ || clip->closing_ || !clip->WantsDecoding())
            continue;
        const size_t queued = clip->QueuedFrames();
        // On a tie the earlier clip in the list stays: with 3, 1 and 1 frames queued the second
        // clip is chosen.
        if (!best || queued < bestQueued) {
            best = clip.get();
            bestQueued = queued;
        }
    }
    return best;
}

void VideoManager::WakeWorkers()
{
    // Taking the lock orders this wake after a worker's look for work, so a
    // worker about to sleep cannot miss it.
    {
        std::lock_guard<std::mutex> lock(mutex_);
    }
    wake_.notify_all();
}

Clip* VideoManager::CreateClip(const std::string& path, OutputMode mode, uint32_t precache, bool powerOfTwoStride)
{
    std::unique_ptr<DataSource> source = OpenFileSource(path);
    if (!source) {
        Log(path + ": the file does not open");
        return nullptr;
    }
    return CreateFromSource(std::move(source), mode, precache, powerOfTwoStride);
}

Clip* VideoManager::CreateClipFromMemory(const std::string& name, std::vector<uint8_t> bytes, OutputMode mode,
                                         uint32_t precache, bool powerOfTwoStride)
{
    return CreateFromSource(MakeMemorySource(name, std::move(bytes)), mode, precache, powerOfTwoStride);
}

Clip* VideoManager::CreateFromSource(std::unique_ptr<DataSource> source, OutputMode mode, uint32_t precache,
                                     bool powerOfTwoStride)
{
    const std::string name = source->Name();
    if (mode != OutputMode::kXrgb32) {
        Log(name + ": unsupported output mode " + std::to_string(static_cast<uint32_t>(mode)));
        return nullptr;
    }
    auto decoder = std::make_unique<ClipDecoder>(std::move(source));
    std::string error;
    if (!decoder->Open(&error)) {
        Log(name + ": " + error);
        return nullptr;
    }
    const uint32_t capacity = precache == 0 ? kDefaultPrecache : std::min(precache, kMaxPrecache);
    std::unique_ptr<Clip> clip(new Clip(this, std::move(decoder), capacity, powerOfTwoStride));
    const ClipFormat& format = clip->decoder_->Format();
    // The audio hook is attached before the clip joins the list, so no worker can decode a clip
    // that is still being set up.
    if (audioFactory_ && format.audioChannels > 0)
        clip->SetAudio(audioFactory_->CreateInterface(clip.get(), format.audioChannels, format.audioRate));
    Clip* result = clip.get();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        clips_.push_back(std::move(clip));
    }
    wake_.notify_all();
    return result;
}

void VideoManager::DestroyClip(Clip* clip)
{
    if (!clip)
        return;
    // Declared outside the locked block, so the clip is destroyed after mutex_ is released.
    std::unique_ptr<Clip> owned;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        // Compares addresses only, so a pointer that is not in the list is ignored without being
        // read.
        auto it = std::find_if(clips_.begin(), clips_.end(),
                               [clip](const std::unique_ptr<Clip>& c) { return c.get() == clip; });
        if (it == clips_.end())
            return;
        // Keeps PickClipLocked from handing the clip out again while the wait below releases the
        // lock.
        clip->closing_ = true;
        clip->cancel_.store(true);
        idle_.wait(lock, [clip] { return !clip->busy_; });
        owned = std::move(*it);
        clips_.erase(it);
    }
}

void VideoManager::Update(float seconds)
{
    // Negative, infinite and NaN times count as 0: the clocks stand still, but sound is still
    // delivered.
    const double step = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0;
    // Only this thread adds or removes clips, so the list needs no lock here.
    for (const std::unique_ptr<Clip>& clip : clips_) {
        clip->AdvanceClock(step);
        clip->DeliverAudio();
    }
}

} // namespace theoraplay
