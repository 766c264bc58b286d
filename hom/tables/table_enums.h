#pragma once
// Words the design tables share: sound play kinds, sound target kinds and
// item events, and the number parsers of action parameters. Every parse
// ignores case and turns an unknown word into the enumeration's default.
#include <cstdint>
#include <string>

namespace hom {

// The item events, which are the columns of the sound table.
struct ItemEvents {
    enum Event : int32_t {
        kOnPickup = 0,
        kOnPickupFromUI = 1,
        kOnUse = 2,
        kOnInventory = 3,
        kOnDrop = 4,
        kOnShow = 5,
        kOnHide = 6,
        kOnHint = 7,
        kOnHover = 8,
        kOnActivate = 9,
        kOnDeactivate = 10,
        kOnEndRound = 11,
        kOnCorrect = 12,
        kOnWrong = 13,
        kOnEnter = 14,
        kDragStart = 15,
        kDragRelease = 16,
        kDragClick = 17,
        kActiveLoop = 18,
    };
};

constexpr int32_t kItemEventCount = 19;

// "instant" 0, "loop" 1, "sting" 2, "music" 3, "set" 4; anything else 0.
int32_t ParseSoundPlayKind(const std::string& word);
// "item" 0, "group" 1, "room" 2, "minigame" 3, "gametype" 4, "effect" 5,
// "event" 6; anything else 0.
int32_t ParseTargetKind(const std::string& word);
// The word of a target kind; "item" outside 0..6.
std::string TargetKindToString(int32_t kind);
// The key word under which a sound record lists an event's sounds:
// "OnPickup" for 0 ... "ActiveLoop" for 18, "invalid" otherwise.
std::string ItemEventToString(int32_t event);

// The leading number of a text as the standard conversion reads it, held
// to 32 bits; the default only for an empty text.
int32_t ToIntOrDefault(const std::string& text, int32_t fallback);
float ToFloatOrDefault(const std::string& text, float fallback);

} // namespace hom
