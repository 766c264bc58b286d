// The handler's window: construction, the one window of the game with the
// single-instance lock, the per-frame pump and focus tracking, sleeping,
// titles, the user's folders and language, cursors, web addresses and
// message boxes.
#include "engine/app/window_handler_win32.h"

#include <algorithm>
#include <thread>

#include "engine/app/game_application.h"
#include "engine/app/win32_helpers.h"
#include "engine/app/window_handler_views.h"
#include "engine/dx9/window_resolution.h"
#include "engine/lang/str_man.h"
#include "engine/math/screen_metrics.h"
#include "engine/render/graphics.h"
#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/utf.h"
#include "platform/win32/cursor_file.h"
#include "platform/win32/display_modes.h"
#include "platform/win32/sdl_input.h"
#include "platform/win32/sdl_window_events.h"
#include "platform/win32/single_instance.h"
#include "platform/win32/sys_thread.h"
#include "platform/win32/system_language.h"
#include "platform/win32/web_address.h"
#include "platform/win32/window.h"

namespace {

#define HANDLER_LOG(level) LOG_MSG((level), "window_handler_win32")

// The user's interface language (ISO 639) and the name the game gives it.
struct LanguageCode {
    const char* code;
    const char* name;
};
constexpr LanguageCode kLanguages[] = {
    {"zh", "chinese"}, {"de", "german"},   {"en", "english"},    {"es", "spanish"},
    {"fr", "french"},  {"it", "italian"},  {"ja", "japanese"},   {"ko", "korean"},
    {"nl", "dutch"},   {"pt", "portuguese"}, {"ru", "russian"},  {"sv", "swedish"},
};

std::u16string TextOr(const char* key, const char16_t* fallback)
{
    const std::u16string text = lang::StrMan::Instance().GetString(key, u"");
    return text.empty() ? std::u16string(fallback) : text;
}

} // namespace

WindowHandlerWin32::CursorData::~CursorData() = default;

WindowHandlerWin32::WindowHandlerWin32()
    : cursorCache(true, true, false)
    , views_(std::make_unique<Views>(*this))
{
    wideDesktop = DetectBaseResolution();
}

WindowHandlerWin32::~WindowHandlerWin32()
{
    // The renderer may still hold the window until here: it goes last.
    views_.reset();
    cursorCache.Clear();
    window.reset();
    Unregister();
}

bool WindowHandlerWin32::CreateWindow(const std::string& classNameText, const std::string& titleText, int32_t /*x*/,
                                      int32_t /*y*/, int32_t width, int32_t height)
{
    title = titleText;
    className = classNameText;
    HANDLER_LOG(util::MSG_COMMENT) << "Starting up application " << className;

    if (!instanceClaimed_ && !ClaimInstance(className))
        return false;

    uint32_t bits = 0;
    GetCurrentMode(desktopWidth, desktopHeight, bits);
    if (FitsSmallScreen())
        FitToScreen(width, height, static_cast<int32_t>(desktopWidth), static_cast<int32_t>(desktopHeight));
    clientLeft = (static_cast<int32_t>(desktopWidth) - width) / 2;
    clientTop = (static_cast<int32_t>(desktopHeight) - height) / 2;
    windowWidth = designWidth = width;
    windowHeight = designHeight = height;
    wideDesign = height > 0 && IsWideAspect(static_cast<float>(width) / static_cast<float>(height));
    if (width > 0 && height > 0)
        math::SetScreenSize(static_cast<uint32_t>(width), static_cast<uint32_t>(height));

    // Hidden: the graphics back end places and shows the window when it
    // makes its device.
    platform::Window::Options options;
    options.title = title;
    options.clientWidth = width;
    options.clientHeight = height;
    options.x = clientLeft;
    options.y = clientTop;
    options.visible = false;
    std::string error;
    window = platform::Window::Create(options, &error);
    HANDLER_LOG(util::MSG_COMMENT) << "Window created";
    if (!window) {
        HANDLER_LOG(util::MSG_FATAL) << "Unable to create window!";
        MessageBox("Window system error", error);
        instanceLock.reset();
        return false;
    }
    window->ClientOrigin(&clientLeft, &clientTop);
    HANDLER_LOG(util::MSG_COMMENT) << "Session lock, sleep and monitor power notices are not available here";
    return true;
}

