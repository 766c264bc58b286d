#pragma once
// The video items' letterbox bars as the program answers them: the one set
// of cutscene bars. Installed once the data is loaded and reset after the
// rooms have given their items back.
#include "hom/items/video/video_bars_links.h"

namespace hom {

class HOMVideoBarsLinks : public VideoBarsLinks {
public:
    static HOMVideoBarsLinks& Get();

    void Add(HOMItem* requester, const NonInteractiveScenesInfo* scene) override;
    void Remove(const HOMItem* requester) override;
};

} // namespace hom
