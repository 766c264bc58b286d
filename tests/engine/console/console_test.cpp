#include "engine/console/console.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/clipboard.h"
#include "engine/input/keyboard.h"
#include "engine/util/log.h"
#include "platform/win32/virtual_keys.h"
#include "tests/support/input_fixture.h"
#include "tests/support/log_capture.h"
#include "tests/support/memory_script_source.h"
#include "tests/support/recording_graphics.h"

namespace {

using Lines = std::vector<std::string>;
using console::Console;

// A command handler that notes what it sees and takes the commands it is
// told to.
struct Recorder {
    static bool Handle(const std::string& command, void* user)
    {
        auto* self = static_cast<Recorder*>(user);
        self->seen.push_back(command);
        return self->takes;
    }
    bool takes = false;
    Lines seen;
};

Lines LinesOf(const Console& c) { return Lines(c.Lines().begin(), c.Lines().end()); }

// A console of its own on in-memory scripts; keys go through the keyboard
// manager as the window sends them.
class ConsoleTest : public inputtest::InputTest {
protected:
    ~ConsoleTest() override { SDL_SetModState(KMOD_NONE); }

    void LoadScript(const std::string& script)
    {
        scripts.Put("scripts/console.lua", script);
        console.Load("scripts/console.lua", "verdana");
    }
    static void Press(int32_t key)
    {
        input::Keyboard::Instance().KeyDown(key);
        input::Keyboard::Instance().KeyUp(key);
    }
    static void Type(const std::string& text)
    {
        for (char c : text)
            input::Keyboard::Instance().Char(static_cast<unsigned char>(c));
    }
    // Opens the console and enters the line at the prompt.
    void Enter(const std::string& text)
    {
        if (!console.open)
            Press(Console::kDefaultToggleKey);
        Type(text);
        Press(platform::VK_RETURN);
    }

