#include "engine/script/write_lua.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <iterator>

#include "engine/util/file_io.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/util/utf.h"

namespace script {

namespace {

constexpr int32_t kMaxIndentLevel = 255;
constexpr int32_t kSpacesPerLevel = 3;

// Lua 5.1's reserved words, with the `continue` of our Lua build.
constexpr const char* kReservedWords[] = {
    "and",  "break", "continue", "do",  "else", "elseif", "end",    "false", "for",  "function",
    "if",   "in",    "local",    "nil", "not",  "or",     "repeat", "return", "then", "true",
    "until", "while",
};

bool IsNameStart(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

bool IsNameChar(char c)
{
    return IsNameStart(c) || (c >= '0' && c <= '9');
}

// What Lua takes as a name: a letter or underscore, then letters, digits
// and underscores, and no reserved word.
bool IsLuaName(const std::string& text)
{
    if (text.empty() || !IsNameStart(text[0]) || !std::all_of(text.begin(), text.end(), IsNameChar))
        return false;
    return std::none_of(std::begin(kReservedWords), std::end(kReservedWords),
                        [&](const char* word) { return text == word; });
}

// The value of `text` read the way Lua reads a number, rounded to float.
bool ReadsBackAs(const char* first, const char* last, float value)
{
    double parsed = 0.0;
    const auto result = std::from_chars(first, last, parsed);
    return result.ec == std::errc() && result.ptr == last && static_cast<float>(parsed) == value;
}

} // namespace

WriteLua::WriteLua() = default;

WriteLua::~WriteLua() = default;

bool WriteLua::Open(const std::string& path)
{
    if (file_) {
        LOG_MSG(util::MSG_WARNING, "write_lua") << "WriteLua file already open: unable to open at " << path;
        return false;
    }
    auto file = std::make_unique<util::FileIO>();
    open_ = file->Open(path, util::FILE_WRITE | util::FILE_TEXT);
    file_ = std::move(file);
    if (!open_) {
        LOG_MSG(util::MSG_WARNING, "write_lua") << "Unable to open WriteLua file at " << path;
        return false;
    }
    return true;
}

bool WriteLua::OpenMemory()
{
    if (file_) {
        LOG_MSG(util::MSG_WARNING, "write_lua") << "WriteLua file already open: unable to open at memory";
        return false;
    }
    file_ = std::make_unique<util::MemoryFile>();
    open_ = file_->Open("memory", util::FILE_WRITE | util::FILE_TEXT);
    return open_;
}

void WriteLua::CloseFile()
{
    if (CanWrite())
        file_->Close();
    open_ = false;
}

void WriteLua::Close()
{
    file_.reset();
    open_ = false;
}

util::MemoryFile* WriteLua::GetMemory() const
{
    return dynamic_cast<util::MemoryFile*>(file_.get());
}

void WriteLua::Indent()
{
    ++level_;
}

void WriteLua::Outdent()
{
    if (level_ > 0)
        --level_;
}

std::string WriteLua::GetIndent() const
{
    return std::string(static_cast<size_t>(std::clamp(level_, 0, kMaxIndentLevel) * kSpacesPerLevel), ' ');
}

void WriteLua::Write(const std::string& text)
{
    if (CanWrite())
        file_->WriteString(text);
}

void WriteLua::WriteLine(const std::string& text)
{
    Write(GetIndent() + text + "\n");
}

void WriteLua::BeginTable(const std::string& name)
{
    if (!name.empty())
        WriteLine(Key(name) + " =");
    WriteLine("{");
    ++level_;
    ++depth_;
}

void WriteLua::EndTable(bool comma)
{
    Outdent();
    if (depth_ > 0)
        --depth_;
    WriteLine(comma ? "}," : "}");
}

void WriteLua::WriteInt(const std::string& name, int32_t value)
{
    WriteItem(name, std::to_string(value));
}

void WriteLua::WriteUInt(const std::string& name, uint32_t value)
{
    WriteItem(name, std::to_string(value));
}

void WriteLua::WriteFloat(const std::string& name, float value)
{
    WriteItem(name, FormatFloat(value));
}

void WriteLua::WriteVec2(const std::string& name, const math::Vec2& value)
{
    WriteItem(name, "{ " + FormatFloat(value.x) + ", " + FormatFloat(value.y) + " }");
}

void WriteLua::WriteVec4(const std::string& name, const math::Vec4& value)
{
    WriteItem(name, "{ " + FormatFloat(value.x) + ", " + FormatFloat(value.y) + ", " + FormatFloat(value.z) +
                        ", " + FormatFloat(value.w) + " }");
}

void WriteLua::WriteString(const std::string& name, const std::string& text)
{
    WriteItem(name, "\"" + Escape(text) + "\"");
}

void WriteLua::WriteText(const std::u16string& text)
{
    WriteString("Text", util::WideToUtf8(text));
}

void WriteLua::WriteItem(const std::string& name, const std::string& value)
{
    WriteLine(Key(name) + " = " + value + ",");
}

std::string WriteLua::Key(const std::string& name) const
{
    if (IsLuaName(name))
        return name;
    if (depth_ == 0) {
        // A global can only be named by a Lua name; the text will not load.
        LOG_MSG(util::MSG_ERROR, "write_lua") << "WriteLua: \"" << name << "\" cannot name a global";
        return name;
    }
    return "[\"" + Escape(name) + "\"]";
}

std::string WriteLua::Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        switch (c) {
        case '\\': escaped += "\\\\"; break;
        case '"': escaped += "\\\""; break;
        case '\n': escaped += "\\n"; break;
        case '\r': escaped += "\\r"; break;
        default:
            if (byte < 0x20 || byte == 0x7F) {
                // Always three digits, so a digit that follows is not taken
                // into the escape.
                const char digits[] = {'\\', char('0' + byte / 100), char('0' + byte / 10 % 10),
                                       char('0' + byte % 10)};
                escaped.append(digits, sizeof digits);
            } else {
                escaped += c; // UTF-8 and other high bytes go through as they are
            }
        }
    }
    return escaped;
}

std::string WriteLua::FormatFloat(float value)
{
    // Lua has no literals for these; both expressions are computed when the
    // text runs.
    if (std::isnan(value))
        return "(0/0)";
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    char buffer[64];
    // The "%f" form keeps the text readable wherever it is exact.
    auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, 6);
    if (result.ec == std::errc() && ReadsBackAs(buffer, result.ptr, value))
        return std::string(buffer, result.ptr);
    // Nine significant digits identify every float.
    result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 9);
    return std::string(buffer, result.ptr);
}

} // namespace script
