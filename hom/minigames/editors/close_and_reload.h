#pragma once
// The end of an editor's save: the written script file is closed and, when
// its state is cached, reloaded, so that the next read sees what was written.
#include <string>

namespace script {
class WriteLua;
}

namespace hom {

// False when the file could not be written; the cache is then left alone.
bool CloseAndReload(script::WriteLua& writer, const std::string& path);

} // namespace hom
