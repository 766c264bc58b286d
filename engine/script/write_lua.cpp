#include "engine/script/write_lua.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <string_view>
#include <system_error>

#include "engine/util/file_io.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/util/utf.h"
#include "engine/vfs/vfs.h"
#include "platform/win32/sys_files.h"

namespace script {

namespace {

constexpr int32_t kMaxIndentLevel = 255;
constexpr int32_t kSpacesPerLevel = 3;

// Lua 5.1 compiles nested table constructors into registers: one for each
// open table, one for the key of a field once the chunk holds more than
// 256 constants, and one for each list entry not yet stored (they are
// stored 50 at a time). It takes at most 249 registers ("function or
// expression too complex") and 200 nested levels. The writer stays below
// both (kMaxNestedTables for the levels). Its tables leave room for what
// one item may hold besides: a list written line by line, with 49 entries
// not yet stored while the next, a table of two numbers, is read.
constexpr uint32_t kEntriesPerStore = 50;
constexpr int32_t kItemRegisters = 49 + 3;
constexpr int32_t kRegisterBudget = 249 - kItemRegisters;

// Lua 5.1's reserved words, with the `continue` of our Lua build.
constexpr std::string_view kReservedWords[] = {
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
                        [&](std::string_view word) { return text == word; });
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

WriteLua::~WriteLua() { Close(); }

bool WriteLua::StillHasFile(const std::string& what) const
{
    if (file_)
        LOG_MSG(util::MSG_WARNING, "write_lua") << "WriteLua file already open: unable to open at " << what;
    return file_ != nullptr;
}

void WriteLua::Start(std::unique_ptr<util::AbstractFile> owned, util::AbstractFile& file)
{
    owned_ = std::move(owned);
    file_ = &file;
    failed_ = false;
    openTables_.clear();
}

bool WriteLua::Open(const std::string& path)
{
    if (StillHasFile(path))
        return false;
    // A content file goes to the developer's content folder, whose folders
    // are made as it needs them.
    const vfs::VFS& files = vfs::VFS::Instance();
    target_ = files.ContentWritePath(path);
    if (target_ != path) {
        std::error_code error;
        std::filesystem::create_directories(std::filesystem::path(target_).parent_path(), error);
    }
    // The text goes to a file beside the target that takes the target's
    // place only once it is whole, so a failed write leaves the old file as
    // it was. A device or a pipe cannot be replaced and is written itself.
    std::error_code error;
    const auto status = std::filesystem::status(platform::ResolvePath(target_), error);
    const bool special = !error && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
    written_ = special ? target_ : target_ + kTempSuffix;
    auto file = std::make_unique<util::FileIO>();
    disk_ = file.get();
    Start(std::move(file), *disk_);
    open_ = disk_->Open(written_, util::FILE_WRITE | util::FILE_TEXT);
    if (!open_) {
        LOG_MSG(util::MSG_WARNING, "write_lua") << "Unable to open WriteLua file at " << path;
        return false;
    }
    return true;
}

bool WriteLua::OpenMemory()
{
    if (StillHasFile("memory"))
        return false;
    auto file = std::make_unique<util::MemoryFile>();
    memory_ = file.get();
    Start(std::move(file), *memory_);
    open_ = memory_->Open("memory", util::FILE_WRITE | util::FILE_TEXT);
    target_.clear();
    written_.clear();
    return open_;
}

bool WriteLua::OpenInto(util::AbstractFile& file)
{
    if (StillHasFile("a given file"))
        return false;
    Start(nullptr, file);
    open_ = true;
    target_.clear();
    written_.clear();
    return true;
}

bool WriteLua::CloseFile()
{
    if (!file_ || !open_)
        return !failed_;
    open_ = false;
    const bool replaces = disk_ && written_ != target_;
    // The new file reaches the disk before it replaces the old one.
    if (!failed_ && replaces && !disk_->Sync())
        Refuse("unable to write " + target_);
    // A file given to OpenInto stays open for its owner.
    if (owned_ && !owned_->Close() && !failed_)
        Refuse("unable to write " + target_);
    if (!failed_ && replaces && !util::RenameFile(written_, target_))
        Refuse("unable to replace " + target_);
    if (!failed_) {
        if (replaces)
            util::FileIO::SyncFolder(std::filesystem::path(target_).parent_path().string());
        return true;
    }
    // What is in the file cannot be read back whole; an old file it was to
    // replace stays as it was.
    if (disk_)
        disk_->Discard();
    return false;
}

bool WriteLua::Close()
{
    const bool kept = CloseFile();
    owned_.reset();
    file_ = nullptr;
    disk_ = nullptr;
    memory_ = nullptr;
    return kept;
}

util::MemoryFile* WriteLua::GetMemory() const { return failed_ ? nullptr : memory_; }

void WriteLua::Indent()
{
    ++level_;
}

void WriteLua::Outdent()
{
    if (level_ > 0)
        --level_;
}

int32_t WriteLua::IndentSpaces() const { return std::clamp(level_, 0, kMaxIndentLevel) * kSpacesPerLevel; }

std::string WriteLua::GetIndent() const { return std::string(static_cast<size_t>(IndentSpaces()), ' '); }

bool WriteLua::Write(const std::string& text)
{
    if (!CanWrite())
        return false;
    return file_->WriteString(text) || Refuse("unable to write " + (target_.empty() ? file_->GetName() : target_));
}

bool WriteLua::EndLine()
{
    line_ += '\n';
    return Write(line_);
}

bool WriteLua::WriteLine(const std::string& text)
{
    StartLine();
    line_ += text;
    return EndLine();
}

bool WriteLua::BeginTable(const std::string& name)
{
    const bool named = !name.empty();
    StartLine();
    bool ok = !named || AppendKey(name);
    // Counted even when refused, so that its EndTable still matches. An
    // unnamed table inside another is one of its list entries.
    openTables_.push_back({named && !openTables_.empty(), !named && !openTables_.empty(), 0});
    const bool tooDeep =
        static_cast<int32_t>(openTables_.size()) > kMaxNestedTables || RegistersInUse() > kRegisterBudget;
    if (ok && !failed_ && tooDeep)
        ok = Refuse("tables nested too deeply to be read back, at " +
                    (named ? line_.substr(static_cast<size_t>(IndentSpaces())) : "an unnamed table"));
    if (ok && named) {
        line_ += " =";
        ok = EndLine();
    }
    ok = ok && WriteLine("{");
    ++level_;
    return ok;
}

bool WriteLua::EndTable(bool comma)
{
    Outdent();
    if (!openTables_.empty()) {
        const bool entry = openTables_.back().entry;
        openTables_.pop_back();
        if (entry)
            ++openTables_.back().entries;
    }
    return WriteLine(comma ? "}," : "}");
}

bool WriteLua::WriteInt(const std::string& name, int32_t value)
{
    return WriteItem(name, std::to_string(value));
}

bool WriteLua::WriteUInt(const std::string& name, uint32_t value)
{
    return WriteItem(name, std::to_string(value));
}

bool WriteLua::WriteFloat(const std::string& name, float value)
{
    return WriteItem(name, Float(value));
}

bool WriteLua::WriteVec2(const std::string& name, const math::Vec2& value)
{
    return WriteItem(name, "{ " + Float(value.x) + ", " + Float(value.y) + " }");
}

bool WriteLua::WriteVec4(const std::string& name, const math::Vec4& value)
{
    return WriteItem(name, "{ " + Float(value.x) + ", " + Float(value.y) + ", " + Float(value.z) + ", " +
                               Float(value.w) + " }");
}

bool WriteLua::WriteString(const std::string& name, const std::string& text)
{
    if (!StartItem(name))
        return false;
    line_ += '"';
    AppendEscaped(line_, text);
    line_ += '"';
    return EndItem();
}

bool WriteLua::WriteText(const std::u16string& text)
{
    return WriteString("Text", util::WideToUtf8(text));
}

bool WriteLua::StartItem(const std::string& name)
{
    StartLine();
    if (!AppendKey(name))
        return false;
    line_ += " = ";
    return true;
}

bool WriteLua::EndItem()
{
    line_ += ',';
    return EndLine();
}

bool WriteLua::WriteItem(const std::string& name, const std::string& value)
{
    if (!StartItem(name))
        return false;
    line_ += value;
    return EndItem();
}

bool WriteLua::AppendKey(const std::string& name)
{
    if (IsLuaName(name)) {
        line_ += name;
        return true;
    }
    if (openTables_.empty())
        return Refuse("\"" + name + "\" cannot name a global");
    line_ += "[\"";
    AppendEscaped(line_, name);
    line_ += "\"]";
    return true;
}

bool WriteLua::Refuse(const std::string& why)
{
    LOG_MSG(util::MSG_ERROR, "write_lua") << "WriteLua: " << why;
    failed_ = true;
    return false;
}

int32_t WriteLua::RegistersInUse() const
{
    int32_t registers = 0;
    for (const OpenTable& table : openTables_)
        registers += (table.field ? 2 : 1) + static_cast<int32_t>(table.entries % kEntriesPerStore);
    return registers;
}

std::string WriteLua::Escape(const std::string& text)
{
    std::string escaped;
    escaped.reserve(text.size());
    AppendEscaped(escaped, text);
    return escaped;
}

void WriteLua::AppendEscaped(std::string& escaped, const std::string& text)
{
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
}

namespace {

// Lua has no literals for these; both expressions are computed when the
// text runs. Empty for a finite value.
std::string NonFinite(float value)
{
    if (std::isnan(value))
        return "(0/0)";
    if (std::isinf(value))
        return value > 0 ? "1e999" : "-1e999";
    return std::string();
}

// A zero written with a sign loses it: Lua 5.1 keeps one constant for
// numbers that compare equal in a chunk, so a -0 written before a 0 would
// read the 0 back as -0, and the text written again would differ.
std::string Unsigned(const char* begin, const char* end)
{
    if (begin != end && *begin == '-' && std::all_of(begin + 1, end, [](char c) { return c == '0' || c == '.'; }))
        ++begin;
    return std::string(begin, end);
}

} // namespace

std::string WriteLua::FormatFixed(float value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    // The largest float has 39 digits before the point.
    char buffer[64];
    const auto result = std::to_chars(std::begin(buffer), std::end(buffer), static_cast<double>(value),
                                      std::chars_format::fixed, 6);
    return Unsigned(buffer, result.ptr);
}

std::string WriteLua::FormatFloat(float value)
{
    if (!std::isfinite(value))
        return NonFinite(value);
    char buffer[64];
    // The "%f" form keeps the text readable wherever it is exact.
    auto result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::fixed, 6);
    if (result.ec == std::errc() && ReadsBackAs(buffer, result.ptr, value))
        return Unsigned(buffer, result.ptr);
    // Nine significant digits identify every float.
    result = std::to_chars(std::begin(buffer), std::end(buffer), value, std::chars_format::general, 9);
    return Unsigned(buffer, result.ptr);
}

} // namespace script
