/*
 * The default maker notes in the log that swirl grids are absent and returns null, so callers must
 * cope without one.
 */
#include "engine/gameflow/transitions/swirl_grid.h"

#include "engine/app/absent_service.h"

namespace gameflow {

std::unique_ptr<SwirlGrid> SwirlGridMaker::Create(int32_t /*columns*/, int32_t /*rows*/, float /*maxTwist*/,
                                                  float /*duration*/, bool /*reverse*/)
{
    app::NoteServiceAbsent("swirl grids");
    return nullptr;
}

} // namespace gameflow
