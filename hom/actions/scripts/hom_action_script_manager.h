#pragma once
// The action script functions read from "actions/*.txt", the instances
// running them, and the count of script errors since the functions were
// last cleared. Rooms reach their instances through it: a room starts a
// function call, ticks its instances every frame, stores the unfinished
// ones in its room save data when it is left and resumes them when it has
// loaded again. The policy object's data stage loads the files through the
// action-script store. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "hom/actions/scripts/action_script.h"
#include "hom/sys_opt/hom_services.h"

namespace hom {

class HOMActionScriptObj;
class HOMItem;
class HOMRoom;
struct ActionScriptRecord;

class HOMActionScriptManager : public ActionScriptStore {
public:
    static HOMActionScriptManager& Get();
    ~HOMActionScriptManager() override;
    HOMActionScriptManager(const HOMActionScriptManager&) = delete;
    HOMActionScriptManager& operator=(const HOMActionScriptManager&) = delete;

    // --- The functions --------------------------------------------------------------
    void Reset() override { ClearAll(true); }
    // True when at least one line of the file gave a statement.
    bool LoadFile(const std::string& path) override;
    int32_t ErrorCount() const override { return errorCount_; }
    // Deletes every function; with stopRunning every instance first goes to
    // the end of its statements, finishing on its next ticks.
    void ClearAll(bool stopRunning);
    // Case ignored; null for an unknown name.
    const ActionScriptFuncSet* Find(const std::string& name) const { return functions_.Find(name); }
    const num::NamedSet<ActionScriptFuncSet*>& Functions() const { return functions_; }

    // --- Instances ------------------------------------------------------------------------
    // "name[values]" started for the room (else the item's room) with the
    // item as target; null, after its message, when it cannot start.
    HOMActionScriptObj* ExecuteFunctionText(const std::string& text, HOMRoom* room, HOMItem* item);
    HOMActionScriptObj* CallFunction(const std::string& name, const std::vector<std::string>& values, HOMRoom* room,
                                     HOMItem* item);
    HOMActionScriptObj* ResumeFunction(const ActionScriptRecord& record, HOMRoom* room);
    // The hints of the function a call names, with its values put in,
    // appended to results; how many were appended.
    int32_t ExpandFunctionHints(const std::string& call, std::vector<std::string>& results, HOMRoom* room,
                                HOMItem* item) const;

    // Every frame alive, oldest first; frames join and leave by themselves.
    const std::vector<HOMActionScriptObj*>& Running() const { return running_; }
    void AddRunning(HOMActionScriptObj* frame) { running_.push_back(frame); }
    void RemoveRunning(HOMActionScriptObj* frame);

    // --- A room's instances ---------------------------------------------------------------
    // The room's run-function: the instance is kept unless it finished at once.
    HOMActionScriptObj* RunFunction(HOMRoom* room, const std::string& call, HOMItem* item);
    // The root frames the room holds, in the order it took them.
    std::vector<HOMActionScriptObj*> RoomScripts(const HOMRoom* room) const;
    // From the last to the first, each ticked and destroyed once finished.
    void TickRoom(HOMRoom* room, float dt);
    // The unfinished, non-volatile ones go into the room save data; all are destroyed.
    void StoreRoom(HOMRoom* room);
    // The room's running scripts into its room save data, running on.
    void RecordRoom(HOMRoom* room);
    // The ones the room save data holds for the room, started again.
    void ResumeRoom(HOMRoom* room);
    // Destroyed without being stored: the room goes away.
    void DropRoom(const HOMRoom* room);

private:
    HOMActionScriptManager();
    static void OnRoomReleased(HOMRoom* room, void* self, void* user);

    num::NamedSet<ActionScriptFuncSet*> functions_{true, true, false};
    std::vector<HOMActionScriptObj*> running_;
    int32_t errorCount_ = 0;
};

} // namespace hom
