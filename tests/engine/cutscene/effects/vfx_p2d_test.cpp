// The 2D emitter entry: the emitter its file gives (type names in any case,
// unknown names, the two default periods, bad numbers), what a written
// file holds, emission by period through the entry's tick, and the type
// cycling of the "E" key. Entries come from a cache set over the program's
// kinds, as the program gets them.
#include "engine/cutscene/effects/vfx_p2d.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/part2d/part2d_emitter.h"
#include "engine/part2d/part2d_system.h"
#include "engine/render/fonts/font_manager.h"
#include "tests/support/fixed_font.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/temp_dir.h"

namespace {

using cutscene::VFXP2D;
using part2d::Part2DEmitter;

// Two groups of ten long-lived particles.
constexpr const char* kGroups = R"(Part2D = { { Image = "fx/dot.png", MaxC = 10, Lifespan = { 100, 100 } },
                                             { Image = "fx/dot.png", MaxC = 10, Lifespan = { 100, 100 } } })";

// Loads emitter entries from Lua text that joins two particle groups with an optional emitter
// table, then reads the emitter and counts the live particles. The picture has to be registered
// for the groups to draw, and the font for the line of text that a tick queues. Teardown order
// matters: the entries go first, then the queued text is flushed while its font still exists, and
// the font is removed last.
class P2DEntryTest : public testing::Test {
protected:
    P2DEntryTest()
    {
        graphics.pictures["fx/dot.png"] = testkit::SolidPicture(4, 4, 0xFFFFFFFFu);
        FontManager::Get().Add("fixed", new testkit::FixedFont("fixed", 10, 20));
    }
    ~P2DEntryTest() override
    {
        set.Clear(false);
        FontManager::Get().FlushText(); // the emitter lines the ticks queued
        FontManager::Get().RemoveFont("fixed");
    }

    VFXP2D* Load(const std::string& name, const std::string& text)
    {
        files.Put("cutscenes/" + name + ".lua", text);
        // The kind "P2DVFX" makes the unchecked cast valid. The set keeps the entry, so the
        // pointer ends with the next Clear.
        return static_cast<VFXP2D*>(set.Acquire("P2DVFX", name));
    }

    static int Live(const VFXP2D& entry, uint32_t group) { return entry.GetSystem()->GetGroup(group)->LiveCount(); }

    // Members are destroyed in reverse order, so the graphics and the scripts declared here
    // outlast the set and its entries.
    testkit::RecordingGraphics graphics{1366, 768};
    testkit::MemoryScriptSource files;
    cutscene::VFXEntryCacheSet set{cutscene::VFXEntryFactory::Get()};
};

