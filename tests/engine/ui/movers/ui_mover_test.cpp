// The mover kinds on widgets through the recording renderer: moves, fades,
// image swaps and hiding on their timelines, the queue running them one
// after another, finishing with its script and listener, and the particle
// kinds with a recording particle cache; input while movers run, under the
// real UI manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/console/console.h"
#include "engine/ui/movers/particle_cache.h"
#include "engine/ui/movers/ui_mover.h"
#include "engine/ui/movers/ui_mover_part.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/engine/ui/ui_test_kit.h"

namespace {

using uitest::EventLog;
using uitest::kScreenH;
using uitest::kScreenW;
using uitest::ScriptLog;

// A particle system that records what it is asked; a particle lives from
// its emission until the test kills it.
class FakeParticles : public ui::ParticleSystem {
public:
    explicit FakeParticles(std::vector<int32_t> groupCapacities)
        : capacity(std::move(groupCapacities)), live(capacity.size(), 0)
    {
    }
    int32_t GroupCount() const override { return static_cast<int32_t>(capacity.size()); }
    int32_t ParticleCount(int32_t group) const override { return Valid(group) ? capacity[group] : 0; }
    int32_t LiveCount(int32_t group) const override { return Valid(group) ? live[group] : 0; }
    void EmitParticle(int32_t group, const math::Vec2& pos) override
    {
        emitted.emplace_back(group, pos);
        ++live[group];
    }
    void EmitAlongLine(const math::Vec2& from, const math::Vec2& to) override { lines.emplace_back(from, to); }
    void Update(float) override { ++updates; }
    void Render(const math::Vec2&, float) override { ++renders; }

    void KillAll() { live.assign(live.size(), 0); }

    std::vector<int32_t> capacity;
    std::vector<int32_t> live;
    std::vector<std::pair<int32_t, math::Vec2>> emitted;
    std::vector<std::pair<math::Vec2, math::Vec2>> lines;
    int updates = 0;
    int renders = 0;

private:
    bool Valid(int32_t group) const { return group >= 0 && group < GroupCount(); }
};

// Holds one system, of the file "sparks.p2d".
class FakeParticleCache : public ui::ParticleCache {
public:
    explicit FakeParticleCache(std::vector<int32_t> capacities) : system(std::move(capacities)) {}
    ui::ParticleSystem* Acquire(const std::string& file) override
    {
        acquired.push_back(file);
        return file == "sparks.p2d" ? &system : nullptr;
    }
    void Release(ui::ParticleSystem* released) override { releases.push_back(released); }

    FakeParticles system;
    std::vector<std::string> acquired;
    std::vector<ui::ParticleSystem*> releases;
};

// Counts how often a mover told it that it finished.
struct Finishes {
    void On(ui::UIMover*) { ++count; }
    int count = 0;
};

class MoverTest : public uitest::UITest {
protected:
    MoverTest()
    {
        ui::ParticleCache::Install(&particles);
        AddPicture("box.png", 8, 8);
        AddPicture("other.png", 8, 8);
        console::Console::Instance().AddHandler(&scripts, &ScriptLog::Handle, &scripts);
        widget.Init("widget", Px(100, 100), Px(100, 50));
        widget.SetImage(ui::UIWidget::kMouseNone, "box.png");
    }
    ~MoverTest() override
    {
        widget.ClearMovers(); // they give their particle systems back first
        console::Console::Instance().RemoveHandler(&scripts);
        ui::ParticleCache::Install(nullptr);
    }

    void TickFor(int ticks, float dt)
    {
        for (int i = 0; i < ticks; ++i)
            widget.Tick(dt);
    }
    // Pixel position of the widget.
    math::Vec2 At() const
    {
        return math::Vec2(widget.GetPos().x * kScreenW, widget.GetPos().y * kScreenH);
    }
    // The pixel rectangle a draw covers.
    static std::pair<math::Vec2, math::Vec2> Covered(const testkit::RecordingGraphics::Draw& draw)
    {
        math::Vec2 low(1e9f, 1e9f), high(-1e9f, -1e9f);
        for (const ScreenVertex& v : draw.vertices) {
            low = math::Vec2(std::min(low.x, v.x + 0.5f), std::min(low.y, v.y + 0.5f));
            high = math::Vec2(std::max(high.x, v.x + 0.5f), std::max(high.y, v.y + 0.5f));
        }
        return {low, high};
    }

