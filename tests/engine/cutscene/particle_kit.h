#pragma once
// For the particle cutscene tests: a 1366 x 768 recording screen, cutscene
// files in memory taken through a cache set over the program's kinds, and
// the global generator seeded for each case and put back after it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/cutscene/effects/particle_cutscene.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/math/random.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace partkit {

class ParticleTest : public ::testing::Test {
protected:
    ParticleTest() { math::Random::Instance().Seed(20261218u); }
    ~ParticleTest() override
    {
        set.Clear(false);
        math::Random::Instance() = saved_;
    }

    // The entry of "cutscenes/<name>.lua" holding the text.
    cutscene::ParticleSystem* Load(const std::string& name, const std::string& text)
    {
        files.Put("cutscenes/" + name + ".lua", text);
        return static_cast<cutscene::ParticleSystem*>(set.Acquire("PartCutscene", name));
    }

    // A file of the groups' tables, written for the screen it is read on.
    static std::string File(const std::string& groups,
                            const std::string& settings = "NativeWidth = 1366, NativeHeight = 768")
    {
        return "ParticleCutscene = { Settings = { " + settings + " }, Particles = { " + groups + " } }";
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};

private:
    math::Random saved_ = math::Random::Instance();
};

} // namespace partkit
