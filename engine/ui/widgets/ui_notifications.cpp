/*
 * Filters log entries and shows those that pass, one at a time, in a box that a click works
 * through message by message. An entry goes from Listener through OnLogEntry into handOver_,
 * TakeHandOver moves it into messages, and Refresh makes the widgets match the front of that
 * queue. Only handOver_ and dropped_ are guarded by the lock; messages and the widget pointers are
 * not, so the functions that touch them belong on the main thread. CreatePanel works with or
 * without an earlier Listen and takes over a listener that is already registered.
 */
#include "engine/ui/widgets/ui_notifications.h"

#include <algorithm>
#include <vector>

#include "engine/app/game_application.h"
#include "engine/audio/bass_audio.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"

namespace ui {

namespace {

const math::Vec2 kTextPos(0.0f, 0.0f);
const math::Vec2 kTextSize(0.33f, 0.21f);
// Directly under the text and flush with its right edge: the top is the text's height, 0.21, and
// 0.2 + 0.13 = 0.33 is its width.
const math::Vec2 kMorePos(0.2f, 0.21f);
const math::Vec2 kMoreSize(0.13f, 0.04f);

bool Holds(const std::string& text, const char* fragment) { return text.find(fragment) != std::string::npos; }

} // namespace

UINotifications& UINotifications::Get()
{
    static UINotifications instance;
    return instance;
}

UINotifications::~UINotifications()
{
    // This static object may outlive the log at exit, so the log is used only while it still
    // exists.
    if (util::Log::Alive())
        util::Log::Instance().RemoveListener(&UINotifications::Listener);
}

bool UINotifications::Wanted(int32_t level, const std::string& text)
{
    switch (level) {
    case util::MSG_BADDATA: return true;
    case util::MSG_ERROR: return Holds(text, "E_OUTOFMEMORY");
    // "attempt to index local 'x' (a nil value)" passes, while "attempt to call global 'F' (a nil
    // value)" holds the same fragment but is kept out by the last test.
    case util::MSG_SCRIPT:
        return (Holds(text, "a nil value") || Holds(text, "parse script file")) &&
               !Holds(text, "attempt to call global");
    default: return false;
    }
}

void UINotifications::Listener(int32_t level, const char* text, void* self)
{
    if (text)
        static_cast<UINotifications*>(self)->OnLogEntry(level, text);
}

// Runs inside the log: it must neither log nor touch a widget.
void UINotifications::OnLogEntry(int32_t level, const std::string& text)
{
    if (!Wanted(level, text))
        return;
    std::lock_guard<std::mutex> hold(handOverLock_);
    if (handOver_.size() < kMaxPending)
        handOver_.push_back(text);
    else
        ++dropped_;
}

bool UINotifications::TakeHandOver()
{
    std::deque<std::string> arrived;
    size_t dropped = 0;
    {
        // The swap keeps the lock short and leaves an empty queue behind. The warning below must
        // stay outside this scope: the log calls the listener inside its own lock, so logging with
        // handOverLock_ held would take the two locks in the opposite order and could deadlock.
        std::lock_guard<std::mutex> hold(handOverLock_);
        arrived.swap(handOver_);
        std::swap(dropped, dropped_);
    }
    for (std::string& text : arrived) {
        if (messages.size() < kMaxMessages)
            messages.push_back(std::move(text));
        else
            ++dropped;
    }
    // Said only where someone watches the box; the log has every entry.
    if (dropped > 0 && Box())
        LOG_MSG(util::MSG_WARNING, "ui_notifications")
            << "Notification queue full: " << static_cast<int32_t>(dropped) << " messages dropped";
    // Moving the strings out does not shrink arrived, so this is true even when the full queue
    // dropped each of them.
    return !arrived.empty();
}

void UINotifications::Update()
{
    if (TakeHandOver())
        Refresh();
}

void UINotifications::Listen()
{
    if (panel || listening)
        return;
    util::Log::Instance().AddListener(&UINotifications::Listener, this);
    listening = true;
}

void UINotifications::CreatePanel()
{
    GameApp* app = GameApp::Get();
    if (panel || !app)
        return;
    auto code = std::make_unique<UINotifyCodePanel>();
    code->removePanelOnDestroy = true;
    UIWidget* box = code->CreatePanel(kPanelName, math::Vec2(0.0f, 0.0f), nullptr);
    // On failure panel stays null and listening keeps its value, so a later call can try again and
    // a listener from Listen goes on collecting.
    if (!box) {
        LOG_MSG(util::MSG_WARNING, "ui_notifications") << "Failed to create UINotifyPanel";
        return;
    }
    panel = std::move(code);
    textLabel = panel->AddLabel(kTextName, "", kTextPos, kTextSize);
    moreLabel = panel->AddLabel(kMoreName, "more...", kMorePos, kMoreSize);
    if (moreLabel)
        moreLabel->SetHJust("right");
    box->SetEventCallback<&UINotifications::OnClick>(kEventLmbRelease, this);
    panel->FitToContents(false);
    box->Hide();
    // Listen has already registered the same listener if the flag is set; adding it again would
    // deliver entries twice.
    if (!listening)
        util::Log::Instance().AddListener(&UINotifications::Listener, this);
    listening = false;
    app->AddShutdownCallback(&UINotifications::ShutdownCallback, false);
    LOG_MSG(util::MSG_INIT, "ui_notifications") << "UINotifyPanel started";
    // Messages collected since Listen show at once.
    TakeHandOver();
    if (!messages.empty())
        Refresh();
}

void UINotifications::Stop()
{
    listening = false;
    if (!panel)
        return;
    // The listener goes first, so that no new entry refills the hand-over after it is cleared
    // below.
    util::Log::Instance().RemoveListener(&UINotifications::Listener);
    if (GameApp* app = GameApp::Get())
        std::erase_if(app->shutdownCallbacks, [](const GameApp::ShutdownEntry& entry) {
            // CreatePanel adds an entry for each box it makes, so it is taken out here to keep a
            // later box from adding a second one.
            return entry.function == &UINotifications::ShutdownCallback;
        });
    DropPanel();
    std::lock_guard<std::mutex> hold(handOverLock_);
    handOver_.clear();
    dropped_ = 0;
}

void UINotifications::ShutdownCallback()
{
    Get().OnShutdown();
}

void UINotifications::OnShutdown()
{
    DropPanel();
}

void UINotifications::DropPanel()
{
    panel.reset();
    textLabel = nullptr;
    moreLabel = nullptr;
    messages.clear();
}

void UINotifications::OnClick(int32_t, UIWidget*)
{
    OnPanelClicked();
}

void UINotifications::OnPanelClicked()
{
    if (!messages.empty())
        messages.pop_front();
    Refresh();
}

void UINotifications::Refresh()
{
    UIWidget* box = Box();
    if (!box)
        return;
    if (messages.empty()) {
        box->Hide();
        return;
    }
    if (textLabel) {
        textLabel->SetText(messages.front());
        textLabel->SetFont(font);
        textLabel->SetTextColorARGB(textColour);
    }
    if (moreLabel) {
        if (messages.size() >= 2) {
            moreLabel->Show();
            moreLabel->SetFont(font);
            moreLabel->SetTextColorARGB(textColour);
        } else {
            moreLabel->Hide();
        }
    }
    // The sound belongs to the change from hidden to visible; moving on to the next message in an
    // open box is silent.
    if (!box->IsVisible()) {
        box->Show();
        if (!sound.empty())
            audio::BassAudio::Get().PlaySound(sound, 1.0f);
    }
    const math::Vec2& size = box->GetSize();
    // Positions are fractions of the screen, so a box of 0.33 by 0.25 goes to (0.67, 0.75) and
    // touches the right and bottom edges.
    box->SetScreenPos(math::Vec2(1.0f - size.x, 1.0f - size.y));
    UIManager::Get().BringToFront(box);
}

} // namespace ui
