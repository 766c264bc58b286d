/*
 * Draws random values from 1 to valueCount_, each at most copies_ times before the bag refills
 * itself. counts_ holds the copies drawn per value and drawn_ their total, so the two must change
 * together.
 */
#include "hom/tabletop/value_bag.h"

#include <algorithm>

#include "engine/math/crt_rand.h"

namespace tabletop {

void ValueBag::Init(int32_t valueCount, int32_t copies)
{
    // At least one value keeps the modulus in Draw from being zero.
    valueCount_ = std::max(valueCount, 1);
    copies_ = std::max(copies, 1);
    counts_.assign(static_cast<size_t>(valueCount_), 0);
    drawn_ = 0;
}

int32_t ValueBag::Draw()
{
    if (counts_.empty())
        Init(valueCount_, copies_);
    if (Remaining() <= 0)
        Reset();
    const int32_t start = math::CrtRand() % valueCount_;
    for (int32_t step = 0; step < valueCount_; ++step) {
        // Probes upwards from a random start and wraps round: with 4 values, start 2 and index 2
        // used up, it tries 3, then 0. Index 3 yields the value 4.
        const int32_t index = (start + step) % valueCount_;
        if (counts_[static_cast<size_t>(index)] < copies_) {
            ++counts_[static_cast<size_t>(index)];
            ++drawn_;
            return index + 1;
        }
    }
    // Only reached when Take and Return left the counts out of step with
    // the drawn total: start afresh, uncounted.
    Reset();
    return math::CrtRand() % valueCount_ + 1;
}

void ValueBag::Return(int32_t value)
{
    if (Holds(value) && counts_[static_cast<size_t>(value - 1)] > 0) {
        --counts_[static_cast<size_t>(value - 1)];
        --drawn_;
    }
}

// Marks a chosen value as drawn; Return undoes it.
void ValueBag::Take(int32_t value)
{
    if (Holds(value) && counts_[static_cast<size_t>(value - 1)] < copies_) {
        ++counts_[static_cast<size_t>(value - 1)];
        ++drawn_;
    }
}

void ValueBag::Reset()
{
    std::fill(counts_.begin(), counts_.end(), 0);
    drawn_ = 0;
}

int32_t ValueBag::CountOf(int32_t value) const
{
    return Holds(value) && !counts_.empty() ? counts_[static_cast<size_t>(value - 1)] : 0;
}

} // namespace tabletop
