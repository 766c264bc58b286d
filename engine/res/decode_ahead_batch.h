#pragma once
// The pictures a caller is about to open one after the other (a room's
// layers while it loads), handed to the decode workers first so that their
// decoding runs side by side while the caller opens them in turn. Opening a
// picture is unchanged: it takes the decoded pixels when its bytes are the
// ones read here. What the batch's pictures did not take is dropped when
// the batch goes, so decoded pixels never outlive it. A picture that was
// opened while its texture stood released (a room entered again after its
// pictures were let go) is built when the batch goes, if anything holds it,
// rather than at its first drawing, so that it too takes the pixels
// decoded for it.
#include <cstdint>
#include <string>
#include <vector>

namespace res {

class DecodeAheadBatch {
public:
    DecodeAheadBatch() = default;
    ~DecodeAheadBatch();
    DecodeAheadBatch(const DecodeAheadBatch&) = delete;
    DecodeAheadBatch& operator=(const DecodeAheadBatch&) = delete;

    // Reads the picture file and queues its decoding. Nothing for a name
    // whose texture is ready already, for compressed textures (nothing to
    // decode) and for an image that a compressed twin beside it replaces
    // when it is opened. False when nothing was queued.
    bool Add(const std::string& file);

    size_t Count() const { return tickets_.size(); }

private:
    std::vector<uint64_t> tickets_;
    std::vector<std::string> names_;
};

} // namespace res
