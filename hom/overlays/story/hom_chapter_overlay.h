#pragma once
// The chapter's title card: a full-screen panel ("ui/chapter.ui") with the
// chapter's title, description, picture and video. The card stands at full
// opacity while its texts fade in, holds for the chapter manager's display
// time, fades out (first the card, then the texts) and then hands over to
// the chapter's end actions. A click on it cuts the display short. It
// waits, hidden, while a story panel is in front, and for the chapter's
// cutscene panel to come and go when the chapter has one: the story
// manager tells it when a story closes.
//
// The chapter manager's switches are read at Open: picture follows the card
// when fading out, texts follow the card, fade from black, fast fade after
// a click, and no card at all.
#include <string>

#include "engine/math/counter.h"
#include "engine/render/screen_vertex.h"
#include "hom/overlays/hom_overlay.h"

namespace hom {

struct ChapterInfo;

class HOMChapterOverlay : public HOMOverlay {
public:
    // The manager's switches, by position.
    enum Switch : int32_t { kPictureFollows = 0, kTextFollows, kFadeFromBlack, kFastFadeAfterClick, kNoScreen };
    // The manager's channels, by position.
    enum Channel : int32_t { kOpened = 0, kShown, kDisplayOver, kClosed };

    static constexpr const char* kPanelName = "chapter";
    static constexpr const char* kLayout = "ui/chapter.ui";

    // Named after the chapter row.
    explicit HOMChapterOverlay(const std::string& chapterName);
    ~HOMChapterOverlay() override;

    bool IsFullscreen() override { return true; }
    bool IsSeeThrough() override { return plainBackground || screenAlpha < 1.0f; }
    bool ShowsHUD() override { return false; }
    bool AllowsRoomSounds() override { return false; }
    bool HoldsScripts() override { return true; }
    int32_t Hint(int32_t) override { return 3; }
    void Open(const std::string& openAnimation, const std::string& backdrop) override;
    void Close(const std::string& closeAnimation) override;
    void Tick(float dt) override;
    void Render(const math::Vec2& offset, float zoom) override;

    // The click on the card: the display ends now.
    void Skip();
    bool IsFadingOut() const { return displayTimer.IsExpired(); }

    ChapterInfo* chapter = nullptr;
    ui::UIWidget* background = nullptr;
    ui::UIWidget* title = nullptr;
    ui::UIWidget* picture = nullptr;
    ui::UIWidget* mask = nullptr;
    ui::UIWidget* description = nullptr;
    ui::UIWidget* video = nullptr;
    math::Counter displayTimer;
    float screenAlpha = 1.0f;
    float textAlpha = 0.0f;
    float pictureAlpha = 0.0f;
    bool waitingForCutscene = false;
    bool announce = false;
    bool plainBackground = false;
    bool fastFade = false;
    bool noScreen = false;

private:
    static void OnBackgroundClick(void* self, int32_t event, ui::UIWidget* widget);
    // The story manager's story closed: the chapter's cutscene is over.
    static void OnStoryStopped(void* self);
    void Notify(Channel channel);
    // Closed: the manager hears it and the chapter's end actions run.
    void Finish();
    // A story panel on the stack, and whether it is still open.
    HOMOverlay* FindStory() const;
    void Unhook();
    void ApplyColours(bool fadingOut);

    ScreenVertex vertices_[6];
};

} // namespace hom
