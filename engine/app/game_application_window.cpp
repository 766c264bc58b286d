// The window and device at start-up (windowed or full screen, with the
// windowed retry), the letterbox offsets of the design area, and the
// frame's questions about drawing and device recovery.
#include "engine/app/game_application.h"

#include "engine/app/window_handler.h"
#include "engine/render/graphics.h"
#include "engine/util/log.h"
#include "platform/win32/input_state.h"
#include "platform/win32/sys_thread.h"
#include "platform/win32/virtual_keys.h"
#include "platform/win32/window_frame.h"

namespace {

#define WINDOW_LOG(level) LOG_MSG((level), "game_application")

// While nothing can be drawn, each frame waits this long.
constexpr uint32_t kIdleFrameMs = 100;

// Just records the size. CreateDevice and UpdateScreenOffsets read it from the handler, so a
// change has to come before them to count.
void SetWindowSize(WindowHandler& handler, int32_t width, int32_t height)
{
    handler.windowWidth = width;
    handler.windowHeight = height;
}

} // namespace

bool GameApp::CreateDevice(bool fullScreen)
{
    return Graphics::Get()->InitDevice(static_cast<uint32_t>(handler->windowWidth),
                                       static_cast<uint32_t>(handler->windowHeight), fullScreen, 0);
}

// Settles the mode and size step by step, each step able to overrule the ones before it, then
// creates the device from the result. Returns false when no device could be created, after telling
// the player.
bool GameApp::SetupWindow()
{
    Graphics* graphics = Graphics::Get();
    WINDOW_LOG(util::MSG_COMMENT) << "Setting up window";
    if (ForceFullscreen())
        fullscreen = true;
    uint32_t desktopWidth = 0, desktopHeight = 0, desktopBits = 0;
    handler->GetDesktopMode(desktopWidth, desktopHeight, desktopBits);

    if (!fullscreen) {
        WINDOW_LOG(util::MSG_COMMENT) << "Setting up windowed mode";
        int32_t frameWidth = 0, frameHeight = 0;
        handler->GetFrameSize(frameWidth, frameHeight);
        // A desktop that holds the picture but not the window's frame round
        // it (or not beside its panels) gets a smaller window of the same
        // shape, the picture scaled into it; a smaller desktop, full screen.
        int32_t width = handler->windowWidth, height = handler->windowHeight;
        // Widened to 64 bits so that the signed window size and the unsigned desktop size compare
        // by value.
        const bool pictureFits = static_cast<int64_t>(width) <= desktopWidth &&
                                 static_cast<int64_t>(height) <= desktopHeight;
        // For a 1024 x 768 picture on an 800 x 600 desktop pictureFits is false, so FitWindowSize
        // is not asked and the size test further down chooses full screen.
        if (pictureFits && handler->FitWindowSize(width, height)) {
            WINDOW_LOG(util::MSG_COMMENT) << "The window does not fit the desktop with its frame: scaled to "
                                          << width << " x " << height;
            SetWindowSize(*handler, width, height);
        } else if (static_cast<int64_t>(frameWidth) + handler->windowWidth > desktopWidth ||
                   static_cast<int64_t>(frameHeight) + handler->windowHeight > desktopHeight) {
            WINDOW_LOG(util::MSG_WARNING)
                << "Computer unable to support windowed mode, resolution too low! Changing to fullscreen";
            fullscreen = true;
            // Raised just where full screen is allowed, because the check that follows turns the
            // mode back to windowed otherwise.
            windowedTooSmallPending = AllowFullscreen();
        }
    }
    // Placed after ForceFullscreen and the desktop size test, so that it overrules both.
    if (!AllowFullscreen())
        fullscreen = false;
    // A window manager that cannot show a window full screen would leave the
    // frame round a picture as large as the screen: a window instead, made
    // smaller where the desktop cannot hold it.
    if (fullscreen && !platform::ManagerDoesFullScreen()) {
        WINDOW_LOG(util::MSG_WARNING) << "The window manager cannot show full screen windows: the game runs in a window";
        fullscreen = false;
        windowedTooSmallPending = false;
        int32_t width = handler->windowWidth, height = handler->windowHeight;
        if (handler->FitWindowSize(width, height))
            SetWindowSize(*handler, width, height);
    }
    // A desktop taller than wide, such as 768 x 1024, starts in a window when the graphics do not
    // use large textures, whatever was decided above. portraitPending then takes the place of
    // windowedTooSmallPending.
    if (desktopWidth < desktopHeight && !graphics->UseLargeTextures()) {
        windowedTooSmallPending = false;
        portraitPending = true;
        fullscreen = false;
    }

    if (fullscreen && (handler->wideDesktop || handler->wideDesign)) {
        uint32_t width = static_cast<uint32_t>(handler->windowWidth);
        uint32_t height = static_cast<uint32_t>(handler->windowHeight);
        if (handler->wideDesktop)
            graphics->SelectWideResolution(width, height, true);
        else
            graphics->Select4x3Resolution(width, height, true);
        // The chosen resolution has to reach the handler before the offsets are worked out, since
        // UpdateScreenOffsets centres the design in the handler's window size.
        SetWindowSize(*handler, static_cast<int32_t>(width), static_cast<int32_t>(height));
    }
    UpdateScreenOffsets(fullscreen);

    const int32_t forcedWidth = ReadConfigInt("ForceWidth", 0);
    const int32_t forcedHeight = ReadConfigInt("ForceHeight", 0);
    // An override already held by the handler wins over ForceWidth and ForceHeight, which count
    // when both are above zero. Either way the game runs in a window.
    if (handler->HasSizeOverride()) {
        fullscreen = false;
        SetWindowSize(*handler, handler->sizeOverrideWidth, handler->sizeOverrideHeight);
    } else if (forcedWidth > 0 && forcedHeight > 0) {
        fullscreen = false;
        handler->SetSizeOverride(forcedWidth, forcedHeight);
        SetWindowSize(*handler, forcedWidth, forcedHeight);
    }

    bool created = CreateDevice(fullscreen);
    // A windowed failure gets no second try. Before the retry the display mode, offsets and size
    // left by full screen are undone, so that the window starts at the design size with no
    // letterbox.
    if (!created && fullscreen) {
        WINDOW_LOG(util::MSG_ERROR) << "**** UNABLE TO START FULLSCREEN ****";
        WINDOW_LOG(util::MSG_ERROR) << "**** Forcing windowed mode ****";
        fullscreen = false;
        if (handler->displayModeChanged)
            handler->RestoreDisplayMode();
        WindowHandler::offsetX = WindowHandler::offsetY = 0;
        graphics->SetPixelOffsets(0, 0);
        SetWindowSize(*handler, handler->designWidth, handler->designHeight);
        created = CreateDevice(false);
    }
    if (!created) {
        WINDOW_LOG(util::MSG_ERROR) << "Failed again. I'm giving up";
        // Written out before the message box, so the failure is on record even if the program is
        // ended while the box is open.
        util::Log::Instance().Flush();
        handler->MessageBox("Unable to init DX8",
                            "We had a problem initializing the window. It looks like we won't be able to start the "
                            "game. ");
        return false;
    }

    graphics->InitSurfaces();
    graphics->SetLinearFilter(graphics->cardClass >= 1);
    // The handler learns the mode here, once the device exists and the retry can no longer change
    // it.
    handler->fullscreen = fullscreen;
    return true;
}

