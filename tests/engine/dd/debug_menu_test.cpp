#include "engine/dd/debug_menu.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "engine/dd/dd_man.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/render/fonts/font_manager.h"
#include "platform/win32/virtual_keys.h"
#include "tests/engine/dd/dd_screen.h"
#include "tests/support/fixed_font.h"
#include "tests/support/input_fixture.h"
#include "tests/support/recording_graphics.h"

namespace {

using Names = std::vector<std::string>;
using Draw = testkit::RecordingGraphics::Draw;
using dd::DebugMenu;
using dd::MenuRect;
using math::Vec2;

using ddtest::kHeight;
using ddtest::kWidth;
constexpr float kLine = 20.0f / kHeight; // the fixed font's line height
// Glyphs snap to whole pixels and quads are shifted by half a pixel.
constexpr float kPixelSlack = 1.5f;

Names g_chosen;

void Note(uintptr_t a, uintptr_t b) { g_chosen.push_back(std::to_string(a) + "," + std::to_string(b)); }

std::string ValueOf(const dd::DebugMenuItem& item, uintptr_t user)
{
    return item.name + "=" + std::to_string(user);
}

// A listener of the game below the menu, noting the releases it hears.
class GameListener : public input::MouseListener {
public:
    void OnPointerRelease(int32_t, Button, Pointer) override { ++releases; }
    int releases = 0;
};

class FixedArea : public dd::DrawingArea {
public:
    explicit FixedArea(const MenuRect& r) : rect(r) {}
    MenuRect GetDrawingArea() const override { return rect; }
    MenuRect rect;
};

// A menu of its own on a 1366 x 768 recording renderer, with the fixed font
// (10 x 20 pixels) as "smallfont".
class DebugMenuTest : public inputtest::InputTest {
protected:
    DebugMenuTest() : gfx(1366, 768)
    {
        g_chosen.clear();
        FontManager::Get().Add("SmallFont", new testkit::FixedFont("SmallFont", 10, 20));
        // Text and shapes queued by an earlier test go now.
        FontManager::Get().FlushText();
        dd::DdMan::Instance().Render2D();
        // The mouse sorts its listeners by priority on its next pass.
        input::Mouse::Instance().Update(0.0f);
        gfx.ClearRecords();
    }
    ~DebugMenuTest() override
    {
        SDL_SetModState(KMOD_NONE);
        DebugMenu::SetDrawingArea(nullptr);
        FontManager::Get().RemoveFont("SmallFont");
    }

    // Categories A (two entries) and B (three), then "System" with "Exit":
    // indices 0-1, 2-4 and 5 once sorted.
    void AddGroups()
    {
        menu.AddItem("b2", "B", 3, false, &Note, 2, 3);
        menu.AddItem("a1", "A", 2, false, &Note, 1, 2, &ValueOf, 7);
        menu.AddItem("b0", "B", 1, false, &Note, 2, 0);
        menu.AddItem("a0", "A", 1, false, &Note, 1, 0);
        menu.AddItem("b1", "B", 2, true, &Note, 2, 1);
    }
    Names Order() const
    {
        Names names;
        for (const auto& item : menu.Items())
            names.push_back(item->name);
        return names;
    }
    static void Press(int32_t key, SDL_Keymod modifiers = KMOD_NONE)
    {
        SDL_SetModState(modifiers);
        input::Keyboard::Instance().KeyDown(key);
        input::Keyboard::Instance().KeyUp(key);
        SDL_SetModState(KMOD_NONE);
    }
    static void PointAt(const Vec2& p) { input::Mouse::Instance().Move(p); }
    static void Click(const Vec2& p)
    {
        PointAt(p);
        input::Mouse::Instance().ButtonDown(0);
        input::Mouse::Instance().ButtonUp(0);
    }
    static Vec2 Centre(const MenuRect& r) { return Vec2((r.left + r.right) * 0.5f, (r.top + r.bottom) * 0.5f); }
    const dd::DebugMenuItem& At(size_t i) const { return *menu.Items()[i]; }

