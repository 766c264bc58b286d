#include "engine/console/console.h"

#include <algorithm>

#include "engine/input/clipboard.h"
#include "engine/input/keyboard.h"
#include "engine/input/modifier_keys.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/script/lua_readers.h"
#include "engine/script/script_helper.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "platform/luaplus/lua_state.h"
#include "platform/win32/virtual_keys.h"

namespace console {

namespace {

// The process's console while it lives; the log's output goes nowhere
// before it is made and after it is gone.
Console* g_processConsole = nullptr;

constexpr const char* kBackgroundImage = "ui_img/blue.png";
constexpr const char* kLayoutTable = "Console";

} // namespace

Console& Console::Instance()
{
    static Console console(true);
    return console;
}

void Console::OnLogEntry(const char* text)
{
    if (g_processConsole && text)
        g_processConsole->AddLine(text);
}

Console::Console() : Console(false) {}

Console::Console(bool processWide) : processWide_(processWide)
{
    if (!processWide_)
        return;
    g_processConsole = this;
    util::Log::Instance().consoleCallback = &Console::OnLogEntry;
}

Console::~Console()
{
    if (!processWide_)
        return;
    g_processConsole = nullptr;
    if (util::Log::Alive() && util::Log::Instance().consoleCallback == &Console::OnLogEntry)
        util::Log::Instance().consoleCallback = nullptr;
}

void Console::Load(const std::string& scriptName, const std::string& fontName)
{
    state_ = script::CreateState(true);
    if (state_)
        for (const Binder binder : binders_)
            binder(*state_);
    if (!state_ || !script::LoadScriptFile(*state_, scriptName))
        LOG_MSG(util::MSG_WARNING, "console") << "Unable to open Console file " << scriptName;

    if (Graphics* graphics = Graphics::Get())
        backgroundImage_.reset(graphics->LoadImage(kBackgroundImage));

    textHeight_ = script::GetGlobalFloat(state_.get(), kLayoutTable, "TextHeight", textHeight_);
    promptPos_ = script::GetGlobalFloat(state_.get(), kLayoutTable, "PromptPos", promptPos_);
    backgroundHeight_ = script::GetGlobalFloat(state_.get(), kLayoutTable, "BackgroundHeight", backgroundHeight_);
    fontName_ = fontName;
}

void Console::AddBinder(Binder binder)
{
    if (binder && std::find(binders_.begin(), binders_.end(), binder) == binders_.end())
        binders_.push_back(binder);
}

void Console::Shutdown()
{
    backgroundImage_.reset();
    state_.reset();
}

void Console::Execute(const std::string& command)
{
    if (command.empty())
        return;
    if (util::ToLower(command) == kExitCommand) {
        open = false;
        return;
    }
    // By index and by copy: a handler may add or remove handlers.
    for (size_t i = 0; i < handlers_.size(); ++i) {
        const HandlerEntry entry = handlers_[i];
        if (entry.callback && entry.callback(command, entry.user))
            return;
    }
    if (!state_)
        return;
    // Commands are text; a precompiled chunk (pasted, say) is refused.
    // Errors reach the log through the state's error hook.
    state_->Run(command, command, luaplus::ChunkMode::TextOnly);
    if (echo)
        AddLine(command);
}

void Console::AddLine(const std::string& text)
{
    if (text.empty())
        return;
    std::string line = text;
    if (line.back() == '\n') {
        line.pop_back();
        if (line.size() >= kMaxEchoLength)
            return;
    }
    lines_.push_back(std::move(line));
    while (lines_.size() > kMaxLines)
        lines_.pop_front();
}

void Console::AddHandler(const void* owner, Handler handler, void* user)
{
    for (HandlerEntry& entry : handlers_) {
        if (entry.owner == owner) {
            entry.callback = handler;
            entry.user = user;
            return;
        }
    }
    handlers_.push_back({owner, handler, user});
}

void Console::RemoveHandler(const void* owner)
{
    for (auto it = handlers_.begin(); it != handlers_.end(); ++it) {
        if (it->owner == owner) {
            handlers_.erase(it);
            return;
        }
    }
}

void Console::OnKeyDown(const input::KeyState& key)
{
    if (disabled_)
        return;
    if (key.code == toggleKey)
        open = !open;
    if (!open)
        return;
    switch (key.code) {
    case platform::VK_BACK:
        if (!input_.empty())
            input_.pop_back();
        break;
    case platform::VK_RETURN:
        RunLine();
        break;
    case platform::VK_UP:
        if (historyCursor_ > 0)
            RecallHistory(historyCursor_ - 1);
        break;
    case platform::VK_DOWN:
        // The newest entry is as far as Down goes.
        if (historyCursor_ + 2 <= history_.size())
            RecallHistory(historyCursor_ + 1);
        break;
    case platform::VK_INSERT: {
        std::string pasted;
        if (input::IsShiftDown() && input::GetClipboardText(pasted))
            input_ += pasted;
        break;
    }
    default:
        break;
    }
}

void Console::RunLine()
{
    const std::string command = input_;
    // With echo on, a command run as Lua shows twice: as typed and as run.
    AddLine(command);
    Execute(command);
    history_.push_back(command);
    historyCursor_ = history_.size();
    input_.clear();
}

void Console::RecallHistory(size_t index)
{
    historyCursor_ = index;
    input_ = history_[index];
}

void Console::OnChar(uint32_t code)
{
    // Only printable ASCII is typed: the input is edited byte by byte, and
    // a wider code cut to one byte would type some other character.
    if (!open || disabled_ || code < input::Keyboard::kFirstCharacter || code > 0x7F)
        return;
    input_.push_back(static_cast<char>(code));
}

} // namespace console