// Reads the emitter for several tables, saves the entry and loads it again, so a value has to
// survive both directions.
TEST_F(P2DEntryTest, TheEmitterTableGivesTypePeriodAndRectangle)
{
    // There are two default periods: kNewPeriod when there is no emitter table, or a number stands
    // in its place, and kFilePeriod when the table is there but lacks GenTimeLim. A negative
    // period is kept as it is.
    const struct {
        const char* table;
        int32_t type;
        float period;
        const char* written;
    } cases[] = {
        {"", Part2DEmitter::kContinuous, VFXP2D::kNewPeriod, "continuous"},
        {"VFXP2DEmitter = 7", Part2DEmitter::kContinuous, VFXP2D::kNewPeriod, "continuous"},
        {"VFXP2DEmitter = { Type = \"BURST\" }", Part2DEmitter::kBurst, VFXP2D::kFilePeriod, "burst"},
        {"VFXP2DEmitter = { Type = \"Follow\", GenTimeLim = 0.25 }", Part2DEmitter::kFollow, 0.25f, "follow"},
        {"VFXP2DEmitter = { GenTimeLim = -1 }", Part2DEmitter::kContinuous, -1.0f, "continuous"},
        {"VFXP2DEmitter = { Type = \"spray\", GenTimeLim = 0.5 }", Part2DEmitter::kOther, 0.5f, "unknown"},
    };
    testkit::TempDir folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        VFXP2D* entry = Load("fx", std::string(kGroups) + "\n" + c.table);
        ASSERT_NE(entry, nullptr);
        ASSERT_EQ(entry->GetSystem()->GroupCount(), 2u) << "the system reads the same file";
        const Part2DEmitter& emitter = *entry->GetEmitter();
        EXPECT_EQ(emitter.mode, c.type);
        EXPECT_FLOAT_EQ(emitter.interval, c.period);
        EXPECT_EQ(emitter.system, entry->GetSystem());

        // Written back: the system's tables and the type's name.
        ASSERT_TRUE(entry->Save(folder.Join("fx.lua")));
        const std::string text = folder.ReadFile("fx.lua");
        EXPECT_NE(text.find(std::string("Type = \"") + c.written + "\""), std::string::npos) << text;
        EXPECT_NE(text.find("Part2D"), std::string::npos) << text;
        files.Put("cutscenes/again.lua", text);
        VFXP2D* again = static_cast<VFXP2D*>(set.Acquire("P2DVFX", "again"));
        ASSERT_NE(again, nullptr);
        // An unknown type also survives: it is written as "unknown", which is no known name
        // either, so reading gives kOther again.
        EXPECT_EQ(again->GetEmitter()->mode, c.type);
        EXPECT_FLOAT_EQ(again->GetEmitter()->interval, c.period);
        EXPECT_EQ(again->GetSystem()->GroupCount(), 2u);
        set.Clear(false);
    }
}

TEST_F(P2DEntryTest, RectangleAndBadNumbersFromTheFile)
{
    testkit::LogCapture log;
    // The corner value 1e9 is held to 100, while a period of 0/0, NaN in Lua, cannot be held to a
    // range and falls back to the file default. Each of the two leaves a log line naming the file,
    // the table and the field.
    VFXP2D* entry = Load("box", std::string(kGroups) +
                                    "\nVFXP2DEmitter = { GenMin = { -0.1, 0.2 }, GenMax = { 0.3, 1e9 }, "
                                    "GenTimeLim = 0/0 }");
    ASSERT_NE(entry, nullptr);
    const Part2DEmitter& emitter = *entry->GetEmitter();
    EXPECT_FLOAT_EQ(emitter.GenMin.x, -0.1f);
    EXPECT_FLOAT_EQ(emitter.GenMin.y, 0.2f);
    EXPECT_FLOAT_EQ(emitter.GenMax.x, 0.3f);
    EXPECT_FLOAT_EQ(emitter.GenMax.y, 100.0f);
    EXPECT_FLOAT_EQ(emitter.interval, VFXP2D::kFilePeriod);
    EXPECT_TRUE(log.Contains("cutscenes/box.lua row VFXP2DEmitter: GenMax")) << log.All();
    EXPECT_TRUE(log.Contains("cutscenes/box.lua row VFXP2DEmitter: GenTimeLim")) << log.All();
}

