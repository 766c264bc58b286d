// The snow entry: what its file sets on the snow effect (speed, layers,
// depth ranges, the wind and its gusts), the files that set nothing, the
// bounds on counts from data, a write-read round trip, ticking and drawing,
// and the entry operations it answers itself. Entries come from a cache set
// over the program's kinds, as the program gets them.
#include "engine/cutscene/effects/vfx_snow_layer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/util/string_utils.h"
#include "engine/vfx/cyclic/snow.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::VFXSnowLayer;

constexpr const char* kFlake = "snow/flake.png";

// Loads snow entries from Lua text and compares the effect behind them, its layers and its wind,
// with numbers worked out from that text. The values pass through bounds on the way in, so what a
// test expects often differs from what its file says. One picture is registered for the flakes.
// The entries belong to `set`, which is cleared before the graphics and the scripts go.
class SnowEntryTest : public testing::Test {
protected:
    SnowEntryTest() { graphics.pictures[kFlake] = testkit::SolidPicture(8, 8, 0xFFFFFFFFu); }
    ~SnowEntryTest() override { set.Clear(false); }

    VFXSnowLayer* Load(const std::string& name, const std::string& text)
    {
        files.Put("cutscenes/" + name + ".lua", text);
        // Valid because the kind "SnowVFX" makes this type; a failed load stays null through the
        // cast.
        return static_cast<VFXSnowLayer*>(set.Acquire("SnowVFX", name));
    }

    testkit::RecordingGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
};

