#pragma once
// The story manager: plays one story at a time, of the kind its
// reference names ("name" or "name[kind]", see hom_story_obj.h), in
// the story panel, whose skip, left and right buttons skip and page back
// and on (the right button at most every 0.5 s). A story the player
// skipped offers its written summary (the popup "story_summary", when the
// summary table has a record of the story's name). While a story plays
// the audio layer's loops are muted; starting one sets its unlock keyword
// (name + the policy object's unlocked suffix). F8 makes the story object
// again and F7 toggles its debug view, in developer mode only; any other
// key stops the story.
//
// Two clients drive it: the story overlay (hom_story_overlay.h) and the
// hidden-object cutscene state through the game state's scene slots. One
// instance, made at first use (it registers the summary popup with the
// popup container then) and destroyed by the policy object's shut-down.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/counter.h"
#include "engine/num/notify_event.h"
#include "engine/ui/widget_refs.h"

namespace ui {
class UIWidget;
}

namespace hom {

class HOMStoryObj;

class HOMStory {
public:
    enum Channel : int32_t { kStarted = 0, kStopped, kSkipped, kNextPage, kPrevPage, kChannelCount };

    static constexpr const char* kPanelName = "story";
    static constexpr const char* kPanelFile = "ui/story.ui";
    static constexpr const char* kMainFrame = "story_main_frame";
    static constexpr const char* kText = "story_text2";
    static constexpr const char* kTextContainer = "story_text_container";
    static constexpr const char* kSkipButton = "btn_skip";
    static constexpr const char* kLeftButton = "btn_left";
    static constexpr const char* kRightButton = "btn_right";
    static constexpr float kRightButtonSeconds = 0.5f;
    static constexpr int32_t kKeyF7 = 118;
    static constexpr int32_t kKeyF8 = 119;

    using StartHook = void (*)(void* data);
    using StopHook = void (*)(void* data);
    using UpdateHook = void (*)(float dt, void* data);

    static HOMStory& Get();
    // The manager when it exists, else null.
    static HOMStory* Find();
    // The manager goes with its story object; the next Get makes a new one.
    static void Destroy();

    ~HOMStory();
    HOMStory(const HOMStory&) = delete;
    HOMStory& operator=(const HOMStory&) = delete;

    // Nothing while a story is active. noInterface: the panel's widgets
    // are not bound.
    void Start(const std::string& reference, bool noInterface);
    void Stop();
    void Update(float dt);
    // Nothing unless a story is active (or forced) and has an object.
    void Render(bool force);
    // True when the key was taken.
    bool OnKey(int32_t key);
    void NextPage();
    void PrevPage();
    void Skip();
    // The right button: a page on only once its timer has run out.
    void OnRightButton();
    // The story object goes and the widgets are forgotten.
    void DeleteObject();
    // The text widget shows the object's text; the main frame, the text
    // container, the text and the right button follow the page.
    void RefreshWidgets();

    bool IsActive() const { return active; }
    bool IsDone() const { return done; }
    bool OffersSummary() const { return summaryOffered; }
    HOMStoryObj* GetObject() const { return object.get(); }

    std::unique_ptr<HOMStoryObj> object;
    bool active = false;
    bool done = false;
    bool summaryOffered = false;
    bool noInterface = false;
    ui::UIWidget* panel = nullptr;
    ui::UIWidget* mainFrame = nullptr;
    ui::UIWidget* skipButton = nullptr;
    ui::UIWidget* leftButton = nullptr;
    ui::UIWidget* rightButton = nullptr;
    ui::UIWidget* textContainer = nullptr;
    ui::UIWidget* text = nullptr;
    StartHook onStart = nullptr;
    void* onStartData = nullptr;
    StopHook onStop = nullptr;
    void* onStopData = nullptr;
    UpdateHook onUpdate = nullptr;
    void* onUpdateData = nullptr;
    std::string storyName;
    std::string storyKind;
    // Starting a story sets its unlock keyword; a replay from the bonus
    // area clears this around its start, so that it changes no progress.
    bool unlocksOnStart = true;
    math::Counter rightButtonTimer;
    num::NotifyEvent<HOMStoryObj> channels[kChannelCount];

private:
    HOMStory();
    void CreateObject();
    void BindWidgets();
    void ForgetWidgets();
    void HookButtons(bool on);

    ui::WidgetRefs widgetRefs_; // clears the widget pointers as widgets go
};

} // namespace hom
