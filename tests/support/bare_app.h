#pragma once
// An application whose start-up never runs, for tests of what hangs on the
// application object itself: its window handler (a fresh one it owns), its
// events, its achievement system. Its log goes to the given file and is
// closed again with it.
#include <string>

#include "engine/app/game_application.h"
#include "engine/app/window_handler_win32.h"
#include "engine/util/log.h"

namespace testkit {

class BareApp : public GameApp {
public:
    explicit BareApp(const std::string& logPath) : GameApp(new WindowHandlerWin32(), "", logPath) {}
    ~BareApp() override { util::Log::Instance().Close(); }
    bool InitFonts() override { return true; }
    bool InitScripts() override { return true; }
    bool PostInit() override { return true; }
    std::string GetSaveFileName() const override { return "bare.sav"; }
    bool MountArchives() override { return true; }

    WindowHandlerWin32& Window() { return *static_cast<WindowHandlerWin32*>(handler.get()); }
};

} // namespace testkit
