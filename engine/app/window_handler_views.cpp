/*
 * Registers one object with the renderer, the input managers and the debug menu when it is built,
 * and withdraws it when it is destroyed. In between, it answers from the handler or passes the
 * request to the game application. Without an application the fixed sizes read 0 and the other
 * requests do nothing.
 */
#include "engine/app/window_handler_views.h"

#include "engine/app/game_application.h"

WindowHandlerWin32::Views::Views(WindowHandlerWin32& handler)
    : handler_(handler)
{
    Dx9Host::Install(this);
    input::SetWindowHost(this);
    dd::DebugMenu::SetDrawingArea(this);
}

WindowHandlerWin32::Views::~Views()
{
    // Withdraws only its own registration: if another host has been installed since, that one
    // stays in place. The input host below follows the same rule.
    if (&Dx9Host::Current() == this)
        Dx9Host::Install(nullptr);
    if (input::GetWindowHost() == this)
        input::SetWindowHost(nullptr);
    dd::DebugMenu::SetDrawingArea(nullptr);
}

// Before the window exists the design size is not known yet.
uint32_t WindowHandlerWin32::Views::RequestedWidth() const
{
    return handler_.designWidth > 0 ? static_cast<uint32_t>(handler_.designWidth) : Dx9Host::RequestedWidth();
}

uint32_t WindowHandlerWin32::Views::RequestedHeight() const
{
    return handler_.designHeight > 0 ? static_cast<uint32_t>(handler_.designHeight) : Dx9Host::RequestedHeight();
}

void WindowHandlerWin32::Views::AddVersionTag(int32_t tag)
{
    if (GameApp* app = GameApp::Get())
        app->AddWarning(tag);
}

int32_t WindowHandlerWin32::Views::FixedWidth() const
{
    const GameApp* app = GameApp::Get();
    return app ? app->ReadConfigInt("FixedWidth", 0) : 0;
}

int32_t WindowHandlerWin32::Views::FixedHeight() const
{
    const GameApp* app = GameApp::Get();
    return app ? app->ReadConfigInt("FixedHeight", 0) : 0;
}

void WindowHandlerWin32::Views::FitPicture()
{
    if (GameApp* app = GameApp::Get())
        app->UpdateScreenOffsets(app->fullscreen);
}

dd::MenuRect WindowHandlerWin32::Views::GetDrawingArea() const
{
    dd::MenuRect area;
    handler_.GetVisibleArea(area.left, area.top, area.right, area.bottom);
    return area;
}
