#pragma once
// Writes Lua table text, one item per line, to a disk file or to memory:
// layouts, editor files and the Lua parts of saves. Every line is the
// indentation, one item and a newline; every item inside a table ends with a
// comma and tables open on a line of their own:
//
//   Info =
//   {
//      Count = 3,
//      Pos = { 0.500000, 0.250000 },
//   }
//
// What it writes reads back as the same values: strings are escaped as Lua
// reads them, numbers keep every bit (six decimals when those suffice, more
// digits otherwise), and inside a table a name that Lua would not take as a
// field name is written as a quoted key in brackets.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/vector.h"

namespace util {
class AbstractFile;
class MemoryFile;
} // namespace util

namespace script {

class WriteLua {
public:
    WriteLua();
    ~WriteLua();
    WriteLua(const WriteLua&) = delete;
    WriteLua& operator=(const WriteLua&) = delete;

    // Opens a text file for writing. Refused (logged) while the writer still
    // has a file object, which a failed open leaves behind until Close.
    bool Open(const std::string& path);
    // Writes into memory instead; take the text with GetMemory before Close.
    bool OpenMemory();
    // Closes the file but keeps its object (and so blocks the next open).
    void CloseFile();
    // Drops the file object.
    void Close();
    // The memory file after OpenMemory, else null.
    util::MemoryFile* GetMemory() const;

    void Indent();
    void Outdent();
    // Three spaces per level, at most 255 levels.
    std::string GetIndent() const;

    // Text as it is (format it with util::Format); WriteLine adds the
    // indentation before and a newline after.
    void Write(const std::string& text);
    void WriteLine(const std::string& text);

    // An empty name opens an unnamed table (an entry of a list).
    void BeginTable(const std::string& name);
    void EndTable(bool comma);
    void WriteInt(const std::string& name, int32_t value);
    void WriteUInt(const std::string& name, uint32_t value);
    void WriteFloat(const std::string& name, float value);
    void WriteVec2(const std::string& name, const math::Vec2& value);
    void WriteVec4(const std::string& name, const math::Vec4& value);
    void WriteString(const std::string& name, const std::string& text);
    // The item "Text" with the text in UTF-8.
    void WriteText(const std::u16string& text);

    // The text as it goes between double quotes in Lua source.
    static std::string Escape(const std::string& text);
    // A float as Lua text that reads back as exactly this float.
    static std::string FormatFloat(float value);

private:
    bool CanWrite() const { return file_ && open_; }
    // The name as it goes before " = ": as it is when Lua takes it as a name,
    // else ["quoted"] inside a table.
    std::string Key(const std::string& name) const;
    void WriteItem(const std::string& name, const std::string& value);

    std::unique_ptr<util::AbstractFile> file_;
    bool open_ = false;
    int32_t level_ = 0;
    // Tables begun and not yet ended: outside every table a name is a global.
    int32_t depth_ = 0;
};

} // namespace script
