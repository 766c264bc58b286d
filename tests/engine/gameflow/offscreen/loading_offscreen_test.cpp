// The loading state on a real offscreen device: its worker decodes the
// sprite sets' pages and makes their textures while the main thread goes
// on drawing the loading screen, and the pages then draw their own pixels.
// Run under ThreadSanitizer, this is the check that the two threads share
// nothing unguarded.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/gameflow/loading/loading_state.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/ui/sprites/ui_skin.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/image_fixtures.h"
#include "tests/support/picture_images.h"

namespace {

using image_test::kScreen;

constexpr uint32_t kColours[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u};

// Pages load as the sprite sets are read, on the worker.
class EagerLoading : public gameflow::LoadingState {
public:
    using LoadingState::LoadingState;
    bool SpriteSetSwitch() const override { return false; }
};

class LoadingOffscreenTest : public image_test::ImageEnv {
protected:
    void SetUp() override
    {
        ImageEnv::SetUp();
        std::string sprites = "Sprites = {\n";
        for (int i = 0; i < 4; ++i) {
            const std::string name = "colour" + std::to_string(i);
            Write("ui/" + name + ".png", testkit::MakePng(testkit::SolidPicture(8, 8, kColours[i]),
                                                          testkit::PngOptions()));
            sprites += "  { Name = '" + name + "', ImageFile = 'ui/" + name + ".png', SpriteC = 1 },\n";
        }
        WriteText("ui/colours.lua", sprites + "}\n");
        Write("ui/back.png", testkit::MakePng(testkit::SolidPicture(16, 16, 0xFF404040u), testkit::PngOptions()));
        WriteText("ui/loading.ui", "Panel = { Name = 'Loading', Size = { 1, 1 }, MouseOff = 'ui/back.png' }");
        WriteText("ui/skins.lua", "Skin = { { Name = 'tile', MouseOff = 'ui/colour1.png' } }");
        WriteText("infos/spritelist.lua",
                  "Sprites = { 'ui/colours.lua' } Skins = { 'ui/skins.lua' } Particles = { 'a', 'b' }");
    }
    void TearDown() override
    {
        ui::UIManager::Get().ClearAll();
        ui::UIManager::Get().loadProgress = nullptr;
        ui::UIManager::Get().loadProgressData = nullptr;
        ui::SpriteSet::Get().Clear();
        ui::UISkin::GetRegistry().Clear();
        util::Log::Instance().EnableThreadSafety(false);
        ImageEnv::TearDown();
    }

    void WriteText(const std::string& name, const std::string& text)
    {
        ASSERT_TRUE(dir_.WriteFile(name, text));
    }
};

TEST_F(LoadingOffscreenTest, TheWorkerMakesTexturesWhileTheScreenIsDrawn)
{
    EagerLoading state(nullptr);
    state.Prepare();
    state.OnEnter();
    int frames = 0;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (state.phase < 6 && std::chrono::steady_clock::now() < deadline) {
        state.Tick(0.02f);
        ASSERT_TRUE(Begin());
        ui::UIManager::Get().Render(math::Vec2(0.0f, 0.0f), 1.0f);
        End();
        ++frames;
        std::this_thread::yield();
    }
    ASSERT_EQ(state.phase, 6) << log_.All();
    EXPECT_GT(frames, 1);
    state.OnExit();

    // Each page shows its own colour, uploaded from the worker's pixels.
    ASSERT_TRUE(Begin());
    for (int i = 0; i < 4; ++i) {
        ui::UISprite sprite;
        sprite.Create("colour" + std::to_string(i), math::Vec2(0, 0), math::Vec2(1, 1), false);
        ASSERT_NE(sprite.instance, nullptr) << i;
        ASSERT_NE(sprite.instance->page, nullptr) << i;
        sprite.SetTransform(math::Vec2(i * 8.0f / kScreen, 0.0f), math::Vec2(8.0f / kScreen, 8.0f / kScreen), 0.0f,
                            0xFFFFFFFFu);
        sprite.Render();
    }
    End();
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(testkit::NearColour(Screen(static_cast<uint32_t>(i) * 8 + 4, 4, 1, 1)[0], kColours[i]))
            << i << ": " << std::hex << Screen(static_cast<uint32_t>(i) * 8 + 4, 4, 1, 1)[0];
}

} // namespace
