/*
 * Runs one script call as a chain of frames: the root walks the function's statements, and each
 * taken branch with a body adds a child frame that walks that body. The root owns a copy of the
 * function with the call's values put in, and child frames point into that copy, so its statement
 * lists must stay unchanged while a child exists. Tick goes down to the innermost frame, which
 * makes one step, and ended children are deleted on the way back up. SaveState writes one position
 * per frame, and Restore starts the function anew and rebuilds the chain from those positions.
 */
#include "hom/actions/scripts/hom_action_script_obj.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/actions/core/action_debug.h"
#include "hom/actions/hom_action_complexlogic.h"
#include "hom/actions/presentation_links.h"
#include "hom/actions/scripts/hom_action_script_manager.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/room_save_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_action_script";

void Trace(const std::string& text)
{
    if (IsActionDebugging())
        LOG_MSG(util::MSG_COMMENT, kLog) << text;
}

// Only Text is rewritten, at every depth. Hash stays as loaded, so a saved position can be matched
// whatever values the call had.
void SubstituteAll(std::vector<ActionScriptStatement>& list, const ActionScriptFuncSet& function,
                   const std::vector<std::string>& values, const HOMRoom* room, const HOMItem* target)
{
    for (ActionScriptStatement& statement : list) {
        statement.Text = SubstituteParams(function.Params, values, room, target, statement.Text);
        SubstituteAll(statement.Children, function, values, room, target);
    }
}

// An "if" is not counted, because it begins a chain of its own even right after another one.
bool IsBranch(const ActionScriptStatement& statement)
{
    return statement.Kind == kScriptElif || statement.Kind == kScriptElse;
}

// Where a saved position lies: an index in a list, and the statement whose
// body that list is (null for the function's own statements).
struct Found {
    const ActionScriptStatement* owner = nullptr;
    int32_t index = -1;
};

// Changed means the offset exists but neither its statement nor a near one has the saved hash,
// which ends the search. Missing means no list had the offset, so the search may go on elsewhere.
enum class Search { Found, Changed, Missing };

// The statement at the line offset, or, when its text changed, the nearest
// one with the saved hash within a tenth of the list; the bodies are
// searched depth first when no statement of the list has the offset.
Search FindPosition(const std::vector<ActionScriptStatement>& list, const ActionScriptStatement* owner,
                    int32_t offset, uint32_t hash, Found& out)
{
    const int32_t count = static_cast<int32_t>(list.size());
    for (int32_t i = 0; i < count; ++i) {
        if (list[i].Offset() != offset)
            continue;
        if (list[i].Hash == hash) {
            out = {owner, i};
            return Search::Found;
        }
        // At least one neighbour on each side is tried. A list of 40 gives a reach of 4, one of 7
        // a reach of 1. Nearer statements win, and at equal distance the earlier one.
        const int32_t reach = std::max(1, count / 10);
        for (int32_t distance = 1; distance <= reach; ++distance)
            for (const int32_t j : {i - distance, i + distance})
                if (j >= 0 && j < count && list[j].Hash == hash) {
                    out = {owner, j};
                    return Search::Found;
                }
        return Search::Changed;
    }
    for (const ActionScriptStatement& statement : list) {
        const Search inner = FindPosition(statement.Children, &statement, offset, hash, out);
        if (inner != Search::Missing)
            return inner;
    }
    return Search::Missing;
}

// Reads one position as SaveState writes it: "12[-5]" gives offset 12 and hash 4294967291. False
// when either number is absent.
bool ParsePosition(const std::string& text, int32_t& offset, uint32_t& hash)
{
    std::string head;
    std::string inner;
    util::SplitBrackets(text, head, inner, '[', ']');
    if (inner.empty())
        return false;
    char* end = nullptr;
    const long long line = std::strtoll(head.c_str(), &end, 10);
    if (end == head.c_str())
        return false;
    const long long value = std::strtoll(inner.c_str(), &end, 10);
    if (end == inner.c_str())
        return false;
    offset = static_cast<int32_t>(line);
    // The hash was written as a signed number; the cast wraps a negative one back to the same 32
    // bits.
    hash = static_cast<uint32_t>(static_cast<int64_t>(value));
    return true;
}

} // namespace

