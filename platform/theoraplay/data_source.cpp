/*
 * Provides the two kinds of byte source, one reading an open file and one a block held in memory.
 * The factory functions at the end create them, and callers see only the DataSource interface.
 */
#include "platform/theoraplay/data_source.h"

#include <sys/types.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/win32/sys_files.h"

namespace theoraplay {
namespace {

// Owns the file handle and closes it. The size is the one measured at opening. Each read seeks
// first, so no position carries over between calls, but two threads must not read at once.
class FileSource final : public DataSource {
public:
    FileSource(const std::string& path, std::FILE* file, uint64_t size) : DataSource(path), file_(file), size_(size) {}
    ~FileSource() override { std::fclose(file_); }

    uint64_t Size() const override { return size_; }

    size_t ReadAt(uint64_t offset, void* out, size_t size) override
    {
        if (offset >= size_ || fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0)
            return 0;
        return std::fread(out, 1, size, file_);
    }

private:
    std::FILE* file_;
    uint64_t size_;
};

class MemorySource final : public DataSource {
public:
    MemorySource(const std::string& name, std::vector<uint8_t> bytes) : DataSource(name), bytes_(std::move(bytes)) {}

    uint64_t Size() const override { return bytes_.size(); }

    size_t ReadAt(uint64_t offset, void* out, size_t size) override
    {
        if (offset >= bytes_.size())
            return 0;
        // The offset check above keeps this subtraction from wrapping. With 100 bytes, a read of
        // 16384 at offset 90 copies 10.
        const size_t n = std::min<uint64_t>(size, bytes_.size() - offset);
        std::memcpy(out, bytes_.data() + offset, n);
        return n;
    }

private:
    std::vector<uint8_t> bytes_;
};

} // namespace

std::unique_ptr<DataSource> OpenFileSource(const std::string& path)
{
    std::FILE* file = platform::OpenStream(path, "rb");
    if (!file)
        return nullptr;
    // The size is found by seeking to the end; there is no need to seek back, as ReadAt sets its
    // own position.
    if (fseeko(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    const off_t size = ftello(file);
    if (size < 0) {
        std::fclose(file);
        return nullptr;
    }
    return std::make_unique<FileSource>(path, file, static_cast<uint64_t>(size));
}

std::unique_ptr<DataSource> MakeMemorySource(const std::string& name, std::vector<uint8_t> bytes)
{
    return std::make_unique<MemorySource>(name, std::move(bytes));
}

} // namespace theoraplay
