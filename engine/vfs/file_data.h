#pragma once
// The bytes of one file read through the virtual file system, with a cursor
// for sequential readers. The bytes are always followed by one zero byte
// (not counted in the size), so text parsers may treat them as a C string.
// A record owns every block it allocates, so a read never leaks, whatever
// its caller does with the record.
#include <cstdint>
#include <string>

namespace vfs {

class FileData {
public:
    FileData() = default;
    ~FileData() { Release(); }
    FileData(const FileData&) = delete;
    FileData& operator=(const FileData&) = delete;
    FileData(FileData&& other) noexcept;
    FileData& operator=(FileData&& other) noexcept;

    // Drops the current bytes and gives the record a fresh block of `size`
    // content bytes plus the terminator, which the record owns; the read
    // position returns to 0. The content bytes are not cleared: the caller
    // fills them all (reads write straight into the block).
    uint8_t* Allocate(uint32_t size);
    // Keeps only the first `size` content bytes (nothing changes when the
    // record holds no more) and moves the terminator behind them, for a
    // block filled with fewer bytes than it was allocated for.
    void Truncate(uint32_t size);

    // When position + n exceeds the size, the position moves to the size
    // and the result is false; otherwise n bytes are copied out.
    bool Read(void* destination, uint32_t n);
    // Advances the position, but not beyond the size.
    void Skip(uint32_t n);
    // Moves the position anywhere in the bytes; past the size it stops at the size.
    void SetPosition(uint32_t position) { position_ = position < size_ ? position : size_; }
    // Frees the bytes when the record owns them; data null, size 0,
    // position 0.
    void Release();

    const std::string& Name() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }
    uint32_t Size() const { return size_; }
    const uint8_t* Data() const { return data_; }
    uint8_t* Data() { return data_; }
    uint32_t Position() const { return position_; }
    bool OwnsData() const { return ownsData_; }

private:
    std::string name_;
    uint32_t size_ = 0;
    uint8_t* data_ = nullptr;
    uint32_t position_ = 0;
    bool ownsData_ = false;
};

} // namespace vfs
