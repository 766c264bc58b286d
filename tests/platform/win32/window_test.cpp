// The SDL window, display modes, system metrics and the message box, under
// SDL's offscreen driver (no display server, no window decorations).
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/win32/display_modes.h"
#include "platform/win32/message_box.h"
#include "platform/win32/window.h"

namespace {

using platform::Window;

std::unique_ptr<Window> Make(int32_t width, int32_t height, bool visible = false)
{
    // The driver has to be chosen before SDL's video part starts. The last argument of 0 keeps a
    // value already set in the environment, so a run can pick another driver.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    Window::Options o;
    // The escaped bytes are an en dash in UTF-8, so the title check also covers text outside
    // ASCII.
    o.title = "Quillfen \xE2\x80\x93 test";
    o.clientWidth = width;
    o.clientHeight = height;
    o.visible = visible;
    std::string error;
    std::unique_ptr<Window> w = Window::Create(o, &error);
    // A failure is recorded here with its reason, but the null pointer is still returned, so each
    // test asserts on it before using the window.
    EXPECT_NE(w, nullptr) << error;
    return w;
}

TEST(Window, TitleAndClientSize)
{
    auto w = Make(320, 200);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->Title(), "Quillfen \xE2\x80\x93 test");
    w->SetTitle("Other");
    EXPECT_EQ(w->Title(), "Other");
    const platform::WindowRect client = w->ClientRect();
    EXPECT_EQ(client.left, 0);
    EXPECT_EQ(client.Width(), 320);
    EXPECT_EQ(client.Height(), 200);
    w->SetClientSize(640, 360);
    EXPECT_EQ(w->ClientRect().Width(), 640);
    EXPECT_EQ(w->ClientRect().Height(), 360);
    EXPECT_NE(w->Id(), 0u);
}

TEST(Window, FrameRectangleIsTheClientGrownByTheFrame)
{
    auto w = Make(300, 100);
    ASSERT_NE(w, nullptr);
    // The Windows-era sequence: place by outer rectangle, then fix the
    // client size from the measured difference.
    const int32_t caption = platform::GetSystemMetric(platform::SystemMetric::CaptionHeight);
    const int32_t border = platform::GetSystemMetric(platform::SystemMetric::BorderWidth);
    // The outer size is the wanted client size plus a border on both sides and, in height, the
    // caption. A client of 300 by 100 must therefore come back whatever the two metrics are.
    w->SetFrameRect(40, 30, 300 + 2 * border, 100 + caption + 2 * border);
    const platform::WindowRect frame = w->FrameRect();
    const platform::WindowRect client = w->ClientRect();
    EXPECT_EQ(frame.Width() - client.Width(), 2 * border);
    EXPECT_EQ(client.Width(), 300);
    EXPECT_EQ(client.Height(), 100);
    int32_t x = 0, y = 0;
    w->ClientOrigin(&x, &y);
    // The frame starts one border to the left of the client area, so the two positions have to
    // differ by exactly that.
    EXPECT_EQ(frame.left, x - border);
    EXPECT_TRUE(w->SetFrameRect(40, 30, 300 + 2 * border, 100 + caption + 2 * border));
    // A window that cannot grow to the size asked says so.
    SDL_SetWindowMaximumSize(w->Sdl(), 200, 80);
    // The limit of 200 by 80 is below the client size of 300 by 100, so the call must return false
    // instead of claiming success.
    EXPECT_FALSE(w->SetFrameRect(40, 30, 300 + 2 * border, 100 + caption + 2 * border));
    SDL_SetWindowMaximumSize(w->Sdl(), 16384, 16384); // SDL has no "no limit" value
    // Brings the window back to full size after the refused request; the width check at the end
    // relies on it.
    ASSERT_TRUE(w->SetFrameRect(40, 30, 300 + 2 * border, 100 + caption + 2 * border));
    // The position given is that of the outer frame, not of the client area, and moving must leave
    // the size alone.
    w->MoveFrameTo(10, 12);
    EXPECT_EQ(w->FrameRect().left, 10);
    EXPECT_EQ(w->FrameRect().top, 12);
    EXPECT_EQ(w->ClientRect().Width(), 300);
}

TEST(Window, StyleAndStateSwitches)
{
    auto w = Make(200, 100);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->Captioned());
    w->SetCaptioned(false);
    EXPECT_FALSE(w->Captioned());
    w->SetCaptioned(true);
    EXPECT_TRUE(w->Captioned());
    // Make leaves the window hidden unless told otherwise, so Show and Hide are both seen to
    // change something.
    EXPECT_FALSE(w->Visible());
    w->Show();
    EXPECT_TRUE(w->Visible());
    EXPECT_FALSE(w->Minimised());
    w->Hide();
    EXPECT_FALSE(w->Visible());
    ASSERT_TRUE(w->SetFullScreen(true));
    EXPECT_TRUE(w->FullScreen());
    ASSERT_TRUE(w->SetFullScreen(false));
    EXPECT_FALSE(w->FullScreen());
}

TEST(DisplayModes, DesktopModeIsAlwaysOffered)
{
    // No window is made in this test, so the driver is chosen here, before the first display
    // query.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ASSERT_GE(platform::DisplayCount(), 1);
    platform::DisplayMode desktop;
    ASSERT_TRUE(platform::DesktopDisplayMode(0, &desktop));
    EXPECT_GT(desktop.width, 0);
    EXPECT_EQ(desktop.bitsPerPixel, 32);
    const std::vector<platform::DisplayMode> modes = platform::ListDisplayModes(0);
    ASSERT_FALSE(modes.empty());
    for (const platform::DisplayMode& m : modes)
        EXPECT_GT(m.width * m.height, 0);
    // The screen metrics must agree with the desktop mode of display 0, so that code using either
    // gets the same size.
    EXPECT_EQ(platform::GetSystemMetric(platform::SystemMetric::ScreenWidth), desktop.width);
    EXPECT_EQ(platform::GetSystemMetric(platform::SystemMetric::ScreenHeight), desktop.height);
    // A display index that does not exist is reported by the return value.
    EXPECT_FALSE(platform::DesktopDisplayMode(99, &desktop));
}

TEST(MessageBox, WithoutADisplayTheTextGoesToStandardError)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    ::testing::internal::CaptureStderr();
    // The offscreen driver cannot show a box, so the call returns false and writes the title and
    // text to standard error, joined by a colon and a space. Capturing has to start before this
    // call to catch that output.
    const bool shown = platform::ShowMessageBox("Unable to create Game Window!",
                                                "There was an error creating the 3D window. Now exiting.",
                                                platform::MessageBoxKind::Error);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(shown);
    EXPECT_NE(err.find("Unable to create Game Window!: There was an error"), std::string::npos);
}

} // namespace
