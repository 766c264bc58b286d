#pragma once
// What the classic interface tests share: the minigame tests' kinds and
// rows, the interface kit's widget host, sprite registry and fixed font on
// the recording renderer, a test kind whose progress and reset support the
// test sets, a panel the tests add widgets to, and entries to list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/mouse.h"
#include "engine/lang/str_man.h"
#include "engine/ui/lists/ui_list.h"
#include "engine/ui/lists/ui_scroll_list.h"
#include "engine/util/utf.h"
#include "hom/sys_opt/hom_interaction_manager.h"
#include "hom/items/ho_list_entry.h"
#include "hom/minigames/holder/hom_minigame_holder.h"
#include "hom/minigames/hom_minigame_ui.h"
#include "hom/minigames/hom_minigame_ui_factory.h"
#include "tests/engine/ui/ui_test_kit.h"
#include "tests/hom/minigames/minigame_kit.h"

namespace uikit {

constexpr const char* kRows = R"(
Minigames = {
  { Name = "plain", Type = "ui_test_kind" },
  { Name = "grid5", Type = "ui_test_kind", Parameters = "ColumnC[5]" },
  { Name = "grid5_rows2", Type = "ui_test_kind", Parameters = "ColumnC[5],RowC[2]" },
  { Name = "grid5_rows4", Type = "ui_test_kind", Parameters = "ColumnC[5],RowC[4]" },
  { Name = "grid", Type = "ui_test_kind", Parameters = "ColumnC[1]" },
  { Name = "grid_fx", Type = "ui_test_kind", Parameters = "ColumnC[1],FoundUIFX['fx_found']" },
  { Name = "text", Type = "ui_test_kind", Parameters = "UseText" },
  { Name = "scroll", Type = "ui_test_kind", Parameters = "UseScrollList" },
  { Name = "counter_of", Type = "ui_test_kind", Parameters = "CounterWidget['digits']" },
}
)";

// Progress and reset support as the test sets them.
class UIKind : public minikit::TestMinigame {
public:
    explicit UIKind(hom::HOMRoom* playRoom) : TestMinigame(playRoom) { familyCode = 1; }
    float GetProgress(int32_t* doneOut, int32_t* totalOut) override
    {
        if (doneOut)
            *doneOut = found;
        if (totalOut)
            *totalOut = total;
        return total > 0 ? static_cast<float>(found) / static_cast<float>(total) : 0.0f;
    }
    bool SupportsReset() override { return resettable; }
    bool OnUIItemSelected(const std::string& name, int32_t /*value*/) override
    {
        selected.push_back(name);
        return true;
    }
    std::vector<std::string> selected;
    int32_t found = 0;
    int32_t total = 0;
    bool resettable = false;
};

// Notes the clicks a list of items to put back hands on.
class ClickHolder : public hom::HOMMinigameHolder {
public:
    using HOMMinigameHolder::HOMMinigameHolder;
    bool OnClick(const math::Vec2& position, bool /*endsDrag*/) override
    {
        clicks.push_back(position);
        return true;
    }
    std::vector<math::Vec2> clicks;
};

// Where the pointer presses the first item of the icon list, and where in
// the play area it lets go.
inline const math::Vec2 kOnFirstIcon(0.65f, 0.15f);
inline const math::Vec2 kInPlay(0.3f, 0.5f);

// The left button pressed on the icon list's first item, dragged into the
// play area and let go there, as the mouse reports it; the pointer ends at
// rest in the corner.
inline void PressFirstIconAndLetGoInPlay(ui::UIScrollList* list)
{
    input::PointerState& pointer = input::Mouse::Instance().pointers[0];
    pointer.position = kOnFirstIcon;
    pointer.buttons[0].down = true;
    list->OnPress(kOnFirstIcon, 0);
    pointer.position = kInPlay;
    pointer.buttons[0].down = false;
    list->OnRelease(kInPlay, 0);
    pointer.position = math::Vec2(0.0f, 0.0f);
}

// The cursor the interaction manager shows after this frame's requests.
inline int32_t ShownCursor()
{
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    cursors.Update(false);
    return cursors.CurrentIndex();
}

// Where the manager lists the built-in cursor of that number.
inline int32_t BuiltInCursorIndex(int32_t id)
{
    hom::HOMInteractionManager& cursors = hom::HOMInteractionManager::Get();
    cursors.RegisterCursors();
    cursors.RequestCursor(id, true, false);
    return ShownCursor();
}

class ClassicUITest : public minikit::MinigameTest {
protected:
    ClassicUITest()
    {
        ui::WidgetHost::Install(&host);
        ui::SpriteRegistry::Install(&registry);
        font = new testkit::FixedFont("fixed", 10, 20);
        FontManager::Get().Add("fixed", font);
        homkit::ReadRows<hom::MinigameData>(kRows);
        hom::HOMMinigameFactory::Instance().Register("ui_test_kind", &minikit::Make<UIKind>, false);
        panel.Init("panel", math::Vec2(), math::Vec2(1.0f, 1.0f));
    }
    ~ClassicUITest() override
    {
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
        minigame.reset();
        for (const std::string& key : translated_)
            lang::StrMan::Instance().Remove(key, true);
        FontManager::Get().RemoveFont("fixed");
        ui::SpriteRegistry::Install(nullptr);
        ui::WidgetHost::Install(nullptr);
    }

