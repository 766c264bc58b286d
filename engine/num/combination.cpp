/*
 * Tracks a dial lock being worked: Turn moves the dial round its positions and takes a change of
 * direction as the sign that the number showing is entered. Progress is the index of the number
 * being dialled, and Reset takes it, the direction and the solved flag back to the start. Without
 * targets, which SetValues accepts once, Turn does nothing.
 */
#include "engine/num/combination.h"

#include <algorithm>
#include <atomic>

#include "engine/math/crt_rand.h"
#include "engine/util/log.h"

namespace num {

namespace {

std::string NameOrNext(const std::string& name)
{
    static std::atomic<int32_t> counter{0};
    return name.empty() ? "combination_item_" + std::to_string(++counter) : name;
}

} // namespace

Combination::Combination(int32_t positions, const std::string& name)
    : name_(NameOrNext(name)), positions_(std::max(positions, 1))
{
}

void Combination::SetValues(const std::vector<int32_t>& targets)
{
    if (!targets_.empty()) {
        LOG_MSG(util::MSG_WARNING, "combination") << "Combination already init!!";
        return;
    }
    if (targets.empty()) {
        LOG_MSG(util::MSG_WARNING, "combination") << "Empty combination set!!";
        return;
    }
    targets_ = targets;
    progress_ = 0;
}

void Combination::Reset(int32_t start)
{
    direction_ = 0;
    solved_ = false;
    progress_ = 0;
    position_ = 0;
    if (targets_.empty())
        return;
    // The remainder needs positions_ above zero, which the constructor and SetPositions both keep.
    position_ = start >= 0 && start < positions_ ? start : math::CrtRand() % positions_;
}

Combination::TurnResult Combination::Turn(int32_t steps)
{
    if (targets_.empty() || steps == 0)
        return TURN_NONE;
    const int32_t count = GetCount();
    // With targets, progress is always one of their indices.
    const bool reversal = (direction_ > 0 && steps < 0) || (count > 1 && direction_ < 0 && steps > 0);
    bool entered = false;
    bool wrong = false;
    // Tested before the move, since a number is entered where the dial stood when it reversed.
    // With 10 positions and targets 3, 7 from 0, +3 shows 3, then -6 enters it and lands on 7,
    // which solves the lock.
    if (reversal) {
        if (position_ == targets_[progress_] && progress_ < count - 1) {
            ++progress_;
            entered = true;
        } else {
            wrong = true;
        }
    }
    // 64 bits: the sum of two 32-bit values cannot overflow there.
    int64_t moved = (static_cast<int64_t>(position_) + steps) % positions_;
    // The remainder keeps the sign of the sum: 3 - 6 gives -3, and adding 10 gives 7.
    if (moved < 0)
        moved += positions_;
    position_ = static_cast<int32_t>(moved);
    direction_ = steps > 0 ? 1 : -1;

    if (wrong) {
        // The dial stays where this turn left it; only the sequence restarts.
        Reset(position_);
        return TURN_WRONG;
    }
    if (progress_ == count - 1) {
        solved_ = position_ == targets_[progress_];
        if (solved_)
            return TURN_SOLVED;
    }
    // Takes precedence over TURN_ON_TARGET when the reversal also lands on the next number.
    if (entered)
        return TURN_ENTERED;
    if (position_ == targets_[progress_])
        return TURN_ON_TARGET;
    // The first number may be approached from either side.
    if (progress_ == 0)
        direction_ = 0;
    return TURN_NONE;
}

int32_t Combination::Clamp(int32_t value) const
{
    return std::clamp(value, 0, positions_ - 1);
}

void Combination::SetPosition(int32_t position)
{
    position_ = Clamp(position);
}

void Combination::SetPositions(int32_t positions)
{
    if (positions < 2)
        return;
    positions_ = positions;
    position_ = Clamp(position_);
    // Shrinking from 10 to 5 positions turns a target of 7 into 4.
    for (int32_t& target : targets_)
        target = Clamp(target);
}

int32_t Combination::GetTarget() const
{
    return IsTargetIndex(progress_) ? targets_[progress_] : -1;
}

int32_t Combination::GetNextTarget() const
{
    if (!IsTargetIndex(progress_))
        return 0;
    if (position_ == targets_[progress_] && progress_ < GetCount() - 1)
        return targets_[progress_ + 1];
    return targets_[progress_];
}

int32_t Combination::GetValue(int32_t index) const
{
    return IsTargetIndex(index) ? targets_[index] : 0;
}

} // namespace num
