#pragma once
// A file on disk over the C library's buffered streams, or, opened
// unbuffered, straight over the system's descriptor. Paths are found
// whatever the case of their letters on disk.
#include <cstdio>
#include <string>

#include "engine/util/abstract_file.h"
#include "platform/win32/sys_files.h"

namespace util {

class FileIO : public AbstractFile {
public:
    FileIO() = default;
    ~FileIO() override;
    FileIO(const FileIO&) = delete;
    FileIO& operator=(const FileIO&) = delete;

    bool Open(const std::string& name, uint32_t flags) override;
    // False when a write failed or the buffered bytes could not be stored
    // (a full disk often shows only here). True when nothing was open.
    bool Close() override;
    uint32_t GetSize() override;
    uint32_t Tell() override;
    bool Write(const void* data, uint32_t n) override;
    bool WriteString(const std::string& text) override;
    bool WriteText(const char* text) override;
    // True only when all n bytes were read; a read of 0 bytes fails.
    bool Read(void* dest, uint32_t n) override;
    void SetPos(uint32_t pos) override;

    bool IsOpen() const { return open_; }
    // Hands the buffered bytes to the system, so that they outlive a crash
    // of the program; false on failure or when not open.
    bool Flush();
    // Flush, then waits until the system has the bytes on the disk, so that
    // a file about to replace another survives a power cut; false on
    // failure or when not open.
    bool Sync();
    // For a writer that failed: closes the file and removes it when this
    // object made it, opened for writing (not appending) as a regular file
    // that the path still names. True when a file was removed.
    bool Discard();

    // True when the path opens for binary reading.
    static bool Exists(const std::string& path);
    // The whole file into `bytes`; false, with `bytes` empty, when it cannot
    // be read, is empty or is larger than maxBytes.
    static bool ReadAll(const std::string& path, uint32_t maxBytes, std::string& bytes);
    // Makes a rename or creation in the folder durable (see Sync).
    static bool SyncFolder(const std::string& folder);

private:
    bool WriteChars(const char* text, size_t length);
    bool Direct() const { return descriptor_ >= 0; }

    bool open_ = false;
    std::FILE* stream_ = nullptr;
    // Unbuffered: no stream, whose bookkeeping would only add to each call.
    int descriptor_ = -1;
    // A write through the descriptor failed: Close reports it, as a stream's
    // error flag makes fclose.
    bool writeFailed_ = false;
    // What Discard may remove: the file made by the last open for writing.
    std::string writtenPath_;
    platform::WrittenFile written_;
};

} // namespace util
