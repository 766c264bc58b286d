/*
 * The base maker makes no body; it only reports the service as absent.
 */
#include "engine/background/softbody_link.h"

#include "engine/app/absent_service.h"

namespace background {

std::unique_ptr<SoftbodyBody> SoftbodyMaker::Create()
{
    app::NoteServiceAbsent("soft bodies");
    return nullptr;
}

} // namespace background
