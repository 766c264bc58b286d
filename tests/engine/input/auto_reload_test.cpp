#include "engine/input/auto_reload.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/fonts/font_manager.h"
#include "engine/res/res_man.h"
#include "tests/support/fixed_font.h"
#include "tests/support/input_fixture.h"

namespace {

using Log = std::vector<std::string>;

// A font that notes its reloads in a shared list.
class NotingFont : public testkit::FixedFont {
public:
    NotingFont(const std::string& label, Log* log) : FixedFont(label), log_(log) {}
    void Reload() override { log_->push_back(name); }

private:
    Log* log_;
};

// A texture surface that is ready as soon as it is opened, without a file.
class ReadySurface : public res::MRWResourceFile {
public:
    ReadySurface() { kind = res::kKindSurface; }
    bool Load() override { return LoadFile(); }
    bool LoadFile() override
    {
        state = res::kStateReady;
        return true;
    }
    void Release() override { state = res::kStateReleased; }
    static res::MRWResourceFile* Create() { return new ReadySurface; }
};

// The modifiers are asked of the system, so the tests set the system's
// modifier state; keys go through the keyboard manager as the window sends
// them. The fonts are the process's font manager's, as the game's are.
class AutoReloadTest : public inputtest::InputTest {
protected:
    AutoReloadTest()
    {
        AutoReload::Instance();
        for (const char* name : {"autoreload first", "autoreload second"})
            fonts.Add(name, new NotingFont(name, &reloads));
        for (Font* font : fonts.ListFonts())
            inListOrder.push_back(font->name);
    }
    ~AutoReloadTest() override
    {
        fonts.RemoveFont("autoreload first");
        fonts.RemoveFont("autoreload second");
        SDL_SetModState(KMOD_NONE);
    }

    void Press(int32_t key, SDL_Keymod modifiers)
    {
        SDL_SetModState(modifiers);
        input::Keyboard::Instance().KeyDown(key);
        input::Keyboard::Instance().KeyUp(key);
        SDL_SetModState(KMOD_NONE);
    }

    Log reloads;
    FontManager& fonts = FontManager::Get();
    Log inListOrder;
};

TEST_F(AutoReloadTest, CtrlAltFReloadsEveryFontInListOrder)
{
    struct Case {
        const char* what;
        SDL_Keymod modifiers;
        bool fires;
    };
    const Case cases[] = {
        {"F alone", KMOD_NONE, false},
        {"Ctrl+F", KMOD_LCTRL, false},
        {"Alt+F", KMOD_LALT, false},
        {"Shift+Alt+F", SDL_Keymod(KMOD_LSHIFT | KMOD_LALT), false},
        {"left Ctrl+Alt+F", SDL_Keymod(KMOD_LCTRL | KMOD_LALT), true},
        {"right Ctrl+Alt+F", SDL_Keymod(KMOD_RCTRL | KMOD_RALT), true},
        {"left Ctrl, right Alt", SDL_Keymod(KMOD_LCTRL | KMOD_RALT), true},
    };
    for (const Case& c : cases) {
        reloads.clear();
        Press(AutoReload::kFontKey, c.modifiers);
        EXPECT_EQ(reloads, c.fires ? inListOrder : Log{}) << c.what;
    }
}

TEST_F(AutoReloadTest, OtherListenersStillHearTheHotkey)
{
    Log heard;
    inputtest::KeyRecorder recorder(&heard);
    Press(AutoReload::kFontKey, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(reloads.size(), 2u);
    EXPECT_EQ(heard, (Log{"down 70", "up 70"}));
}

TEST_F(AutoReloadTest, RemovedFontsAreNotReloaded)
{
    fonts.RemoveFont("autoreload first");
    Press(AutoReload::kFontKey, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(reloads, Log{"autoreload second"});
}

TEST_F(AutoReloadTest, CtrlAltIReleasesEveryTextureSurfaceEvenLocked)
{
    // The process's resource manager keeps its creators and resources for
    // good: a repeated run finds them registered, and released.
    res::ResMan& resources = res::ResMan::Get();
    if (!resources.FindCreator("any.autoreloadtex"))
        resources.RegisterExtension("autoreloadtex", &ReadySurface::Create);
    res::MRWResourceFile* free = resources.GetResource("free.autoreloadtex");
    res::MRWResourceFile* locked = resources.GetResource("locked.autoreloadtex");
    ASSERT_NE(free, nullptr);
    ASSERT_NE(locked, nullptr);
    ASSERT_TRUE(free->Load());
    ASSERT_TRUE(locked->Load());
    locked->lockCount = 1;

    Press(AutoReload::kTextureKey, KMOD_LCTRL);
    EXPECT_EQ(free->state, res::kStateReady);

    Press(AutoReload::kTextureKey, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(free->state, res::kStateReleased);
    EXPECT_EQ(locked->state, res::kStateReleased);
    locked->lockCount = 0;
}

// Hotkeys stay for the life of the process, so what they count must too;
// the user data picks the counter.
int g_calls[3];

void Count(uintptr_t counter) { ++g_calls[counter]; }

TEST_F(AutoReloadTest, AddedHotkeysRunWithTheirUserDataAndTheFirstStays)
{
    std::fill(std::begin(g_calls), std::end(g_calls), 0);
    AutoReload::Instance().AddHotkey(AutoReload::kFontKey, &Count, 0);
    Press(AutoReload::kFontKey, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(g_calls[0], 0);
    EXPECT_EQ(reloads.size(), 2u) << "the built-in font reload stays";

    AutoReload::Instance().AddHotkey(75, &Count, 1);
    Press(75, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    Press(75, KMOD_LALT);
    EXPECT_EQ(g_calls[1], 1);

    // A hotkey without a callback holds its key and does nothing.
    AutoReload::Instance().AddHotkey(76, nullptr, 0);
    AutoReload::Instance().AddHotkey(76, &Count, 2);
    Press(76, SDL_Keymod(KMOD_LCTRL | KMOD_LALT));
    EXPECT_EQ(g_calls[2], 0);
}

} // namespace
