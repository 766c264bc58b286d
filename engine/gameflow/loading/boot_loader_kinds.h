#pragma once
// The three kinds of boot page: a picture or sprite-set animation centred
// at its own size ("sprite"), a cutscene video ("video") and a Theora clip
// with an optional skip panel ("theora").
#include <memory>
#include <string>

#include "engine/gameflow/loading/boot_loader_state.h"
#include "engine/ui/sprites/ui_sprite.h"

class TheoraStream;

namespace ui { class UIWidget; }

namespace gameflow {

class CutsceneVideo;

class BootLoaderSprite : public BootLoaderState {
public:
    using BootLoaderState::BootLoaderState;
    void SetImage(const std::string& name) override;
    bool IsLoaded() const override { return sprite.HasImage(); }
    // Centred at its natural size, darkened towards black by the fade.
    void Render() override;
    void Tick(float dt) override;

    ui::UISprite sprite;
};

class BootLoaderVideo : public BootLoaderState {
public:
    using BootLoaderState::BootLoaderState;
    // The stay lasts the video's length.
    void SetImage(const std::string& name) override;
    bool IsLoaded() const override { return video != nullptr; }
    void Render() override;
    // The video moves only while the page stays (and during the fade-in
    // when it plays then); its last frame ends the stay.
    void Tick(float dt) override;

    CutsceneVideo* video = nullptr; // the cache's
};

class BootLoaderTheora : public BootLoaderState {
public:
    static constexpr const char* kSplashPanel = "ui/video_splash.ui";
    static constexpr const char* kSkipButton = "skip_btn";

    using BootLoaderState::BootLoaderState;
    ~BootLoaderTheora() override;
    // The stay lasts the clip's length.
    void SetImage(const std::string& name) override;
    bool IsLoaded() const override;
    void Render() override;
    // The clip's end ends the stay once the fade-in is over.
    void Tick(float dt) override;
    // Sets the clip going and shows the splash panel, whose skip button goes
    // to the fade-out.
    void OnBegin() override;
    void OnEnd() override;

    std::unique_ptr<TheoraStream> stream;
    ui::UIWidget* splash = nullptr; // the UI manager's

private:
    static void OnSkipButton(void* self, int32_t event, ui::UIWidget* widget);
};

} // namespace gameflow
