// The sound events of effects: a row of type "effect" sounds on its events,
// a name without such a row gives nothing at all (no generic sound), and an
// effect the effect manager starts and removes plays its row on the
// program's audio manager, holding its loop while it runs.
#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/audio/bass_audio.h"
#include "hom/effects/hom_effect_manager.h"
#include "hom/tables/presentation/presentation_data.h"
#include "tests/hom/audio/audio_kit.h"

namespace {

using M = hom::HOMAudioManager;

class EffectSoundTest : public audiokit::AudioKitTest {
protected:
    EffectSoundTest() { InitBank(); }
};

TEST_F(EffectSoundTest, AnEffectRowSoundsOnItsEventsAndAMissingRowGivesNothing)
{
    struct Case {
        const char* name;
        int32_t event;
        int32_t result;
        const char* heard; // null: nothing
    };
    const Case cases[] = {
        {"glow_fx", M::kOnActivate, M::kPlayed, "chime"},
        {"GLOW_FX", M::kOnActivate, M::kPlayed, "chime"},
        {"glow_fx", M::kOnCorrect, M::kNoSound, nullptr},
        // No effect row: 0, not "no row", and no generic sound.
        {"no_fx", M::kOnActivate, M::kNothing, nullptr},
        {"GENERIC_ITEM_PICKUP", M::kOnActivate, M::kNothing, nullptr},
        {"lamp", M::kOnPickup, M::kNothing, nullptr},
        {"", M::kOnActivate, M::kNothing, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " event " + std::to_string(c.event));
        audio_.calls.clear();
        EXPECT_EQ(manager_.PlayEffectEvent(c.name, c.event), c.result);
        layer_.Tick(0.01f);
        EXPECT_EQ(audio_.Count("PlaySoundAtLevel("), c.heard ? 1 : 0);
        if (c.heard) {
            EXPECT_EQ(audio_.Count(std::string("PlaySoundAtLevel(") + c.heard + ","), 1);
        }
        layer_.Tick(1.0f);
    }
}

TEST_F(EffectSoundTest, TheEffectsLoopIsHeldByTheEffectUntilItStops)
{
    const std::string first = "glow_fx";
    const std::string second = "glow_fx";
    EXPECT_EQ(manager_.PlayEffectEvent(first, M::kActiveLoop), M::kPlayed);
    EXPECT_EQ(manager_.PlayEffectEvent(second, M::kActiveLoop), M::kPlayed);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 2) << "each effect's name is an owner of its own";
    EXPECT_EQ(manager_.PlayEffectEvent(first, M::kOnDeactivate), M::kPlayed);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 1);
    EXPECT_EQ(Heard("click"), 1);
    EXPECT_EQ(manager_.PlayEffectEvent(second, M::kOnDeactivate), M::kPlayed);
    EXPECT_EQ(manager_.GetLoopOwnerCount("hum"), 0);
}

// An effect of the table's row that draws nothing.
class QuietEffect : public hom::HOMEffect {
public:
    using HOMEffect::HOMEffect;
    void Render(const math::Vec2&, float) override {}
};

// The program's audio manager on the program's audio layer, with the
// kit's sound bank.
class ProgramEffectSoundTest : public audiokit::AudioKitTest {
protected:
    void SetUp() override { ASSERT_TRUE(M::Get().Init("infos/soundmap.lua", false, false)); }
    void TearDown() override
    {
        hom::HOMEffectManager::Get().Clear();
        M::Get().Shutdown();
        audio::BassAudio::Get().Shutdown();
    }
    static bool Requested(const char* sound) { return audio::AudioManager::Get().IsSoundPlaying(sound); }
};

TEST_F(ProgramEffectSoundTest, AnEffectStartedAndRemovedByTheManagerPlaysItsRow)
{
    hom::EffectInfo record;
    record.Name = "glow_fx";
    record.Duration = -1.0f;
    auto* effect = new QuietEffect(&record);
    hom::HOMEffectManager& effects = hom::HOMEffectManager::Get();
    effects.Add(effect, true);
    EXPECT_TRUE(Requested("chime"));
    EXPECT_FALSE(Requested("click"));
    EXPECT_EQ(M::Get().GetLoopOwnerCount("hum"), 1) << "the loop runs with the effect";

    effects.Remove(effect, true);
    EXPECT_TRUE(Requested("click"));
    EXPECT_EQ(M::Get().GetLoopOwnerCount("hum"), 0) << "and stops with it";
}

} // namespace
