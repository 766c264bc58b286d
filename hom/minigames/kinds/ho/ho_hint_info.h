#pragma once
// One candidate hint of a hidden-object scene: a listed item to point at, a
// combination of room items, or the activator item of a slave scene that
// still holds something to find. The scene scores the candidates by kind
// and gives one of the best.
#include <cstdint>
#include <string>
#include <vector>

namespace hom {

class HOMItem;

struct HOHintInfo {
    enum Kind : int32_t { kSingle = 0, kCombination = 1, kSlave = 2 };

    int32_t kind = kSingle;
    HOMItem* item = nullptr;  // the item to hint, or the slave scene's activator
    std::string hintId;       // the slave activator's hint text
    std::string minigame;     // the slave scene's minigame row
    int32_t priority = 0;
};

using HOHintList = std::vector<HOHintInfo>;

} // namespace hom
