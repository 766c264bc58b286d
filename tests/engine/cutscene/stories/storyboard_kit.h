#pragma once
// The storyboard tests' setting: the real UI manager with a story panel of
// all ten widgets in memory, page and subtitle tables in memory, cutscene
// videos from memory ("clip" lasts one second, "long" ten) taken from the
// program's video cache, the recording audio backend with sound files in a
// temporary program folder, voice lines that play until the test ends them,
// and a test clock behind the frame timer.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/audio/voice_lines.h"
#include "engine/cutscene/stories/cutscene_storyboard.h"
#include "engine/cutscene/vfx_entry_cache.h"
#include "engine/gameflow/game_flow_manager.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_manager_kit.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_audio.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_clock.h"

namespace storykit {

constexpr const char* kStoryPanel = R"lua(Panel = { Name = "story", Size = { 1, 1 }, Children = {
    { Name = "story_frame", Pos = { 0.1, 0.1 }, Size = { 0.8, 0.5 } },
    { Name = "story_title", Pos = { 0.1, 0.02 }, Size = { 0.8, 0.06 } },
    { Name = "story_text_container", Pos = { 0.1, 0.7 }, Size = { 0.8, 0.2 }, Children = {
        { Name = "story_text", Pos = { 0, 0 }, Size = { 0.8, 0.1 } },
    } },
    { Name = "caption_bg", Pos = { 0.1, 0.6 }, Size = { 0.8, 0.05 }, Children = {
        { Name = "caption_text", Pos = { 0, 0 }, Size = { 0.8, 0.05 } },
    } },
    { Name = "btn_left", Pos = { 0, 0.92 }, Size = { 0.1, 0.08 } },
    { Name = "btn_skip", Pos = { 0.45, 0.92 }, Size = { 0.1, 0.08 } },
    { Name = "btn_right", Pos = { 0.9, 0.92 }, Size = { 0.1, 0.08 } },
} })lua";

// Group 0 of "lines": "hello" for half a second, then "world" to 2 s.
constexpr const char* kSubtitles = R"lua(Subtitles = {
    { Name = "lines", Text = "hello", Start = 0, End = 0.5 },
    { Name = "lines", Text = "world", Start = 0.5, End = 2 },
})lua";

// A video of one sprite whose last key stands at frame `last`.
inline std::string VideoText(int last)
{
    return "VideoSettings = { NativeWidth = 1000, NativeHeight = 500 }\n"
           "VideoObjects = { { Type = 'sprite', Name = 'dot', Vis = 'sprite', VisImage = 'dot.png', Timeline = {\n"
           "  { Frame = 0, Pos = { 0.5, 0.5 }, Image = 'dot.png' },\n"
           "  { Frame = " + std::to_string(last) + ", Pos = { 0.5, 0.5 }, Image = 'dot.png' } } } }\n";
}

// Voice lines played as sound events that last until the test ends them.
class HeldVoiceLines : public audio::VoiceLines {
public:
    bool HasDatabase() const override { return true; }
    void PlaySound(const std::string& name, bool) override { playing[name] = true; }
    bool IsSoundPlaying(const std::string& name) const override
    {
        const auto it = playing.find(name);
        return it != playing.end() && it->second;
    }
    void StopSound(const std::string& name) override { playing[name] = false; }

    std::map<std::string, bool> playing;
};

class StoryTest : public uitest::ManagerTest {
protected:
    StoryTest()
    {
        audio.Init("", false);
        flow.SetBackends(&audio, nullptr);
        audio::VoiceLines::Install(&voices);
        ui::SpriteRegistry::Install(&registry);
        AddPicture("dot.png", 10, 10);
        files.Put("ui/story.ui", kStoryPanel);
        files.Put("infos/subtitles.lua", kSubtitles);
        files.Put("cutscenes/clip.lua", VideoText(29));
        files.Put("cutscenes/long.lua", VideoText(299));
        EXPECT_TRUE(dir.WriteFile("bell", "RIFF"));
    }
    ~StoryTest() override
    {
        cutscene::VFXEntryCacheSet::Get().Clear(false);
        ui::SpriteRegistry::Install(nullptr);
        audio::VoiceLines::Install(nullptr);
        flow.SetBackends(nullptr, nullptr);
        audio.Shutdown();
    }

    ui::UIWidget* Widget(const char* name) const
    {
        ui::UIWidget* panel = manager.FindPanel("story");
        return panel ? panel->FindChild(name) : nullptr;
    }
    bool Visible(const char* name) const
    {
        const ui::UIWidget* widget = Widget(name);
        return widget && widget->IsVisible();
    }
    void Click(const char* name) { ASSERT_NE(Widget(name), nullptr) << name; Widget(name)->FireEvent(14); }
    // Updates in steps of dt until the storyboard leaves the page (or
    // finishes); the time that took, or -1 after `most` seconds.
    static float TimeOnPage(cutscene::CutsceneStoryboard& story, float dt, float most)
    {
        const cutscene::StoryboardPage* page = story.GetCurrentPage();
        float t = 0.0f;
        while (t < most) {
            story.Update(dt);
            t += dt;
            if (story.GetCurrentPage() != page || story.IsFinished())
                return t;
        }
        return -1.0f;
    }

    testkit::TestClock clock;
    testkit::ScopedProcessClock processClock{clock};
    testkit::TempDir dir;
    testkit::WorkingFolder there{dir.Path()};
    testkit::RecordingAudio audio;
    HeldVoiceLines voices;
    uitest::TestRegistry registry;
    gameflow::GameFlowManager& flow = gameflow::GameFlowManager::Get();
    testkit::LogCapture log;
};

} // namespace storykit
