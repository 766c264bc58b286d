#pragma once
// A running action script function: it steps through its statements one
// tick at a time, in its room, running action lists through its target
// item or the room. A branch being run is a child frame of the frame that
// reached the "if"; the chain of frames is saved as one position per frame
// (line offset and hash) and placed again on resume. The room ticks the
// root frames it holds and destroys the finished ones. Main thread only.
#include <cstdint>
#include <string>
#include <vector>

#include "hom/actions/scripts/action_script.h"

namespace hom {

class HOMItem;
class HOMRoom;
struct ActionScriptRecord;

class HOMActionScriptObj {
public:
    // Joins the manager's running list; watches its target item.
    HOMActionScriptObj(HOMRoom* room, HOMItem* target);
    // Destroys its child chain, leaves its parent and the running list.
    ~HOMActionScriptObj();
    HOMActionScriptObj(const HOMActionScriptObj&) = delete;
    HOMActionScriptObj& operator=(const HOMActionScriptObj&) = delete;

    // Takes a copy of the function with the values put in; false when it
    // started before, the values do not fit or the function is empty.
    bool Start(const ActionScriptFuncSet& function, const std::vector<std::string>& values);
    void Tick(float dt);
    bool IsFinished() const;
    // Every frame of the chain goes to the end of its block.
    void Stop();
    // ORs bits into the root frame's flags.
    void SetRootFlags(uint32_t bits);
    bool IsVolatile() const;

    bool SaveState(ActionScriptRecord& record) const;
    // Starts with the saved values and places every saved position; false,
    // after its message, when a position cannot be found again.
    bool Restore(const ActionScriptFuncSet& function, const ActionScriptRecord& record);

    const std::string& GetName() const { return Root().function_.Name; }
    HOMRoom* GetRoom() const { return room_; }
    HOMItem* GetTarget() const { return target_; }
    HOMActionScriptObj* GetParent() const { return parent_; }
    HOMActionScriptObj* GetChild() const { return child_; }
    int32_t GetIndex() const { return index_; }

private:
    const HOMActionScriptObj& Root() const;
    HOMActionScriptObj& Root();
    const std::vector<ActionScriptStatement>& List() const;
    bool AtEnd() const { return index_ < 0 || index_ >= static_cast<int32_t>(List().size()); }
    // A child frame running the body of the branch statement.
    HOMActionScriptObj* Enter(const ActionScriptStatement* branch, int32_t index);
    void Step(float dt);
    void RunActions();
    void TestBranches();
    void ChangeTarget(const std::string& name);
    bool Holds(const std::string& expression) const;
    bool PlacePositions(const std::vector<std::string>& positions);
    static void OnItemGone(HOMItem* item, void* self, void* user);

    ActionScriptFuncSet function_;
    const ActionScriptStatement* block_ = nullptr;
    int32_t index_ = -1;
    HOMActionScriptObj* parent_ = nullptr;
    HOMActionScriptObj* child_ = nullptr;
    HOMRoom* room_;
    HOMItem* target_ = nullptr;
    std::vector<std::string> values_;
};

} // namespace hom
