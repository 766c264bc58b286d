#include "engine/util/abstract_file.h"

namespace util {

bool AbstractFile::Open(const std::string& name, uint32_t flags)
{
    name_ = name;
    flags_ = flags;
    return true;
}

bool AbstractFile::WriteText(const char* text) { return WriteString(text ? text : ""); }

} // namespace util
