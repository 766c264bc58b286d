#pragma once
// The notification box: selected log entries (bad data, out-of-memory
// errors, failing script calls) shown one at a time in a small box in the
// bottom-right corner, for the person running a development build. A click
// on the box dismisses the message shown; "more..." says others wait.
//
// The log calls the listener from whichever thread writes an entry, inside
// its own lock. The listener only hands the text over through a locked,
// bounded queue; the UI manager's tick takes the handed-over texts on the
// main thread, and only there are messages queued and widgets changed.
//
// Idle (no listener) -> collecting (Listen: listener, no box) -> showing
// (CreatePanel: listener and box) -> idle again through Stop, or without
// the box through the application's late shut-down pass.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "engine/ui/widgets/ui_code_panel.h"

namespace ui {

class UIWidget;

// The box's code panel: the base look with the "default" font.
class UINotifyCodePanel : public UICodePanel {
public:
    std::string GetFontName() const override { return "default"; }
};

class UINotifications {
public:
    static constexpr const char* kPanelName = "__UI_NOTIFY_PANEL";
    static constexpr const char* kTextName = "NotifyPanel_Text";
    static constexpr const char* kMoreName = "NotifyPanel_More";
    // Texts waiting in the hand-over, and messages waiting to be shown;
    // entries beyond either are dropped and counted.
    static constexpr size_t kMaxPending = 64;
    static constexpr size_t kMaxMessages = 64;

    static UINotifications& Get();

    // Starts collecting before there is a box.
    void Listen();
    // Starts showing; nothing while a box exists or before the application does.
    void CreatePanel();
    // Stops showing and listening and empties the queue; without a box, a
    // listener registered by Listen keeps collecting.
    void Stop();
    // The log's listener: any thread.
    void OnLogEntry(int32_t level, const std::string& text);
    // Main thread, from the UI manager's tick: the handed-over texts join
    // the queue, and the box is brought up to date when any did.
    void Update();
    // Dismisses the message shown.
    void OnPanelClicked();
    // The application's late shut-down pass: the box and the queue go.
    void OnShutdown();
    // The box shows the oldest message, with "more..." while others wait;
    // hidden when none does.
    void Refresh();
    // Whether a log entry of that level and text is shown.
    static bool Wanted(int32_t level, const std::string& text);

    std::unique_ptr<UINotifyCodePanel> panel;
    UIWidget* textLabel = nullptr;
    UIWidget* moreLabel = nullptr;
    std::deque<std::string> messages; // oldest first
    std::string sound = "button_press"; // played when the box appears
    std::string font = "default";
    uint32_t textColour = 0xFFFFFFFFu;
    bool listening = false; // Listen registered the listener before any box

    UINotifications(const UINotifications&) = delete;
    UINotifications& operator=(const UINotifications&) = delete;

private:
    UINotifications() = default;
    ~UINotifications();

    static void Listener(int32_t level, const char* text, void* self);
    static void ShutdownCallback();
    void OnClick(int32_t event, UIWidget* widget);
    // Moves the handed-over texts into the queue; true when any arrived.
    bool TakeHandOver();
    // Forgets the box and its labels and empties the queue.
    void DropPanel();
    UIWidget* Box() const { return panel ? panel->panel : nullptr; }

    std::mutex handOverLock_;
    std::deque<std::string> handOver_; // guarded by handOverLock_
    size_t dropped_ = 0;               // guarded by handOverLock_
};

} // namespace ui
