/*
 * Passes the video items' requests for letterbox bars straight to the single HOMCutsceneBars
 * object; no list of requesters is kept here.
 */
#include "hom/services/hom_video_bars_links.h"

#include "hom/presentation/hom_cutscene_bars.h"

namespace hom {

HOMVideoBarsLinks& HOMVideoBarsLinks::Get()
{
    static HOMVideoBarsLinks links;
    return links;
}

void HOMVideoBarsLinks::Add(HOMItem* requester, const NonInteractiveScenesInfo* scene)
{
    HOMCutsceneBars::Get().Add(requester, scene);
}

void HOMVideoBarsLinks::Remove(const HOMItem* requester) { HOMCutsceneBars::Get().Remove(requester); }

} // namespace hom
