// Arbitrary Lua text through the critter tables, and arbitrary text through
// the parameter readers of every force, spawner, mover and behaviour kind:
// nothing may crash, hang or overrun. The first byte picks what is read (its
// digit, modulo five): 0 the environments, each row then loaded and run for
// a few steps; 1 the critter kinds; 2 the layers; 3 the critter item's rows;
// 4 a parameter text, read by every kind and then computed a few steps.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/util/log.h"
#include "hom/environment/hom_env_critter.h"
#include "hom/environment/hom_env_fx_factory.h"
#include "hom/environment/hom_environment.h"
#include "hom/tables/critters/critter_data.h"
#include "hom/tables/critters/environment_tables.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;

template <typename Table> void Check(const Table& table)
{
    for (const auto& item : table.Records())
        if (!item.value || table.Records().FindByKey(item.key) != item.value)
            __builtin_trap();
}

// Every row loaded into an environment that no item owns, run a few steps.
void RunEnvironments(const hom::EnvironmentData& table)
{
    for (const auto& item : table.Records()) {
        hom::HOMEnvironment environment(nullptr);
        environment.Load(item.value);
        for (int step = 0; step < 4; ++step)
            environment.Tick(0.25f);
    }
}

void ReadEveryKind(const std::string& text)
{
    const hom::HOMEnvFXFactory& factory = hom::HOMEnvFXFactory::Get();
    hom::HOMEnvironment environment(nullptr);
    hom::HOMEnvCritterSprite critter(&environment, nullptr);
    critter.radius = 0.01f;
    for (const char* key : {"wind", "wind_random"}) {
        std::unique_ptr<hom::HOMEnvForce> force(factory.CreateForce(key, &environment));
        force->ReadParams(text);
        math::Vec2 out;
        for (int step = 0; step < 4; ++step) {
            force->Tick(0.5f);
            force->GetForce(out);
        }
    }
    for (const char* key : {"generator", "generator_slow", "seed", "randomgen"}) {
        std::unique_ptr<hom::HOMEnvSpawner> spawner(factory.CreateSpawner(key, "leaf", &environment));
        spawner->ReadParams(text);
        for (int step = 0; step < 4; ++step) {
            spawner->Tick(0.5f);
            while (spawner->TakePending()) {
            }
        }
    }
    for (const char* key : {"linear", "propel", "freefall"}) {
        std::unique_ptr<hom::HOMEnvCritterMover> mover(factory.CreateMover(key, &critter));
        mover->ReadParams(text);
        math::Vec2 out;
        float turn = 0.0f;
        for (int step = 0; step < 4; ++step)
            mover->Compute(0.5f, out, turn);
    }
    for (const char* key : {"avoider", "attractor", "avoid_mouse", "attract_mouse", "pusher", "puller", "impact"}) {
        std::unique_ptr<hom::HOMEnvCritterBehavior> behaviour(factory.CreateBehavior(key, &critter));
        behaviour->ReadParams(text);
        math::Vec2 out;
        for (int step = 0; step < 4; ++step)
            behaviour->Compute(0.5f, out);
    }
    std::string key, params;
    hom::SplitSpec(text, key, params);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    // Kept for the whole run: libFuzzer skips exit handlers.
    new testkit::RecordingGraphics(1366, 768);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch ((data[0] - '0') % 5) {
    case 0: {
        g_files->Put(hom::EnvironmentData::kFile, text);
        hom::EnvironmentData table;
        Check(table);
        RunEnvironments(table);
        break;
    }
    case 1:
        g_files->Put(hom::EnvCritterData::kFile, text);
        Check(hom::EnvCritterData());
        break;
    case 2:
        g_files->Put(hom::EnvLayerData::kFile, text);
        Check(hom::EnvLayerData());
        break;
    case 3: {
        g_files->Put(hom::HOMCritterData::kFile, text);
        hom::HOMCritterData table;
        Check(table);
        table.Reload();
        Check(table);
        break;
    }
    default:
        ReadEveryKind(text);
        break;
    }
    return 0;
}
