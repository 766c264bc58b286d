#pragma once
// The pictures that the layouts of the game's two largest screens (the
// main menu and the play screen) name, decoded on the loading screen ahead
// of the hand-over, a share a frame as the design tables are read
// (WyrTableWarmUp::kShares), so that building those screens finds them
// decoded. The decode workers decode each share a frame ahead of it. A picture stays registered with its
// data once decoded; the warm-up holds each until the hand-over is over,
// then lets it go as a screen does.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class Image;
namespace res {
class DecodeAheadBatch;
}

class WyrPictureWarmUp {
public:
    // A layout's walk for picture names looks this deep and at this many
    // entries at most (a table that holds itself would be walked without
    // end); past either it logs once and stops.
    static constexpr int32_t kMaxDepth = 32;
    static constexpr size_t kMaxEntries = 100000;

    WyrPictureWarmUp();
    ~WyrPictureWarmUp();

    // Lists the layouts' pictures on the first call, then makes the next
    // ones not made yet that the decode workers were given a frame before,
    // at most a share of them, and gives the workers the share after them;
    // the number made.
    size_t DecodeShare();
    // Lets every held picture go.
    void Release();

private:
    // The picture files each layout names, once each, in layout order.
    void List();

    bool listed_ = false;
    std::vector<std::string> names_;
    size_t next_ = 0;
    size_t queued_ = 0; // the names handed to the decode workers
    std::vector<std::unique_ptr<Image>> held_;
    // What the workers decoded and no picture took yet goes with it.
    std::unique_ptr<res::DecodeAheadBatch> batch_;
};
