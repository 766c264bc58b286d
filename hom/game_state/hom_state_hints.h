#pragma once
// The global hints as the hidden-object game state reads them: the records
// of "infos/globalhints.lua" with their walk position, the version tags, the
// save store's keywords, the logic expressions, the checkpoint tracker's
// readiness tests and the current inventory's counts. The policy object installs one when its data
// is loaded.
#include <vector>

#include "hom/sys_opt/game_state_services.h"

namespace hom {

struct GlobalHintInfo;

class HOMStateHints : public GameStateHints {
public:
    static HOMStateHints& Get();

    int32_t Count() override;
    const GlobalHintView* Record(int32_t index) override;
    int32_t CurrentIndex() override;
    void SetCurrentIndex(int32_t index) override;
    bool VersionHolds(const std::string& tags) override;
    // The record's logic expression, for the room.
    bool ConditionHolds(HOMRoom* room, const std::string& condition) override;
    bool KeywordHolds(const std::string& expression) override;
    void SetKeyword(const std::string& expression) override;
    bool CheckpointReady(const std::string& name, const std::string& chapter) override;
    int32_t InventoryCount(const std::string& item) override;

private:
    // The views follow the table: they are made again when its records change
    // (a script reload), so a record keeps its address between reloads only.
    void Sync();

    std::vector<const GlobalHintInfo*> sources_;
    std::vector<GlobalHintView> views_;
};

} // namespace hom
