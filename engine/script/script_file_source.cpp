#include "engine/script/script_file_source.h"

#include "engine/util/file_io.h"
#include "engine/util/log.h"

namespace script {

namespace {

// No script comes near this; a bigger file is damaged or not a script.
constexpr uint32_t kMaxScriptBytes = 64u * 1024u * 1024u;

class DiskScriptSource : public ScriptFileSource {
public:
    bool Exists(const std::string& path) override { return util::FileIO::Exists(path); }

    bool ReadFile(const std::string& path, std::string& bytes) override
    {
        util::FileIO file;
        if (!file.Open(path, util::FILE_READ | util::FILE_BINARY))
            return false;
        const uint32_t size = file.GetSize();
        if (size > kMaxScriptBytes) {
            LOG_MSG(util::MSG_ERROR, "script_file_source")
                << "Script file " << path << " is too large (" << size << " bytes)";
            return false;
        }
        bytes.resize(size);
        return size == 0 || file.Read(bytes.data(), size);
    }

    std::vector<std::string> FindFiles(const std::string&, const std::string&) override { return {}; }
};

ScriptFileSource* g_source = nullptr;

} // namespace

void SetScriptFileSource(ScriptFileSource* source)
{
    g_source = source;
}

ScriptFileSource& GetScriptFileSource()
{
    static DiskScriptSource disk;
    return g_source ? *g_source : disk;
}

} // namespace script
