#pragma once
// Where a clip's bytes come from: a file on disk or a block of memory. Reads
// name their offset, so the decoder and the length scan never share a
// position.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace theoraplay {

class DataSource {
public:
    explicit DataSource(std::string name) : name_(std::move(name)) {}
    virtual ~DataSource() = default;
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    const std::string& Name() const { return name_; }
    virtual uint64_t Size() const = 0;
    // Copies up to `size` bytes starting at `offset`; how many were copied,
    // 0 at the end or on a read error.
    virtual size_t ReadAt(uint64_t offset, void* out, size_t size) = 0;

private:
    std::string name_;
};

// Null when the file does not open; the path is found whatever its case.
std::unique_ptr<DataSource> OpenFileSource(const std::string& path);
std::unique_ptr<DataSource> MakeMemorySource(const std::string& name, std::vector<uint8_t> bytes);

} // namespace theoraplay
