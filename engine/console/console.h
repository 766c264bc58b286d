#pragma once
// The developer console: a Lua prompt drawn over the top of the screen with
// its output lines and command history, and the command dispatcher that the
// rest of the program uses to run script commands by text. A command goes
// first to the registered handlers; what none takes runs as Lua in the
// console's own state, the one state with the standard libraries, which
// holds the functions of the console script.
//
// The process uses Instance(), which also receives the log's console
// output; a console of its own serves tests.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/keyboard_listener.h"

class Font;
class Image;

namespace luaplus { class State; }

namespace console {

class Console : public input::KeyboardListener {
public:
    // Gets a command and the user value it was registered with; true when
    // it has taken the command.
    using Handler = bool (*)(const std::string& command, void* user);
    // Puts script functions into the console's Lua state.
    using Binder = void (*)(luaplus::State& state);

    static constexpr size_t kMaxLines = 50;
    // A log text ending in a newline is dropped when the rest is this long
    // or longer.
    static constexpr size_t kMaxEchoLength = 1024;
    // Closes the console; case is ignored.
    static constexpr const char* kExitCommand = "/q";
    static constexpr int32_t kDefaultToggleKey = 122; // F11
    static constexpr uint32_t kBackgroundColour = 0x32000096u;
    static constexpr uint32_t kTextColour = 0xFFFFFFFFu;
    static constexpr float kLineX = 0.02f;
    static constexpr float kInputX = 0.01f;

    // The process's console, made on first use; from then on it receives
    // the log's console output.
    static Console& Instance();
    // The log's console output: a line of the process's console.
    static void OnLogEntry(const char* text);

    Console();
    ~Console() override;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

    // Makes the Lua state, runs the script in it (a missing or broken script
    // is logged and leaves the state empty), loads the background image,
    // reads the layout numbers of the script's table "Console" and keeps the
    // font name (empty: the font manager's default font).
    void Load(const std::string& scriptName, const std::string& fontName);
    // Each binder runs on every state Load makes, before its script; a
    // binder added twice runs once.
    void AddBinder(Binder binder);
    // Drops the background image and the Lua state.
    void Shutdown();

    // The exit command closes the console; otherwise the first handler that
    // takes the command ends it, else it runs as Lua (without a state,
    // before Load, only the handlers see it). With echo on, a command run
    // as Lua is added to the lines.
    void Execute(const std::string& command);
    // Keeps the newest kMaxLines lines. An empty text adds nothing. A final
    // newline is removed (a lone one adds an empty line); a text that had
    // one and is then kMaxEchoLength long or longer is dropped.
    void AddLine(const std::string& text);

    // One handler per owner: adding again replaces its callback and user
    // value in place.
    void AddHandler(const void* owner, Handler handler, void* user);
    void RemoveHandler(const void* owner);

    // A disabled console can be neither opened nor drawn, and ignores keys;
    // Execute still works.
    void SetDisabled(bool value) { disabled_ = value; }
    bool IsDisabled() const { return disabled_; }

    // Draws the open console: background, output lines from the newest
    // upwards, the input line.
    void Render();

    void OnKeyDown(const input::KeyState& key) override;
    void OnChar(uint32_t code) override;

    const std::deque<std::string>& Lines() const { return lines_; }
    const std::string& Input() const { return input_; }
    const std::vector<std::string>& History() const { return history_; }
    bool HasScriptState() const { return state_ != nullptr; }
    float PromptPos() const { return promptPos_; }
    float BackgroundHeight() const { return backgroundHeight_; }
    float TextHeight() const { return textHeight_; }

    // Set directly by their users.
    int32_t toggleKey = kDefaultToggleKey;
    bool open = false;
    bool echo = true;

private:
    struct HandlerEntry {
        const void* owner;
        Handler callback;
        void* user;
    };

    explicit Console(bool processWide);

    void RunLine();
    void RecallHistory(size_t index);
    // The font named by fontName_, else the default font; null when none.
    Font* FindFont() const;
    void DrawBackground();
    void DrawLines(Font& font);

    bool processWide_;
    std::string fontName_;
    bool disabled_ = false;
    std::unique_ptr<Image> backgroundImage_;
    std::deque<std::string> lines_;
    std::string input_;
    std::unique_ptr<luaplus::State> state_;
    size_t historyCursor_ = 0;
    std::vector<std::string> history_;
    std::vector<HandlerEntry> handlers_;
    std::vector<Binder> binders_;
    float promptPos_ = 0.4f;        // kept from the script; the drawing does not use it
    float backgroundHeight_ = 0.45f; // screen fractions
    float textHeight_ = 0.35f;       // where the lowest output line ends
};

} // namespace console
