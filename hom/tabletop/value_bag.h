#pragma once
// The random source of tile values: values 1 to the value count, each drawn
// at most `copies` times before the bag is refilled, picked with the
// C runtime's generator (math::CrtRand).
#include <cstdint>
#include <vector>

namespace tabletop {

class ValueBag {
public:
    // Counts all 0; a value count or copies below 1 counts as 1.
    void Init(int32_t valueCount, int32_t copies);
    // A value from 1 to the value count; a full bag is refilled first.
    int32_t Draw();
    // Back into the bag, when it was drawn.
    void Return(int32_t value);
    // Out of the bag without drawing, when a copy is left.
    void Take(int32_t value);
    void Reset();
    // copies x value count - drawn.
    int32_t Remaining() const { return copies_ * valueCount_ - drawn_; }
    int32_t ValueCount() const { return valueCount_; }
    int32_t Copies() const { return copies_; }
    int32_t Drawn() const { return drawn_; }
    // How often the value was drawn; 0 for a value outside the bag.
    int32_t CountOf(int32_t value) const;

private:
    bool Holds(int32_t value) const { return value >= 1 && value <= valueCount_; }

    std::vector<int32_t> counts_;
    int32_t valueCount_ = 0;
    int32_t drawn_ = 0;
    int32_t copies_ = 1;
};

} // namespace tabletop
