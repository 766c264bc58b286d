#pragma once
// The sequence puzzles' family: the minigame's item list becomes typed
// nodes (room items tagged "node", "trigger" or "guide", kinds add their
// own), shown and hidden by round; the player builds an input sequence and
// presses a trigger, and the kind's test runs on the next tick. Solved
// rounds advance until the last; the reached round is kept by the
// one-number save record. What is correct, and what a click on a node
// does, belongs to the kinds (music notes, password, item states).
// Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/minigames/hom_minigame_base.h"
#include "hom/minigames/save/minigame_save_sources.h"

namespace hom {

class HOMMinigameFactory;
struct ItemListEntry;

class HOMMinigameSequencerBase : public HOMMinigameBase, public ValueSaveSource {
public:
    static constexpr int32_t kFamily = 18;
    enum NodeType : int32_t { kUnset = -1, kNode = 0, kTrigger = 1, kGuide = 2, kDisplay = 3 };

    struct Node {
        HOMItem* item = nullptr;
        const ItemListEntry* entry = nullptr;
        int32_t type = kUnset;
        // The bracketed part of the entry's CustomData, unparsed.
        std::string data;
        // Free for the kinds.
        int32_t index = 0;
        bool active = false;
    };

    explicit HOMMinigameSequencerBase(HOMRoom* room);
    ~HOMMinigameSequencerBase() override;

    // --- Minigame base operations -------------------------------------------------------
    bool SetData(const MinigameInfo* row) override;
    void Open() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void OnComplete() override;
    // The family plays its rounds itself; the holder starts none.
    bool StartRound(int32_t /*round*/) override { return false; }
    bool IsRoundInRange(int32_t from, int32_t to) override;
    int32_t GetRound() override { return round + 1; }
    int32_t OnItemClick(HOMGameItem* clicked) override;
    bool IsBusy() override;
    bool GetItemState(HOMItem* item, int32_t& flags) override;
    bool OnSignal(const std::string& name, const std::string& argument, HOMItem* item) override;

    // --- The one-number save record ------------------------------------------------------
    int32_t SavedValue() const override { return round; }
    // Re-reads the item list and sets the round; a round outside the data's
    // rounds is refused (logged) so the puzzle starts afresh.
    bool RestoreValue(int32_t value) override;

    // --- The family's operations, in slot order -------------------------------------------
    virtual void InitFromItemList();
    virtual void SetupRound(int32_t newRound);
    virtual bool CheckSequence() = 0;
    virtual bool IsComplete() = 0;
    virtual bool AllowsRepeat() { return true; }
    virtual bool ClearsOnWrong() { return false; }
    // True: the kind consumed the entry; the item is the entry's, found in the room.
    virtual bool HandleEntry(HOMItem* /*item*/, const ItemListEntry& /*entry*/, const std::string& /*keyword*/,
                             const std::string& /*data*/)
    {
        return false;
    }
    // True: the entry is not a node at all.
    virtual bool SkipEntry(const ItemListEntry& /*entry*/, const std::string& /*keyword*/,
                           const std::string& /*data*/)
    {
        return false;
    }
    // True: the kind cleared the input itself.
    virtual bool ResetInput() { return false; }
    virtual bool CanFinishRound() { return true; }
    virtual void OnSequenceCorrect() {}
    virtual void OnSequenceWrong() {}
    virtual int32_t ParseNodeType(const std::string& keyword);
    virtual Node* NewNode() { return new Node(); }
    // A new node of the type for the entry's item.
    Node* NewNodeOf(int32_t type, HOMItem* item, const ItemListEntry* entry);
    // Owned from here on.
    virtual void AddNode(Node* node);
    virtual int32_t OnNodeClicked(Node* node);
    virtual int32_t OnTriggerClicked(Node* node);
    virtual int32_t OnGuideClicked(Node* /*node*/) { return 0; }
    virtual int32_t OnOtherNodeClicked(Node* /*node*/) { return 0; }
    virtual bool IsActiveNode(const Node* node) { return node && node->active && node->type == kNode; }
    virtual void UpdateNodeVisibility(Node* node, bool instant);

    // --- Helpers for the kinds --------------------------------------------------------------
    // The position in the sequence or in the nodes; -1 when absent.
    int32_t IndexOf(const Node* node, bool inSequence) const;
    // The node whose item bears the name (case ignored); null for none.
    Node* FindNodeByItemName(const std::string& name) const;
    Node* FindNodeByItem(const HOMItem* item) const;
    // Refused for no node, and for a node already in the sequence unless
    // repeats are allowed.
    bool AddToSequence(Node* node);
    // An index out of range (such as -1) removes the last entry; false when empty.
    bool RemoveFromSequence(int32_t index);
    void ClearSequence() { sequence.clear(); }
    int32_t CollectNodesOfType(std::vector<Node*>& list, int32_t type, bool activeOnly) const;
    void ClearNodes();
    // "keyword[data]" split at the first "[" and the last "]"; without both,
    // the whole text is the keyword.
    static void SplitKeyword(const std::string& text, std::string& keyword, std::string& data);

    std::vector<Node*> nodes;
    std::vector<Node*> sequence;
    int32_t round = 0;
    int32_t rounds = 1;
    bool checkPending = false;
    bool roundSolved = false;
};

// Every sequencer kind takes its key.
void RegisterSequencerKinds(HOMMinigameFactory& factory);

} // namespace hom