    // The names' texts in the current language: capitalised.
    void Translate(const std::vector<std::string>& keys)
    {
        for (const std::string& key : keys) {
            std::u16string text = util::Utf8ToWide(key);
            text[0] = static_cast<char16_t>(text[0] - u'a' + u'A');
            lang::StrMan::Instance().Remove(key, true);
            lang::StrMan::Instance().Add(key, new lang::StrEntry{text, key});
            translated_.push_back(key);
        }
    }

    // No interface, no minigame and an empty panel, for the next case.
    void FreshPanel()
    {
        if (minigame)
            minigame->ui = nullptr;
        ui.reset();
        minigame.reset();
        std::vector<ui::UIWidget*> children;
        panel.GetChildren(children, false);
        for (ui::UIWidget* child : children)
            panel.RemoveChild(child, true);
    }

    template <typename Widget> Widget* Add(Widget* widget, const std::string& name, math::Vec2 pos, math::Vec2 size)
    {
        widget->Init(name, pos, size);
        panel.AddChild(widget);
        return widget;
    }
    // A grid list of one column at the top left, 0.5 x 0.4 of the screen.
    ui::UIListWidget* AddGrid()
    {
        return Add(new ui::UIListWidget(), "ho_list", math::Vec2(0.1f, 0.1f), math::Vec2(0.5f, 0.4f));
    }
    ui::UIWidget* AddText()
    {
        ui::UIWidget* text = Add(new ui::UIWidget(), "ho_text", math::Vec2(0.1f, 0.8f), math::Vec2(0.8f, 0.1f));
        text->SetFont("fixed");
        return text;
    }
    // A scroll list of 0.1 x 0.1 cells, three in view, sampling "sample"
    // whose child "ho_sample_text" takes the entry's text.
    ui::UIScrollList* AddScroll()
    {
        auto* sample = Add(new ui::UIWidget(), "sample", math::Vec2(0.0f, 0.0f), math::Vec2(0.1f, 0.1f));
        auto* text = new ui::UIWidget();
        text->Init("ho_sample_text", math::Vec2(), math::Vec2(0.1f, 0.1f));
        sample->AddChild(text);
        sample->SetVisible(false);
        auto* list = Add(new ui::UIScrollList(nullptr, "", ui::UIScrollList::kCanScrollVert), "ho_scrolllist",
                         math::Vec2(0.6f, 0.1f), math::Vec2(0.1f, 0.3f));
        list->SetControlName(ui::UIScrollList::kSample, "sample");
        return list;
    }

    // A scroll list of icons, three in view, that picks its item on the
    // press, sampling "sample" whose child "ho_sprite_sample_icon" takes
    // the entry's icon.
    ui::UIScrollList* AddIconScroll()
    {
        auto* sample = Add(new ui::UIWidget(), "sample", math::Vec2(), math::Vec2(0.1f, 0.1f));
        auto* icon = new ui::UIWidget();
        icon->Init("ho_sprite_sample_icon", math::Vec2(), math::Vec2(0.1f, 0.1f));
        sample->AddChild(icon);
        sample->SetVisible(false);
        auto* list = Add(new ui::UIScrollList(nullptr, "", ui::UIScrollList::kCanScrollVert |
                                                               ui::UIScrollList::kSelectOnMouseDown),
                         "ho_sprite_scrolllist", math::Vec2(0.6f, 0.1f), math::Vec2(0.1f, 0.3f));
        list->SetControlName(ui::UIScrollList::kSample, "sample");
        return list;
    }

    // The row's minigame and an interface of the type on the panel, set
    // up as the holder and the minigame do it.
    hom::HOMMinigameUIBase* Open(const std::string& row, const std::string& type, bool fullscreen = true)
    {
        minigame.reset(static_cast<UIKind*>(Create(row).release()));
        minigame->fullscreen = fullscreen;
        ui.reset(hom::HOMMinigameUIFactory::Instance().Create(type, &room, &panel, false));
        if (!ui)
            return nullptr;
        ui->minigame = minigame.get();
        ui->Init();
        minigame->ui = ui.get();
        hom::HOMMinigameUIStack::Get().SetCurrent(ui.get(), true);
        return ui.get();
    }

    // Entries named by the names, none found, without own colours.
    static std::vector<hom::HOListEntry> Entries(const std::vector<std::string>& names)
    {
        std::vector<hom::HOListEntry> out;
        for (const std::string& name : names) {
            hom::HOListEntry entry;
            entry.name = name;
            entry.text = util::Utf8ToWide(name);
            entry.shown = true;
            entry.displayColour = static_cast<int32_t>(0xFFFFFFFFu);
            out.push_back(entry);
        }
        return out;
    }
    void Update(std::vector<hom::HOListEntry>& entries)
    {
        ui->UpdateItemList(entries.data(), static_cast<int32_t>(entries.size()), false);
    }

    testkit::RecordingGraphics gfx{uitest::kScreenW, uitest::kScreenH};
    uitest::RecordingHost host;
    uitest::TestRegistry registry;
    testkit::FixedFont* font = nullptr;
    ui::UIWidget panel;
    std::unique_ptr<UIKind> minigame;
    std::unique_ptr<hom::HOMMinigameUIBase> ui;

private:
    std::vector<std::string> translated_;
};

} // namespace uikit