TEST_F(P2DEntryTest, EachTickEmitsOncePerPeriodPassedAndKeepsTheRest)
{
    // With a period of 0.5, a tick of 1.2 emits twice and keeps 0.2. An emission adds one particle
    // to each group, and none dies because they live for 100. A period of 0 emits once and keeps
    // nothing, rather than looping without end. A negative period never emits, so its time just
    // adds up. A burst fills the group to its MaxC of 10 at once and drops the remaining time.
    const struct {
        const char* table;
        float dt;
        int emitted; // per group
        float kept;
    } cases[] = {
        {"VFXP2DEmitter = { GenTimeLim = 0.5 }", 1.2f, 2, 0.2f},
        {"VFXP2DEmitter = { GenTimeLim = 0.5 }", 0.5f, 0, 0.5f}, // exactly one period is not past it
        {"VFXP2DEmitter = { GenTimeLim = 0 }", 0.3f, 1, 0.0f},
        {"VFXP2DEmitter = { GenTimeLim = -1 }", 5.0f, 0, 5.0f},
        {"VFXP2DEmitter = { Type = \"burst\", GenTimeLim = 0.5 }", 1.2f, 10, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        VFXP2D* entry = Load("tick", std::string(kGroups) + "\n" + c.table);
        ASSERT_NE(entry, nullptr);
        entry->paused = 1; // pause plays no part
        entry->Tick(c.dt, false);
        EXPECT_EQ(Live(*entry, 0), c.emitted);
        EXPECT_EQ(Live(*entry, 1), c.emitted);
        EXPECT_NEAR(entry->GetEmitter()->accumulator, c.kept, 1e-5f);
        // The cases share the name "tick", so the entry and its particles must go before the next
        // table is loaded.
        set.Clear(false);
    }

    // A period of 0 emits once in every tick, however short.
    VFXP2D* zero = Load("zero", std::string(kGroups) + "\nVFXP2DEmitter = { GenTimeLim = 0 }");
    ASSERT_NE(zero, nullptr);
    for (int tick = 1; tick <= 3; ++tick) {
        zero->Tick(0.001f, false);
        EXPECT_EQ(Live(*zero, 0), tick);
    }
    graphics.ClearRecords();
    zero->Render(math::Vec2(0.0f, 0.0f), 1.0f);
    EXPECT_FALSE(graphics.draws.empty()) << "the particles are drawn";
    // Each tick queues the line naming the emitter type.
    FontManager::Get().FlushText();
    graphics.ClearRecords();
    // The flush before emptied the queue, so this one must draw nothing. That makes any drawing
    // seen after the next tick the work of that tick alone.
    FontManager::Get().FlushText();
    EXPECT_TRUE(graphics.draws.empty());
    zero->Tick(0.001f, false);
    FontManager::Get().FlushText();
    EXPECT_FALSE(graphics.draws.empty()) << "E: Emitter type continuous";
}

// Presses the key round the full cycle from the default type, continuous. Each step starts from
// the type the step before it left, so the rows cannot be reordered.
TEST_F(P2DEntryTest, TheEKeyStepsTheEmitterType)
{
    VFXP2D* entry = Load("keys", kGroups);
    ASSERT_NE(entry, nullptr);
    const struct {
        int32_t type;
        // The key changes the period along with the type: a burst comes with 2.0 and the return to
        // continuous with 0.01.
        float period;
    } steps[] = {{Part2DEmitter::kFollow, VFXP2D::kNewPeriod},
                 {Part2DEmitter::kBurst, 2.0f},
                 {Part2DEmitter::kContinuous, 0.01f}};
    for (const auto& step : steps) {
        entry->OnKeyDown(VFXP2D::kCycleKey);
        EXPECT_EQ(entry->GetEmitter()->mode, step.type);
        EXPECT_FLOAT_EQ(entry->GetEmitter()->interval, step.period);
    }
    entry->OnKeyDown('F');
    EXPECT_EQ(entry->GetEmitter()->mode, Part2DEmitter::kContinuous) << "other keys do nothing";
    // Set by hand, because the key never leads to this type. It has no successor in the cycle, so
    // the key leaves it alone.
    entry->GetEmitter()->mode = Part2DEmitter::kOther;
    entry->OnKeyDown(VFXP2D::kCycleKey);
    EXPECT_EQ(entry->GetEmitter()->mode, Part2DEmitter::kOther) << "an unknown type stays";

    EXPECT_EQ(entry->KindName(), "P2DVFX");
    // Clearing also gets the emitter out of the unknown type, back to the defaults of an entry
    // without an emitter table.
    EXPECT_TRUE(entry->Clear());
    EXPECT_EQ(entry->GetSystem()->GroupCount(), 0u);
    EXPECT_EQ(entry->GetEmitter()->mode, Part2DEmitter::kContinuous);
    EXPECT_FLOAT_EQ(entry->GetEmitter()->interval, VFXP2D::kNewPeriod);
}

} // namespace
