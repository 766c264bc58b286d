/*
 * Decodes picture files on worker threads before they are needed and hands each result to a caller
 * that later presents the same bytes. Request queues a job, Work decodes and packs it, Take claims
 * it by content, and Finish discards what was not claimed. One mutex guards the lists, job stages
 * and counters, while decoding itself runs outside it. Finished jobs count against a limit equal
 * to the number of workers, so decoding pauses until Take or Finish removes some.
 */
#include "platform/d3dx9/decode_ahead.h"

#include <algorithm>
#include <cstring>

#include <malloc.h>

#include "platform/d3d9/format.h"
#include "platform/d3dx9/image_decode.h"
#include "platform/d3dx9/pixel_pack.h"
#include "platform/d3dx9/texture_create.h"

namespace d3dx9 {

namespace {

// One core stays with the thread that asks; a handful of workers already
// cut a room's decoding to the time of its largest picture.
uint32_t DefaultWorkers()
{
    // The library may report 0 cores when it cannot tell; 0 and 1 both give one worker, 4 cores
    // give three, and 16 give four.
    const uint32_t cores = std::thread::hardware_concurrency();
    return std::clamp<uint32_t>(cores > 1 ? cores - 1 : 1, 1, 4);
}

// The first level of a decoded file as the texture the file makes by
// default keeps it; empty when the file's format is not one packed here.
PackedLevel Pack(const uint8_t* bytes, size_t size, const DecodedImage& image)
{
    PackedLevel packed;
    ImageInfo file;
    // Only single-face pictures in uncompressed formats are packed; for others the caller still
    // gets the decoded image.
    if (image.faces != 1 || image.levels < 1 || Failed(GetImageInfo(bytes, size, &file)) ||
        d3d9::IsBlockCompressed(file.format))
        return packed;
    const PixelLevel& level = image.At(0, 0);
    const uint32_t width = RoundUpPow2(level.width), height = RoundUpPow2(level.height);
    const uint32_t pitch = d3d9::RowPitch(file.format, width);
    if (pitch == 0 || !packed.bytes.Allocate(size_t(pitch) * d3d9::RowCount(file.format, height)))
        return packed;
    d3d9::LockedRect out;
    out.pitch = static_cast<int32_t>(pitch);
    out.bits = packed.bytes.data();
    // Returning a fresh PackedLevel frees the block, so a partly written one is not handed on.
    if (!PackPadded(file.format, level, width, height, out))
        return PackedLevel{};
    packed.format = file.format;
    packed.width = width;
    packed.height = height;
    return packed;
}

} // namespace

DecodeAhead& DecodeAhead::Instance()
{
    static DecodeAhead instance(DefaultWorkers());
    return instance;
}

DecodeAhead::DecodeAhead(uint32_t workers) : workerCount_(std::max<uint32_t>(workers, 1)) {}

// The flag is set under the lock so that a worker about to sleep cannot miss it. Joining waits
// until the lock is released, since workers need it to wake, and a decode in progress runs to its
// end.
DecodeAhead::~DecodeAhead()
{
    {
        std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
}

// Returns 0 when nothing was queued. Equal bytes requested twice make two separate jobs.
uint64_t DecodeAhead::Request(std::vector<uint8_t> bytes)
{
    if (bytes.empty())
        return 0;
    auto job = std::make_shared<Job>();
    job->bytes = std::move(bytes);
    {
        std::lock_guard<std::mutex> hold(lock_);
        if (stopping_)
            return 0;
        StartWorkers();
        job->ticket = nextTicket_++;
        jobs_.push_back(job);
        queue_.push_back(job);
    }
    wake_.notify_one();
    return job->ticket;
}

// True means a job was found, not that it decoded; the outcome goes to result. A job still queued
// is decoded on the calling thread, which leaves packed empty.
bool DecodeAhead::Take(const uint8_t* bytes, size_t size, DecodedImage* out, Result* result, PackedLevel* packed)
{
    if (!bytes || size == 0 || !out)
        return false;
    std::shared_ptr<Job> job;
    {
        std::unique_lock<std::mutex> hold(lock_);
        job = FindJob(bytes, size);
        if (!job)
            return false;
        if (job->stage == Stage::kDecoding)
            done_.wait(hold, [&] { return job->stage == Stage::kDone; });
        // Dropping the job under the lock keeps a worker from starting it while this thread
        // decodes it.
        Drop(job);
    }
    // Out of every list now: no worker reaches it any more.
    if (job->stage == Stage::kQueued)
        job->result = DecodeImage(job->bytes.data(), job->bytes.size(), &job->image, 1);
    *out = std::move(job->image);
    if (result)
        *result = job->result;
    if (packed)
        *packed = std::move(job->packed);
    return true;
}

void DecodeAhead::Finish(const std::vector<uint64_t>& tickets)
{
    std::unique_lock<std::mutex> hold(lock_);
    for (const uint64_t ticket : tickets) {
        auto found = std::find_if(jobs_.begin(), jobs_.end(),
                                  [ticket](const std::shared_ptr<Job>& job) { return job->ticket == ticket; });
        // A ticket whose job was already taken is simply skipped.
        if (found == jobs_.end())
            continue;
        // Holds its own reference because the wait releases the lock, and changes to jobs_
        // meanwhile could invalidate the iterator.
        const std::shared_ptr<Job> job = *found;
        if (job->stage == Stage::kDecoding)
            done_.wait(hold, [&] { return job->stage == Stage::kDone; });
        Drop(job);
    }
    // The pixels were made in the workers' own heaps and freed here; left
    // alone, those heaps keep the pages of every room decoded so far.
    trimWanted_ = true;
    hold.unlock();
    wake_.notify_one();
}

size_t DecodeAhead::PendingCount() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return jobs_.size();
}

// Counts finished jobs not yet dropped, not a running total.
size_t DecodeAhead::DecodedCount() const
{
    std::lock_guard<std::mutex> hold(lock_);
    return doneCount_;
}

// Called with lock_ held, so two first requests cannot both start threads.
void DecodeAhead::StartWorkers()
{
    if (!workers_.empty())
        return;
    for (uint32_t i = 0; i < workerCount_; ++i)
        workers_.emplace_back([this] { Work(); });
}

void DecodeAhead::Work()
{
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        // With 3 workers, no new job starts once 3 results wait. Jobs already decoding still
        // finish, so the count may pass the limit.
        wake_.wait(hold, [this] { return stopping_ || (!queue_.empty() && doneCount_ < workerCount_) || trimWanted_; });
        if (stopping_)
            return;
        // Stopping is handled above, so having no job to start means a trim was asked for. The
        // flag is cleared before unlocking, so a Finish during the trim can ask for another.
        if (queue_.empty() || doneCount_ >= workerCount_) {
            trimWanted_ = false;
            hold.unlock();
            malloc_trim(0);
            hold.lock();
            continue;
        }
        const std::shared_ptr<Job> job = queue_.front();
        queue_.pop_front();
        // Set before unlocking, so Take and Finish wait for this job and do not treat it as
        // queued.
        job->stage = Stage::kDecoding;
        hold.unlock();
        // One level: the textures made from files here take no more.
        DecodedImage image;
        const Result result = DecodeImage(job->bytes.data(), job->bytes.size(), &image, 1);
        PackedLevel packed;
        if (Succeeded(result))
            packed = Pack(job->bytes.data(), job->bytes.size(), image);
        hold.lock();
        job->image = std::move(image);
        job->packed = std::move(packed);
        job->result = result;
        job->stage = Stage::kDone;
        ++doneCount_;
        // Wakes every waiter, as they may be waiting for different jobs.
        done_.notify_all();
    }
}

// Needs lock_ held. Sizes are compared first, which keeps memcmp within both buffers; among
// duplicates the earliest request wins.
std::shared_ptr<DecodeAhead::Job> DecodeAhead::FindJob(const uint8_t* bytes, size_t size) const
{
    for (const std::shared_ptr<Job>& job : jobs_)
        if (job->bytes.size() == size && std::memcmp(job->bytes.data(), bytes, size) == 0)
            return job;
    return nullptr;
}

void DecodeAhead::Drop(const std::shared_ptr<Job>& job)
{
    // Needs lock_ held. Only a finished job lowers the count: with 4 workers and 4 results,
    // dropping one leaves 3 and lets a worker go on.
    if (job->stage == Stage::kDone && --doneCount_ < workerCount_)
        wake_.notify_one();
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
    queue_.erase(std::remove(queue_.begin(), queue_.end(), job), queue_.end());
}

} // namespace d3dx9
