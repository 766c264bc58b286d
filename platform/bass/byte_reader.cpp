/*
 * Gives decoders one way to read, seek and tell over either a block of memory or an open stdio
 * file. The memory reader works directly on the caller's bytes, while the file reader owns its
 * stream and has its length measured once, at opening. Both turn a seek into an absolute offset
 * and check it against the length before anything moves.
 */
#include "platform/bass/byte_reader.h"

#include <cstring>

#include "platform/win32/sys_files.h"

namespace bass {
namespace {

class MemoryReader final : public ByteReader {
public:
    MemoryReader(const void* data, size_t size)
        : data_(static_cast<const uint8_t*>(data)), size_(static_cast<int64_t>(size)) {}

    size_t Read(void* out, size_t size) override
    {
        // Seek and Read both keep pos_ between 0 and size_, so this difference cannot go negative
        // before the cast.
        const size_t left = static_cast<size_t>(size_ - pos_);
        const size_t n = size < left ? size : left;
        if (n > 0) std::memcpy(out, data_ + pos_, n);
        pos_ += static_cast<int64_t>(n);
        return n;
    }

    bool Seek(int64_t offset, int whence) override
    {
        const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? pos_ : size_;
        // Tested without first adding base and offset, so a huge offset cannot overflow. With base
        // 10 and size 100, offsets from -10 to 90 pass; the end itself is a valid position.
        if (offset < -base || offset > size_ - base) return false;
        pos_ = base + offset;
        return true;
    }

    int64_t Tell() const override { return pos_; }
    int64_t Size() const override { return size_; }

private:
    const uint8_t* data_;
    int64_t size_;
    int64_t pos_ = 0;
};

class FileReader final : public ByteReader {
public:
    FileReader(std::FILE* file, int64_t size) : file_(file), size_(size) {}
    ~FileReader() override { std::fclose(file_); }

    size_t Read(void* out, size_t size) override { return std::fread(out, 1, size, file_); }

    bool Seek(int64_t offset, int whence) override
    {
        const int64_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? Tell() : size_;
        if (offset < -base || offset > size_ - base) return false;
        return fseeko(file_, static_cast<off_t>(base + offset), SEEK_SET) == 0;
    }

    int64_t Tell() const override { return static_cast<int64_t>(ftello(file_)); }
    int64_t Size() const override { return size_; }

private:
    std::FILE* file_;
    int64_t size_;
};

} // namespace

std::unique_ptr<ByteReader> MakeMemoryReader(const void* data, size_t size)
{
    return std::make_unique<MemoryReader>(data, size);
}

std::unique_ptr<ByteReader> OpenFileReader(const std::string& path)
{
    std::FILE* file = platform::OpenStream(path, "rb");
    if (!file) return nullptr;
    if (fseeko(file, 0, SEEK_END) != 0) {
        std::fclose(file);
        return nullptr;
    }
    const int64_t size = static_cast<int64_t>(ftello(file));
    if (size < 0 || fseeko(file, 0, SEEK_SET) != 0) {
        std::fclose(file);
        return nullptr;
    }
    // From here the reader owns the stream and closes it; the failure paths above have to close it
    // themselves.
    return std::make_unique<FileReader>(file, size);
}

} // namespace bass
