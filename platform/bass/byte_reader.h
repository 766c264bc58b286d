#pragma once
// Sequential, seekable reading of sound-file bytes from a file or from
// memory, so that every decoder works on either.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace bass {

class ByteReader {
public:
    virtual ~ByteReader() = default;
    // Up to `size` bytes; fewer at the end of the data.
    virtual size_t Read(void* out, size_t size) = 0;
    // `whence` as for fseek; false (and the position unchanged) outside the data.
    virtual bool Seek(int64_t offset, int whence) = 0;
    virtual int64_t Tell() const = 0;
    virtual int64_t Size() const = 0;
};

// A view of bytes the caller keeps alive for the reader's lifetime.
std::unique_ptr<ByteReader> MakeMemoryReader(const void* data, size_t size);
// Null when the file does not open.
std::unique_ptr<ByteReader> OpenFileReader(const std::string& path);

} // namespace bass
