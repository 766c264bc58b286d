#pragma once
// One decoded picture waiting in a clip's queue.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace theoraplay {

class Frame {
public:
    Frame(uint32_t width, uint32_t height, uint32_t stride)
        : width_(width), height_(height), stride_(stride), pixels_(size_t(stride) * height)
    {
    }

    uint32_t Width() const { return width_; }
    uint32_t Height() const { return height_; }
    // Pixels per row; the columns past the width stay zero.
    uint32_t Stride() const { return stride_; }
    // Height() rows of 32-bit pixels 0xFFRRGGBB, top row first.
    const uint32_t* Pixels() const { return pixels_.data(); }
    // The frame's number in the clip and the clip time it is shown from.
    int64_t Index() const { return index_; }
    double Time() const { return time_; }

private:
    friend class Clip;

    uint32_t* MutablePixels() { return pixels_.data(); }
    void SetPosition(int64_t index, double time)
    {
        index_ = index;
        time_ = time;
    }

    uint32_t width_, height_, stride_;
    std::vector<uint32_t> pixels_;
    int64_t index_ = 0;
    double time_ = 0.0;
};

} // namespace theoraplay
