#pragma once
// Image files decoded ahead of need on a few worker threads, so that a
// caller that is about to make many textures at once (a room being
// entered) does not decode them one after the other on its own thread.
// Files are handed in as bytes; making a texture from the very same bytes
// then takes the decoded pixels instead of decoding again, waiting while
// their decode is running and decoding itself what no worker has started.
// Since only identical bytes match, what a texture shows cannot differ
// from a decode of its own. Pixels nobody took go when the caller says it
// is done with its batch, so nothing decoded stays beyond one batch.
// A worker also writes the first level into the layout of the texture the
// file makes by default (its own format, its size rounded up to powers of
// two, padded), so that such a texture takes those bytes as they are
// rather than filling its own copy on the caller's thread.
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/d3d9/types.h"
#include "platform/d3d9/zeroed_bytes.h"
#include "platform/d3dx9/image_types.h"

namespace d3dx9 {

// One level packed as a texture of `format` and that size keeps it: rows
// d3d9::RowPitch(format, width) apart, d3d9::RowCount(format, height) rows.
struct PackedLevel {
    d3d9::Format format = d3d9::Format::Unknown;
    uint32_t width = 0, height = 0;
    d3d9::detail::ZeroedBytes bytes;
};

class DecodeAhead {
public:
    // The process's pool; its workers start with the first request.
    static DecodeAhead& Instance();

    // A pool of its own with `workers` threads (at least 1).
    explicit DecodeAhead(uint32_t workers);
    // Joins the workers; what they hold goes.
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;

    // Queues the decode of one file's bytes and returns its ticket (never
    // 0). Empty bytes are refused with 0.
    uint64_t Request(std::vector<uint8_t> bytes);
    // The decoded pixels of bytes equal to a requested file's: waits while
    // a worker decodes them, decodes a file that no worker has started
    // itself, and hands over what was decoded. False when no request holds
    // such bytes; `out` is then left alone. A failed decode's result is
    // handed over as it came, so the caller sees the failure it would have
    // met itself. `packed` (may be null) receives the level packed by the
    // worker, when it packed one; it is left empty otherwise.
    bool Take(const uint8_t* bytes, size_t size, DecodedImage* out, Result* result, PackedLevel* packed = nullptr);
    // Forgets the tickets: drops those not started, waits for those being
    // decoded and drops what they made.
    void Finish(const std::vector<uint64_t>& tickets);

    // Requests neither taken nor finished (for tests).
    size_t PendingCount() const;
    // Requests a worker has decoded that nobody has taken yet (for tests).
    size_t DecodedCount() const;

private:
    enum class Stage { kQueued, kDecoding, kDone };
    struct Job {
        uint64_t ticket = 0;
        std::vector<uint8_t> bytes;
        Stage stage = Stage::kQueued;
        DecodedImage image;
        Result result = Result::Ok;
        PackedLevel packed;
    };

    void StartWorkers();
    void Work();
    // The job holding these bytes, or null; under the lock.
    std::shared_ptr<Job> FindJob(const uint8_t* bytes, size_t size) const;
    void Drop(const std::shared_ptr<Job>& job);

    const uint32_t workerCount_;
    mutable std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::vector<std::shared_ptr<Job>> jobs_;
    std::deque<std::shared_ptr<Job>> queue_;
    std::vector<std::thread> workers_;
    // Decoded pixels nobody has taken yet: the workers wait while they are
    // as many as the workers, so that memory holds a few pictures ahead of
    // the caller rather than a whole room's.
    uint32_t doneCount_ = 0;
    uint64_t nextTicket_ = 1;
    bool stopping_ = false;
    // A worker gives the free pages of the heaps back once the queue is empty.
    bool trimWanted_ = false;
};

} // namespace d3dx9