bool WindowHandlerWin32::ClaimInstance(const std::string& name)
{
    platform::InstanceLock::Outcome outcome = platform::InstanceLock::Outcome::Failed;
    std::string reason;
    instanceLock = platform::InstanceLock::Acquire(name, &outcome, &reason);
    instanceClaimed_ = outcome != platform::InstanceLock::Outcome::HeldElsewhere;
    if (outcome == platform::InstanceLock::Outcome::HeldElsewhere) {
        // The other copy's window belongs to another process: it cannot be
        // brought forward from here.
        HANDLER_LOG(util::MSG_FATAL) << "Already one instance of game running!";
        return false;
    }
    if (outcome == platform::InstanceLock::Outcome::Failed)
        HANDLER_LOG(util::MSG_WARNING) << "Unable to make sure no other copy of the game runs: " << reason;
    return true;
}

bool WindowHandlerWin32::Destroy()
{
    // The window only disappears: the renderer's context lives on it until
    // the graphics shut down, and the object goes with the handler.
    if (window)
        window->Hide();
    Unregister();
    sleeping = quitRequested = true;
    return true;
}

bool WindowHandlerWin32::Tick(float dt)
{
    PumpMessages();
    UpdateFocus(dt);
    return true;
}

void WindowHandlerWin32::PumpMessages()
{
    if (!window || Get() != this)
        return;
    const uint32_t id = window->Id();
    auto handle = [this](const platform::WindowMessage& message) { HandleMessage(message); };
    platform::PumpEvents(handle, [&](const SDL_Event& event) { platform::TranslateWindowEvent(event, id, handle); });
    // Messages posted while these run wait for the next pump.
    std::deque<platform::WindowMessage> posted;
    posted.swap(posted_);
    for (const platform::WindowMessage& message : posted)
        HandleMessage(message);
}

void WindowHandlerWin32::PostMessage(const platform::WindowMessage& message) { posted_.push_back(message); }

void WindowHandlerWin32::UpdateFocus(float dt)
{
    const bool wasFocused = focused;
    minimised = IsWindowMinimised(window.get());
    focused = window && !minimised && !suspended && window->IsForeground();
    if (focused && !wasFocused) {
        HANDLER_LOG(util::MSG_COMMENT) << "GAIN_FOCUS in WindowHandlerWin32::Tick";
        OnGainFocus();
        return;
    }
    if (!focused && wasFocused) {
        HANDLER_LOG(util::MSG_COMMENT) << "LOST_FOCUS in WindowHandlerWin32::Tick";
        OnLoseFocus();
        return;
    }
    if (orientationPending)
        ApplyOrientation();
    else if (restorePending)
        StepRestore(dt);
}

double WindowHandlerWin32::FrameRestSeconds(double elapsed, int32_t refreshHz, bool drawn)
{
    const double period = 1.0 / (refreshHz > 0 ? refreshHz : kAssumedRefreshHz);
    const double shortSleep = kActiveSleepMs / 1000.0;
    return drawn ? std::max(period - elapsed, shortSleep) : shortSleep;
}

