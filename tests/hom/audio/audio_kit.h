#pragma once
// The hidden-object layer's audio over the engine's own audio layer on the
// recording audio object, in a program folder of its own: the sound bank
// list, the sound map and two music files on disk, the sound, sound-map
// and ambient tables read once for the program, and a policy object that
// makes the sound bank as the program's does.
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/audio/hom_audio_manager.h"
#include "hom/sys_opt/hom_sys_opt.h"
#include "tests/engine/audio/audio_files_fixture.h"

namespace audiokit {

// Sounds of the bank: click, pickup, combine, fail, chime, hum (a loop),
// wind (a loop), step, bird, GENERIC_ITEM_PICKUP, GENERIC_ROOM_ENTER.
// Music: "calm" and "storm" mapped (calm and the sting "stab" in the set
// "quiet", storm and stab in "loud"), "extra" found only on disk.
//
// Sound rows: the item "lamp" (pick-up "chime", hover "click", active loop
// "hum"), "candle" (active loop "hum", no hide sound), the group "finds"
// (pick-up "pickup", correct "combine", wrong "fail"), the rooms "hall"
// (enter: music "calm"), "stairs" (enter: the sound "step", activate: music
// "storm") and "landing" (enter: "step"), the events GENERIC_ITEM_PICKUP and
// GENERIC_ROOM_ENTER (their sounds of the same names in OnActivate),
// GENERIC_ITEM_CORRECT ("bird") and GENERIC_ITEM_WRONG ("step"), and the
// effect "glow_fx" (activate "chime", active loop "hum", deactivate "click").
// Ambient rows: "yard" (loop "wind", random "bird", footstep "step" once),
// "porch" (the same loop), "lane" (footstep "step" three times, 0.5 s
// apart), "woods" (random "bird[owl]" and "click"), "cellar" (nothing),
// "loft" (nothing, but it ticks its parent room's ambient too).
class AudioKitTest : public testkit::AudioFilesTest {
protected:
    AudioKitTest();

    // The manager's bank made and handed to the layer as the program does.
    void InitBank(bool genericSounds = true);
    // How many times the sound has reached the audio object; the layer
    // flushes the sounds requested since its last tick first.
    int Heard(const std::string& sound);
    // How many times the loop's channel was started.
    int LoopStarts(const std::string& loop) { return audio_.Count("PlaySound(" + loop + ","); }

    audio::AudioManager layer_{audio_};
    hom::HOMSysOpt policy_;
    hom::HOMAudioManager manager_{layer_};
};

// The action kinds' sounds go to a test's manager while it lives.
class KindSounds : public hom::RoomDressingActionLinks {
public:
    explicit KindSounds(hom::HOMAudioManager& manager) : manager_(manager) { Install(this); }
    ~KindSounds() override { Install(nullptr); }
    KindSounds(const KindSounds&) = delete;
    KindSounds& operator=(const KindSounds&) = delete;
    hom::HOMAudioManager& Sounds() override { return manager_; }

private:
    hom::HOMAudioManager& manager_;
};

} // namespace audiokit
