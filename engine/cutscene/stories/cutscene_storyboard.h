#pragma once
// A storyboard: a chain of pages played in a story panel. Start follows the
// pages' Next names from the start page (a page reached twice ends the
// chain, logged); each page shows its media (a kind supplies them: cutscene
// videos or video streams), its title, its text or the timed lines of the
// subtitle of that name in "story_text", its caption, and plays its sound
// (restarted while it loops), synchronised sound, music map and voice-over.
// The panel's "btn_left", "btn_right" and "btn_skip" page back, on (the
// last page's finishes) and skip; they stay hidden for the page's NavDelay.
// The story object that owns it ticks, draws, pages and skips it and reads
// whether it was skipped. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_vohelper.h"
#include "engine/audio/sound_instance.h"
#include "engine/cutscene/stories/storyboard_data.h"
#include "engine/math/counter.h"
#include "engine/math/vector.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UIWidget;
}

namespace cutscene {

class CutsceneSubtitle;

class CutsceneStoryboard {
public:
    static constexpr const char* kTextContainer = "story_text_container";
    static constexpr const char* kText = "story_text";
    static constexpr const char* kTitle = "story_title";
    static constexpr const char* kFrame = "story_frame";
    static constexpr const char* kRight = "btn_right";
    static constexpr const char* kLeft = "btn_left";
    static constexpr const char* kSkip = "btn_skip";
    static constexpr const char* kCaptionBg = "caption_bg";
    static constexpr const char* kCaptionText = "caption_text";
    // The subtitle group bound to the story text.
    static constexpr int32_t kTextGroup = 0;

    CutsceneStoryboard();
    // Unhooks the buttons.
    virtual ~CutsceneStoryboard();
    CutsceneStoryboard(const CutsceneStoryboard&) = delete;
    CutsceneStoryboard& operator=(const CutsceneStoryboard&) = delete;

    virtual void Render(const math::Vec2& origin, float viewScale) = 0;
    virtual void RenderDebug(const math::Vec2& origin, float viewScale);
    // Binds the panel the page names ("ui/<UIPanel>.ui" when no panel of
    // that name is loaded) and its widgets; false without a panel name or
    // panel.
    virtual bool BindUI(const StoryboardPage* page);
    virtual void UpdateNavButtons();
    virtual void SetPaused(bool pause);
    virtual std::string GetKindName() const = 0;
    // The media's playback time in seconds.
    virtual float GetTime() const = 0;
    // Without media the storyboard does not update.
    virtual bool HasMedia() const { return false; }
    virtual const StoryboardPage* FindPage(const std::string& name) const = 0;
    virtual bool PlayVideo(const std::string& name) = 0;
    virtual bool UpdateMedia(float dt) = 0;
    virtual void OnPageShown() {}
    // Before the page changes by next, previous or skip.
    virtual void OnNextPage() {}
    virtual void OnPrevPage() {}
    virtual void OnSkip() {}
    virtual void Finish();

    // True when the chain holds at least one page.
    bool Start(const std::string& name);
    // False without media.
    bool Update(float dt);
    bool NextPage();
    bool PrevPage();
    void Skip();
    void SetUIVisible(bool on);
    // The line the story text's subtitles show, else the page's text.
    std::string GetCurrentText() const;

    // Finished: past the last page (after it, a skip, or a start page that
    // does not exist).
    bool IsFinished() const { return currentIndex >= static_cast<int32_t>(pages.size()); }
    bool WasSkipped() const { return skipped; }
    bool ShowsUI() const { return currentPage ? currentPage->ShowUI : true; }
    const StoryboardPage* GetCurrentPage() const { return currentPage; }
    CutsceneSubtitle* GetSubtitles() const { return subtitles.get(); }

    std::string startName;
    std::vector<const StoryboardPage*> pages; // the chain; the records belong to the kind's table
    int32_t currentIndex = 0;
    const StoryboardPage* currentPage = nullptr;
    bool skipped = false;
    bool paused = false;
    uint32_t soundChannel = 0; // 0 while no page sound plays
    audio::VOHelper voiceOver;
    audio::SoundInstance syncSound;
    std::unique_ptr<CutsceneSubtitle> subtitles;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* textContainer = nullptr;
    ui::UIWidget* text = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* frame = nullptr;
    ui::UIWidget* rightButton = nullptr;
    ui::UIWidget* leftButton = nullptr;
    ui::UIWidget* skipButton = nullptr;
    ui::UIWidget* captionBg = nullptr;
    ui::UIWidget* captionText = nullptr;
    math::Counter navDelay;
    float startTime = -1.0f; // the frame timer's total when started
    bool panelNeedsBinding = true;

private:
    void ShowCurrentPage();
    void ClearCallbacks();
    void HideCaption();
    void StopSound();
    float Now() const;

    StoryboardPageHold hold_;
    ui::WidgetRefs widgetRefs_;
};

} // namespace cutscene