// Feeds one file with values inside, outside and missing from their ranges, then follows the wind
// through a series of gusts.
TEST_F(SnowEntryTest, TheFileSetsSpeedLayersAndWind)
{
    VFXSnowLayer* entry = Load("storm", R"(
        SnowVFX = {
            Speed = 2.5, PreInit = false, WindDir = { 0.2, 0 }, WindRand = 0, WindBaseForce = 7,
            Layers = {
                { Max = 0, Texture = "snow/flake.png", Distance = { 0.9, 0.4 } },
                { Max = 40, Distance = { 0.5, 0.6 } },
                "not a layer",
                { Max = 30, Texture = "snow/flake.png", Distance = { 0.1, 2.0 } },
                { Texture = "snow/flake.png" },
            },
        })");
    ASSERT_NE(entry, nullptr);
    const vfx::VFXSnow& snow = *entry->GetSnow();
    EXPECT_FLOAT_EQ(snow.intensity, 1.0f) << "speed 2.5 is held to 1";
    EXPECT_FALSE(snow.startOnAdd);
    ASSERT_EQ(snow.layers.size(), 3u) << "a layer without texture and an entry that is no table are skipped";
    // Of the five entries the first, fourth and fifth remain. A Max of 0 gives 10 flakes and a
    // missing one 100. The distances 0.9 and 0.4 are put in order, 0.1 and 2.0 are held to 0.3 and
    // 1.0, and without a Distance the range is 0.5 to 1.0.
    const struct {
        size_t flakes;
        float nearest, farthest;
    } layers[] = {{10, 0.4f, 0.9f}, {30, 0.3f, 1.0f}, {100, 0.5f, 1.0f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(snow.layers[i]->Particles().size(), layers[i].flakes) << i;
        EXPECT_FLOAT_EQ(snow.layers[i]->sizeRange.x, layers[i].nearest) << i;
        EXPECT_FLOAT_EQ(snow.layers[i]->sizeRange.y, layers[i].farthest) << i;
        EXPECT_FLOAT_EQ(snow.layers[i]->intensity, 1.0f) << i;
        EXPECT_EQ(snow.layers[i]->textureName, kFlake);
    }
    EXPECT_TRUE(std::all_of(snow.layers[0]->Particles().begin(), snow.layers[0]->Particles().end(),
                            [](const vfx::CyclicParticle& p) { return p.IsDead(); }))
        << "without PreInit the layers start empty";

    const vfx::VFXSnowWind& wind = snow.wind;
    // The strength is the length of WindDir, here 0.2. The calm force is half of it, 0.1, and the
    // variation a fifth, 0.04; the spread is WindRand as given.
    EXPECT_FLOAT_EQ(wind.calmStrength, 0.1f) << "the base force follows from WindDir, not WindBaseForce";
    EXPECT_FLOAT_EQ(wind.strength, 0.2f);
    EXPECT_FLOAT_EQ(wind.variation, 0.04f);
    EXPECT_FLOAT_EQ(wind.spread, 0.0f);
    EXPECT_LT(wind.gust.remaining, 0.0f) << "a new gust starts at the next tick";
    for (int gust = 0; gust < 20; ++gust) {
        // A tick just longer than the time left ends the current gust and starts another. The
        // max() is for the first pass, where the time left is still negative and must not shorten
        // the step.
        entry->Tick(std::max(wind.gust.remaining, 0.0f) + 0.01f, false); // into the next gust
        // A gust blows with the strength plus or minus the variation: 0.2 - 0.04 = 0.16 up to 0.2
        // + 0.04 = 0.24. The small slack covers float rounding.
        EXPECT_GE(wind.gustStrength, 0.16f - 1e-6f);
        EXPECT_LE(wind.gustStrength, 0.24f + 1e-6f);
        EXPECT_FLOAT_EQ(wind.gustDirection.x, 1.0f) << "to the right";
        EXPECT_NEAR(wind.gustDirection.y, 0.0f, 1e-6f);
    }
}

TEST_F(SnowEntryTest, FilesThatSetNothingLeaveTheDefaults)
{
    // The second text has valid settings but no Layers, and that alone makes the file set nothing:
    // its speed and wind are ignored as well. In the third the name holds a number instead of a
    // table.
    const char* texts[] = {
        "Other = {}",
        "SnowVFX = { Speed = 0.25, WindDir = { 1, 0 }, WindRand = 0.5 }",
        "SnowVFX = 3",
    };
    for (const char* text : texts) {
        VFXSnowLayer* entry = Load("calm", text);
        ASSERT_NE(entry, nullptr) << text;
        // The defaults are read from a newly made snow instead of being written out, so the test
        // follows them when they change.
        const vfx::VFXSnow fresh;
        const vfx::VFXSnow& snow = *entry->GetSnow();
        EXPECT_TRUE(snow.layers.empty()) << text;
        EXPECT_FLOAT_EQ(snow.intensity, fresh.intensity) << text;
        EXPECT_FLOAT_EQ(snow.wind.strength, fresh.wind.strength) << text;
        EXPECT_FLOAT_EQ(snow.wind.spread, fresh.wind.spread) << text;
        EXPECT_TRUE(snow.startOnAdd) << text;
        set.Clear(false);
    }
}

// A wind of (0, 0) has no length to divide by when a direction is made from it. The forces must
// come out as 0 and not as NaN, also after a tick has started a gust.
TEST_F(SnowEntryTest, NoWindBlowsNoGusts)
{
    VFXSnowLayer* entry = Load("still", R"(SnowVFX = { WindDir = { 0, 0 }, Layers = { { Texture = "snow/flake.png" } } })");
    ASSERT_NE(entry, nullptr);
    entry->Tick(0.1f, false);
    EXPECT_FLOAT_EQ(entry->GetSnow()->wind.calmStrength, 0.0f);
    EXPECT_FLOAT_EQ(entry->GetSnow()->wind.gustStrength, 0.0f);
}

// First too many layers, then one layer in which nearly every number is out of range. Loading has
// to succeed both times, with the values bounded and the log naming what was changed.
TEST_F(SnowEntryTest, CountsAndValuesFromDataAreBoundedAndLogged)
{
    std::string layers;
    // One flake for each layer keeps the test small, since it is the number of layers that is
    // being bounded.
    for (int i = 0; i < 40; ++i)
        layers += R"({ Texture = "snow/flake.png", Max = 1 },)";
    testkit::LogCapture log;
    VFXSnowLayer* many = Load("many", "SnowVFX = { Layers = { " + layers + " } }");
    ASSERT_NE(many, nullptr);
    EXPECT_EQ(many->GetSnow()->layers.size(), static_cast<size_t>(VFXSnowLayer::kMaxLayers));
    EXPECT_TRUE(log.Contains("cutscenes/many.lua row SnowVFX: Layers = 40")) << log.All();

    VFXSnowLayer* odd = Load("odd", R"(
        SnowVFX = { Speed = 0/0, WindDir = { 1e9, 0/0 }, WindRand = 7,
                    Layers = { { Texture = "snow/flake.png", Max = 1e12, Distance = { 0/0, 0.5 } } } })");
    ASSERT_NE(odd, nullptr);
    const vfx::VFXSnow& snow = *odd->GetSnow();
    ASSERT_EQ(snow.layers.size(), 1u);
    // A count of 1e12 would ask for that many particles at load, so it is held to kMaxFlakes
    // before they are made.
    EXPECT_EQ(snow.layers[0]->Particles().size(), static_cast<size_t>(VFXSnowLayer::kMaxFlakes));
    EXPECT_TRUE(log.Contains("cutscenes/odd.lua row Layers[1]: Max")) << log.All();
    EXPECT_FLOAT_EQ(snow.layers[0]->sizeRange.x, 0.5f);
    EXPECT_FLOAT_EQ(snow.intensity, 1.0f);
    // 1e9 is held to 100 and the NaN beside it adds nothing, so the length of the wind is 100. The
    // WindRand of 7 is likewise held to 1, and a speed of NaN becomes 1.
    EXPECT_FLOAT_EQ(snow.wind.strength, 100.0f);
    EXPECT_FLOAT_EQ(snow.wind.spread, 1.0f);
    // Distance belongs to a layer and is reported under Layers[1], counted from 1 as in Lua; the
    // other three are reported under the table itself.
    for (const char* field : {"Speed", "WindDir", "WindRand", "Distance"})
        EXPECT_TRUE(log.Contains(std::string("cutscenes/odd.lua row ") + (field == std::string("Distance") ? "Layers[1]" : "SnowVFX") +
                                 ": " + field))
            << field << "\n" << log.All();
}

// Uses settings away from the limits, so that bounding on load cannot hide a value that was
// written wrongly.
TEST_F(SnowEntryTest, AWrittenFileReadsBackToTheSameSnow)
{
    VFXSnowLayer* entry = Load("drift", R"(
        SnowVFX = { Speed = 0.5, PreInit = false, WindDir = { -0.3, 0.4 }, WindRand = 0.25,
                    Layers = { { Max = 7, Texture = "snow/flake.png", Distance = { 0.35, 0.8 } },
                               { Max = 3, Texture = "snow/big.png", Distance = { 1, 1 } } } })");
    ASSERT_NE(entry, nullptr);
    testkit::TempDir folder;
    ASSERT_TRUE(entry->Save(folder.Join("drift.lua")));
    // The entry saves to a real file, while loading reads from the in-memory scripts, so the text
    // is carried over under a new name.
    files.Put("cutscenes/again.lua", folder.ReadFile("drift.lua"));
    VFXSnowLayer* again = static_cast<VFXSnowLayer*>(set.Acquire("SnowVFX", "again"));
    ASSERT_NE(again, nullptr) << folder.ReadFile("drift.lua");

    const vfx::VFXSnow& a = *entry->GetSnow();
    const vfx::VFXSnow& b = *again->GetSnow();
    EXPECT_FLOAT_EQ(b.intensity, 0.5f);
    EXPECT_EQ(b.startOnAdd, a.startOnAdd);
    // The vector (-0.3, 0.4) is 0.5 long, so its direction is (-0.6, 0.8) and the calm force 0.25.
    // The file has to give back direction and strength together for both to match.
    EXPECT_NEAR(b.wind.baseDirection.x, -0.6f, 1e-6f);
    EXPECT_NEAR(b.wind.baseDirection.y, 0.8f, 1e-6f);
    EXPECT_FLOAT_EQ(b.wind.strength, a.wind.strength);
    EXPECT_FLOAT_EQ(b.wind.calmStrength, 0.25f);
    EXPECT_FLOAT_EQ(b.wind.spread, 0.25f);
    ASSERT_EQ(b.layers.size(), a.layers.size());
    for (size_t i = 0; i < a.layers.size(); ++i) {
        EXPECT_EQ(b.layers[i]->textureName, a.layers[i]->textureName);
        EXPECT_EQ(b.layers[i]->Particles().size(), a.layers[i]->Particles().size());
        EXPECT_FLOAT_EQ(b.layers[i]->sizeRange.x, a.layers[i]->sizeRange.x);
        EXPECT_FLOAT_EQ(b.layers[i]->sizeRange.y, a.layers[i]->sizeRange.y);
    }
    EXPECT_FALSE(entry->Save(folder.Join("no/such/folder/x.lua"))) << "a file that cannot be opened";
}

TEST_F(SnowEntryTest, TheSnowFallsAndIsDrawnAndTheEntryAnswersItsOwnOperations)
{
    VFXSnowLayer* entry = Load("fall", R"(SnowVFX = { Layers = { { Max = 5, Texture = "snow/flake.png" } } })");
    ASSERT_NE(entry, nullptr);
    // Copied as a number before the tick, since the particle itself is about to change.
    const float before = entry->GetSnow()->layers[0]->Particles()[0].position.y;
    // Both would stop an entry that takes its time from these fields. The snow runs on the plain
    // tick length, so a flake must move all the same.
    entry->paused = 1;
    entry->speed = 0.0f;
    entry->Tick(0.1f, false);
    EXPECT_NE(entry->GetSnow()->layers[0]->Particles()[0].position.y, before)
        << "neither pause nor speed holds the snow";
    graphics.ClearRecords();
    entry->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(graphics.draws.empty());

    std::string kind;
    entry->GetKindName(kind);
    EXPECT_EQ(kind, "SnowVFX");
    EXPECT_EQ(entry->GetTypeName(), "gamebase");
    EXPECT_FALSE(entry->HitTest(math::Vec2(0.5f, 0.5f), true));
    EXPECT_EQ(entry->fileName, "cutscenes/fall.lua");
    EXPECT_TRUE(entry->Clear());
    // The snow is asked for again after Clear; a pointer taken before it should not be relied on.
    EXPECT_TRUE(entry->GetSnow()->layers.empty()) << "a fresh, empty snow";
}

// Checks the program's own list of kinds first, then the registration rules on a separate factory,
// so the shared one is left unchanged.
TEST(VFXEntryKindsTest, TheFactoryListsItsKindsInTheirOrderAndMakesThemByKeyInAnyCase)
{
    // A name already in the list shows that the kinds are added behind it and do not replace it.
    std::vector<std::string> kinds{"first"};
    cutscene::ListVFXEntryKinds(kinds);
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "first") << "appended";
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "SnowVFX"), kinds.end());
    const std::vector<std::string> order{"first", "video", "PartCutscene", "SnowVFX", "P2DVFX", "uianim"};
    auto at = order.begin();
    for (const std::string& kind : kinds) {
        // The search goes on from the last match, never from the start. A kind may therefore be
        // absent from the list, but one that comes too early, or that is unknown, is not found.
        at = std::find(at, order.end(), kind);
        EXPECT_NE(at, order.end()) << kind << " is out of order or unknown";
    }
    for (const std::string& kind : kinds) {
        if (kind == "first")
            continue;
        // The lower-case key shows that case plays no part, while KindName below still matches the
        // listed name. The caller owns the new entry, hence the unique_ptr.
        std::unique_ptr<cutscene::VFXEntry> entry(cutscene::CreateVFXEntry(util::ToLower(kind)));
        ASSERT_NE(entry, nullptr) << kind;
        EXPECT_TRUE(util::EqualsNoCase(entry->KindName(), kind));
    }
    EXPECT_EQ(cutscene::CreateVFXEntry("fireworks"), nullptr);

    cutscene::VFXEntryFactory own;
    // The cast gives the lambda the return type VFXEntry*, the type the factory hands out.
    own.Register("SnowVFX", [] { return static_cast<cutscene::VFXEntry*>(new VFXSnowLayer); });
    own.Register("snowvfx", nullptr);
    // This maker and the null one before it use the same key in other cases. Had either replaced
    // the first, Create could not return an entry, so a non-null result proves that the first one
    // stayed.
    own.Register("SNOWVFX", [] { return static_cast<cutscene::VFXEntry*>(nullptr); });
    EXPECT_EQ(own.Kinds(), (std::vector<std::string>{"SnowVFX"})) << "a key is registered once";
    std::unique_ptr<cutscene::VFXEntry> made(own.Create("snowvfx"));
    EXPECT_NE(made, nullptr) << "the first registration stays";
}

} // namespace
