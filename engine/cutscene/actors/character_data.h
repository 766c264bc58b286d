#pragma once
// Cutscene characters as their files describe them: one Lua file per
// character in the folder "character" (".lua", or ".luac" compiled), read at
// first use into one process-wide set of records keyed by the file's base
// name. A record holds the character's named animations, each made of
// layers of sprite frames (or, for biped characters, a list of skeletal
// animations), and its named animation sets ("Idle" always, "Talk" when the
// file lists it) from which idle and talk animations are picked at random.
//
// Pixel values in a file are in pixels of its `System` size (the screen's
// size when the file gives none) and are kept as screen fractions.
//
// The set is built under a lock, so the loading worker may be the first to
// ask for it; everything else about the records is main-thread business.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/vo_lip_sync.h"
#include "engine/math/vector.h"
#include "engine/num/named_set.h"
#include "engine/ui/sprites/ui_sprite.h"

namespace luaplus {
class State;
}

namespace cutscene {

class FileKeyBudget;

struct CharFrame {
    std::string Anim; // the image or sprite-set name shown
    float Duration = -1.0f;
    std::string Event;
    std::string SFX;
};

// One drawn part of an animation, with the playback state of the character
// that plays the animation.
struct CharLayer {
    // Fills that frame; nothing for an index outside the frames.
    void SetFrame(int32_t index, const std::string& sprite, float duration, const std::string& event,
                  const std::string& sound);

    std::string ElementID; // names the part for visibility and part hits
    std::vector<CharFrame> frames;
    int32_t frameIndex = 0;
    math::Vec2 Offset{0.0f, 0.0f};
    float Sort = 0.0f;
    bool WrapAnim = true;
    bool done = false;
    bool LipSync = false;
    ui::UISprite sprite; // the frame shown now
    // Only for LipSync layers of more than one frame.
    std::unique_ptr<audio::VOLipSync> lipSync;
    bool visible = true;
};

struct CharAnim {
    std::string name;
    math::Vec2 BasePos{0.0f, 0.0f}; // a biped character's skeleton offset
    std::vector<std::unique_ptr<CharLayer>> layers;
    std::string NextAnim;
    std::string TriggerEvent;
    std::string OnClick;     // an action the character's owner runs when clicked
    std::string OnClickAnim; // the animation a click switches to
    std::vector<std::string> BipedAnim;
};

struct CharAnimSet {
    std::string name;
    std::vector<std::string> names; // the member animations, in file order
};

class CharData {
public:
    CharData();

    // The set exists and has a member.
    bool HasAnimSet(const std::string& setName) const;
    // A member chosen with the C runtime's generator, or "none" when the
    // set is missing or empty.
    std::string PickAnimation(const std::string& setName) const;
    // Every layer sprite of every animation loads its picture again.
    void ReloadImages();

    std::string name;
    math::Vec2 Pos{0.0f, 0.0f};
    float FadeIn = -1.0f;
    float FadeOut = -1.0f;
    float XFade = -1.0f;
    std::string ShouldShow;
    std::string ShouldHide;
    std::string Timeout;
    num::NamedSet<CharAnim*> animations;
    num::NamedSet<CharAnimSet*> animSets;
    bool IsBiped = false;
};

using CharacterSet = num::NamedSet<CharData*>;

// The set, built and filled on the first call (from any thread).
CharacterSet& GetCharacterData();
// Empties the set and reads every character file: the archives' "character"
// entries with extension "lua", then "luac"; when the archives hold none,
// the disk's "character/*.luac", then "character/*.lua".
void LoadAllCharacters();
// Reads one file into the set; "sprites.lua" and a name already held are
// passed over, a file that cannot be run is logged.
void LoadCharacterFile(const std::string& path);
// The animation of the global table `name` (the caller owns it); null when
// there is none. The path names the file in bad-data lines; with a budget,
// no more layers and frames are read than it grants.
CharAnim* LoadCharAnim(luaplus::State& state, const std::string& name, float xScale, float yScale,
                       const std::string& path, FileKeyBudget* budget = nullptr);
// An empty name reloads the pictures of every character.
void ReloadCharacterImages(const std::string& name);

} // namespace cutscene
