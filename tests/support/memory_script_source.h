#pragma once
// Script files held in memory, standing in for the file system while it is
// alive. Every read is recorded; FindFiles plays the mounted archives.
#include <map>
#include <string>
#include <vector>

#include "engine/script/script_file_source.h"

namespace testkit {

class MemoryScriptSource : public script::ScriptFileSource {
public:
    MemoryScriptSource();  // installs itself
    ~MemoryScriptSource() override; // puts back the source in use before

    void Put(const std::string& path, const std::string& bytes) { files_[path] = bytes; }
    // Paths listed by FindFiles, in this order, as if they were in an archive.
    void PutInArchive(const std::string& path, const std::string& bytes);

    bool Exists(const std::string& path) override { return files_.count(path) != 0; }
    bool ReadFile(const std::string& path, std::string& bytes) override;
    std::vector<std::string> FindFiles(const std::string& folder, const std::string& extension) override;

    // Reads of the path so far, whether they found it or not.
    int Reads(const std::string& path) const;
    const std::vector<std::string>& ReadLog() const { return reads_; }

private:
    script::ScriptFileSource* previous_;
    std::map<std::string, std::string> files_;
    std::vector<std::string> archive_;
    std::vector<std::string> reads_;
};

// The bytes that luac makes of the source; "" when it fails.
std::string CompileLua(const std::string& source);

} // namespace testkit
