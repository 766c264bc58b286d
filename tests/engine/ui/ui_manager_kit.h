#pragma once
// Shared pieces of the tests that run widgets under the real UI manager:
// recording doubles of the shell and of the variant tables, and a fixture
// that puts the manager back to its starting state around each test, with
// layout files in memory, the recording renderer on a 1000 x 500 screen
// (one pixel is 0.001 wide and 0.002 high), the fixed-advance font "fixed"
// (10 x 20 pixels) as the default font, and input fed through the input
// service as the window would feed it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/console/console.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/render/fonts/font_manager.h"
#include "engine/ui/screen_variants.h"
#include "engine/ui/ui_manager.h"
#include "engine/ui/ui_shell.h"
#include "engine/ui/ui_widget.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/support/fixed_font.h"
#include "tests/support/input_fixture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace uitest {

class RecordingShell : public ui::UIShell {
public:
    void GetScreenRect(math::Vec2& min, math::Vec2& max) const override
    {
        min = screenMin;
        max = screenMax;
    }
    bool HasVersionTags() const override { return versionTags; }
    void AttachLinksPanel(ui::UIWidget* panel) override { attached.push_back(panel->GetName()); }
    bool HasWindowCursors() const override { return windowCursors; }
    void SetWindowCursor(const std::string& name) override { cursors.push_back(name); }

    math::Vec2 screenMin{0.0f, 0.0f};
    math::Vec2 screenMax{1.0f, 1.0f};
    bool versionTags = true;
    bool windowCursors = false;
    std::vector<std::string> attached;
    std::vector<std::string> cursors;
};

class RecordingVariants : public ui::ScreenVariants {
public:
    void RegisterWidget(ui::UIWidget* widget) override { registered.push_back(widget->GetName()); }
    void ApplyLanguage(const std::string& language) override { languages.push_back(language); }
    void ApplyVersionVariants(ui::UIWidget* panel) override { varied.push_back(panel->GetName()); }

    std::vector<std::string> registered;
    std::vector<std::string> languages;
    std::vector<std::string> varied;
};

class ManagerTest : public inputtest::InputTest {
protected:
    ManagerTest()
    {
        ui::WidgetHost::Install(nullptr);
        ui::UIShell::Install(&shell);
        ui::ScreenVariants::Install(&variants);
        font = new testkit::FixedFont("fixed", 10, 20);
        FontManager::Get().Add("fixed", font);
        console::Console::Instance().AddHandler(&scripts, &ScriptLog::Handle, &scripts);
        Reset();
        manager.defaultFont = "fixed";
    }
    ~ManagerTest() override
    {
        Reset();
        manager.defaultFont = "SmallFont";
        console::Console::Instance().RemoveHandler(&scripts);
        FontManager::Get().RemoveFont("fixed");
        ui::ScreenVariants::Install(nullptr);
        ui::UIShell::Install(nullptr);
    }

    // The manager is process-wide: each test starts and ends with it empty.
    void Reset()
    {
        manager.ClearAll();
        manager.invalidPanels.Clear();
        manager.SetEnabled(true);
        manager.enabled = true;
        manager.inputEnabled = true;
        manager.clickOnRelease = true;
        manager.multiPointer = false;
        manager.widgetCursors = false;
        manager.loadProgress = nullptr;
        manager.loadProgressData = nullptr;
        manager.activeWidget = nullptr;
        manager.navFocus = nullptr;
        manager.popupWidget = nullptr;
        manager.draggedWidget = nullptr;
        manager.captureWidget = nullptr;
        manager.textFocus = nullptr;
        for (auto& list : manager.pressed)
            list.clear();
        manager.tipWidget = nullptr;
        manager.tipText.clear();
        manager.moversChanged = false;
        manager.texts.clear();
        manager.mousePos = math::Vec2();
        manager.language = "English";
    }

    // A widget built by code at a place relative to its parent, as a panel
    // when no parent is given.
    template <typename Kind = ui::UIWidget>
    Kind* Add(const std::string& name, math::Vec2 at, math::Vec2 size, ui::UIWidget* parent = nullptr)
    {
        auto* widget = new Kind();
        widget->Init(name, at, size);
        if (parent) {
            EXPECT_TRUE(parent->AddChild(widget));
            widget->SetLocalPos(at);
        } else {
            manager.AddPanel(widget);
        }
        return widget;
    }
    // Loads a layout given as Lua text under that file name.
    ui::UIWidget* Load(const std::string& file, const std::string& text)
    {
        files.Put(file, text);
        return manager.LoadPanel(file);
    }
    // A picture the renderer loads under that name.
    void AddPicture(const std::string& name, uint32_t width, uint32_t height)
    {
        gfx.pictures[name] = testkit::SolidPicture(width, height, 0xFFFFFFFFu);
    }

    // The input service's feeds, as the window gives them.
    static void MoveTo(float x, float y) { input::Mouse::Instance().Move(math::Vec2(x, y)); }
    static void Press(int32_t button = 0) { input::Mouse::Instance().ButtonDown(button); }
    static void Release(int32_t button = 0) { input::Mouse::Instance().ButtonUp(button); }
    static void Click(float x, float y)
    {
        MoveTo(x, y);
        Press();
        Release();
    }
    static void Key(int32_t code)
    {
        input::Keyboard::Instance().KeyDown(code);
        input::Keyboard::Instance().KeyUp(code);
    }

    testkit::RecordingGraphics gfx{1000, 500};
    testkit::MemoryScriptSource files;
    RecordingShell shell;
    RecordingVariants variants;
    ScriptLog scripts;
    testkit::FixedFont* font = nullptr; // the font manager's
    ui::UIManager& manager = ui::UIManager::Get();
};

} // namespace uitest
