// The shader warm-up: a worker with a context of its own draws every
// combination without a GL error while the device goes on drawing in its
// context on the main thread, and it ends at once when stopped or released.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/d3d9/report.h"
#include "platform/d3d9/shader_warmup.h"
#include "tests/platform/d3d9/scene_fixture.h"

namespace {

using namespace d3d9;

std::mutex g_reportsLock;
std::vector<std::string> g_reports;

void Collect(Severity, const char* text)
{
    std::lock_guard<std::mutex> hold(g_reportsLock);
    g_reports.emplace_back(text);
}

class ShaderWarmupTest : public d3d9test::SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        SetReportSink(&Collect);
    }
    void TearDown() override
    {
        SetReportSink(nullptr);
        std::lock_guard<std::mutex> hold(g_reportsLock);
        g_reports.clear();
        SceneTest::TearDown();
    }
};

TEST_F(ShaderWarmupTest, DrawsEveryCombinationBesideTheDevice)
{
    SDL_GLContext before = SDL_GL_GetCurrentContext();
    ASSERT_NE(before, nullptr);
    std::unique_ptr<detail::ShaderWarmup> warmup = detail::ShaderWarmup::Start();
    ASSERT_TRUE(warmup);
    // The device draws on while the worker works.
    Quad(4, 4, 8, 8, 0xFF20A040);
    warmup->WaitUntilEnded();
    EXPECT_EQ(warmup->Drawn(), detail::ShaderWarmup::Combinations());
    EXPECT_GT(detail::ShaderWarmup::Combinations(), 0u);
    {
        std::lock_guard<std::mutex> hold(g_reportsLock);
        EXPECT_TRUE(g_reports.empty()) << g_reports.front();
    }
    EXPECT_EQ(SDL_GL_GetCurrentContext(), before);
    Quad(20, 4, 8, 8, 0xFF4060C0);
    const testkit::Picture p = dev_.Read();
    ASSERT_EQ(p.width, 64u);
    EXPECT_TRUE(testkit::NearColour(p.At(6, 6), 0xFF20A040)) << std::hex << p.At(6, 6);
    EXPECT_TRUE(testkit::NearColour(p.At(22, 6), 0xFF4060C0)) << std::hex << p.At(22, 6);
    EXPECT_EQ(p.At(40, 40), kBlack);
}

TEST_F(ShaderWarmupTest, EndsEarlyWhenStoppedOrReleased)
{
    std::unique_ptr<detail::ShaderWarmup> stopped = detail::ShaderWarmup::Start();
    ASSERT_TRUE(stopped);
    stopped->Stop();
    stopped->WaitUntilEnded();
    EXPECT_LT(stopped->Drawn(), detail::ShaderWarmup::Combinations());
    stopped.reset();

    // Released while it works: the release waits for the worker's end.
    std::unique_ptr<detail::ShaderWarmup> released = detail::ShaderWarmup::Start();
    ASSERT_TRUE(released);
    released.reset();
    Quad(4, 4, 8, 8, 0xFF20A040);
    EXPECT_TRUE(testkit::NearColour(dev_.Read().At(6, 6), 0xFF20A040));
}

} // namespace
