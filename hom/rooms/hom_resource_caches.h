#pragma once
// The caches a room's resource ageing releases through, as the policy
// object installs them: background scenes go from the background scene
// cache (its idle scenes of the file); a character's animations reload
// their pictures from the character set; the released videos of the file
// free what their entry caches can make again.
#include "hom/rooms/hom_room_res_man.h"

namespace hom {

class HOMResourceCaches : public RoomResourceCaches {
public:
    static HOMResourceCaches& Get();

    void ReleaseBGScene(const std::string& name) override;
    void ReleaseVideo(const std::string& name) override;
    void ReleaseCharacter(const std::string& name) override;
};

} // namespace hom
