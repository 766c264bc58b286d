#pragma once
// The game's save store: the hidden-object store in the per-profile file
// layout. A new or another chosen player reaches the disk at once.
#include "hom/save/hom_game_rms.h"

class WyrGameRMS : public HOMGameRMS {
public:
    using HOMGameRMS::HOMGameRMS;

    bool UsesChunkedLayout() const override { return true; }
    bool OnProfileAdded(int32_t index) override;
    void OnProfileSelected(int32_t index) override;
};
