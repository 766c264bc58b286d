#pragma once
// Named dial-lock combinations, read from a Lua file whose global table
// "Combinations" holds entries { Name, Positions, StartIdx, Combination }.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/combination.h"
#include "engine/num/named_set.h"

namespace num {

class CombinationSet {
public:
    CombinationSet() = default;
    CombinationSet(const CombinationSet&) = delete;
    CombinationSet& operator=(const CombinationSet&) = delete;

    // Null for fewer than 2 positions, or when the name is taken: the first
    // combination of a name stays, the new one is not made.
    Combination* Create(int32_t positions, const std::string& name);
    // Adds the file's combinations to those held; false when the file
    // cannot be run, has no table "Combinations", or no combination is held
    // afterwards.
    bool Load(const std::string& scriptName);
    void MarkAllSolved();
    // Each combination restarts at its own position, or at a random one.
    void ResetAll(bool keepPositions);

    // By name, without regard to case.
    Combination* Find(const std::string& name) const { return set_.Find(name); }
    // In creation order.
    const std::vector<Combination*>& Combinations() const { return created_; }

private:
    NamedSet<Combination*> set_{true, true, false}; // owns them
    std::vector<Combination*> created_;
};

} // namespace num
