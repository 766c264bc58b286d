#pragma once
// The slave scene ("ho_slave"): a close-up opened from an activator item
// over an open hidden-object scene (its master). It has no list of its own:
// it shows only the master's objects that lie in its room, hands every
// click to the master, so that a find in it is a find in the master, and
// closes itself when the master has found everything or stops. Main
// thread only.
#include "hom/minigames/kinds/ho/hom_minigame_ho.h"

namespace hom {

class HOMMinigameHOSlave : public HOMMinigameHO {
public:
    explicit HOMMinigameHOSlave(HOMRoom* room);
    ~HOMMinigameHOSlave() override;

    // With the policy's slave saves the slave comes back as it was left.
    bool SetData(const MinigameInfo* row) override;
    // Its own record; from save level 2 on its master's too.
    bool SaveState(const MinigameInfo* row) override;
    void Open() override;
    void Close() override;
    void Tick(float dt) override;
    bool IsRoundComplete() override;
    void UpdateProgress() override;
    void OnComplete() override;
    int32_t OnItemClick(HOMGameItem* clicked) override;
    int32_t OnUseItemOn(HOMGameItem* clicked, const ItemInfo* held) override;
    int32_t OnItemHover(HOMGameItem* hovered, const ItemInfo* held) override;
    int32_t ShowHint(int32_t value) override;
    void ShowUI(HOMMinigameBase* removed) override;
    bool OnKey(const input::KeyState& /*key*/) override { return false; }
    HOMMinigameUIBase* GetUI() override;

    void BuildItemList(const std::vector<HOMItem*>& items) override;
    bool IsSlaveScene() override { return true; }
    bool ValidateItem(HOMItem* item) override;
    bool IsItemReady(HOMItem* item) override;
    bool PassesWrongItem() override;
    std::string GetFoundTransitionName() override;
    bool IsListedInUI(const std::string& name) override;

    // A slave row without a BlackList takes the master's.
    virtual bool InheritsBlackList() { return true; }
    virtual void OnSlaveItemFound(HOMItem* item);
    virtual void OnSlaveItemWrong(HOMItem* item);

    HOMMinigameHO* master = nullptr;
    bool allowGroups = false;
    bool showAllItems = false;
    bool keepOpenWhenEmpty = false;
    bool ignoreVisibility = false;

private:
    static void MasterStopped(HOMMinigameBase* stopped, HOMMinigameBase* second, void* self, void* user);
    void Unsubscribe();
};

} // namespace hom
