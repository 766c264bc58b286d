/*
 * Turns a room's items as trains of linked gears, either continuously or in timed steps. Setup
 * builds trees of GearNodes from the named train, and the driven gears follow their root. Keyword
 * changes and the START_GEAR and STOP_GEAR actions only set request flags on roots; Tick honours
 * them where a step begins or ends, through Start, Rotate and Halt. LiveTrains lets the start and
 * stop actions reach the trains, and the item registry's events take a gear out before its item
 * pointer goes stale.
 */
#include "hom/actions/kinds/complex_gears_action.h"

#include <algorithm>

#include "engine/math/angles.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/tables/action_info.h"
#include "hom/actions/core/hom_action_factory.h"
#include "hom/actions/kinds/action_args.h"
#include "hom/actions/kinds/room_dressing_action_links.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_room.h"
#include "hom/save/hom_game_rms.h"
#include "hom/tables/effects/complex_gears_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_complex_gears";
// The channels' user values: whether the item outlives the notice.
int g_removedChannel = 1;

std::vector<HOMComplexGears*>& LiveTrains()
{
    static std::vector<HOMComplexGears*> live;
    return live;
}

float Wrapped(float degrees) { return math::NormalizeAngle(degrees); }

void ClearFlags(GearNode& node) { node.Running = node.StartRequested = node.StopRequested = false; }

// Stops the gear and those it drives; with restore each goes to the end
// angle of its step.
void Halt(GearNode& node, bool restore)
{
    ClearFlags(node);
    // In continuous turning Rotate keeps StepTo at the present angle, so restoring moves nothing
    // there.
    if (restore)
        node.Item->SetRotation(node.StepTo, false);
    for (const std::unique_ptr<GearNode>& child : node.Children)
        Halt(*child, restore);
}

void HaltChildren(GearNode& node, bool restore)
{
    for (const std::unique_ptr<GearNode>& child : node.Children)
        Halt(*child, restore);
}

GearNode* FindIn(const std::vector<std::unique_ptr<GearNode>>& nodes, const HOMItem* target)
{
    for (const std::unique_ptr<GearNode>& node : nodes) {
        if (node->Item == target)
            return node.get();
        if (GearNode* found = FindIn(node->Children, target))
            return found;
    }
    return nullptr;
}

// A request cancels its opposite: a start for a running gear only withdraws a pending stop, and a
// stop for an idle gear only withdraws a pending start.
void Request(GearNode& node, bool start)
{
    if (start) {
        if (!node.Running)
            node.StartRequested = true;
        node.StopRequested = false;
    } else {
        if (node.Running)
            node.StopRequested = true;
        node.StartRequested = false;
    }
}

} // namespace

HOMComplexGears::HOMComplexGears(HOMItem* item, ActionInfo* row, HOMRoom* room) : HOMAction(item, row, room)
{
    LiveTrains().push_back(this);
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    // The user value tells the two events apart: null for a destroyed item, the channel's address
    // for a removed one that still lives.
    registry.Event(HOMItemRegistry::kDestroyed).Subscribe(this, &OnItemGone, nullptr);
    registry.Event(HOMItemRegistry::kRemoved).Subscribe(this, &OnItemGone, &g_removedChannel);
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->AddKeywordListener(this, &OnKeywordChanged, 0, true);
}

HOMComplexGears::~HOMComplexGears()
{
    // The live list, the registry and the store were all given this pointer, so each must drop it
    // before the train is gone.
    std::vector<HOMComplexGears*>& live = LiveTrains();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    HOMItemRegistry& registry = HOMItemRegistry::Get();
    registry.Event(HOMItemRegistry::kDestroyed).Unsubscribe(this);
    registry.Event(HOMItemRegistry::kRemoved).Unsubscribe(this);
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->RemoveKeywordListener(this);
}

const std::vector<HOMComplexGears*>& HOMComplexGears::Live() { return LiveTrains(); }

