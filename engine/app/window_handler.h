#pragma once
// The game's platform interface: the one game window and its message pump,
// focus and power state, display modes, the user-data folder, the system
// language, web addresses and message boxes. WindowHandlerWin32 implements
// it; the program's entry makes one before the application, which owns it
// from then on. One handler exists per process, reached through Get from
// its construction until it is destroyed (or its window is). Main thread
// only.
//
// The fields are the handler's state as the application shell and the
// display-mode code read and write it directly.
#include <cstdint>
#include <string>

class WindowHandler {
public:
    // The border offsets of the design area in the back buffer, in design
    // pixels: negative when the design area is larger than the back buffer
    // and cut off at both sides. The graphics object keeps a copy.
    static inline int32_t offsetX = 0;
    static inline int32_t offsetY = 0;

    // The global handler pointer; null before construction and after
    // Destroy or destruction.
    static WindowHandler* Get();

    WindowHandler();
    virtual ~WindowHandler();
    WindowHandler(const WindowHandler&) = delete;
    WindowHandler& operator=(const WindowHandler&) = delete;

    // --- Virtual operations, in slot order -------------------------------

    // The one window of the design size; false when it cannot be made or
    // another copy of the game runs. The position is not read: the window
    // is centred on the desktop.
    virtual bool CreateWindow(const std::string& className, const std::string& title, int32_t x, int32_t y,
                              int32_t width, int32_t height) = 0;
    // Starts the graphics back end on the window; false ends the start-up.
    virtual bool InitGraphics() = 0;
    // The window goes and the quit flag is set.
    virtual bool Destroy() = 0;
    // Once per frame: window messages, focus, display restores.
    virtual bool Tick(float dt) = 0;
    virtual bool ResetDevice() = 0;
    virtual bool OnGainFocus() = 0;
    virtual bool OnLoseFocus() = 0;
    // Once per frame after the game's work: a short sleep, a long one while
    // the window is in the background.
    virtual bool Sleep() = 0;
    virtual bool OnShutdown() { return true; }
    // Sets the stored title on the window again.
    virtual void ApplyTitle() { SetTitle(title); }
    // What the window's frame adds to its client size; nothing here.
    virtual void GetFrameSize(int32_t& /*width*/, int32_t& /*height*/) const {}
    // Shrinks a window's drawing area, keeping its shape, when the window
    // with its frame would not fit the desktop's usable area; false when it
    // fits as it is (always here).
    virtual bool FitWindowSize(int32_t& /*width*/, int32_t& /*height*/) { return false; }
    virtual bool Minimize() = 0;
    virtual bool Show() = 0;
    virtual void SetFullscreenMode() = 0;
    virtual void SetWindowedMode() = 0;
    // A language name ("english", "german" ...).
    virtual std::string GetSystemLanguage() const = 0;
    // The user-data folder for GetSaveFolderName, made when missing; empty
    // (after a message box) when it cannot be made.
    virtual std::string GetUserDataFolder() = 0;
    virtual std::string GetDocumentsFolderName() const { return ""; }
    virtual void SetSaveFolderName(const std::string& name) { saveFolderName = name; }
    virtual bool SetCursorFile(const std::string& file) = 0;
    // The desktop mode found at start.
    virtual bool GetDesktopMode(uint32_t& width, uint32_t& height, uint32_t& bits) const;
    virtual bool GetCurrentMode(uint32_t& width, uint32_t& height, uint32_t& bits) const = 0;
    virtual bool SetDisplayMode(uint32_t width, uint32_t height, uint32_t bits) = 0;
    virtual bool RestoreDisplayMode() = 0;
    // Records the desktop mode and answers whether it is wide.
    virtual bool DetectBaseResolution() = 0;
    // The part of the design area that is visible, as fractions of it.
    virtual void GetVisibleArea(float& left, float& top, float& right, float& bottom) const;
    // The game runs in front and nothing keeps it from playing.
    virtual bool IsActive() const;
    virtual void SetTitleW(const std::u16string& text);
    virtual void SetTitle(const std::string& text);
    virtual int32_t GetDesignWidth() const { return designWidth; }
    virtual int32_t GetDesignHeight() const { return designHeight; }
    // A fixed window size; 0 and 0 for none.
    virtual void SetSizeOverride(int32_t width, int32_t height);
    // Opens a web address in the user's browser; nothing here.
    virtual bool OpenURL(const std::string& /*address*/) { return false; }
    // Sets the desktop wallpaper from a game image; `displayPath` tells the
    // player where the picture is. Nothing here.
    virtual bool SetWallpaper(const std::string& /*image*/, std::string& /*displayPath*/) { return false; }
    // A plain box with an OK button; nothing here.
    virtual void MessageBox(const std::string& /*caption*/, const std::string& /*text*/) {}
    virtual std::string GetQuitPromptKey() const { return "QUIT_YES_NO"; }
    virtual std::string GetSaveFolderName() const { return saveFolderName; }
    // Closing the window asks the player first.
    virtual bool HasQuitPrompt() const { return false; }

    bool HasSizeOverride() const { return sizeOverrideWidth != 0 && sizeOverrideHeight != 0; }

    // --- State ------------------------------------------------------------

    std::string saveFolderName;
    std::string className;
    std::string title;                       // UTF-8
    int32_t windowWidth = 0;                 // the drawing area in pixels
    int32_t windowHeight = 0;
    int32_t designWidth = 0;                 // as passed to CreateWindow
    int32_t designHeight = 0;
    uint32_t desktopWidth = 0;               // the desktop mode found at start
    uint32_t desktopHeight = 0;
    uint32_t desktopBits = 0;
    int32_t sizeOverrideWidth = 0;           // 0: none
    int32_t sizeOverrideHeight = 0;
    int32_t clientLeft = 0;                  // the client area on the desktop
    int32_t clientTop = 0;
    bool sleeping = false;                   // the last frame slept long, or the window is gone
    bool quitRequested = false;
    bool fullscreen = false;
    bool wideDesktop = false;
    bool displayModeChanged = false;         // the desktop runs in another mode than at start
    bool wideDesign = false;                 // the design aspect lies outside [0.7, 1.5]
    bool portraitNow = false;
    bool portraitAtStart = false;
    bool focused = false;
    bool minimised = false;
    bool suspended = false;                  // the system sleeps or the session is locked
    float mouseX = 0.0f;                     // design fractions, 0..1
    float mouseY = 0.0f;
    int32_t mousePixelX = 0;                 // client pixels
    int32_t mousePixelY = 0;
    bool mouseInside = true;

protected:
    // Get answers null from now on (the window is gone).
    void Unregister();
};
