#pragma once
// The rule of a dial lock: a dial of a number of positions, a sequence of
// target numbers, and the safe-dial way of entering them (turn to the first
// number, reverse, turn to the next, and so on).
#include <cstdint>
#include <string>
#include <vector>

namespace num {

class Combination {
public:
    // What Turn reports.
    enum TurnResult : int32_t {
        TURN_NONE = 0,
        TURN_ON_TARGET = 1, // the dial shows the number being entered
        TURN_ENTERED = 2,   // a reversal entered a number
        TURN_SOLVED = 3,    // the last number is showing
        TURN_WRONG = 4,     // a reversal off the number: back to the first
    };

    // An empty name becomes "combination_item_" and a process-wide count
    // from 1. A dial has at least one position.
    Combination(int32_t positions, const std::string& name);

    // Only once; an empty sequence is refused. Targets are not clamped.
    void SetValues(const std::vector<int32_t>& targets);
    // Back to the first number with no direction; the dial goes to `start`
    // when it is a position, else to a random one (with targets only).
    void Reset(int32_t start);
    TurnResult Turn(int32_t steps);

    void SetPosition(int32_t position);
    // Below 2 is ignored; the position and the targets are clamped.
    void SetPositions(int32_t positions);
    void SetSolved(bool solved) { solved_ = solved; }

    // The number being entered, -1 without targets.
    int32_t GetTarget() const;
    // The number to dial next: the one after the current when the dial
    // already shows the current one; 0 when no number is pending.
    int32_t GetNextTarget() const;
    // 0 outside the targets.
    int32_t GetValue(int32_t index) const;

    const std::string& GetName() const { return name_; }
    int32_t GetPositions() const { return positions_; }
    int32_t GetPosition() const { return position_; }
    int32_t GetDirection() const { return direction_; }
    bool IsSolved() const { return solved_; }
    int32_t GetProgress() const { return progress_; }
    int32_t GetCount() const { return static_cast<int32_t>(targets_.size()); }

private:
    bool IsTargetIndex(int32_t index) const { return index >= 0 && index < GetCount(); }
    int32_t Clamp(int32_t value) const;

    std::string name_;
    int32_t positions_;
    int32_t position_ = 0;
    int32_t direction_ = 0;
    bool solved_ = false;
    std::vector<int32_t> targets_;
    int32_t progress_ = -1; // -1 until targets are set
};

} // namespace num
