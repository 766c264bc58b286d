#pragma once
// The game's own design tables, each read into a singleton on its first
// Get and keyed by name without regard to case: the collectibles with
// their hints and achievements ("infos/collectibles.lua"), the inkblot
// room transitions ("infos/inkblot_transition.lua") and the characters of
// the journal ("infos/journal_characters.lua"). A missing file leaves its
// table empty; a row that cannot be used is named in the log, with its
// file and position, and skipped. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "hom/tables/design_table.h"

struct WyrCollectiblesInfo {
    std::string Name;
    std::string Hint;      // text key while it is missing
    std::string HintFound; // text key once it is found
    // The achievement keyword that marks it found, or the counter that
    // counts it and the value at which it counts as found.
    std::string Achievement;
    std::string AchievementCounter;
    int32_t CounterValue = 0;
};

// Of two rows of one name the first stays; a row naming neither an
// achievement nor a counter is dropped. Read again by Reload.
class WyrCollectiblesData : public hom::DesignTable<WyrCollectiblesInfo, WyrCollectiblesData> {
public:
    static constexpr const char* kFile = "infos/collectibles.lua";
    static constexpr const char* kTable = "Collectibles";

    WyrCollectiblesData() : DesignTable(kFile, kTable, hom::TableRead::PerRecord) { Build(); }
    // The file read afresh: the rows read before are gone.
    void Reload() { Build(); }

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct WyrInkblot {
    std::string Item; // the room item it is tied to
    std::string Type = "inkblot";
    std::string Inkblot; // its image or effect
    std::string Effect;
    math::Vec2 Scale{1.0f, 1.0f};
    float Time = 1.0f;
    float Delay = 0.0f;
};

struct WyrInkblotTransitionInfo {
    std::string Name;
    std::string Video;   // played over the change of room
    std::string VideoBg; // the background video
    float VideoDelay = 0.0f;
    float VideoBgDelay = 0.0f;
    float FadeDelay = 0.0f;
    float Duration = 1.0f;
    std::vector<WyrInkblot> Inkblots; // in file order, never empty
};

// A transition without inkblots is left out, with a line. Read once.
class WyrInkblotTransitionData : public hom::DesignTable<WyrInkblotTransitionInfo, WyrInkblotTransitionData> {
public:
    static constexpr const char* kFile = "infos/inkblot_transition.lua";
    static constexpr const char* kTable = "InkblotTransition";

    WyrInkblotTransitionData() : DesignTable(kFile, kTable, hom::TableRead::PerRecord) { Build(); }

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct JournalCharacterPage {
    std::string Description; // its text key
    std::string Keyword;     // unlocks it
    int32_t number = 0;      // over the whole file, in file order
};

struct JournalCharactersInfo {
    std::string Name;
    std::string Image; // from the character's first row
    int32_t index = 0; // in the order characters first appear
    std::vector<JournalCharacterPage> pages;
};

// Each row is one page of the character it names; the rows of one
// character make its pages, in file order.
class JournalCharactersData : public hom::DesignTable<JournalCharactersInfo, JournalCharactersData> {
public:
    static constexpr const char* kFile = "infos/journal_characters.lua";
    static constexpr const char* kTable = "JournalCharacters";

    JournalCharactersData() : DesignTable(kFile, kTable, hom::TableRead::WholeFile) { Build(); }

protected:
    void ReadEntry(const luaplus::Value& entry) override;

private:
    int32_t pages_ = 0;
};
