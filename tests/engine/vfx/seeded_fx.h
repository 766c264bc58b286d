#pragma once
// Effects draw from the process-wide generator and from the C library's
// sequence: each case seeds both, and puts the generator back afterwards.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/math/crt_rand.h"
#include "engine/math/random.h"

namespace fx_test {

class SeededFx : public ::testing::Test {
protected:
    void SetUp() override { Seed(20240613u); }
    void TearDown() override { math::Random::Instance() = saved_; }

    static void Seed(uint32_t seed)
    {
        math::Random::Instance().Seed(seed);
        math::CrtSrand(seed);
    }

private:
    math::Random saved_ = math::Random::Instance();
};

} // namespace fx_test
