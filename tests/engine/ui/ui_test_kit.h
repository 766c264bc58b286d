#pragma once
// Shared pieces of the interface tests: a widget host that records what
// widgets tell the UI manager and answers as a test sets it, a sprite
// registry of instances made in the test, and a fixture that installs both
// on the recording renderer with the fixed-advance font "fixed" (10 x 20
// pixels) on a 1000 x 500 screen, so that one pixel is 0.001 wide and
// 0.002 high.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/fonts/font_manager.h"
#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_registry.h"
#include "engine/ui/sprites/ui_sprite.h"
#include "engine/ui/ui_widget.h"
#include "engine/ui/widget_host.h"
#include "tests/support/fixed_font.h"
#include "tests/support/picture_images.h"
#include "tests/support/recording_graphics.h"

namespace uitest {

constexpr uint32_t kScreenW = 1000;
constexpr uint32_t kScreenH = 500;

// Notes the events its widgets' callbacks hear, with the widgets' names.
struct EventLog {
    void On(int32_t event, ui::UIWidget* widget) { events.emplace_back(event, widget->GetName()); }
    std::vector<std::pair<int32_t, std::string>> events;
};

// Takes the console commands it sees, in place of running them.
struct ScriptLog {
    static bool Handle(const std::string& command, void* user)
    {
        static_cast<ScriptLog*>(user)->commands.push_back(command);
        return true;
    }
    std::vector<std::string> commands;
};

class RecordingHost : public ui::WidgetHost {
public:
    math::Vec2 PointerPos() const override { return pointer; }
    void GetScreenRect(math::Vec2& min, math::Vec2& max) const override
    {
        min = screenMin;
        max = screenMax;
    }
    const std::string& DefaultFont() const override { return font; }
    ui::UIWidget* DraggedWidget() const override { return dragged; }
    bool HasTextFocus(const ui::UIText& text) const override { return &text == textFocus; }
    void SetCapture(ui::UIWidget* widget) override { capture = widget; }
    void ReleaseCapture(ui::UIWidget* widget) override
    {
        if (widget == capture)
            capture = nullptr;
    }
    void SetPopup(ui::UIWidget* widget) override { popup = widget; }
    ui::UIWidget* Popup() const override { return popup; }
    void BringToFront(ui::UIWidget* widget) override { broughtToFront.push_back(widget); }
    void CountDrawnWidget() override { ++drawnWidgets; }
    void OnMoversChanged() override { ++moverChanges; }
    void OnWidgetEvent(int32_t event, ui::UIWidget* widget) override { events.emplace_back(event, widget); }
    void OnWidgetDestroyed(ui::UIWidget* widget) override { destroyed.push_back(widget); }

    math::Vec2 pointer{-1.0f, -1.0f};
    math::Vec2 screenMin{0.0f, 0.0f};
    math::Vec2 screenMax{1.0f, 1.0f};
    std::string font = "fixed";
    ui::UIWidget* dragged = nullptr;
    const ui::UIText* textFocus = nullptr;
    ui::UIWidget* capture = nullptr;
    ui::UIWidget* popup = nullptr;
    std::vector<ui::UIWidget*> broughtToFront;
    int drawnWidgets = 0;
    int moverChanges = 0;
    std::vector<std::pair<int32_t, ui::UIWidget*>> events;
    std::vector<ui::UIWidget*> destroyed;
};

// Instances added by the test; pages are pictures made on the recording
// renderer when they are asked for.
class TestRegistry : public ui::SpriteRegistry {
public:
    // An instance of `frames` frames side by side (stacked when vertical)
    // on a page of the picture.
    ui::SpriteInstance& Add(const std::string& name, const testkit::Picture& page, int32_t frames = 1,
                            int32_t framesPerSecond = 10, bool vertical = false)
    {
        auto instance = std::make_unique<ui::SpriteInstance>();
        instance->name = name;
        instance->file = name + ".png";
        instance->frameCount = frames;
        instance->framesPerSecond = framesPerSecond;
        instance->uvMax = math::Vec2(1.0f, 1.0f);
        if (vertical)
            instance->flags |= ui::SpriteInstance::kVertical;
        pages.emplace_back(instance.get(), page);
        instances.push_back(std::move(instance));
        return *instances.back();
    }

    ui::SpriteInstance* FindInstance(const std::string& name) override
    {
        for (auto& instance : instances)
            if (instance->name == name)
                return instance.get();
        return nullptr;
    }
    void LoadPage(ui::SpriteInstance& instance) override
    {
        ++pageLoads;
        for (auto& [owner, picture] : pages)
            if (owner == &instance && !instance.page)
                instance.page = std::make_unique<testkit::PictureImage>(instance.file, picture);
    }
    void ReleasePageData(ui::SpriteInstance&) override { ++pageReleases; }

    std::vector<std::unique_ptr<ui::SpriteInstance>> instances;
    std::vector<std::pair<ui::SpriteInstance*, testkit::Picture>> pages;
    int pageLoads = 0;
    int pageReleases = 0;
};

class UITest : public ::testing::Test {
protected:
    UITest()
    {
        ui::WidgetHost::Install(&host);
        ui::SpriteRegistry::Install(&registry);
        font = new testkit::FixedFont("fixed", 10, 20);
        FontManager::Get().Add("fixed", font);
    }
    ~UITest() override
    {
        FontManager::Get().RemoveFont("fixed");
        ui::SpriteRegistry::Install(nullptr);
        ui::WidgetHost::Install(nullptr);
        ui::DeferImageLoading = false;
    }

    // A picture the renderer loads under that name.
    void AddPicture(const std::string& name, uint32_t width, uint32_t height, uint32_t argb = 0xFFFFFFFFu)
    {
        gfx.pictures[name] = testkit::SolidPicture(width, height, argb);
    }

    // Screen fractions of pixel positions.
    static math::Vec2 Px(float x, float y) { return math::Vec2(x / kScreenW, y / kScreenH); }

    testkit::RecordingGraphics gfx{kScreenW, kScreenH};
    RecordingHost host;
    TestRegistry registry;
    testkit::FixedFont* font = nullptr; // the font manager's
};

} // namespace uitest
