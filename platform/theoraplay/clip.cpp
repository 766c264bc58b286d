#include "platform/theoraplay/clip.h"

#include <algorithm>
#include <cmath>

#include "platform/theoraplay/audio_interface.h"
#include "platform/theoraplay/clip_decoder.h"
#include "platform/theoraplay/video_manager.h"

namespace theoraplay {
namespace {

// A clock summed from many small steps lands a hair short of a frame's time;
// such a frame is due all the same.
constexpr double kDueTolerance = 1e-5;
constexpr float kAlreadyDueAdvance = 1e-6f;
// Sound is handed out this far ahead of the clock so that the player's
// buffer never runs dry between updates.
constexpr double kAudioLead = 0.25;
// Sound decoded but not yet due is capped; the oldest goes first.
constexpr uint32_t kMaxQueuedAudioSeconds = 10;

uint32_t NextPowerOfTwo(uint32_t v)
{
    uint32_t p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

} // namespace

Clip::Clip(VideoManager* manager, std::unique_ptr<ClipDecoder> decoder, uint32_t capacity, bool powerOfTwoStride)
    : manager_(manager), decoder_(std::move(decoder)), capacity_(capacity)
{
    const ClipFormat& format = decoder_->Format();
    width_ = format.width;
    height_ = format.height;
    stride_ = powerOfTwoStride ? NextPowerOfTwo(width_) : width_;
    fps_ = format.fps;
    duration_ = static_cast<double>(format.frameCount) / fps_;
    decoder_->SetAudioEnabled(false);
    decoder_->SetCancelFlag(&cancel_);
}

Clip::~Clip()
{
    if (audio_)
        audio_->Destroy();
}

void Clip::SetAudio(AudioInterface* audio)
{
    audio_.reset(audio);
    const ClipFormat& format = decoder_->Format();
    audioChannels_ = audio ? format.audioChannels : 0;
    audioRate_ = audio ? format.audioRate : 0;
    decoder_->SetAudioEnabled(audio != nullptr);
}

const std::string& Clip::Name() const { return decoder_->Name(); }

void Clip::Play() { SetPaused(false); }

void Clip::Pause() { SetPaused(true); }

void Clip::SetPaused(bool paused)
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (paused_ == paused)
            return;
        paused_ = paused;
    }
    if (audio_)
        audio_->SetPaused(paused);
}

bool Clip::IsPaused() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return paused_;
}

float Clip::Time() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<float>(time_);
}

void Clip::Seek(float seconds)
{
    const double target = std::isfinite(seconds) ? std::clamp<double>(seconds, 0.0, duration_) : 0.0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        ++generation_;
        seekPending_ = true;
        seekTarget_ = target;
        time_ = target;
        ended_ = false;
        free_.insert(free_.end(), ready_.begin(), ready_.end());
        ready_.clear();
        audioQueue_.clear();
        audioQueued_ = 0;
    }
    if (audio_)
        audio_->Flush();
    manager_->WakeWorkers();
}

void Clip::Restart() { Seek(0.0f); }

Frame* Clip::NextFrame()
{
    bool dropped = false;
    Frame* due = nullptr;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        const double now = time_ + kDueTolerance;
        while (ready_.size() >= 2 && ready_[1]->Time() <= now) {
            free_.push_back(ready_.front());
            ready_.pop_front();
            dropped = true;
        }
        if (!ready_.empty() && ready_.front()->Time() <= now)
            due = ready_.front();
    }
    if (dropped)
        manager_->WakeWorkers();
    return due;
}

float Clip::AdvanceToNextFrame()
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (ready_.empty())
        return 0.0f;
    const double ahead = ready_.front()->Time() - time_;
    if (ahead <= kDueTolerance)
        return kAlreadyDueAdvance;
    time_ = ready_.front()->Time();
    return std::max(static_cast<float>(ahead), kAlreadyDueAdvance);
}

void Clip::PopFrame()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (ready_.empty())
            return;
        free_.push_back(ready_.front());
        ready_.pop_front();
    }
    manager_->WakeWorkers();
}