    testkit::RecordingGraphics gfx;
    DebugMenu menu;
};

void ExpectRect(const MenuRect& r, float left, float top, float right, float bottom, const std::string& what)
{
    EXPECT_NEAR(r.left, left, 1e-5f) << what;
    EXPECT_NEAR(r.top, top, 1e-5f) << what;
    EXPECT_NEAR(r.right, right, 1e-5f) << what;
    EXPECT_NEAR(r.bottom, bottom, 1e-5f) << what;
}
void ExpectHidden(const MenuRect& r, const std::string& what) { ExpectRect(r, -1, -1, -1, -1, what); }

TEST_F(DebugMenuTest, StartsClosedWithTheExitEntryAndHearsNothing)
{
    ASSERT_EQ(menu.Items().size(), 1u);
    const dd::DebugMenuItem& exit = At(0);
    EXPECT_EQ(exit.name, "Exit");
    EXPECT_EQ(exit.category, "System");
    EXPECT_EQ(exit.order, 9999);
    EXPECT_TRUE(exit.closeOnSelect);
    EXPECT_EQ(exit.callback, nullptr);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(menu.Selected(), -1);

    AddGroups();
    Press(platform::VK_DOWN);
    input::Mouse::Instance().Wheel(-120);
    EXPECT_EQ(menu.Selected(), -1);

    menu.Open();
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_EQ(menu.Selected(), 0);
    Press(platform::VK_DOWN);
    EXPECT_EQ(menu.Selected(), 1);
    menu.Close();
    Press(platform::VK_DOWN);
    EXPECT_EQ(menu.Selected(), 1);
}

TEST_F(DebugMenuTest, AddFindAndRemoveIgnoreCase)
{
    menu.AddItem("Load", "Game", 3, false, &Note, 1, 2);
    // The same name and category replace the entry's fields in place.
    menu.AddItem("LOAD", "game", 7, true, nullptr, 5, 6, &ValueOf, 9);
    ASSERT_EQ(menu.Items().size(), 2u);
    const dd::DebugMenuItem* load = menu.FindItem("load", "");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(load, menu.FindItem("Load", "GAME"));
    EXPECT_EQ(menu.FindItem("load", "other"), nullptr);
    EXPECT_EQ(load->order, 7);
    EXPECT_TRUE(load->closeOnSelect);
    EXPECT_EQ(load->callback, nullptr);
    EXPECT_EQ(load->argument1, 5u);
    EXPECT_EQ(load->argument2, 6u);
    EXPECT_EQ(load->valueCallback, &ValueOf);
    EXPECT_EQ(load->valueUser, 9u);

    for (const char* category : {"A", "B", "C"})
        menu.AddItem("Dup", category, 1, false, nullptr);
    menu.AddItem("Keep", "system", 1, false, nullptr);
    menu.RemoveItem("dup", "b");
    EXPECT_EQ(Order(), (Names{"Exit", "LOAD", "Dup", "Dup", "Keep"}));
    menu.RemoveItem("DUP", "");
    EXPECT_EQ(Order(), (Names{"Exit", "LOAD", "Keep"}));

    // The exit entry stays whatever is removed.
    menu.RemoveItem("exit", "");
    menu.RemoveItem("Exit", "System");
    menu.RemoveCategory("system");
    EXPECT_EQ(Order(), (Names{"Exit", "LOAD"}));
    menu.RemoveCategory("GAME");
    EXPECT_EQ(Order(), (Names{"Exit"}));
}

// Entries without a category sort as a category of their own (the empty
// text, so first); equal keys keep the order they were added in.
TEST_F(DebugMenuTest, SortOrdersByCategoryThenOrderWithEmptyCategoriesMixedIn)
{
    struct Entry {
        const char* name;
        const char* category;
        int32_t order;
    };
    const Entry entries[] = {{"b1", "B", 2}, {"n1", "", 5},  {"a1", "A", 9}, {"n2", "", 1},
                             {"b2", "B", 1}, {"a2", "A", 9}, {"n3", "", 5},  {"lower", "a", 0}};
    for (const Entry& e : entries)
        menu.AddItem(e.name, e.category, e.order, false, nullptr);
    menu.Sort();
    EXPECT_EQ(Order(), (Names{"n2", "n1", "n3", "a1", "a2", "b2", "b1", "Exit", "lower"}));
    EXPECT_EQ(menu.Selected(), 0);
}

TEST_F(DebugMenuTest, SortKeepsEveryEntryOfALargeMixedMenu)
{
    const char* const categories[] = {"", "A", "B", "a", "Zed", ""};
    std::mt19937 random(7);
    std::vector<std::string> added{"Exit"};
    for (int i = 0; i < 400; ++i) {
        const std::string name = "e" + std::to_string(i);
        menu.AddItem(name, categories[random() % 6], static_cast<int32_t>(random() % 4), false, nullptr);
        added.push_back(name);
    }
    menu.Sort();

    Names sorted = Order();
    ASSERT_EQ(sorted.size(), added.size());
    for (size_t i = 1; i < menu.Items().size(); ++i) {
        const dd::DebugMenuItem& a = At(i - 1);
        const dd::DebugMenuItem& b = At(i);
        ASSERT_TRUE(a.category < b.category || (a.category == b.category && a.order <= b.order))
            << i << ": " << a.category << "/" << a.order << " before " << b.category << "/" << b.order;
        // Stable: among equal keys the earlier added comes first.
        if (a.category == b.category && a.order == b.order && a.name != "Exit" && b.name != "Exit") {
            EXPECT_LT(std::stoi(a.name.substr(1)), std::stoi(b.name.substr(1))) << i;
        }
    }
    std::sort(sorted.begin(), sorted.end());
    std::sort(added.begin(), added.end());
    EXPECT_EQ(sorted, added);
}

TEST_F(DebugMenuTest, KeysMoveTheSelectionWrappingAndByGroupWithShift)
{
    AddGroups();
    menu.Open();
    ASSERT_EQ(Order(), (Names{"a0", "a1", "b0", "b1", "b2", "Exit"}));
    struct Step {
        int32_t key;
        SDL_Keymod modifiers;
        int32_t selected;
    };
    const Step steps[] = {
        {platform::VK_UP, KMOD_NONE, 5},     // up from the first: the last
        {platform::VK_DOWN, KMOD_NONE, 0},   // down from the last: the first
        {platform::VK_DOWN, KMOD_NONE, 1},
        {platform::VK_DOWN, KMOD_NONE, 2},
        {platform::VK_DOWN, KMOD_NONE, 3},   // the second of B
        {platform::VK_UP, KMOD_LSHIFT, 1},   // the last of A
        {platform::VK_DOWN, KMOD_RSHIFT, 2}, // the first of B
        {platform::VK_DOWN, KMOD_LSHIFT, 5}, // System
        {platform::VK_DOWN, KMOD_LSHIFT, 0}, // past the end: the first
        {platform::VK_UP, KMOD_LSHIFT, 5},   // A begins the list: the last
        {platform::VK_UP, KMOD_LSHIFT, 4},   // the last of B
    };
    for (const Step& s : steps) {
        Press(s.key, s.modifiers);
        EXPECT_EQ(menu.Selected(), s.selected) << s.key << " " << s.modifiers;
    }
}

TEST_F(DebugMenuTest, EnterRunsTheSelectedEntryAndClosesWhenItSaysSo)
{
    AddGroups();
    menu.Open();
    Press(platform::VK_DOWN);
    Press(platform::VK_RETURN); // a1: stays open
    EXPECT_EQ(g_chosen, Names{"1,2"});
    EXPECT_TRUE(menu.IsOpen());
    Press(platform::VK_DOWN);
    Press(platform::VK_DOWN);
    Press(platform::VK_RETURN); // b1: closes
    EXPECT_EQ(g_chosen, (Names{"1,2", "2,1"}));
    EXPECT_FALSE(menu.IsOpen());
    Press(platform::VK_RETURN); // closed: nothing
    EXPECT_EQ(g_chosen.size(), 2u);

    menu.Open();
    Press(platform::VK_UP);
    Press(platform::VK_RETURN); // Exit: no callback, closes
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(g_chosen.size(), 2u);
}

TEST_F(DebugMenuTest, TheWheelMovesByOneWithoutWrapping)
{
    AddGroups();
    menu.Open();
    input::Mouse& mouse = input::Mouse::Instance();
    mouse.Wheel(120); // up at the first: nothing
    EXPECT_EQ(menu.Selected(), 0);
    mouse.Wheel(-120);
    mouse.Wheel(-120);
    EXPECT_EQ(menu.Selected(), 2);
    mouse.Wheel(120);
    EXPECT_EQ(menu.Selected(), 1);
    for (int i = 0; i < 8; ++i)
        mouse.Wheel(-120);
    EXPECT_EQ(menu.Selected(), 5); // down at the last: nothing
}

// Drawn on the recording renderer with the fixed font; real pixels with a
// real font: tests/engine/dx9/dev_overlay_test.cpp.
TEST_F(DebugMenuTest, RenderLaysOutHeadersAndTheSelectedGroupOnly)
{
    AddGroups();
    menu.Open();
    PointAt(Vec2(0.99f, 0.99f));
    menu.Render();

    const float x = 0.05f;
    const float y = 0.05f;
    ExpectRect(At(0).headerRect, x, y, x + 0.5f, y + kLine, "A header");
    ExpectRect(At(0).itemRect, x, y + kLine, x + 0.5f, y + 2 * kLine, "a0");
    ExpectHidden(At(1).headerRect, "a1 header");
    ExpectRect(At(1).itemRect, x, y + 2 * kLine, x + 0.5f, y + 3 * kLine, "a1");
    ExpectRect(At(2).headerRect, x, y + 3 * kLine, x + 0.5f, y + 4 * kLine, "B header");
    for (size_t i = 2; i <= 4; ++i)
        ExpectHidden(At(i).itemRect, "B entry " + std::to_string(i));
    ExpectHidden(At(3).headerRect, "b1 header");
    ExpectRect(At(5).headerRect, x, y + 4 * kLine, x + 0.5f, y + 5 * kLine, "System header");
    ExpectHidden(At(5).itemRect, "Exit");

    // Only the selected entry's box: the pointer is over nothing.
    EXPECT_EQ(dd::DdMan::Instance().QueuedCount(dd::DdMan::kBox), 1);

    // The text lands where it stands.
    FontManager::Get().FlushText();
    const float unit = 30.0f / kWidth;
    struct Text {
        size_t glyphs;
        Vec2 at;
    };
    const Text texts[] = {
        {1, Vec2(x, y)},                              // "A"
        {4, Vec2(x + unit, y + kLine)},               // "(a0)"
        {4, Vec2(x + unit, y + 2 * kLine)},           // "a1 :"
        {4, Vec2(x + 12 * unit, y + 2 * kLine)},      // "a1=7"
        {1, Vec2(x, y + 3 * kLine)},                  // "B"
        {6, Vec2(x, y + 4 * kLine)},                  // "System"
    };
    ASSERT_EQ(gfx.draws.size(), std::size(texts));
    for (size_t i = 0; i < std::size(texts); ++i) {
        const Draw& d = gfx.draws[i];
        EXPECT_EQ(d.primitive, kPrimTriangleList) << i;
        // Spaces are glyphs too.
        EXPECT_EQ(d.count, 6 * texts[i].glyphs) << i;
        float left = d.vertices[0].x;
        float top = d.vertices[0].y;
        for (const ScreenVertex& v : d.vertices) {
            left = std::min(left, v.x);
            top = std::min(top, v.y);
        }
        EXPECT_NEAR(left, texts[i].at.x * kWidth, kPixelSlack) << i;
        EXPECT_NEAR(top, texts[i].at.y * kHeight, kPixelSlack) << i;
    }

    // The selected entry's box outlines its row.
    gfx.ClearRecords();
    dd::DdMan::Instance().Render2D();
    ASSERT_EQ(gfx.draws.size(), 1u);
    const Draw& box = gfx.draws[0];
    EXPECT_EQ(box.primitive, kPrimLineList);
    for (const ScreenVertex& v : box.vertices) {
        EXPECT_TRUE(std::abs(v.x - x * kWidth) < 0.01f || std::abs(v.x - (x + 0.5f) * kWidth) < 0.01f) << v.x;
        EXPECT_TRUE(std::abs(v.y - (y + kLine) * kHeight) < 0.01f ||
                    std::abs(v.y - (y + 2 * kLine) * kHeight) < 0.01f)
            << v.y;
        EXPECT_EQ(v.colour, DebugMenu::kSelectedColour);
    }
}

TEST_F(DebugMenuTest, HoverBoxesFollowThePointer)
{
    AddGroups();
    menu.Open();
    menu.Render();
    struct Case {
        const char* what;
        Vec2 pointer;
        int32_t boxes;
    };
    const Case cases[] = {
        {"beside the menu", Vec2(0.9f, 0.9f), 1},
        {"over the selected entry", Centre(At(0).itemRect), 2},
        {"over another entry", Centre(At(1).itemRect), 2},
        {"over the A header", Centre(At(0).headerRect), 2},
        {"over the collapsed B header", Centre(At(2).headerRect), 2},
    };
    for (const Case& c : cases) {
        dd::DdMan::Instance().Render2D();
        PointAt(c.pointer);
        menu.Render();
        EXPECT_EQ(dd::DdMan::Instance().QueuedCount(dd::DdMan::kBox), c.boxes) << c.what;
    }
}

TEST_F(DebugMenuTest, ClicksOpenGroupsChooseEntriesAndStopAtTheMenu)
{
    AddGroups();
    menu.Open();
    GameListener game;
    input::Mouse::Instance().Update(0.0f);
    menu.Render();

    // Beside the menu: the game hears it.
    Click(Vec2(0.9f, 0.9f));
    EXPECT_EQ(game.releases, 1);
    EXPECT_EQ(menu.Selected(), 0);

    // On a header: its group opens, the game hears nothing.
    Click(Centre(At(5).headerRect));
    EXPECT_EQ(menu.Selected(), 5);
    EXPECT_EQ(game.releases, 1);
    EXPECT_TRUE(g_chosen.empty());
    menu.Render();
    ExpectHidden(At(0).itemRect, "A collapsed");

    // On "Exit": the menu closes and the game hears nothing.
    Click(Centre(At(5).itemRect));
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(game.releases, 1);

    // Closed, the menu lets every click through.
    Click(Centre(At(5).itemRect));
    EXPECT_EQ(game.releases, 2);
}

TEST_F(DebugMenuTest, AClickOnAnEntryRunsIt)
{
    AddGroups();
    menu.Open();
    menu.Render();
    Click(Centre(At(1).itemRect));
    EXPECT_EQ(menu.Selected(), 1);
    EXPECT_EQ(g_chosen, Names{"1,2"});
    EXPECT_TRUE(menu.IsOpen());
}

TEST_F(DebugMenuTest, RowsPastTheAreaStartANewColumn)
{
    const FixedArea area(MenuRect{0.1f, 0.2f, 0.9f, 0.4f});
    DebugMenu::SetDrawingArea(&area);
    for (int i = 0; i < 8; ++i)
        menu.AddItem("e" + std::to_string(i), "Long", i, false, nullptr);
    menu.Open();
    ExpectRect(menu.Area(), 0.1f, 0.2f, 0.9f, 0.4f, "area");
    menu.Render();

    // 153.6 pixels of height: the header and six rows fit the first column.
    const float x = 0.1f + 0.8f * 0.05f;
    const float top = 0.2f + 0.2f * 0.05f;
    ExpectRect(At(0).headerRect, x, top, x + 0.5f, top + kLine, "header");
    ExpectRect(At(5).itemRect, x, top + 6 * kLine, x + 0.5f, top + 7 * kLine, "e5");
    ExpectRect(At(6).itemRect, x + 0.4f, top, x + 0.9f, top + kLine, "e6");
    ExpectRect(At(7).itemRect, x + 0.4f, top + kLine, x + 0.9f, top + 2 * kLine, "e7");
    // The next group starts below, in the new column.
    ExpectRect(At(8).headerRect, x + 0.4f, top + 2 * kLine, x + 0.9f, top + 3 * kLine, "System");
}

TEST_F(DebugMenuTest, EntriesAddedWhileOpenAreSortedBeforeTheNextDrawing)
{
    AddGroups();
    menu.Open();
    Press(platform::VK_DOWN);
    menu.AddItem("first", "0", 0, false, nullptr);
    EXPECT_EQ(menu.Items().back()->name, "first");
    menu.Render();
    EXPECT_EQ(At(0).name, "first");
    EXPECT_EQ(menu.Selected(), 0);

    // Entries removed while open may leave the selection beyond the list
    // until the next drawing sorts again: choosing then does nothing.
    Press(platform::VK_UP);
    EXPECT_EQ(menu.Selected(), 6);
    menu.RemoveCategory("0");
    menu.RemoveCategory("b");
    Press(platform::VK_RETURN);
    input::Mouse::Instance().Wheel(120);
    EXPECT_TRUE(g_chosen.empty());
    EXPECT_TRUE(menu.IsOpen());
    menu.Render();
    EXPECT_EQ(Order(), (Names{"a0", "a1", "Exit"}));
    EXPECT_EQ(menu.Selected(), 0);
}

TEST_F(DebugMenuTest, NothingIsDrawnClosedOrWithoutItsFont)
{
    AddGroups();
    menu.Render();
    menu.Open();
    FontManager::Get().RemoveFont("SmallFont");
    menu.Render();
    EXPECT_EQ(dd::DdMan::Instance().QueuedCount(dd::DdMan::kBox), 0);
    ExpectHidden(At(0).headerRect, "not drawn");
    FontManager::Get().Add("Other", new testkit::FixedFont("Other"));
    FontManager::Get().FlushText();
    EXPECT_TRUE(gfx.draws.empty());
    FontManager::Get().RemoveFont("Other");
}

} // namespace