// Centres the scaled design in the window: half the spare pixels on each axis, divided by the
// scale. A 1920 x 1080 window with a 1024 x 768 design at scale 1.25 has a scaled design of 1280 x
// 960, so x is 320 / 1.25 = 256 and y is 60 / 1.25 = 48.
void GameApp::UpdateScreenOffsets(bool fullScreen)
{
    if (!handler)
        return;
    fullscreen = fullScreen;
    Graphics* graphics = Graphics::Get();
    float scale = graphics ? graphics->scale : 1.0f;
    int32_t designWidth = handler->designWidth;
    int32_t designHeight = handler->designHeight;
    if (scale > 0.0f && scale != 1.0f) {
        designWidth = static_cast<int32_t>(static_cast<float>(designWidth) * scale);
        designHeight = static_cast<int32_t>(static_cast<float>(designHeight) * scale);
    }
    // A zero or negative scale left the design size alone above and counts as 1 here, which keeps
    // the divisions valid.
    if (scale <= 0.0f)
        scale = 1.0f;
    const int32_t x = static_cast<int32_t>(static_cast<float>((handler->windowWidth - designWidth) / 2) / scale);
    const int32_t y = static_cast<int32_t>(static_cast<float>((handler->windowHeight - designHeight) / 2) / scale);

    static bool reported = false;
    // y is negative when the window is lower than the scaled design: 720 against 768 gives -24 at
    // scale 1. The static flag limits the report to one per run.
    if (y < 0 && !reported) {
        reported = true;
        WINDOW_LOG(util::MSG_COMMENT) << "Small screen detected; performing correction for " << handler->windowWidth
                                      << "x" << handler->windowHeight << " on a " << designWidth << "x"
                                      << designHeight << " game!!";
        WINDOW_LOG(util::MSG_COMMENT) << "Final offsets result: " << x << ", " << y;
    }
    WindowHandler::offsetX = x;
    WindowHandler::offsetY = y;
    if (graphics)
        graphics->SetPixelOffsets(x, y);
    // Comes last, so that listeners find the new offsets in place.
    screenSizeChanged.Notify(this);
}

// Without focus a window goes on drawing but a full-screen game does not. The wait keeps the frame
// loop from spinning meanwhile.
bool GameApp::ShouldSkipRender()
{
    const bool away = handler->suspended || (fullscreen && (!handler->focused || handler->minimised));
    if (away)
        platform::SleepMilliseconds(kIdleFrameMs);
    return away;
}

void GameApp::TryRecoverDevice()
{
    platform::SleepMilliseconds(kIdleFrameMs);
    if (handler->sleeping)
        return;
    // In full screen a held Alt key also puts off the reset, since an Alt+Tab switch may be under
    // way. The next call tests again.
    if (fullscreen && (!handler->focused || handler->minimised || platform::IsKeyHeldNow(platform::VK_LMENU) ||
                       platform::IsKeyHeldNow(platform::VK_RMENU)))
        return;
    ResetDevice();
}

bool GameApp::ResetDevice()
{
    handler->ResetDevice();
    return true;
}