bool Clip::Truncated() const { return decoder_->Format().truncated; }

bool Clip::Done() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ended_ && ready_.empty() && !seekPending_;
}

bool Clip::WantsDecoding() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (seekPending_)
        return true;
    if (ended_)
        return false;
    return !free_.empty() || pool_.size() < capacity_;
}

size_t Clip::QueuedFrames() const
{
    std::lock_guard<std::mutex> lock(mutex_);
    return ready_.size();
}

void Clip::DecodeStep()
{
    bool seek = false;
    double target = 0.0;
    uint64_t generation = 0;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (seekPending_) {
            seek = true;
            target = seekTarget_;
            seekPending_ = false;
            decoderGeneration_ = generation_;
        }
        generation = decoderGeneration_;
    }
    if (seek) {
        // The frame on screen at `target`; the small bias keeps a time given
        // as a multiple of the frame length on its own frame.
        const int64_t frame = static_cast<int64_t>(std::floor(target * fps_ + 1e-6));
        const int64_t sample = std::llround(target * audioRate_);
        if (!decoder_->SeekTo(frame, sample))
            return; // cancelled: the clip is going away
    }

    Frame* frame = nullptr;
    std::unique_ptr<Frame> fresh;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (generation != generation_ || ended_)
            return;
        if (!free_.empty()) {
            frame = free_.back();
            free_.pop_back();
        } else if (pool_.size() >= capacity_) {
            return;
        }
    }
    if (!frame) {
        fresh = std::make_unique<Frame>(width_, height_, stride_);
        frame = fresh.get();
    }
    std::vector<DecodedAudio> audio;
    int64_t index = 0;
    const ClipDecoder::Result result = decoder_->DecodeNext(frame->MutablePixels(), stride_, &index, &audio);

    std::lock_guard<std::mutex> lock(mutex_);
    if (fresh)
        pool_.push_back(std::move(fresh));
    if (generation == generation_) {
        QueueAudioLocked(audio);
        if (result == ClipDecoder::Result::kFrame) {
            frame->SetPosition(index, static_cast<double>(index) / fps_);
            ready_.push_back(frame);
            return;
        }
        if (result == ClipDecoder::Result::kEnd)
            ended_ = true;
    }
    free_.push_back(frame);
}

void Clip::QueueAudioLocked(std::vector<DecodedAudio>& runs)
{
    if (!audio_)
        return;
    for (DecodedAudio& run : runs) {
        AudioRun queued;
        queued.start = static_cast<double>(run.start) / audioRate_;
        queued.count = run.count;
        queued.planar = std::move(run.planar);
        audioQueued_ += queued.count;
        audioQueue_.push_back(std::move(queued));
    }
    const size_t limit = size_t(audioRate_) * kMaxQueuedAudioSeconds;
    while (audioQueued_ > limit && !audioQueue_.empty()) {
        audioQueued_ -= audioQueue_.front().count;
        audioQueue_.pop_front();
        if (!audioOverflowLogged_) {
            audioOverflowLogged_ = true;
            manager_->Log(Name() + ": sound runs far ahead of the picture; dropping the oldest");
        }
    }
}

void Clip::AdvanceClock(double seconds)
{
    std::lock_guard<std::mutex> lock(mutex_);
    if (!paused_)
        time_ = std::min(time_ + seconds, duration_);
}

void Clip::DeliverAudio()
{
    if (!audio_)
        return;
    std::vector<AudioRun> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (paused_)
            return; // handed over, it would set the sink playing while the picture stands
        const double horizon = time_ + kAudioLead;
        while (!audioQueue_.empty() && audioQueue_.front().start < horizon) {
            audioQueued_ -= audioQueue_.front().count;
            due.push_back(std::move(audioQueue_.front()));
            audioQueue_.pop_front();
        }
    }
    std::vector<const float*> channels(audioChannels_);
    for (const AudioRun& run : due) {
        for (uint32_t c = 0; c < audioChannels_; ++c)
            channels[c] = run.planar.data() + size_t(c) * run.count;
        audio_->InsertData(channels.data(), run.count);
    }
}

} // namespace theoraplay
