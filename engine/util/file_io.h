#pragma once
// A file on disk over the C library's buffered streams. Paths are found
// whatever the case of their letters on disk.
#include <cstdio>

#include "engine/util/abstract_file.h"

namespace util {

class FileIO : public AbstractFile {
public:
    FileIO() = default;
    ~FileIO() override;
    FileIO(const FileIO&) = delete;
    FileIO& operator=(const FileIO&) = delete;

    bool Open(const std::string& name, uint32_t flags) override;
    void Close() override;
    uint32_t GetSize() override;
    uint32_t Tell() override;
    bool Write(const void* data, uint32_t n) override;
    bool WriteString(const std::string& text) override;
    bool WriteText(const char* text) override;
    // True only when all n bytes were read; a read of 0 bytes fails.
    bool Read(void* dest, uint32_t n) override;
    void SetPos(uint32_t pos) override;

    bool IsOpen() const { return open_; }

    // True when the path opens for binary reading.
    static bool Exists(const std::string& path);

private:
    bool WriteChars(const char* text, size_t length);

    bool open_ = false;
    std::FILE* stream_ = nullptr;
};

} // namespace util
