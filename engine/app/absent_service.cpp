/*
 * Logs one warning for each distinct service name; the names already noted are kept in a set that
 * a mutex guards against concurrent callers.
 */
#include "engine/app/absent_service.h"

#include <mutex>
#include <set>
#include <string>

#include "engine/util/log.h"

namespace app {

void NoteServiceAbsent(const char* service)
{
    // The loading screen's worker notes services too.
    static std::mutex mutex;
    static std::set<std::string> noted;
    std::lock_guard<std::mutex> lock(mutex);
    if (noted.insert(service).second)
        LOG_MSG(util::MSG_WARNING, "absent_service") << "No " << service << " in this program: its calls do nothing";
}

} // namespace app