HOMActionScriptObj::HOMActionScriptObj(HOMRoom* room, HOMItem* target) : room_(room), target_(target)
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // target_ is a bare pointer, so every frame, child frames included, listens for both ways an
    // item can go.
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGone, nullptr);
    HOMActionScriptManager::Get().AddRunning(this);
}

HOMActionScriptObj::~HOMActionScriptObj()
{
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    // The child's destructor clears child_ in its parent. Tick relies on this too when it deletes
    // an ended child.
    delete child_;
    if (parent_ && parent_->child_ == this)
        parent_->child_ = nullptr;
    HOMActionScriptManager::Get().RemoveRunning(this);
}

void HOMActionScriptObj::OnItemGone(HOMItem* item, void* self, void* /*user*/)
{
    auto* frame = static_cast<HOMActionScriptObj*>(self);
    // The script runs on without a target, and its later action lines go to the room instead.
    if (item && item == frame->target_)
        frame->target_ = nullptr;
}

const HOMActionScriptObj& HOMActionScriptObj::Root() const
{
    const HOMActionScriptObj* frame = this;
    while (frame->parent_)
        frame = frame->parent_;
    return *frame;
}

HOMActionScriptObj& HOMActionScriptObj::Root()
{
    return const_cast<HOMActionScriptObj&>(static_cast<const HOMActionScriptObj*>(this)->Root());
}

const std::vector<ActionScriptStatement>& HOMActionScriptObj::List() const
{
    // A child frame walks the body of its branch, which lies inside the root's copy of the
    // function.
    return block_ ? block_->Children : function_.Statements;
}

bool HOMActionScriptObj::Start(const ActionScriptFuncSet& function, const std::vector<std::string>& values)
{
    // An index of -1 marks a frame not yet started, so a second Start is refused.
    if (index_ != -1 || values.size() != function.Params.size())
        return false;
    // The copy keeps this instance independent of the function table, which may be cleared while
    // it runs, and gives SubstituteAll texts it can overwrite.
    function_ = function;
    values_ = values;
    if (!values_.empty()) {
        SubstituteAll(function_.Statements, function_, values_, room_, target_);
        function_.Terminate = SubstituteParams(function_.Params, values_, room_, target_, function_.Terminate);
    }
    index_ = 0;
    return !function_.Statements.empty();
}

// A frame with a child is not finished even when its own index is at the end: an "if" on the last
// line moves the index past itself before its body has run.
bool HOMActionScriptObj::IsFinished() const { return !child_ && AtEnd() && index_ >= 0; }

bool HOMActionScriptObj::IsVolatile() const { return (Root().function_.Flags & ActionScriptFuncSet::kVolatile) != 0; }

// The flags are set on this instance's copy, so other calls of the function are not affected.
void HOMActionScriptObj::SetRootFlags(uint32_t bits) { Root().function_.Flags |= bits; }

// Can be called on any frame of the chain. The indexes move to the end but nothing is deleted
// here; the next tick of the root removes the children from the innermost outwards.
void HOMActionScriptObj::Stop()
{
    for (HOMActionScriptObj* frame = &Root(); frame; frame = frame->child_)
        frame->index_ = static_cast<int32_t>(frame->List().size());
}

bool HOMActionScriptObj::Holds(const std::string& expression) const
{
    return HOMActionComplexLogic::Evaluate(expression, room_);
}

// The child starts with this frame's current target. A later target change inside the block stays
// in the child and is gone when the block ends.
HOMActionScriptObj* HOMActionScriptObj::Enter(const ActionScriptStatement* branch, int32_t index)
{
    auto* frame = new HOMActionScriptObj(room_, target_);
    frame->block_ = branch;
    frame->index_ = index;
    frame->parent_ = this;
    child_ = frame;
    return frame;
}

void HOMActionScriptObj::Tick(float dt)
{
    if (index_ < 0)
        return;
    // The condition is tested by the root on each tick, before any statement runs, and so also
    // while a block is open. It is cleared once it holds, so it fires a single time.
    if (!parent_ && !function_.Terminate.empty() && Holds(function_.Terminate)) {
        Trace("Terminating function " + function_.Name + " on terminate condition: " + function_.Terminate);
        function_.Terminate.clear();
        Stop();
    }
    if (child_) {
        child_->Tick(dt);
        // The child may have gone during its tick, hence the second test. An ended child is
        // deleted here, but this frame makes its own next step on a later tick.
        if (child_ && !child_->child_ && child_->AtEnd())
            delete child_;
        return;
    }
    if (!AtEnd())
        Step(dt);
}

