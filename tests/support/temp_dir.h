#pragma once
// A fresh folder under the system's temporary folder, removed with
// everything in it when the object goes away.
#include <string>

namespace testkit {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Absolute path of the folder, without a trailing '/'.
    const std::string& Path() const { return path_; }
    // Path() + "/" + relative.
    std::string Join(const std::string& relative) const;
    // Writes the bytes to a file, creating its folders; false on failure.
    bool WriteFile(const std::string& relative, const std::string& bytes) const;
    // The whole file, "" when it cannot be read.
    std::string ReadFile(const std::string& relative) const;
    bool Exists(const std::string& relative) const;

private:
    std::string path_;
};

// Makes a folder the working folder for a scope, for code that takes
// relative paths; the previous working folder comes back at the end.
class WorkingFolder {
public:
    explicit WorkingFolder(const std::string& folder);
    ~WorkingFolder();
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

private:
    std::string previous_;
};

} // namespace testkit
