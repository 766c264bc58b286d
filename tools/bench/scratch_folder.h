#pragma once
// A temporary folder for a workload's own files, the working folder while
// it lives: the game reads its files by paths inside its own folder only.
// Gone, and the working folder back, when it goes.
#include <cstddef>
#include <filesystem>
#include <string>

namespace bench {

class WorkingScratch {
public:
    // `name` names the folder (/tmp/bench-<name>-XXXXXX); `folder` is
    // empty when it could not be made.
    explicit WorkingScratch(const char* name);
    ~WorkingScratch();
    WorkingScratch(const WorkingScratch&) = delete;
    WorkingScratch& operator=(const WorkingScratch&) = delete;

    // The file at the relative path, its folders made; false when it
    // could not be written.
    bool Write(const std::string& path, const void* bytes, size_t size) const;
    bool Write(const std::string& path, const std::string& text) const { return Write(path, text.data(), text.size()); }

    std::string folder;

private:
    std::filesystem::path previous_;
};

} // namespace bench
