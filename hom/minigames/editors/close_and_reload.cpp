/*
 * Closes the writer before the reload, because output still buffered in it would be absent from
 * the file read back.
 */
#include "hom/minigames/editors/close_and_reload.h"

#include "engine/script/state_cache.h"
#include "engine/script/write_lua.h"

namespace hom {

bool CloseAndReload(script::WriteLua& writer, const std::string& path)
{
    if (!writer.Close())
        return false;
    script::StateCache& cache = script::StateCache::Instance();
    if (cache.Find(path))
        cache.Reload(path);
    return true;
}

} // namespace hom
