#pragma once
// The two tables of the tripeaks solitaire. "infos/tripeaks.lua"
// ("Tripeaks") gives one record per game, keyed by its name, an underscore
// and its round (peaks_1): the board file, the pictures of the cards and
// the shape of the deck and the pile. "tripeaks/anim.lua" ("Anim") gives
// the timing of the four card flights ("deal", "deal_stack", "slide",
// "undeal"), keyed by name. Both are built on first use.
#include <cstdint>
#include <string>

#include "hom/tables/design_table.h"

namespace hom {

struct TripeaksInfo {
    std::string Name;
    int32_t Round = 1;
    std::string File;    // the board file
    std::string BGScene; // the table's background picture
    int32_t Layer = -1;  // room layer of the item that shows the table
    int32_t DeckC = 1;   // copies of each of the 52 values in the bag
    int32_t PileC = 1;   // pile cards
    std::string CardBack;
    std::string CardFace; // prefix of the face pictures
    std::string CardShadow;
    std::string CardSelection;
    float ShadowX = 5.0f; // screen pixels
    float ShadowY = 5.0f;
    // Half-cells from the right and bottom edges.
    int32_t DeckOffsetX = 0;
    int32_t DeckOffsetY = 0;
    // The first pile card's column, and its row from the bottom edge.
    int32_t PileOffsetX = 0;
    int32_t PileOffsetY = 0;
    int32_t PileSpacing = 1; // free half-cells between pile cards
};

class TripeaksData : public DesignTable<TripeaksInfo, TripeaksData> {
public:
    static constexpr const char* kFile = "infos/tripeaks.lua";
    static constexpr const char* kTable = "Tripeaks";
    // Bounds a record is held to (each held value is logged).
    static constexpr int32_t kMaxDeckCopies = 8;
    static constexpr int32_t kMaxPileCards = 16;
    static constexpr int32_t kMaxOffset = 256; // half-cells, the largest grid side
    static constexpr float kMaxShadow = 64.0f; // pixels

    // Registers the two tile kinds first.
    TripeaksData();

    // The record of the game's name and round.
    const TripeaksInfo* Find(const std::string& name, int32_t round) const;

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

struct TripeaksAnimInfo {
    std::string Name;
    float Duration = 1.0f; // seconds of movement
    float Delay = 0.0f;    // seconds of wait per delay index
    int32_t RotateC = 0;   // whole turns during the movement
    bool RenderDelay = false; // drawn at the start while waiting, else hidden
};

class TripeaksAnimData : public DesignTable<TripeaksAnimInfo, TripeaksAnimData> {
public:
    static constexpr const char* kFile = "tripeaks/anim.lua";
    static constexpr const char* kTable = "Anim";
    static constexpr float kMaxDuration = 10.0f;
    static constexpr float kMaxDelay = 1.0f;
    static constexpr int32_t kMaxTurns = 16;

    TripeaksAnimData();

protected:
    void ReadEntry(const luaplus::Value& entry) override;
};

} // namespace hom
