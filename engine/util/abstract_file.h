#pragma once
// The one interface through which the engine reads and writes bytes, on
// disk (FileIO) or in memory (MemoryFile).
#include <cstdint>
#include <string>

namespace util {

// Open flags, kept by the file.
enum FileOpenFlag : uint32_t {
    FILE_READ = 0x01,   // the mode when neither write nor append is given
    FILE_WRITE = 0x02,  // create or truncate
    FILE_BINARY = 0x04,
    FILE_TEXT = 0x08,   // FileIO text writes go out without a terminator
    FILE_MEMORY = 0x10, // set by MemoryFile on itself
    FILE_APPEND = 0x100, // wins over FILE_WRITE
    // FileIO: the name is used exactly as written, not looked for whatever
    // its case (for files the program names itself)
    FILE_EXACT_NAME = 0x200,
    // FileIO: no stream, straight through the system's descriptor, so that
    // a block written in one call reaches the system in one call (a file
    // written whole at once)
    FILE_UNBUFFERED = 0x400
};

class AbstractFile {
public:
    virtual ~AbstractFile() = default;

    // Keeps name and flags.
    virtual bool Open(const std::string& name, uint32_t flags);
    // False when what was written may not all have been kept.
    virtual bool Close() = 0;
    virtual uint32_t GetSize() = 0;
    virtual uint32_t Tell() = 0;
    virtual bool Write(const void* data, uint32_t n) = 0;
    virtual bool WriteString(const std::string& text) = 0;
    // A null text counts as "".
    virtual bool WriteText(const char* text);
    virtual bool Read(void* dest, uint32_t n) = 0;
    virtual void SetPos(uint32_t pos) = 0;

    const std::string& GetName() const { return name_; }
    uint32_t GetFlags() const { return flags_; }

protected:
    std::string name_;
    uint32_t flags_ = 0;
};

} // namespace util
