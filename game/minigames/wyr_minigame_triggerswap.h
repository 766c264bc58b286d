#pragma once
// The game's trigger swap ("wy_triggerswap"): the player presses trigger
// items only, and each press moves the pieces standing on the trigger's
// slots one slot along: the piece on the first slot to the second, ..., the
// piece on the last to the first. Slots belong to groups, and a piece is
// correct on any slot of its home slot's group. Each entry's Params reads
// group[name], id[slot id] and, for a trigger, trigger[id,id,...]. The
// start is 25 random presses. The hint exchanges a wrong piece with one
// that belongs on its slot, never on a slot of the group NoHintAtGroup.
// No save record.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/minigames/kinds/swap/hom_minigame_triggerswap.h"

class WyrMinigameTriggerSwap : public hom::HOMMinigameTriggerSwap {
public:
    static constexpr const char* kKey = "wy_triggerswap";
    static constexpr int32_t kShufflePresses = 25;

    // The group and id of the slot the piece stands on: like the slot
    // index and the entry, they travel with the slot.
    struct PIECE_INFO : hom::SWAPPIECE_INFO {
        std::string group;
        std::string id;
    };
    struct GROUPSWAP_INFO {
        std::string name;
        // The home indices of the pieces that started in the group.
        std::vector<int32_t> slots;
    };
    struct TRIGGER_INFO {
        hom::SWAPPIECE_INFO* piece = nullptr;
        std::vector<int32_t> slots;
    };

    explicit WyrMinigameTriggerSwap(hom::HOMRoom* room);
    ~WyrMinigameTriggerSwap() override;

    static void Register();

    bool SetData(const hom::MinigameInfo* row) override;
    void RenderMain(const math::Vec2& offset, float scale) override;
    int32_t OnItemClick(hom::HOMGameItem* clicked) override;
    int32_t ShowHint(int32_t value) override;
    void SolveStep() override;
    void SetupPieces() override;
    bool CanPickPiece(hom::SWAPPIECE_INFO* piece) override;
    void ArrangePieces() override;
    void CyclePieces(const std::vector<hom::SWAPPIECE_INFO*>& list) override;
    bool IsPieceCorrect(hom::SWAPPIECE_INFO* piece, int32_t place) override;
    hom::SWAPPIECE_INFO* NewPieceRecord() override { return new PIECE_INFO; }

    // index -1: the piece's home index. True when the index is the slot the
    // piece stands on or a slot of that slot's group.
    bool IsPieceCorrectAt(hom::SWAPPIECE_INFO* piece, int32_t index);
    // Moves the pieces on the trigger's slots; false, moving nothing, while
    // one of them is busy (never while shuffling).
    bool ApplyTrigger(const TRIGGER_INFO& trigger);
    // The debug view: each trigger's lines to its slots' pieces.
    void ForwardToItemAnim(const math::Vec2& offset, float scale);
    const TRIGGER_INFO* TriggerOfItem(const hom::HOMItem* item) const;
    // The home index of the piece whose id it is (case ignored); -1 for none.
    int32_t FindPieceById(const std::string& id) const;
    static PIECE_INFO* Record(hom::SWAPPIECE_INFO* piece) { return static_cast<PIECE_INFO*>(piece); }

    num::NamedSet<GROUPSWAP_INFO*> groups{true, true, false};
    std::vector<TRIGGER_INFO> triggerList;
    std::string noHintAtGroup;
    bool shuffling = false;

private:
    // The pieces that would be correct on the piece's slot and are wrong now.
    std::vector<hom::SWAPPIECE_INFO*> PartnersOf(hom::SWAPPIECE_INFO* piece);
};
