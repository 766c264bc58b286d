#pragma once
// The opacity tests' 8 x 8 picture of varied colour.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/d3d9/texture.h"

namespace testkit {

// Alpha `alpha` everywhere but texel (5, 3), which has `odd`; `blue` in every texel.
inline void FillVaried(d3d9::Texture* t, uint8_t alpha, uint8_t odd, uint32_t blue = 0)
{
    d3d9::LockedRect lr;
    ASSERT_EQ(t->LockRect(0, &lr, nullptr, 0), d3d9::Result::Ok);
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            static_cast<uint32_t*>(lr.bits)[y * (lr.pitch / 4) + x] =
                (uint32_t(x == 5 && y == 3 ? odd : alpha) << 24) | (x * 30) << 16 | (y * 30) << 8 | blue;
    ASSERT_EQ(t->UnlockRect(0), d3d9::Result::Ok);
}

} // namespace testkit