void HOMComplexGears::Execute()
{
    if (!room)
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Complex gears requires a valid room!!!";
    else if (row->Var1.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Warning!!! Complex gears needs VAR1 to be set!!!";
    // Without a room or a train name nothing can ever turn.
    if (!room || row->Var1.empty() || !Setup(row->Var1))
        done = true;
}

bool HOMComplexGears::Setup(const std::string& trainName)
{
    const GearTrainInfo* train = ComplexGearsData::Get().Find(trainName);
    if (!train)
        return false;
    Train = *train;
    // The nodes take what they need from the table's own gears, so the copy keeps just the train's
    // values.
    Train.Gears.clear();
    // RotateTime is the step's length and a divisor in Rotate, so zero or a tiny value becomes 1.
    if (Train.RotateTime < math::kEpsilon)
        Train.RotateTime = 1.0f;
    StepTimer.Start(Train.RotateTime);
    Finishing = false;
    AtStepStart = true;
    Stepped = Train.StepC > 1;
    for (const GearInfo& gear : train->Gears) {
        HOMItem* gearItem = room->FindItem(gear.Item, false, nullptr);
        if (!gearItem) {
            LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find gear item '" << gear.Item << "' in room!!";
            continue;
        }
        GearNode* parent = nullptr;
        if (!gear.Link.empty()) {
            if (const HOMItem* linkItem = room->FindItem(gear.Link, false, nullptr)) {
                // Searches the nodes built so far, so a gear must be declared after the one it
                // links to. Without a parent it becomes a root.
                parent = FindIn(Gears, linkItem);
                if (!parent)
                    LOG_MSG(util::MSG_BADDATA, kLog) << "Link item '" << gear.Link
                                                     << "' not found or not yet declared!!";
            } else {
                LOG_MSG(util::MSG_BADDATA, kLog) << "Could not find link item '" << gear.Link << "' in room!!";
            }
        }
        auto node = std::make_unique<GearNode>();
        node->Item = gearItem;
        node->Parent = parent;
        node->KeywordStart = gear.KeywordStart;
        node->KeywordStop = gear.KeywordStop;
        node->GearRatio = gear.GearRatio;
        node->FirstAngle = node->StepFrom = node->StepTo = gearItem->rotation;
        if (parent) {
            parent->Children.push_back(std::move(node));
        } else {
            node->StartRequested = gear.AutoStart;
            Gears.push_back(std::move(node));
        }
    }
    return !Gears.empty();
}

GearNode* HOMComplexGears::FindNode(const HOMItem* target) { return FindIn(Gears, target); }

void HOMComplexGears::Start(GearNode& node)
{
    // A hidden gear keeps its StartRequested, so Tick tries a hidden root again when the next step
    // begins.
    if (!node.Item->IsVisible())
        return;
    node.Running = true;
    node.StartRequested = node.StopRequested = false;
    if (Stepped) {
        // From 350 degrees with RotateSpeed 30 and GearRatio 1, StepTo is 380. It is left
        // unwrapped so that Rotate turns forwards through 0 and not back to 20.
        node.StepFrom = node.Item->rotation;
        node.StepTo = node.StepFrom + Train.RotateSpeed * node.GearRatio;
    }
    for (const std::unique_ptr<GearNode>& child : node.Children)
        Start(*child);
}

// When Stepped, x is the share of the turn from 0 to 1; otherwise it is the frame's time.
void HOMComplexGears::Rotate(GearNode& node, float x)
{
    if (Stepped) {
        node.Item->SetRotation(Wrapped(node.StepFrom + x * (node.StepTo - node.StepFrom)), false);
    } else {
        const float turn = node.GearRatio * x * Train.RotateSpeed / Train.RotateTime;
        const float angle = Wrapped(node.Item->rotation + turn);
        node.Item->SetRotation(angle, false);
        node.StepFrom = node.StepTo = angle;
    }
    for (const std::unique_ptr<GearNode>& child : node.Children)
        Rotate(*child, x);
    // Tick stops a root that went out of sight when the step ends, which in continuous turning is
    // the same tick.
    if (!node.Item->IsVisible())
        node.StopRequested = true;
}

// Stepped gears take up requests only at a step's edges, so a stop does not leave them between two
// positions. Continuous turning treats each tick as a whole step.
void HOMComplexGears::Tick(float dt)
{
    if (done)
        return;
    HOMGameRMS* store = HOMGameRMS::Get();
    const std::string& end = Train.KeywordDone;
    if (!Finishing && !end.empty() && store && store->TestKeywords(end, false, nullptr)) {
        Finishing = true;
        // At a step's start nothing is half turned and the action ends at once; otherwise the
        // current step runs out first.
        if (AtStepStart) {
            done = true;
            return;
        }
    }
    bool boundary = AtStepStart;
    AtStepStart = false;
    bool stepOver = true;
    float x = dt;
    if (Stepped) {
        StepTimer.Advance(dt);
        stepOver = StepTimer.IsExpired();
        x = StepTimer.GetProgress();
        // With StepRatio 0.5 the turn is done halfway through the step: progress 0.25 gives 0.5,
        // and from 0.5 on the gears rest.
        if (Train.StepRatio > 0.0f)
            x = std::clamp(x / Train.StepRatio, 0.0f, 1.0f);
    } else {
        boundary = true;
    }
    int32_t running = 0;
    for (const std::unique_ptr<GearNode>& root : Gears) {
        if (boundary && root->StartRequested && !Finishing)
            Start(*root);
        if (root->Running) {
            Rotate(*root, x);
            if (stepOver && root->StopRequested) {
                ClearFlags(*root);
                HaltChildren(*root, false);
            }
        }
        running += root->Running ? 1 : 0;
    }
    if (!stepOver) {
        // Played once a step, on the tick that opens it, and only if some root is turning.
        if (Stepped && boundary && running > 0 && !Train.StepSound.empty())
            RoomDressingActionLinks::Current().Sounds().PlaySoundAtVolume(Train.StepSound, 1.0f);
        return;
    }
    StepTimer.Restart();
    AtStepStart = true;
    if (Stepped) {
        // A pause: each running root starts again at the next step.
        for (const std::unique_ptr<GearNode>& root : Gears) {
            if (!root->Running)
                continue;
            root->StartRequested = !root->StopRequested;
            // Clearing Running while StartRequested is set sends the root through Start again,
            // which works out the next step's angles.
            root->Running = false;
            HaltChildren(*root, false);
        }
    }
    if (Finishing)
        done = true;
}

bool HOMComplexGears::OnComplete()
{
    // A train still at work is cut off only when the room is leaving; otherwise Finishing lets
    // Tick complete the step.
    if (done || (room && room->IsLeaving()))
        Reset();
    else
        Finishing = true;
    return true;
}

void HOMComplexGears::Reset()
{
    for (const std::unique_ptr<GearNode>& root : Gears) {
        ClearFlags(*root);
        root->Item->SetRotation(root->StepTo, false);
        HaltChildren(*root, true);
        if (!Train.Persistent)
            root->Item->SetRotation(root->FirstAngle, false);
    }
    // With no nodes left, a second call and later item or keyword events find nothing to act on.
    Gears.clear();
}

// Looks at roots only, without regard to case; the name of a driven gear gives false.
bool HOMComplexGears::RequestRoot(const std::string& itemName, bool start)
{
    for (const std::unique_ptr<GearNode>& root : Gears) {
        if (util::EqualsNoCase(root->Item->name, itemName)) {
            Request(*root, start);
            return true;
        }
    }
    return false;
}

void HOMComplexGears::ForgetItem(HOMItem* gone, bool alive)
{
    GearNode* node = FindNode(gone);
    if (!node)
        return;
    std::vector<std::unique_ptr<GearNode>>& siblings = node->Parent ? node->Parent->Children : Gears;
    const auto held = std::find_if(siblings.begin(), siblings.end(),
                                   [node](const std::unique_ptr<GearNode>& n) { return n.get() == node; });
    // Moved out before the erase, so the node and the gears it drives live until the function
    // returns. Those gears leave the train with it.
    std::unique_ptr<GearNode> taken = std::move(*held);
    siblings.erase(held);
    ClearFlags(*taken);
    // An item in the middle of being deleted is not touched any more.
    if (alive)
        taken->Item->SetRotation(taken->StepTo, false);
    HaltChildren(*taken, true);
}

void HOMComplexGears::OnItemGone(HOMItem* gone, void* self, void* user)
{
    static_cast<HOMComplexGears*>(self)->ForgetItem(gone, user == &g_removedChannel);
}

void HOMComplexGears::OnKeywordChanged(void* self, const char* /*name*/, int32_t /*userValue*/)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store)
        return;
    for (const std::unique_ptr<GearNode>& root : static_cast<HOMComplexGears*>(self)->Gears) {
        if (root->KeywordStart.empty() && root->KeywordStop.empty())
            continue;
        // An empty keyword counts as -1. Start and stop levels of 2 and 1 start the gear, 1 and 1
        // stop it, and 0 and 0 ask for nothing.
        const int32_t s = root->KeywordStart.empty() ? -1 : store->GetKeywordLevel(root->KeywordStart);
        const int32_t t = root->KeywordStop.empty() ? -1 : store->GetKeywordLevel(root->KeywordStop);
        if (s > 0 && s > t)
            Request(*root, true);
        else if (t > 0 && t >= s)
            Request(*root, false);
    }
}

void HOMActionStartGear::Execute()
{
    std::vector<std::string> names;
    for (const std::string* var : {&row->Var1, &row->Var2, &row->Var3})
        if (!var->empty())
            names.push_back(*var);
    if (names.empty())
        LOG_MSG(util::MSG_BADDATA, kLog) << "Start/stop gears action requires at least one VAR set!!";
    // Each name is offered to every living train; a train without such a root ignores it.
    for (const std::string& name : names)
        for (HOMComplexGears* train : HOMComplexGears::Live())
            train->RequestRoot(name, variant);
}

void RegisterComplexGearsActions()
{
    HOMActionFactory& factory = HOMActionFactory::Get();
    factory.RegisterAction("COMPLEX_GEARS", &MakeKind<HOMComplexGears>, false);
    // Both keys share one class; the bool that MakeKind hands to the constructor tells starting
    // from stopping.
    factory.RegisterAction("START_GEAR", &MakeKind<HOMActionStartGear, true>, false);
    factory.RegisterAction("STOP_GEAR", &MakeKind<HOMActionStartGear, false>, false);
}

} // namespace hom