void HOMActionScriptObj::Step(float dt)
{
    const std::vector<ActionScriptStatement>& list = List();
    const ActionScriptStatement& statement = list[static_cast<size_t>(index_)];
    switch (statement.Kind) {
    case kScriptAction:
        RunActions();
        break;
    case kScriptWait: {
        PresentationLinks& screen = PresentationLinks::Current();
        // A tick with no time passed cannot end a wait, nor can one while cutscene bars are in use
        // or overlays are animating. A wait without a condition ends at the first tick that meets
        // these.
        if (dt > 0.0f && !screen.CutsceneBarsInUse() && !screen.OverlaysAnimating() &&
            (statement.Text.empty() || Holds(statement.Text))) {
            Trace("Finished waiting: " + statement.Text);
            ++index_;
        }
        break;
    }
    case kScriptAbort:
        // The jump goes to the end of this frame's list. Inside a block that ends the block, and
        // the parent goes on after the chain.
        index_ = statement.Text.empty() || Holds(statement.Text) ? static_cast<int32_t>(list.size()) : index_ + 1;
        break;
    case kScriptIf:
    case kScriptElif:
        TestBranches();
        break;
    case kScriptTarget:
        ChangeTarget(statement.Text);
        ++index_;
        break;
    case kScriptEnd:
        index_ = static_cast<int32_t>(list.size());
        break;
    // These lines do nothing when reached but still take a tick. The terminate condition is tested
    // in Tick, and an "else" is taken through TestBranches.
    case kScriptHint:
    case kScriptFunction:
    case kScriptElse:
    case kScriptTerminate:
        ++index_;
        break;
    default:
        break;
    }
}

// The action lines that follow one another run in one tick.
void HOMActionScriptObj::RunActions()
{
    const std::vector<ActionScriptStatement>& list = List();
    // The end is tested on each round because an action may stop the script, which moves index_ to
    // the end.
    while (!AtEnd() && list[static_cast<size_t>(index_)].Kind == kScriptAction) {
        const std::string& text = list[static_cast<size_t>(index_)].Text;
        // The index moves on before the action runs, so a state saved from within the action names
        // the next line and the action is not repeated on resume.
        ++index_;
        Trace("Executing statement: " + text);
        // The target is read anew for each line, as an earlier action may have removed the item.
        if (target_)
            target_->RunAction(text);
        else if (room_)
            room_->RunNamedActions(text, false, "", false);
    }
}

// Walks the chain from index_ to the first branch that holds and leaves index_ behind the whole
// chain. With a false "if" at 3, a true "elif" at 4 and an "else" at 5, the body of 4 gets a child
// frame and this frame continues at 6. The body's first statement runs on a later tick.
void HOMActionScriptObj::TestBranches()
{
    const std::vector<ActionScriptStatement>& list = List();
    const int32_t count = static_cast<int32_t>(list.size());
    for (;;) {
        const ActionScriptStatement& test = list[static_cast<size_t>(index_)];
        if (test.Kind == kScriptElse || test.Text.empty() || Holds(test.Text))
            break;
        ++index_;
        // No branch held, and index_ already stands behind the chain.
        if (index_ >= count || !IsBranch(list[static_cast<size_t>(index_)]))
            return;
    }
    const ActionScriptStatement& branch = list[static_cast<size_t>(index_)];
    // A branch without a body gets no frame, but it still counts as taken and the rest of the
    // chain is skipped.
    if (!branch.Children.empty())
        Enter(&branch, 0);
    ++index_;
    while (index_ < count && IsBranch(list[static_cast<size_t>(index_)]))
        ++index_;
}

void HOMActionScriptObj::ChangeTarget(const std::string& name)
{
    if (name.empty() || util::EqualsNoCase(name, "none")) {
        target_ = nullptr;
        Trace("Changed item target to: none");
        return;
    }
    HOMItem* item = room_ ? FindItemByName(room_->items, name) : nullptr;
    // The old target stays when the name is not found in the room, and the script goes on with the
    // next line.
    if (!item) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to set target: " << name;
        return;
    }
    target_ = item;
    Trace("Changed item target to: " + name);
}

