#pragma once
// The swirl grids of the "swirl" and "swirl_all" screen transitions: a
// swirl vertex grid that twists the captured picture more and more over
// the transition (and back for the incoming half). The program installs
// the maker at start-up and takes it away at its end.
#include <cstdint>
#include <memory>

#include "engine/gameflow/transitions/swirl_grid.h"

namespace vfx {

class SwirlGridMaker : public gameflow::SwirlGridMaker {
public:
    std::unique_ptr<gameflow::SwirlGrid> Create(int32_t columns, int32_t rows, float maxTwist, float duration,
                                                bool reverse) override;
};

void InstallSwirlGrids();
void UninstallSwirlGrids();

} // namespace vfx
