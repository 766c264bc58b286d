/*
 * Loads script functions into a name table, starts or resumes instances of them for a room, and
 * ticks, stores and destroys those instances. Text calls go through ExecuteFunctionText to
 * CallFunction and saved ones through ResumeFunction. Either way the instance has put itself into
 * running_ from its constructor and takes itself out from its destructor, so code here that
 * deletes instances walks a copy from RoomScripts or takes the front afresh. Instances hold a bare
 * room pointer, which is why the room cache's release event drops those of the room.
 */
#include "hom/actions/scripts/hom_action_script_manager.h"

#include <algorithm>
#include <memory>

#include "engine/script/script_file_source.h"
#include "engine/util/log.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/scripts/action_script_parser.h"
#include "hom/actions/scripts/hom_action_script_obj.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/save/room_save_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_script";

// A room as its room save data sees it when it stores or resumes scripts.
class ScriptRoomView : public RoomSaveRoom {
public:
    ScriptRoomView(HOMActionScriptManager& manager, HOMRoom* room) : manager_(manager), room_(room) {}
    const RoomInfo* GetRoomEntry() const override { return room_->info; }
    bool SkipsRoomState() const override { return room_->embedded; }
    std::vector<RoomSaveItem*> GetSaveItems() override { return {}; }
    void WriteActionScripts(std::vector<ActionScriptRecord>& records) override
    {
        // SaveState records the whole chain of frames from the root down, so visiting the roots is
        // enough. Finished scripts have nothing left to resume.
        for (HOMActionScriptObj* script : manager_.RoomScripts(room_)) {
            ActionScriptRecord record;
            if (!script->IsFinished() && !script->IsVolatile() && script->SaveState(record))
                records.push_back(std::move(record));
        }
    }
    void ResumeActionScript(const ActionScriptRecord& record) override
    {
        HOMActionScriptObj* script = manager_.ResumeFunction(record, room_);
        // A script saved at "eol" with no open block comes back already finished and is deleted at
        // once. A null one failed to resume and was destroyed in ResumeFunction.
        if (script && script->IsFinished())
            delete script;
    }

private:
    HOMActionScriptManager& manager_;
    HOMRoom* room_;
};

} // namespace

HOMActionScriptManager& HOMActionScriptManager::Get()
{
    static HOMActionScriptManager manager;
    return manager;
}

HOMActionScriptManager::HOMActionScriptManager()
{
    // Both outlive the manager, whose last instances leave them at exit.
    HOMItemRegistry::Get();
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Subscribe(this, &OnRoomReleased, nullptr);
}

HOMActionScriptManager::~HOMActionScriptManager()
{
    HOMRoomCache::Get().Event(HOMRoomCache::kReleased).Unsubscribe(this);
    // Deleting a frame takes it and its child frames out of running_, which would invalidate an
    // iterator. A parent joins before its children, so the front one is a root.
    while (!running_.empty())
        delete running_.front();
    // Another store set in the meantime stays in place.
    if (GetActionScriptStore() == this)
        SetActionScriptStore(nullptr);
}

void HOMActionScriptManager::OnRoomReleased(HOMRoom* room, void* self, void* /*user*/)
{
    static_cast<HOMActionScriptManager*>(self)->DropRoom(room);
}

// --- The functions ------------------------------------------------------------------------------------

bool HOMActionScriptManager::LoadFile(const std::string& path)
{
    std::string bytes;
    const bool read = script::GetScriptFileSource().ReadFile(path, bytes);
    // The parser adds to errorCount_ by reference and the count runs on over several files, so
    // this file's share is the difference: 3 before and 5 after logs 2.
    const int32_t errorsBefore = errorCount_;
    ActionScriptParser parser(path, functions_, errorCount_);
    // An unreadable file, or one whose lines give no statement, skips ParseAll and returns false.
    // Errors inside functions do not change the result.
    const bool parsed = read && parser.ReadLines(bytes) > 0;
    if (parsed)
        parser.ParseAll();
    LOG_MSG(util::MSG_COMMENT, kLog) << "Finished loading file: " << path << ", " << errorCount_ - errorsBefore
                                     << " errors.";
    return parsed;
}

// Running instances survive the clearing of the table because Start gave each its own copy of the
// function. Only roots are stopped here, as Stop walks down to the child frames itself, and it
// leaves running_ unchanged, so the direct loop holds.
void HOMActionScriptManager::ClearAll(bool stopRunning)
{
    if (stopRunning)
        for (HOMActionScriptObj* frame : running_)
            if (!frame->GetParent())
                frame->Stop();
    functions_.Clear();
    errorCount_ = 0;
}

// --- Instances ------------------------------------------------------------------------------------------

HOMActionScriptObj* HOMActionScriptManager::ExecuteFunctionText(const std::string& text, HOMRoom* room, HOMItem* item)
{
    std::string name;
    std::vector<std::string> values;
    SplitFunctionCall(text, name, values);
    HOMActionScriptObj* script = CallFunction(name, values, room, item);
    if (!script)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to execute statement: " << text;
    else if (IsActionDebugging())
        LOG_MSG(util::MSG_COMMENT, kLog) << "Executing function: " << text;
    return script;
}

