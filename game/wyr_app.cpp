#include "game/wyr_app.h"

#include "engine/console/console.h"
#include "engine/render/font_manager.h"
#include "engine/ui/ui_notifications.h"
#include "engine/util/log.h"
#include "engine/vfs/vfs.h"

namespace {

constexpr uint16_t kArchivePriority = 1;
constexpr uint32_t kDefaultFontSize = 12;

} // namespace

WyrApp::WyrApp(WindowHandler* handler, const std::string& scriptPath, const std::string& logPath)
    : GameApp(handler, scriptPath, logPath)
{
    // Loading shows the loading state's own screen, not progress frames.
    progressFramesOff = true;
    // Bad data found while starting up waits for the notification box.
    ui::UINotifications::Get().Listen();
}

// Without the archive the game reads its files from its folder.
bool WyrApp::MountArchives() { return vfs::VFS::Instance().Mount(kMainArchive, kArchivePriority) != nullptr; }

bool WyrApp::InitFonts()
{
    FontManager::Get().Init(kDefaultFace, kDefaultFontSize, kDefaultFontSize);
    LOG_MSG(util::MSG_INIT, "wyr_app") << "Font manager initialized";
    return true;
}

// The game's data stage belongs to the hidden-object layer's policy object,
// which this program does not have yet: there is nothing to load here.
bool WyrApp::InitScripts() { return true; }

// The console is a developer tool: its key never opens it in the game. The
// notification box is one too: shown only in development runs.
bool WyrApp::PostInit()
{
    console::Console::Instance().SetDisabled(true);
    if (ReadConfigBool("DevNotifications", false))
        ui::UINotifications::Get().CreatePanel();
    else
        ui::UINotifications::Get().Stop();
    return true;
}

bool WyrApp::Shutdown()
{
    ui::UINotifications::Get().Stop();
    return GameApp::Shutdown();
}

std::string WyrApp::GetSaveFileName() const { return "emberlorn3_" + saveFileCode + ".rms"; }
