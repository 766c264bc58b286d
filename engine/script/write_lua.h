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
//
// A disk file is written whole or not at all: the text goes to a file beside
// it (its name plus ".tmp"), which replaces it once flushed to the disk, so
// a failed write leaves the file that was there exactly as it was. A
// relative path names a content file: with a content folder mounted (the
// developer's edits, vfs::VFS) it is written there, its folders made as
// needed, and the game reads it from there next.
//
// What Lua could not read back is refused rather than written: a global
// named by no Lua name, and tables nested past what Lua's compiler takes.
// The refusal is logged, the writer returns false, and the writer stays
// failed: nothing more is written, the memory text is not handed out and
// the half-written file is removed when it is closed, so that no unreadable
// record is ever stored. A write that fails on disk fails the writer the
// same way.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace util {
class AbstractFile;
class FileIO;
class MemoryFile;
} // namespace util

namespace script {

class WriteLua {
public:
    // Tables a text may nest, the outermost included. Readers of nested
    // records (screen layouts) take their depth limit from it, so that
    // whatever they read can be written back.
    static constexpr int32_t kMaxNestedTables = 128;
    static constexpr const char* kTempSuffix = ".tmp";

    WriteLua();
    ~WriteLua();
    WriteLua(const WriteLua&) = delete;
    WriteLua& operator=(const WriteLua&) = delete;

    // Opens a text file for writing. Refused (logged) while the writer still
    // has a file object, which a failed open leaves behind until Close.
    bool Open(const std::string& path);
    // Writes into memory instead; take the text with GetMemory before Close.
    bool OpenMemory();
    // Writes at the position of a file its caller owns and keeps open (a
    // save being built), so that the text needs no copy of its own; closing
    // leaves that file open.
    bool OpenInto(util::AbstractFile& file);
    // Closes the file but keeps its object (and so blocks the next open),
    // putting a disk file in its place. False when the writer failed, the
    // file lost bytes or could not take its place; the written file is then
    // removed and the old one kept.
    bool CloseFile();
    // Drops the file object, closing it as CloseFile does.
    bool Close();
    // The memory file after OpenMemory; null otherwise and once the writer
    // has failed.
    util::MemoryFile* GetMemory() const;
    // True once something was refused or a write failed, until the next open.
    bool Failed() const { return failed_; }
    // Floats as "%f" prints them, six decimals under the C locale, for the
    // file formats that say so; finite values only, as FormatFloat.
    void SetFixedFloats(bool on) { fixedFloats_ = on; }

    void Indent();
    void Outdent();
    // Three spaces per level, at most 255 levels.
    std::string GetIndent() const;

    // Text as it is (format it with util::Format); WriteLine adds the
    // indentation before and a newline after. Each writer returns false when
    // nothing was written.
    bool Write(const std::string& text);
    bool WriteLine(const std::string& text);

    // An empty name opens an unnamed table (an entry of a list).
    bool BeginTable(const std::string& name);
    bool EndTable(bool comma);
    bool WriteInt(const std::string& name, int32_t value);
    bool WriteUInt(const std::string& name, uint32_t value);
    bool WriteFloat(const std::string& name, float value);
    bool WriteVec2(const std::string& name, const math::Vec2& value);
    bool WriteVec4(const std::string& name, const math::Vec4& value);
    bool WriteString(const std::string& name, const std::string& text);
    // The item "Text" with the text in UTF-8.
    bool WriteText(const std::u16string& text);

    // The text as it goes between double quotes in Lua source.
    static std::string Escape(const std::string& text);
    // A float as Lua text that reads back as exactly this float.
    static std::string FormatFloat(float value);
    // A float with six decimals, as "%f" prints it under the C locale;
    // non-finite values as FormatFloat writes them.
    static std::string FormatFixed(float value);

private:
    bool CanWrite() const { return file_ && open_ && !failed_; }
    // True (logged) while the writer still has a file, which blocks an open.
    bool StillHasFile(const std::string& what) const;
    // Takes the file to write and starts afresh.
    void Start(std::unique_ptr<util::AbstractFile> owned, util::AbstractFile& file);
    int32_t IndentSpaces() const;
    // A line is built in line_: its indentation, then what is appended, then
    // the newline as it is written.
    void StartLine() { line_.assign(static_cast<size_t>(IndentSpaces()), ' '); }
    bool EndLine();
    // Appends the name as it goes before " = ": as it is when Lua takes it
    // as a name, else ["quoted"] inside a table. False (logged) for a global
    // that Lua cannot name.
    bool AppendKey(const std::string& name);
    // A line with the key and " = "; the value is appended to line_.
    bool StartItem(const std::string& name);
    bool EndItem();
    bool WriteItem(const std::string& name, const std::string& value);
    static void AppendEscaped(std::string& out, const std::string& text);
    std::string Float(float value) const { return fixedFloats_ ? FormatFixed(value) : FormatFloat(value); }
    // Logs the refusal and fails the writer; always false.
    bool Refuse(const std::string& why);
    // The registers Lua's compiler holds while it is inside every open table.
    int32_t RegistersInUse() const;

    // The file written, owned_ unless OpenInto gave it; the same file again
    // by its kind, for what only that kind does.
    std::unique_ptr<util::AbstractFile> owned_;
    util::AbstractFile* file_ = nullptr;
    util::FileIO* disk_ = nullptr;
    util::MemoryFile* memory_ = nullptr;
    // Kept from line to line, so that lines do not allocate once it has grown.
    std::string line_;
    // The file the text is for, and the one it is written to (the target
    // itself or a file beside it).
    std::string target_;
    std::string written_;
    bool open_ = false;
    bool failed_ = false;
    bool fixedFloats_ = false;
    int32_t level_ = 0;
    struct OpenTable {
        bool field;       // a named field of the table around it (not a global)
        bool entry;       // an unnamed entry of the table around it
        uint32_t entries; // the unnamed entries it holds so far
    };
    // The tables begun and not yet ended, outermost first. Outside every
    // table a name is a global.
    std::vector<OpenTable> openTables_;
};

} // namespace script