    testkit::MemoryScriptSource scripts;
    testkit::LogCapture log;
    Console console;
};

TEST_F(ConsoleTest, ExecuteOffersHandlersInOrderThenRunsLua)
{
    Recorder first;
    Recorder second;
    console.AddHandler(&first, &Recorder::Handle, &first);
    console.AddHandler(&second, &Recorder::Handle, &second);

    // Before Load there is no Lua state: only the handlers see commands.
    console.Execute("OnStartUp()");
    EXPECT_EQ(first.seen, Lines{"OnStartUp()"});
    EXPECT_EQ(second.seen, Lines{"OnStartUp()"});
    EXPECT_TRUE(console.Lines().empty());

    LoadScript("function Shout(s) print('shout ' .. s) end");
    ASSERT_TRUE(console.HasScriptState());
    console.Execute("Shout('one')");
    EXPECT_TRUE(log.Contains("shout one", util::MSG_SCRIPT)) << log.All();
    EXPECT_EQ(LinesOf(console), Lines{"Shout('one')"});

    // A handler that takes the command keeps it from the later handlers and
    // from Lua, and nothing is echoed.
    first.takes = true;
    log.Clear();
    console.Execute("Shout('two')");
    EXPECT_EQ(second.seen.back(), "Shout('one')");
    EXPECT_FALSE(log.Contains("shout two"));
    EXPECT_EQ(console.Lines().size(), 1u);

    // The exit command closes the console whatever its case, and goes
    // nowhere; an empty command does nothing at all.
    console.open = true;
    console.Execute("/Q");
    console.Execute("");
    EXPECT_FALSE(console.open);
    EXPECT_EQ(first.seen.size(), 3u);

    // With echo off a command still runs but is not added.
    first.takes = false;
    console.echo = false;
    console.Execute("Shout('three')");
    EXPECT_TRUE(log.Contains("shout three"));
    EXPECT_EQ(console.Lines().size(), 1u);
}

TEST_F(ConsoleTest, HandlersAreKeptOnePerOwnerInRegistrationOrder)
{
    Recorder a;
    Recorder b;
    Recorder c;
    Recorder replacement;
    const int ownerA = 0;
    const int ownerB = 0;
    const int ownerC = 0;
    console.AddHandler(&ownerA, &Recorder::Handle, &a);
    console.AddHandler(&ownerB, &Recorder::Handle, &b);
    console.AddHandler(&ownerC, &Recorder::Handle, &c);
    // Adding again for an owner replaces its handler in its place.
    console.AddHandler(&ownerA, &Recorder::Handle, &replacement);
    replacement.takes = true;
    console.Execute("x");
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(replacement.seen, Lines{"x"});
    EXPECT_TRUE(b.seen.empty());

    console.RemoveHandler(&ownerA);
    console.RemoveHandler(&replacement); // no such owner: nothing changes
    b.takes = true;
    console.Execute("y");
    EXPECT_EQ(b.seen, Lines{"y"});
    EXPECT_TRUE(c.seen.empty());
}

TEST_F(ConsoleTest, LuaErrorsAreLoggedAndTheConsoleGoesOn)
{
    LoadScript("");
    console.Execute("this is not lua");
    console.Execute("error('broken')");
    EXPECT_GE(log.Count("", util::MSG_ERROR), 2) << log.All();
    EXPECT_TRUE(log.Contains("broken", util::MSG_ERROR));
    // Both were run, so both are echoed.
    EXPECT_EQ(LinesOf(console), (Lines{"this is not lua", "error('broken')"}));
    console.Execute("print('still here')");
    EXPECT_TRUE(log.Contains("still here"));
}

TEST_F(ConsoleTest, PrecompiledCommandsAreRefused)
{
    LoadScript("");
    const std::string compiled = testkit::CompileLua("print('from bytecode')");
    ASSERT_FALSE(compiled.empty());
    console.Execute(compiled);
    EXPECT_FALSE(log.Contains("from bytecode"));
}

TEST_F(ConsoleTest, LoadReadsTheLayoutTableAndTheBackgroundImage)
{
    testkit::RecordingGraphics gfx;
    LoadScript("Console = { TextHeight = 0.3, BackgroundHeight = 0.5 }");
    EXPECT_FLOAT_EQ(console.TextHeight(), 0.3f);
    EXPECT_FLOAT_EQ(console.BackgroundHeight(), 0.5f);
    EXPECT_FLOAT_EQ(console.PromptPos(), 0.4f); // missing: the value stays
    EXPECT_EQ(gfx.imagesRequested, Lines{"ui_img/blue.png"});
    EXPECT_FALSE(log.Contains("Unable to open Console file"));

    console.Shutdown();
    EXPECT_FALSE(console.HasScriptState());
}

TEST_F(ConsoleTest, MissingScriptIsLoggedAndLeavesAnEmptyState)
{
    console.Load("scripts/console.lua", "");
    EXPECT_TRUE(log.Contains("Unable to open Console file scripts/console.lua", util::MSG_WARNING)) << log.All();
    EXPECT_FLOAT_EQ(console.TextHeight(), 0.35f);
    EXPECT_FLOAT_EQ(console.BackgroundHeight(), 0.45f);
    // Commands still run as Lua in the empty state.
    ASSERT_TRUE(console.HasScriptState());
    console.Execute("print(string.upper('libs'))");
    EXPECT_TRUE(log.Contains("LIBS"));
}

TEST_F(ConsoleTest, AddLineKeepsTheNewestFiftyAndDropsLongLogTexts)
{
    console.AddLine("");
    EXPECT_TRUE(console.Lines().empty());
    console.AddLine("\n"); // an empty line
    ASSERT_EQ(console.Lines().size(), 1u);
    EXPECT_EQ(console.Lines().back(), "");
    console.AddLine("");
    EXPECT_EQ(console.Lines().size(), 1u);

    const std::string longText(2000, 'x');
    console.AddLine(longText + "\n");
    EXPECT_EQ(console.Lines().size(), 1u);
    console.AddLine(longText);
    EXPECT_EQ(console.Lines().back(), longText);
    console.AddLine(std::string(1023, 'y') + "\n");
    EXPECT_EQ(console.Lines().back(), std::string(1023, 'y'));
    console.AddLine(std::string(1024, 'z') + "\n");
    EXPECT_EQ(console.Lines().back(), std::string(1023, 'y'));

    for (int i = 1; i <= 51; ++i)
        console.AddLine("line " + std::to_string(i) + "\n");
    ASSERT_EQ(console.Lines().size(), Console::kMaxLines);
    EXPECT_EQ(console.Lines().front(), "line 2");
    EXPECT_EQ(console.Lines().back(), "line 51");
}

TEST_F(ConsoleTest, ToggleKeyOpensAndClosesUnlessDisabled)
{
    Type("ab");
    EXPECT_EQ(console.Input(), ""); // closed: typing goes nowhere
    Press(Console::kDefaultToggleKey);
    EXPECT_TRUE(console.open);
    Type("ab");
    EXPECT_EQ(console.Input(), "ab");
    Press(Console::kDefaultToggleKey);
    EXPECT_FALSE(console.open);

    console.toggleKey = 192;
    Press(Console::kDefaultToggleKey);
    EXPECT_FALSE(console.open);
    Press(192);
    EXPECT_TRUE(console.open);

    // Disabled: the toggle key and editing keys are off.
    console.SetDisabled(true);
    Press(192);
    Press(platform::VK_BACK);
    Type("c");
    EXPECT_TRUE(console.open);
    EXPECT_EQ(console.Input(), "ab");
    console.SetDisabled(false);
    Press(192);
    EXPECT_FALSE(console.open);
}

TEST_F(ConsoleTest, TypingTakesPrintableAsciiAndBackspaceRemovesTheLastCharacter)
{
    Press(Console::kDefaultToggleKey);
    struct Case {
        uint32_t code;
        const char* input;
    };
    // Wider codes are not typed: cut to a byte they would type something else.
    const Case cases[] = {{'p', "p"}, {' ', "p "}, {'~', "p ~"}, {0xE9, "p ~"}, {0x4E2D, "p ~"}, {0x142, "p ~"}};
    for (const Case& c : cases) {
        input::Keyboard::Instance().Char(c.code);
        EXPECT_EQ(console.Input(), c.input) << c.code;
    }
    Press(platform::VK_BACK);
    Press(platform::VK_BACK);
    EXPECT_EQ(console.Input(), "p");
    Press(platform::VK_BACK);
    Press(platform::VK_BACK);
    EXPECT_EQ(console.Input(), "");
}

TEST_F(ConsoleTest, EnterAddsTheLineRunsItAndKeepsHistory)
{
    LoadScript("");
    Enter("print(1)");
    // Once as typed, once as run.
    EXPECT_EQ(LinesOf(console), (Lines{"print(1)", "print(1)"}));
    EXPECT_EQ(console.Input(), "");
    EXPECT_EQ(console.History(), Lines{"print(1)"});

    // The exit command entered at the prompt closes the console.
    Enter("/q");
    EXPECT_FALSE(console.open);
    EXPECT_EQ(console.History(), (Lines{"print(1)", "/q"}));
}

TEST_F(ConsoleTest, UpAndDownWalkTheHistory)
{
    Press(Console::kDefaultToggleKey);
    Press(platform::VK_UP);
    Press(platform::VK_DOWN);
    EXPECT_EQ(console.Input(), "");

    Enter("a");
    Enter("b");
    struct Step {
        int32_t key;
        const char* input;
    };
    const Step steps[] = {{platform::VK_UP, "b"},   {platform::VK_UP, "a"},  {platform::VK_UP, "a"},
                          {platform::VK_DOWN, "b"}, {platform::VK_DOWN, "b"}};
    for (const Step& s : steps) {
        Press(s.key);
        EXPECT_EQ(console.Input(), s.input) << s.key;
    }
}

TEST_F(ConsoleTest, ShiftInsertPastesTheClipboard)
{
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        GTEST_SKIP() << "no video: " << SDL_GetError();
    ASSERT_TRUE(input::SetClipboardText(u"Reload()"));
    Press(Console::kDefaultToggleKey);
    Type("x=");
    Press(platform::VK_INSERT); // Insert alone does nothing
    EXPECT_EQ(console.Input(), "x=");
    SDL_SetModState(KMOD_RSHIFT);
    Press(platform::VK_INSERT);
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(console.Input(), "x=Reload()");
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// The process's console receives the log's console output; a console of
// one's own does not take it over.
TEST(ConsoleEcho, TheProcessConsoleIsTheLogsConsoleOutput)
{
    Console& process = Console::Instance();
    {
        Console other;
    }
    ASSERT_EQ(util::Log::Instance().consoleCallback, &Console::OnLogEntry);
    util::Log::Instance().consoleCallback("from the log\n");
    EXPECT_EQ(process.Lines().back(), "from the log");
}

} // namespace
