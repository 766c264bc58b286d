#pragma once
// A workload's own content: a temporary folder for its files, the working
// folder while it lives (the game reads its files by paths inside its own
// folder only), gone with the working folder back when it goes; and a
// folder packed into an archive as the game's content is.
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

// Runs arctool from the bench program's own folder: `folder` packed into
// `archive`. Its summary line is dropped, its errors reach stderr.
bool PackWithArcTool(const std::filesystem::path& folder, const std::filesystem::path& archive);

} // namespace bench
