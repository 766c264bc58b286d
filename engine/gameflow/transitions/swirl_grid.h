#pragma once
// What the swirl transitions ask of the effects' swirl grid: a grid of
// vertices that twists a picture more and more over its duration. The
// effects subsystem implements the maker and installs it; until then no
// grid is made and the swirl kinds show their captured picture untwisted,
// fading through black.
#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/ui/service_slot.h"

class ImageCache;

namespace gameflow {

class SwirlGrid {
public:
    virtual ~SwirlGrid() = default;

    virtual void Tick(float dt) = 0;
    // Multiplies the picture's red, green and blue.
    virtual void SetColour(float red, float green, float blue) = 0;
    // The picture over the grid; `extent` is the part of its texture used.
    virtual void SetImage(ImageCache* picture, const math::Vec2& extent) = 0;
    virtual void Render(const math::Vec2& position, float opacity) = 0;
};

class SwirlGridMaker : public ui::ServiceSlot<SwirlGridMaker> {
public:
    virtual ~SwirlGridMaker() = default;

    // A grid of columns x rows cells twisting up to maxTwist degrees over
    // duration seconds (untwisting when reverse); null while no effects
    // subsystem is present.
    virtual std::unique_ptr<SwirlGrid> Create(int32_t columns, int32_t rows, float maxTwist, float duration,
                                              bool reverse);
};

} // namespace gameflow