// The instance returned has run nothing yet: its first statement runs on its first tick. It
// already stands in running_, so the caller need not keep the pointer for it to go on.
HOMActionScriptObj* HOMActionScriptManager::CallFunction(const std::string& name, const std::vector<std::string>& values,
                                                        HOMRoom* room, HOMItem* item)
{
    if (!room && item)
        room = item->room;
    if (!room) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid room for executing function: " << name;
        return nullptr;
    }
    const ActionScriptFuncSet* function = Find(name);
    if (!function) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Function not found: " << name;
        return nullptr;
    }
    // Start tests the count as well, but silently; testing here gives the message with the
    // expected number.
    if (values.size() != function->Params.size()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Function '" << name << "' expects "
                                         << static_cast<uint32_t>(function->Params.size()) << " parameters!!";
        return nullptr;
    }
    auto script = std::make_unique<HOMActionScriptObj>(room, item);
    // Start also refuses a function without statements. The instance is then destroyed and so
    // leaves running_ again.
    return script->Start(*function, values) ? script.release() : nullptr;
}

HOMActionScriptObj* HOMActionScriptManager::ResumeFunction(const ActionScriptRecord& record, HOMRoom* room)
{
    if (!room) {
        LOG_MSG(util::MSG_ERROR, kLog) << "No valid room for resuming function: " << record.name;
        return nullptr;
    }
    const ActionScriptFuncSet* function = Find(record.name);
    if (!function) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Unable to resume function, does not exist: " << record.name;
        return nullptr;
    }
    auto script = std::make_unique<HOMActionScriptObj>(room, nullptr);
    // Restore can fail after some child frames are built; destroying the root here deletes them
    // too. The target is passed as null above because Restore finds it by the name in the record.
    if (!script->Restore(*function, record))
        return nullptr;
    if (IsActionDebugging())
        LOG_MSG(util::MSG_COMMENT, kLog) << "Resuming function: " << record.name;
    return script.release();
}

int32_t HOMActionScriptManager::ExpandFunctionHints(const std::string& call, std::vector<std::string>& results,
                                                    HOMRoom* room, HOMItem* item) const
{
    std::string name;
    std::vector<std::string> values;
    SplitFunctionCall(call, name, values);
    const ActionScriptFuncSet* function = Find(name);
    if (!function)
        return 0;
    for (const std::string& hint : function->Hints)
        results.push_back(SubstituteParams(function->Params, values, room, item, hint));
    return static_cast<int32_t>(function->Hints.size());
}

void HOMActionScriptManager::RemoveRunning(HOMActionScriptObj* frame)
{
    const auto found = std::find(running_.begin(), running_.end(), frame);
    // A frame that is not listed is ignored. Erasing keeps the others in order, oldest first.
    if (found != running_.end())
        running_.erase(found);
}

// --- A room's instances -----------------------------------------------------------------------------------

HOMActionScriptObj* HOMActionScriptManager::RunFunction(HOMRoom* room, const std::string& call, HOMItem* item)
{
    HOMActionScriptObj* script = ExecuteFunctionText(call, room, item);
    // Null therefore stands for a call that could not start as well as for one already finished.
    if (script && script->IsFinished()) {
        delete script;
        return nullptr;
    }
    return script;
}

std::vector<HOMActionScriptObj*> HOMActionScriptManager::RoomScripts(const HOMRoom* room) const
{
    // The result is a copy, so callers may delete or start scripts while they walk it.
    std::vector<HOMActionScriptObj*> scripts;
    for (HOMActionScriptObj* frame : running_)
        if (!frame->GetParent() && frame->GetRoom() == room)
            scripts.push_back(frame);
    return scripts;
}

void HOMActionScriptManager::TickRoom(HOMRoom* room, float dt)
{
    // Scripts the ticks start or end meanwhile are looked up again.
    std::vector<HOMActionScriptObj*> scripts = RoomScripts(room);
    for (auto it = scripts.rbegin(); it != scripts.rend(); ++it) {
        HOMActionScriptObj* script = *it;
        // An earlier tick of this loop may have destroyed the script, so the pointer is looked up
        // before it is used. Scripts started during the loop are not in the copy and get their
        // first tick on a later call.
        if (std::find(running_.begin(), running_.end(), script) == running_.end())
            continue;
        script->Tick(dt);
        // The script may also have been destroyed during its own tick, so the lookup has to come
        // before IsFinished reads it.
        if (std::find(running_.begin(), running_.end(), script) != running_.end() && script->IsFinished())
            delete script;
    }
}

void HOMActionScriptManager::StoreRoom(HOMRoom* room)
{
    // Recording comes first, since dropping destroys the frames whose positions are saved.
    RecordRoom(room);
    DropRoom(room);
}

void HOMActionScriptManager::RecordRoom(HOMRoom* room)
{
    ScriptRoomView view(*this, room);
    HOMRoomSaveData::Get().SaveActionScripts(view);
}

void HOMActionScriptManager::ResumeRoom(HOMRoom* room)
{
    ScriptRoomView view(*this, room);
    HOMRoomSaveData::Get().ResumeActionScripts(view);
}

void HOMActionScriptManager::DropRoom(const HOMRoom* room)
{
    // Deleting a root deletes its child frames, so none of the room's frames remains.
    for (HOMActionScriptObj* script : RoomScripts(room))
        delete script;
}

} // namespace hom