    FakeParticleCache particles{{3, 2}};
    ScriptLog scripts;
    ui::UIWidget widget;
};

TEST_F(MoverTest, AMoveWaitsOutItsDelayThenFollowsItsTimeline)
{
    EventLog log;
    widget.SetEventCallback<&EventLog::On>(ui::kEventMoversDone, &log);
    const math::Vec2 from = Px(200, 100), to = Px(600, 300);
    ASSERT_NE(ui::UIWidget::StartMove(&widget, 0.5f, 1.0f, from, to), nullptr);
    // The delay runs out on the tick that takes it below zero, and each tick
    // applies the progress it had before it advances: with ticks of 1/8 s
    // the move trails the ideal timeline by two ticks.
    constexpr float dt = 0.125f;
    for (int tick = 1; tick <= 20; ++tick) {
        widget.Tick(dt);
        const float t = tick * dt;
        math::Vec2 expected(100, 100);
        if (t >= 1.5f + 2 * dt)
            expected = math::Vec2(600, 300);
        else if (t > 0.5f + dt)
            expected = math::Vec2(200, 100) + math::Vec2(400, 200) * (t - 0.5f - 2 * dt);
        EXPECT_NEAR(At().x, expected.x, 0.01f) << "t " << t;
        EXPECT_NEAR(At().y, expected.y, 0.01f) << "t " << t;
    }
    EXPECT_FALSE(widget.HasMovers()); // deleted on the tick after it finished
    EXPECT_EQ(log.events.size(), 1u);
}

TEST_F(MoverTest, AHideTakesEffectOnTheSecondTick)
{
    ASSERT_NE(ui::UIWidget::StartHide(&widget), nullptr);
    widget.Tick(0.1f); // runs out the zero delay
    EXPECT_TRUE(widget.IsVisible());
    widget.Tick(0.1f);
    EXPECT_FALSE(widget.IsVisible());
    widget.Tick(0.1f);
    EXPECT_FALSE(widget.HasMovers());
}

TEST_F(MoverTest, MoversRunOneAfterAnotherAndFinishOnce)
{
    Finishes finishes;
    widget.SetColor(0xFF336699u);
    ui::UIMover* fade = ui::UIWidget::StartFade(&widget, 0.0f, 0.5f, 1.0f, 0.0f);
    ui::UIMover* swap = ui::UIWidget::StartSetImage(&widget, 0.25f, "other.png");
    ui::UIMover* move = ui::UIWidget::StartMove(&widget, 0.0f, 0.0f, Px(100, 100), Px(300, 100));
    ASSERT_TRUE(fade && swap && move);
    for (ui::UIMover* mover : {fade, swap, move})
        mover->SetListener<&Finishes::On>(&finishes);
    swap->onFinishScript = "Swapped()";

    // The fade alone, halfway: the red, green and blue it started with.
    constexpr float dt = 0.125f;
    TickFor(4, dt);
    EXPECT_EQ(widget.color, 0x7F336699u);
    EXPECT_EQ(widget.stateSprites[0].name, "box.png");
    TickFor(2, dt);
    EXPECT_EQ(widget.color, 0x00336699u); // its end state
    EXPECT_EQ(finishes.count, 1);
    EXPECT_TRUE(scripts.commands.empty());

    // Then the image swap after its own delay, with its finish script.
    TickFor(3, dt);
    EXPECT_EQ(widget.stateSprites[0].name, "box.png");
    TickFor(1, dt);
    EXPECT_EQ(widget.stateSprites[0].name, "other.png");
    EXPECT_EQ(scripts.commands, std::vector<std::string>{"Swapped()"});
    // The instant move finishes on its first tick after its zero delay.
    TickFor(1, dt);
    EXPECT_NEAR(At().x, 100.0f, 0.01f);
    TickFor(1, dt);
    EXPECT_NEAR(At().x, 300.0f, 0.01f);
    EXPECT_EQ(finishes.count, 3);
    TickFor(1, dt);
    EXPECT_FALSE(widget.HasMovers());
    EXPECT_EQ(finishes.count, 3);
    EXPECT_EQ(scripts.commands.size(), 1u);
}

TEST_F(MoverTest, ADurationThatIsNotFiniteFinishesAtOnce)
{
    for (const float duration : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(duration);
        widget.SetColor(0xFF336699u);
        ASSERT_NE(ui::UIWidget::StartMove(&widget, 0.0f, duration, Px(100, 100), Px(300, 100)), nullptr);
        ASSERT_NE(ui::UIWidget::StartFade(&widget, 0.0f, duration, 1.0f, 0.0f), nullptr);
        for (int tick = 0; tick < 100 && widget.HasMovers(); ++tick)
            widget.Tick(0.1f);
        EXPECT_FALSE(widget.HasMovers());
        EXPECT_NEAR(At().x, 300.0f, 0.01f);
        EXPECT_EQ(widget.color, 0x00336699u);
    }
}

TEST_F(MoverTest, NoMoverIsMadeForNoWidget)
{
    EXPECT_EQ(ui::UIWidget::StartMove(nullptr, 0.0f, 1.0f, {}, {}), nullptr);
    EXPECT_EQ(ui::UIWidget::StartFade(nullptr, 0.0f, 1.0f, 0.0f, 1.0f), nullptr);
    EXPECT_EQ(ui::UIWidget::StartSetImage(nullptr, 0.0f, "box.png"), nullptr);
    EXPECT_EQ(ui::UIWidget::StartHide(nullptr), nullptr);
    EXPECT_EQ(ui::UIWidget::StartPart(nullptr, "sparks.p2d", 0.0f, 1.0f), nullptr);
    EXPECT_EQ(ui::UIWidget::StartPartZoom(nullptr, 0.0f, 1.0f, true, "sparks.p2d"), nullptr);
    EXPECT_TRUE(particles.acquired.empty());
    // Made directly, a zoom without a widget is stopped at once.
    ui::UIPartZoom zoom(nullptr, 0.0f, 1.0f, true, "");
    EXPECT_TRUE(zoom.stopped);
    zoom.Tick(0.1f);
    zoom.Tick(0.1f);
}

TEST_F(MoverTest, ABurstFollowsTheOutlineOfWhatIsDrawnAndOutlivesItsDuration)
{
    // The image is a child of the widget, 40 pixels to its right.
    widget.SetImage(ui::UIWidget::kMouseNone, "");
    auto* icon = new ui::UIWidget();
    icon->Init("icon", Px(40, 0), Px(20, 20));
    icon->SetImage(ui::UIWidget::kMouseNone, "box.png");
    ASSERT_TRUE(widget.AddChild(icon));
    icon->SetLocalPos(Px(40, 0));
    Finishes finishes;
    auto* burst = static_cast<ui::UIPart*>(ui::UIWidget::StartPart(&widget, "sparks.p2d", 0.0f, 0.25f));
    ASSERT_NE(burst, nullptr);
    burst->SetListener<&Finishes::On>(&finishes);
    EXPECT_EQ(burst->particleCount, 3);
    EXPECT_FALSE(widget.HasActiveMover()); // bursts leave input alone

    constexpr float dt = 0.125f;
    widget.Tick(dt); // out of its zero delay
    widget.Tick(dt);
    EXPECT_EQ(burst->outlineWidget, icon);
    EXPECT_TRUE(icon->useMask); // the outline follows its mask from now on
    ASSERT_EQ(particles.system.emitted.size(), 5u); // each group its capacity
    EXPECT_EQ(particles.system.emitted[0].first, 0);
    EXPECT_EQ(particles.system.emitted[4].first, 1);
    for (const auto& [group, at] : particles.system.emitted) {
        const math::Vec2 px(at.x * kScreenW, at.y * kScreenH);
        // The icon's 20 pixels, the burst's scatter each way and the pixel
        // by which an outline may lie outside what is drawn.
        EXPECT_TRUE(px.x >= 134.0f && px.x <= 166.0f && px.y >= 94.0f && px.y <= 126.0f)
            << "group " << group << " at " << px.x << ", " << px.y;
    }
    gfx.ClearRecords();
    widget.Render(false);
    EXPECT_EQ(particles.system.renders, 1);

    // Past its duration it runs on while the first group has particles.
    TickFor(10, dt);
    EXPECT_TRUE(widget.HasMovers());
    EXPECT_EQ(finishes.count, 0);
    particles.system.KillAll();
    widget.Tick(dt);
    EXPECT_EQ(finishes.count, 1);
    EXPECT_TRUE(particles.releases.empty());
    widget.Tick(dt);
    EXPECT_FALSE(widget.HasMovers());
    EXPECT_EQ(particles.releases, std::vector<ui::ParticleSystem*>{&particles.system});
    EXPECT_EQ(particles.system.emitted.size(), 5u); // one burst only
}

TEST_F(MoverTest, ABurstWithoutItsParticleSystemStillFinishes)
{
    Finishes finishes;
    ui::UIMover* burst = ui::UIWidget::StartPart(&widget, "missing.p2d", 0.0f, 0.25f);
    burst->SetListener<&Finishes::On>(&finishes);
    TickFor(4, 0.125f);
    EXPECT_EQ(finishes.count, 1);
    EXPECT_FALSE(widget.useMask); // no outline was needed
    widget.Tick(0.125f);
    EXPECT_EQ(finishes.count, 1); // told once
    EXPECT_FALSE(widget.HasMovers());
    EXPECT_TRUE(particles.releases.empty());
}

TEST_F(MoverTest, AZoomInStandsInForTheWidgetThenHandsItBack)
{
    particles.system.capacity = {8};
    particles.system.live = {0};
    auto* zoom = static_cast<ui::UIPartZoom*>(ui::UIWidget::StartPartZoom(&widget, 0.0f, 0.5f, true, "sparks.p2d"));
    ASSERT_NE(zoom, nullptr);
    EXPECT_EQ(zoom->rounds, 2);
    EXPECT_FALSE(widget.IsActive());
    constexpr float dt = 0.125f;
    TickFor(3, dt); // the delay, then progress 0 and 0.25
    EXPECT_TRUE(particles.system.lines.empty()); // a zoom-in sprays when it ends

    // Only the zoom is drawn: a quarter of the size about the centre.
    gfx.ClearRecords();
    widget.Render(false);
    ASSERT_EQ(gfx.draws.size(), 1u);
    const auto [low, high] = Covered(gfx.draws[0]);
    EXPECT_NEAR(low.x, 150.0f - 12.5f, 0.01f);
    EXPECT_NEAR(high.x, 150.0f + 12.5f, 0.01f);
    EXPECT_NEAR(low.y, 125.0f - 6.25f, 0.01f);
    EXPECT_EQ(gfx.draws[0].vertices[0].colour >> 24, 0x3Fu);

    TickFor(3, dt); // the duration runs out
    EXPECT_TRUE(widget.IsActive());
    ASSERT_EQ(particles.system.lines.size(), 8u); // two rounds along the four sides
    EXPECT_NEAR(particles.system.lines[1].first.x * kScreenW, 200.0f, 0.01f); // the top right corner
    EXPECT_NEAR(particles.system.lines[1].second.y * kScreenH, 150.0f, 0.01f);
    gfx.ClearRecords();
    widget.Render(false);
    ASSERT_EQ(gfx.draws.size(), 1u); // the widget itself again, not the zoom
    EXPECT_EQ(gfx.draws[0].textures[0], widget.stateSprites[0].Texture());

    particles.system.live = {3}; // sprayed particles keep it running
    TickFor(3, dt);
    EXPECT_TRUE(widget.HasMovers());
    particles.system.KillAll();
    TickFor(2, dt);
    EXPECT_FALSE(widget.HasMovers());
    EXPECT_TRUE(widget.IsVisible());
    EXPECT_TRUE(widget.IsActive());
}

TEST_F(MoverTest, AZoomOutSpraysAtOnceAndHidesTheWidgetWhenItIsOver)
{
    particles.system.capacity = {4};
    particles.system.live = {0};
    ASSERT_NE(ui::UIWidget::StartPartZoom(&widget, 0.0f, 0.25f, false, "sparks.p2d"), nullptr);
    TickFor(2, 0.125f);
    EXPECT_EQ(particles.system.lines.size(), 4u); // one round along the four sides
    TickFor(2, 0.125f);
    EXPECT_TRUE(widget.IsVisible());
    TickFor(1, 0.125f);
    EXPECT_FALSE(widget.HasMovers());
    EXPECT_FALSE(widget.IsVisible());
    EXPECT_FALSE(widget.IsActive());
}

// Input while movers run, fed through the input service to the real UI
// manager.
class MoverInputTest : public uitest::ManagerTest {
protected:
    MoverInputTest() { ui::ParticleCache::Install(&particles); }
    ~MoverInputTest() override
    {
        Reset(); // the panels and their movers go before the cache
        ui::ParticleCache::Install(nullptr);
    }

