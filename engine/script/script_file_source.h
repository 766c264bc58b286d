#pragma once
// Where script loading reads its files: the virtual file system by default
// (archives, then the program folder). Tests install in-memory doubles.
#include <string>
#include <vector>

namespace script {

class ScriptFileSource {
public:
    virtual ~ScriptFileSource() = default;

    virtual bool Exists(const std::string& path) = 0;
    // The whole file into `bytes`; false when it cannot be read.
    virtual bool ReadFile(const std::string& path, std::string& bytes) = 0;
    // The names in the mounted archives that lie in `folder` and end with
    // `extension`, in the archives' order.
    virtual std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension) = 0;
};

// The source in use; null puts the default back. The caller keeps
// ownership and keeps the source alive while it is installed.
void SetScriptFileSource(ScriptFileSource* source);
ScriptFileSource& GetScriptFileSource();

// The files of a folder with an extension: those the source lists in the
// mounted archives, else those on disk (folder + "/*." + extension).
std::vector<std::string> FindContentFiles(const std::string& folder, const std::string& extension);

} // namespace script