// --- Saving and resuming ----------------------------------------------------------------------------

bool HOMActionScriptObj::SaveState(ActionScriptRecord& record) const
{
    // Works from the root whichever frame it is called on. The record holds the call's values and
    // not the substituted texts, since Restore puts them in again.
    const HOMActionScriptObj& root = Root();
    record.name = root.function_.Name;
    record.target = root.target_ ? root.target_->name : std::string();
    record.params.clear();
    for (size_t i = 0; i < root.values_.size(); ++i)
        record.params += (i > 0 ? "," : "") + root.values_[i];
    record.posData.clear();
    // One entry per frame, outermost first, such as "eol,14[-7]" for a root past its last line
    // with a block still open at offset 14.
    for (const HOMActionScriptObj* frame = &root; frame; frame = frame->child_) {
        if (!record.posData.empty())
            record.posData += ",";
        if (frame->AtEnd()) {
            record.posData += "eol";
            continue;
        }
        const ActionScriptStatement& statement = frame->List()[static_cast<size_t>(frame->index_)];
        // The longest entry, two signed 32-bit numbers of 11 characters with brackets and the
        // closing zero, takes 25 bytes.
        char text[32];
        std::snprintf(text, sizeof text, "%d[%i]", statement.Offset(), static_cast<int32_t>(statement.Hash));
        record.posData += text;
    }
    return !record.name.empty() && !record.posData.empty();
}

bool HOMActionScriptObj::Restore(const ActionScriptFuncSet& function, const ActionScriptRecord& record)
{
    if (record.posData.empty())
        return false;
    // The target first, so that a "$me" value names it.
    HOMItem* target = nullptr;
    if (!record.target.empty() && room_)
        target = FindItemByName(room_->items, record.target);
    target_ = target;
    if (!Start(function, util::Tokenize(record.params, ",", true, "[](){}"))) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to resume function: " << record.name;
        return false;
    }
    // A lost target is only logged; the script resumes without one.
    if (!record.target.empty() && !target)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Failed to restore target '" << record.target
                                         << "' for function: " << record.name;
    const std::vector<std::string> positions = util::Tokenize(record.posData, ",");
    if (positions.empty()) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to recover function due to bad position: " << record.name;
        return false;
    }
    return PlacePositions(positions);
}

bool HOMActionScriptObj::PlacePositions(const std::vector<std::string>& positions)
{
    // Each position after the first adds a frame below the previous one. On failure the frames
    // built so far stay attached to the root, and the caller destroys them with it.
    HOMActionScriptObj* frame = this;
    for (size_t depth = 0; depth < positions.size(); ++depth) {
        const std::string& position = positions[depth];
        Found found;
        Search search = Search::Missing;
        if (util::EqualsNoCase(position, "eol")) {
            if (depth == 0) {
                // The root may be at its end while a block is still open, so the remaining
                // positions are still read.
                index_ = static_cast<int32_t>(function_.Statements.size());
                continue;
            }
        } else {
            int32_t offset = 0;
            uint32_t hash = 0;
            // The search covers the whole function at each depth, and the owner it finds tells
            // which block the frame belongs to. An unreadable position leaves the result at
            // Missing.
            if (ParsePosition(position, offset, hash))
                search = FindPosition(function_.Statements, nullptr, offset, hash, found);
        }
        if (search == Search::Changed) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Line may have changed since last session, aborting resume";
            return false;
        }
        if (depth == 0) {
            if (search == Search::Missing)
                return false;
            index_ = found.index;
            continue;
        }
        // A position without an owner lies among the function's own statements, where only the
        // root can stand.
        if (search == Search::Missing || !found.owner) {
            LOG_MSG(util::MSG_WARNING, kLog)
                << "Line may have changed or been removed since last session, aborting resume";
            return false;
        }
        if (found.owner->Children.empty()) {
            LOG_MSG(util::MSG_WARNING, kLog) << "Failed to initialize slave, aborting resume";
            return false;
        }
        frame = frame->Enter(found.owner, found.index);
    }
    return true;
}

} // namespace hom