    FakeParticleCache particles{{1}};
};

TEST_F(MoverInputTest, AMoveHoldsTheWidgetsInputAndABurstDoesNot)
{
    ui::UIWidget* button = Add("button", {0.1f, 0.1f}, {0.2f, 0.1f});
    EventLog log;
    button->SetEventCallback<&EventLog::On>(ui::kEventLmbRelease, &log);
    ui::UIWidget::StartMove(button, 0.0f, 0.25f, {0.1f, 0.1f}, {0.1f, 0.1f});
    ui::UIWidget::StartMove(button, 0.0f, 0.25f, {0.1f, 0.1f}, {0.1f, 0.1f});
    constexpr float dt = 0.125f;
    for (int i = 0; i < 6; ++i) {
        manager.Tick(dt);
        Click(0.2f, 0.15f);
    }
    EXPECT_TRUE(button->HasMovers()) << "the second move waits for the first";
    EXPECT_TRUE(log.events.empty());
    for (int i = 0; i < 3; ++i)
        manager.Tick(dt);
    EXPECT_FALSE(button->HasMovers());
    Click(0.2f, 0.15f);
    EXPECT_EQ(log.events.size(), 1u);

    ui::UIWidget::StartPart(button, "sparks.p2d", 0.0f, 0.25f);
    manager.Tick(dt);
    manager.Tick(dt);
    ASSERT_TRUE(button->HasMovers());
    Click(0.2f, 0.15f);
    EXPECT_EQ(log.events.size(), 2u);
}

} // namespace
