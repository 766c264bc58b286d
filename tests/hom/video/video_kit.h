#pragma once
// The video tests' program: a real offscreen device of 64 x 64 pixels, the
// generated clips in the program folder ("square" 4:3 of 64 x 48 pixels,
// "wide" 16:9 of 64 x 36, "short" 4:3 of three frames), layouts and tables
// from memory, and the overlay stack, the popups and the video kit left
// empty again.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "engine/gameflow/popups/ui_popup_manager.h"
#include "engine/render/theora_stream.h"
#include "engine/ui/ui_manager.h"
#include "hom/overlays/hom_popup_container.h"
#include "hom/overlays/hom_popup_manager.h"
#include "tests/engine/render/image_env.h"
#include "tests/support/memory_script_source.h"
#include "tools/clipgen/clip_encoder.h"

namespace videokit {

inline std::vector<uint8_t> Clip(uint32_t width, uint32_t height, uint32_t frames)
{
    clipgen::ClipSpec spec;
    spec.width = width;
    spec.height = height;
    spec.frames = frames;
    spec.fps = 10;
    std::vector<uint8_t> bytes;
    std::string error;
    EXPECT_TRUE(clipgen::EncodeClip(spec, &bytes, &error)) << error;
    return bytes;
}

// "square" (three seconds) has a line from 0 to 1 s and one from 1.5 s on.
inline constexpr const char* kSubtitles = R"lua(Subtitles = {
    { Name = "square", Text = "The clip begins.", Start = 0, End = 1 },
    { Name = "square", Text = "It goes on.", Start = 1.5, End = 10 },
})lua";

class VideoTest : public image_test::ImageEnv {
protected:
    // Generous: a loaded machine never fails a test by waiting.
    static constexpr auto kPatience = std::chrono::seconds(30);

    void SetUp() override
    {
        ImageEnv::SetUp();
        Write("video/square.ogv", Clip(64, 48, 30));
        Write("video/wide.ogv", Clip(64, 36, 30));
        Write("video/short.ogv", Clip(64, 48, 3));
        // The program's subtitle table is read once, by whichever test
        // plays a video first: every test gives it the same lines.
        files.Put("infos/subtitles.lua", kSubtitles);
    }
    void TearDown() override
    {
        for (int32_t i = 0; i < 10 && (stack.HasRequests() || stack.HasEntries()); ++i) {
            stack.CloseAll(false);
            stack.Tick(0.1f);
        }
        hom::HOMPopupContainer::Get().Clear();
        gameflow::UIPopupManager& popups = gameflow::UIPopupManager::Get();
        popups.showRequests.Clear();
        popups.hideRequests.Clear();
        ui::UIManager::Get().ClearAll();
        stack.Tick(0.0f);
        TheoraStream::DestroyManager();
        ImageEnv::TearDown();
    }

    // Runs frames of the video kit's clock and `step` until `done` holds;
    // false when patience runs out.
    static bool RunUntil(const std::function<void(float)>& step, const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < until) {
            TheoraStream::UpdateManager(0.05f);
            step(0.05f);
            if (done())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    HOMPopupManager& stack = HOMPopupManager::Get();
    testkit::MemoryScriptSource files;
};

} // namespace videokit
