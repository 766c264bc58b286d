#include "engine/app/absent_service.h"

#include <set>
#include <string>

#include "engine/util/log.h"

namespace app {

void NoteServiceAbsent(const char* service)
{
    static std::set<std::string> noted;
    if (noted.insert(service).second)
        LOG_MSG(util::MSG_WARNING, "absent_service") << "No " << service << " in this program: its calls do nothing";
}

} // namespace app