// A driver that does not hold presenting to the display (an off-screen one,
// some compositors, a swap interval ignored) would otherwise let an idle
// screen draw as fast as the processor allows: in front, the frame sleeps
// out the rest of the display's period. Only once per drawn frame: a sleep
// inside the frame's update (the boot pages keep the window answering
// before their page is drawn) takes the short sleep, or every boot frame
// would last two periods. Without a renderer every sleep is a frame's.
bool WindowHandlerWin32::Sleep()
{
    using Clock = std::chrono::steady_clock;
    const GameApp* app = GameApp::Get();
    // On a fixed step the next frame is due as soon as this one is drawn.
    if (app && app->HasFixedStep()) {
        sleeping = false;
        return true;
    }
    sleeping = !focused && app && app->SleepWhenInactive();
    const uint32_t drawnFrames = Graphics::FrameCount.load();
    const bool drawn = !Graphics::Get() || drawnFrames != framesAtSleep_;
    framesAtSleep_ = drawnFrames;
    if (sleeping) {
        platform::SleepMilliseconds(kInactiveSleepMs);
    } else {
        platform::DisplayMode mode;
        const int32_t refresh = platform::DesktopDisplayMode(0, &mode) ? mode.refreshRate : 0;
        const double elapsed = std::chrono::duration<double>(Clock::now() - frameStart_).count();
        std::this_thread::sleep_for(std::chrono::duration<double>(FrameRestSeconds(elapsed, refresh, drawn)));
    }
    if (sleeping || drawn)
        frameStart_ = Clock::now();
    return true;
}

void WindowHandlerWin32::GetFrameSize(int32_t& width, int32_t& height) const
{
    using platform::SystemMetric;
    width = 2 * platform::GetSystemMetric(SystemMetric::BorderWidth);
    height = platform::GetSystemMetric(SystemMetric::CaptionHeight);
}

bool WindowHandlerWin32::Minimize()
{
    if (window)
        window->Minimise();
    return true;
}

bool WindowHandlerWin32::Show()
{
    if (window)
        window->Show();
    return true;
}

std::string WindowHandlerWin32::GetSystemLanguage() const
{
    const GameApp* app = GameApp::Get();
    const std::string fallback = app ? app->GetDefaultLanguage() : std::string("english");
    std::string name = fallback;
    const std::string code = platform::UserLanguageCode();
    for (const LanguageCode& language : kLanguages)
        if (code == language.code)
            name = language.name;
    if (app && !util::FileIO::Exists(app->GetLocalizationPath(name)))
        name = fallback;
    return name;
}

std::string WindowHandlerWin32::GetUserDataFolder()
{
    const std::string path = CreateSaveFolder(GetSaveFolderName());
    if (path.empty() && !saveFolderReported_) {
        saveFolderReported_ = true;
        OnLoseFocus();
        MessageBox(util::WideToUtf8(TextOr("SAVE_GAME_ERROR_HEADER", u"Savegame Error")),
                   util::WideToUtf8(TextOr("SAVE_GAME_ERROR_MSG", u"Error creating savegame folder!")));
    }
    return path;
}

bool WindowHandlerWin32::SetCursorFile(const std::string& file)
{
    CursorData* data = cursorCache.Find(file);
    if (!data) {
        data = new CursorData{LoadCursorFile(file), file};
        cursorCache.Add(file, data);
    }
    if (data->cursor)
        data->cursor->Show();
    return true;
}

void WindowHandlerWin32::SetTitleW(const std::u16string& text)
{
    title = util::WideToUtf8(text);
    if (window)
        window->SetTitle(title);
}

void WindowHandlerWin32::SetTitle(const std::string& text) { SetTitleW(util::Utf8ToWide(text)); }

bool WindowHandlerWin32::OpenURL(const std::string& address)
{
    std::string reason;
    if (platform::OpenWebAddress(address, &reason))
        return true;
    HANDLER_LOG(util::MSG_ERROR) << "Unable to open the address " << address << ": " << reason;
    return false;
}

bool WindowHandlerWin32::SetWallpaper(const std::string& image, std::string& displayPath)
{
    return SetDesktopWallpaper(image, GetUserDataFolder(), displayPath);
}

void WindowHandlerWin32::MessageBox(const std::string& caption, const std::string& text)
{
    ShowMessageBox(util::Utf8ToWide(caption), util::Utf8ToWide(text));
}
