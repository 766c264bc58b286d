#pragma once
// The game's save store: the hidden-object store in the per-profile file
// layout.
#include "hom/save/hom_game_rms.h"

class WyrGameRMS : public HOMGameRMS {
public:
    using HOMGameRMS::HOMGameRMS;

    bool UsesChunkedLayout() const override { return true; }
};
