// How a room becomes a room of the room table, what it starts when it is
// entered, what it stores and stops when it is left, and how it is emptied
// for reuse.
#include <memory>
#include <string>

#include "engine/res/decode_ahead_batch.h"
#include "engine/script/lua_readers.h"
#include "engine/script/state_cache.h"
#include "engine/ui/ui_manager.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "hom/items/hom_item.h"
#include "hom/items/hom_item_factory.h"
#include "hom/items/hom_item_registry.h"
#include "hom/rooms/hom_layout.h"
#include "hom/rooms/hom_room.h"
#include "hom/rooms/hom_room_cache.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/rooms/hom_room_res_man.h"
#include "hom/rooms/links/hom_room_services.h"
#include "hom/rooms/links/room_state_links.h"
#include "hom/sys_opt/save_level.h"
#include "hom/save/hom_game_rms.h"
#include "hom/save/profile_data.h"
#include "hom/save/room_save_data.h"
#include "hom/save/save_pace.h"
#include "hom/sys_opt/content_policy.h"
#include "hom/sys_opt/developer_policy.h"
#include "hom/tables/items/interactive_data.h"
#include "hom/tables/items/item_data.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_room";
constexpr int32_t kItemBlendNormal = 0;
constexpr int32_t kItemBlendMultiply = 1;

std::string LanguageFolder() { return util::ToLower(ui::UIManager::Get().language); }

// The room the player sees: the active room of the active game state.
bool IsPlayed(const HOMRoom* room)
{
    return HOMRoomCache::Get().GetActiveRoom(nullptr) == room;
}

// Embedded rooms are not checked, and without a developer policy the answer is false, so normal
// play skips the name checks.
bool DeveloperNameChecks(bool embedded)
{
    if (embedded)
        return false;
    HOMDeveloperPolicy* policy = HOMDeveloperPolicy::Get();
    return policy && policy->IsDeveloperMode();
}

// An item of the room as the room save data sees it: only items placed
// into the room while playing are saved room items; every other item keeps
// the records of items of its name.
class SaveItemView : public RoomSaveItem {
public:
    SaveItemView(HOMItem* item, bool placed) : item_(item), placed_(placed) {}
    std::string GetSaveName() const override { return item_->name; }
    bool IsHidden() const override { return false; }
    // A killed item reports itself as invalid to the save data, even while it is still in the
    // room's item list.
    bool IsValid() const override { return !item_->Killed; }
    bool IsExcluded() const override { return false; }
    bool IsSavedRoomItem() const override { return placed_; }
    // Copies the item's present kind, image, place and layer, so a placed item that was moved is
    // recorded where it is now and not where it was first put.
    bool StoreState(RoomLoadItem& record) override
    {
        record.classID = item_->kindKey;
        record.param = item_->param;
        record.image = item_->image;
        record.pos = item_->pos;
        record.size = item_->size;
        record.layerID = item_->layer;
        return true;
    }

private:
    HOMItem* item_;
    bool placed_;
};

// Presents a room to the save data for the length of one StoreRoom call. It wraps each item in a
// SaveItemView held by value and keeps bare pointers to the room and its items, so it must not
// outlive them.
class SaveRoomView : public RoomSaveRoom {
public:
    explicit SaveRoomView(HOMRoom* room) : room_(room)
    {
        // An item counts as placed when its name is in placedItems, ignoring case, so "Key" and
        // "key" are the same entry here.
        for (HOMItem* item : room->items)
            items_.emplace_back(item, util::ContainsNoCase(room->placedItems, item->name));
    }
    const RoomInfo* GetRoomEntry() const override { return room_->info; }
    bool SkipsRoomState() const override { return room_->embedded; }
    std::vector<RoomSaveItem*> GetSaveItems() override
    {
        // The pointers lead into items_, which is filled only in the constructor; they stay valid
        // as long as this view exists.
        std::vector<RoomSaveItem*> views;
        for (SaveItemView& view : items_)
            views.push_back(&view);
        return views;
    }
    // No action scripts pass through this view. The room handles its delayed actions itself,
    // through SaveDelayedActions in Leave and LoadDelayedActions in Load and Resume.
    void WriteActionScripts(std::vector<ActionScriptRecord>&) override {}
    void ResumeActionScript(const ActionScriptRecord&) override {}

private:
    HOMRoom* room_;
    std::vector<SaveItemView> items_;
};

} // namespace

// A failed Load leaves info null, and that is what keeps a room without contents from overwriting
// its saved records here.
void HOMRoom::StoreState()
{
    if (!info)
        return;
    SaveRoomView view(this);
    HOMRoomSaveData::Get().StoreRoom(&view);
}

// Fills the room in a fixed order: table row, subgame, scene file, layers, saved placed items,
// layout, frame, then music and enter actions, and last OnEntered. The flag embedded is read
// throughout, and Clear resets it, so for an embedded room it must be set after Clear and before
// this call. Returns false, with info null, when the table row or the scene file is not found.
bool HOMRoom::Load(const std::string& roomName)
{
    instantMode = false;
    precachePending = false;
    loading = true;
    const RoomInfo* record = RoomData::Get().Find(roomName);
    if (!record) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Unable to load room " << roomName << ": " << RoomData::kFile
                                       << " has no row of that name";
        // A reused room must not go on answering for the room it was before.
        info = nullptr;
        loading = false;
        return false;
    }
    info = record;
    name = roomName;
    folder.clear();
    pendingRoom.clear();
    resumeActions.clear();
    managedAssets = !record->unmanagedAssets;
    ClearHovered();
    tickedOnce = false;
    changedThisFrame = true;
    refreshRequested = true;
    std::fill(std::begin(pointerDragging), std::end(pointerDragging), false);

    HOMContentPolicy* policy = HOMContentPolicy::Get();
    // Only a room that stands on its own may switch the subgame. The switch comes before the saved
    // items and the IsRoomNew answers are read further down, so those reads happen with the new
    // subgame set.
    if (!parentRoom && !embedded && policy && policy->SwitchesSubgames() && !record->subgame.empty()) {
        if (ProfileInfo* profile = HOMProfileData::Get().GetCurrent()) {
            const std::string old = profile->currentSubgame ? profile->currentSubgame->name : DefaultSubgameName();
            if (!util::EqualsNoCase(old, record->subgame)) {
                profile->SetSubgame(record->subgame);
                OnSubgameChanged();
                LOG_MSG(util::MSG_COMMENT, kLog) << "Changing profile mode from '" << old << "' to '"
                                                 << record->subgame << "' when entering room '" << record->name
                                                 << "' ...";
            }
        }
    }

    HOMRoomResMan::Get().BeginRoom(this);

    // Splits the table's file at its first slash: "hall/hall.lua" gives the folder "hall" and the
    // file "hall.lua". A localized room then looks in the language folder, so language "DE" makes
    // it "de/hall.lua".
    std::string file = record->file;
    std::string baseFolder;
    if (const size_t slash = file.find('/'); slash != std::string::npos) {
        baseFolder = file.substr(0, slash);
        file = file.substr(slash + 1);
    }
    folder = record->localized ? LanguageFolder() : baseFolder;
    script::StateCache& cache = script::StateCache::Instance();
    luaplus::State* scene = cache.Load(JoinFolder(folder, file), false);
    // The fallback changes the member folder too, not just the path of the scene, because the
    // layers' pictures are resolved against it below.
    if (!scene && record->localized) {
        LOG_MSG(util::MSG_ERROR, kLog) << "Failed to load localized room, falling back to original base path '"
                                       << baseFolder << "'...";
        folder = baseFolder;
        scene = cache.Load(JoinFolder(folder, file), false);
    }
    if (!scene) {
        // Nothing of the room was loaded, so nothing of it may be stored.
        info = nullptr;
        loading = false;
        return false;
    }
    ApplyEnvironment(true);

    RoomScene read;
    // Lives to the end of the load, when the layers' pictures are open.
    res::DecodeAheadBatch pictures;
    if (ReadRoomScene(scene, read, DeveloperNameChecks(embedded))) {
        // The pictures are queued for all layers before the first AddLayer, so that decoding can
        // get ahead of the items that open them.
        for (const RoomLayerRecord& layer : read.layers)
            if (const std::string picture = LayerPictureFile(layer, folder); !picture.empty())
                pictures.Add(picture);
        width = read.width;
        height = read.height;
        // ReadRoomScene has already replaced a width or height below 1 with the screen's, so a
        // scene without sizes does not bring its zero into these divisions.
        invWidth = 1.0f / static_cast<float>(width);
        invHeight = 1.0f / static_cast<float>(height);
        aspect = static_cast<float>(width) / static_cast<float>(height);
        for (const RoomLayerRecord& layer : read.layers)
            AddLayer(layer, false);
        std::vector<SavedLayoutItem> placed;
        if (!embedded)
            HOMRoomSaveData::Get().AppendLoadItems(info, placed);
        // Items the player placed in earlier visits come after the scene's own layers. Their
        // position and size are fractions, not pixels, and the width of -1 tells AddLayer to take
        // InitInRect. Passing true puts them back into placedItems, without which the next
        // StoreState would no longer treat them as saved room items.
        for (const SavedLayoutItem& entry : placed) {
            RoomLayerRecord layer;
            layer.name = entry.name;
            layer.image = entry.image;
            layer.blendMode = entry.blendMode;
            layer.width = -1;
            layer.fracPos = entry.pos;
            layer.fracSize = entry.size;
            layer.layer = entry.layer;
            AddLayer(layer, true);
        }
    }
    // The scene state is still needed here, so it is released only after this call.
    OnLayersLoaded(scene);
    cache.Release(scene);

    ApplyRoomTags(true);
    // The loop runs over a copy because an item may add to or remove from the room's list when
    // called, which would invalidate iterators into it.
    for (HOMItem* item : std::vector<HOMItem*>(items))
        item->OnRoomReady();
    if (!record->layout.empty())
        LoadLayout(record->layout);
    ComputeBounds();
    const std::string frameName = GetFrameName();
    if (!frameName.empty())
        CreateFrame(frameName);
    RoomServices& services = RoomServices::Current();
    if (!record->music.empty() && !embedded)
        services.PlayMusic(record->music);
    HOMGameRMS* store = HOMGameRMS::Get();
    // Forces OnEntered to reevaluate the items once, even if no keyword changes during the load;
    // without a store there is nothing to evaluate against.
    keywordsChanged = store != nullptr;
    if (!embedded) {
        // The enter keyword is set before any enter action runs, so those actions already find it.
        // On a first visit onFirstEnter runs and onEnter follows it; on later visits only onEnter
        // runs.
        if (store) {
            if (!record->enterKeyword.empty())
                store->SetKeywords(record->enterKeyword + "[+1]", 0, this);
            if (!record->onFirstEnter.empty() && HOMRoomSaveData::Get().IsRoomNew(info))
                RunNamedActions(record->onFirstEnter, true, "", false);
        }
        if (!record->onEnter.empty())
            RunNamedActions(record->onEnter, true, "", false);
        LoadDelayedActions();
        services.PlayRoomEvent(this, 14);
        services.PlayRoomEvent(this, 9);
    }
    HOMRoomResMan::Get().EndRoom(this);
    if (!embedded && store && GetSaveLevel() > 1)
        RequestProgressSave();
    RoomStateLinks::Current().ViewEntersRoom(itemMin, itemMax, record->canScroll, embedded);
    OnEntered();
    // Sorting waits until OnEntered is done, since its actions and the collection of removed items
    // can still change the list.
    SortItems(true);
    loading = false;
    HOMRoomCache::Get().OnRoomLoaded(this);
    if (!embedded)
        LOG_MSG(util::MSG_COMMENT, kLog) << "Loaded room: " << record->name;
    return true;
}

// Turns one layer record into an item owned by the room. The factory fills in the item's name,
// kind and param from the layer's name, and a layer it makes no item for is skipped. The item
// joins the room's list only after it was initialized and found alive.
void HOMRoom::AddLayer(const RoomLayerRecord& layer, bool placed)
{
    std::string itemName;
    std::string kind;
    std::string param;
    HOMItem* item = HOMItemFactory::Get().CreateItem(layer.name, this, itemName, kind, param);
    if (!item)
        return;
    item->Localized = layer.localized;
    item->loaderFlagA = layer.fromLayout;
    // An embedded room must not leave traces in the save, so its items do not record changes, and
    // those marked resetItem do not take their saved state either.
    if (embedded) {
        item->RecordChanges = false;
        if (item->info && item->info->resetItem)
            item->RestoreFromSave = false;
    }
    // A negative width marks a placed item with fractional coordinates; scene layers carry pixels
    // and go through Init.
    if (layer.width < 0) {
        item->loaderFlagB = layer.fromLayout;
        item->InitInRect(itemName, layer.image, layer.fracPos, layer.fracSize, layer.layer, param);
    } else {
        item->Init(itemName, layer.image, layer.x, layer.y, layer.width, layer.height, layer.layer, param);
    }
    // An item can be killed by its own initialization, for example from its saved state. It is not
    // in any list of the room yet, so it has to be deleted here.
    if (item->Killed) {
        delete item;
        return;
    }
    // Any other blend mode text, including an empty one, leaves the item's blendMode as it was.
    if (layer.blendMode == "BlendMode.NORMAL")
        item->blendMode = kItemBlendNormal;
    else if (layer.blendMode == "BlendMode.MULTIPLY")
        item->blendMode = kItemBlendMultiply;
    AddItem(item);
    if (placed)
        placedItems.push_back(item->name);
    item->PreloadResources();
    TakeResourceRequests();
}

void HOMRoom::TakeResourceRequests()
{
    // Swapping the list out first means that a request made while AddImage runs lands in the
    // emptied member and waits for the next call, instead of disturbing this loop.
    std::vector<std::pair<std::string, std::string>> requests;
    requests.swap(requestedResources);
    for (const auto& [resource, kindName] : requests)
        HOMRoomResMan::Get().AddImage(resource, this, HOMRoomResMan::KindFromName(kindName));
}

// The last part of entering, called by Load once the items, layout and frame exist. The load
// actions run first so that the reevaluation and the collection of killed items take in what they
// changed.
void HOMRoom::OnEntered()
{
    if (!embedded && info) {
        if (!info->onFirstLoad.empty() && HOMRoomSaveData::Get().IsRoomNew(info))
            RunNamedActions(info->onFirstLoad, false, "", false);
        if (!info->onLoad.empty())
            RunNamedActions(info->onLoad, false, "", false);
    }
    if (keywordsChanged)
        ReevaluateItems();
    CollectRemovedItems(false);
    if (!embedded) {
        if (!ambientStopped)
            StartAmbient(true, true);
        RoomServices::Current().RoomEntered(this);
    }
    precachePending = WantsPrecache();
    // Comes last, after both IsRoomNew tests of the load, so neither can be affected by what this
    // call records.
    HOMRoomSaveData::Get().OnRoomEntered(info);
}

// Replaces the current layout. The old one is deleted before the new one is tried, so an empty
// name or a failed load leaves the room with no layout at all.
void HOMRoom::LoadLayout(const std::string& layoutName)
{
    delete DetachLayout(true);
    if (layoutName.empty())
        return;
    const std::string path = RoomLayoutPath(layoutName);
    auto loaded = std::make_unique<HOMLayout>(this, false);
    if (!loaded->Load(path)) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Room could not load layout " << layoutName << " from " << path
                                         << " !!";
        return;
    }
    // From here the room owns the layout, and Clear or the next LoadLayout deletes it. Until this
    // line the unique_ptr frees it if loading fails.
    layout = loaded.release();
    layout->SetupItemLinks(LayoutItemLinkData::Get().Find(layoutName, info ? info->name : name));
}

// Hands the layout over to the caller, who must delete it; the result is null when there was none.
// With clear set, its layered items are cleared first.
HOMLayout* HOMRoom::DetachLayout(bool clear)
{
    HOMLayout* detached = layout;
    if (detached && clear)
        detached->ClearLayeredItems();
    layout = nullptr;
    return detached;
}

// Not a plain getter: extra frame markers are killed on the way. With two markers whose params are
// "oak" and "iron" the result is "oak" and the second marker dies. A first marker with an empty
// param falls through to the frame in the room table.
std::string HOMRoom::GetFrameName()
{
    // Frame markers are told apart by their kind's name ("frame" is only
    // the factory's key for them).
    std::vector<HOMItem*> markers;
    for (HOMItem* item : items)
        if (item->GetKindName() == "framemarker")
            markers.push_back(item);
    std::string frameName = markers.empty() ? std::string() : markers.front()->param;
    if (markers.size() > 1) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Room has more than one frame layer!!";
        for (size_t at = 1; at < markers.size(); ++at)
            markers[at]->Kill();
    }
    if (!frameName.empty())
        return frameName;
    return info ? info->frame : std::string();
}

// Any existing frame is removed first, so an empty name means "no frame" and counts as success. A
// new frame requests a sort of the items.
bool HOMRoom::CreateFrame(const std::string& frameName)
{
    RoomServices& services = RoomServices::Current();
    if (hasFrame) {
        services.DeleteFrame(this);
        hasFrame = false;
    }
    if (frameName.empty())
        return true;
    hasFrame = services.CreateFrame(this, frameName);
    if (!hasFrame) {
        LOG_MSG(util::MSG_WARNING, kLog) << "Failed to load room frame " << frameName;
        return false;
    }
    needsSort = true;
    return true;
}

// Ends the room's activity but keeps its items, so that Resume can take it up again. instantMode
// is set first, before the running actions are completed, and Load and Resume switch it off.
void HOMRoom::Leave()
{
    instantMode = true;
    RoomServices& services = RoomServices::Current();
    if (!embedded)
        services.StopRoomSounds(this);
    runningActions.CompleteUnlessFinishedAll();
    services.RoomLeft(this);
    // Must come before the clear on the next line, or there would be no delayed actions left to
    // save.
    SaveDelayedActions();
    delayedActions.clear();
    for (HOMItem* item : std::vector<HOMItem*>(items))
        item->FinishActions();
    if (!embedded)
        services.RestoreInventoryUses();
    // Goes to the services directly and so leaves ambientStopped alone. The room's own StopAmbient
    // would set it, and OnEntered would then not start the ambience on the next load.
    services.StopAmbient(this, false);
}

void HOMRoom::Exit()
{
    Leave();
    for (HOMItem* item : std::vector<HOMItem*>(items))
        item->ReservedHookB();
    if (HOMGameRMS* store = HOMGameRMS::Get(); store && !embedded)
        store->CommitTemporaryKeywords(this);
}

// Empties the room for reuse. The table row in info stays set until the next Load replaces it or
// sets it to null, so the state has to be cleared here member by member.
void HOMRoom::Clear()
{
    HOMItemRegistry::Get().RemoveHighlightsOfRoom(this, false);
    // Links are undone on the other room only if it still points here, so a parent that already
    // has another child keeps it.
    if (parentRoom && parentRoom->childRoom == this)
        parentRoom->childRoom = nullptr;
    if (childRoom && childRoom->parentRoom == this)
        childRoom->parentRoom = nullptr;
    parentRoom = childRoom = nullptr;
    runningActions.DeleteAll();
    delayedActions.clear();
    resumeActions.clear();
    delete layout;
    layout = nullptr;
    if (hasFrame)
        RoomServices::Current().DeleteFrame(this);
    hasFrame = false;
    CloseEntryEditor();
    // Both lists are emptied before the first delete, so code run by an item's destructor cannot
    // find half-deleted neighbours in items or killedItems.
    std::vector<HOMItem*> owned;
    owned.swap(items);
    owned.insert(owned.end(), killedItems.begin(), killedItems.end());
    killedItems.clear();
    for (HOMItem* item : owned)
        delete item;
    backgrounds.clear();
    layerOverrides.clear();
    requestedResources.clear();
    folder.clear();
    pendingRoom.clear();
    placedItems.clear();
    itemList = nullptr;
    embedded = hoverWhenEmbedded = setAside = passesInputToParent = false;
    precachePending = false;
    ClearHovered();
    debugItem = nullptr;
    lastHinted.clear();
    idleTimer.Start(idleTimer.duration);
    idleTimerOn = false;
    lastDrawPos = {0.0f, 0.0f};
    lastDrawScale = 1.0f;
    position = {0.0f, 0.0f};
    scale = 1.0f;
    counter.remaining = -1.0f;
    if (HOMGameRMS* store = HOMGameRMS::Get())
        store->CommitTemporaryKeywords(this);
    if (info)
        RoomServices::Current().RemoveEnvironment(this);
}

void HOMRoom::Reset()
{
    HOMRoomSaveData::Get().ResetRoom(info, HOMRoomSaveData::kResetLoadItems);
    lastHinted.clear();
    // Killed items return to the list before the loop so that Reset can revive them. Layout
    // markers that were killed are left out of it and remain killed.
    items.insert(items.end(), killedItems.begin(), killedItems.end());
    killedItems.clear();
    for (HOMItem* item : std::vector<HOMItem*>(items))
        if (!(item->Killed && item->IsLayoutMarker()))
            item->Reset();
    CollectRemovedItems(false);
    SortItems(true);
    keywordsChanged = true;
}

// Puts the items back at their home position and base layer; the one sort after the loop covers
// all the layer changes.
void HOMRoom::ResetItemPlacement()
{
    for (HOMItem* item : items) {
        item->SetPos(item->homePos, true);
        item->SetLayer(item->baseLayer, false);
    }
    SortItems(true);
}

// With now false only the two flags are set and the work is left to whoever reads them; with now
// true the items are reevaluated, refreshed and sorted before the call returns.
void HOMRoom::OnKeywordsChanged(bool now)
{
    keywordsChanged = true;
    refreshRequested = true;
    if (!now)
        return;
    ReevaluateItems();
    RefreshItems();
    SortItems(true);
}

// The counterpart of Leave for a room whose items were kept. It brings back tags, ambience,
// delayed actions and environment, but does not run the onEnter or onLoad actions again.
void HOMRoom::Resume()
{
    instantMode = false;
    ApplyRoomTags(true);
    for (HOMItem* item : std::vector<HOMItem*>(items))
        item->ReservedHookA();
    StartAmbient(true, true);
    LoadDelayedActions();
    ApplyEnvironment(false);
    HOMRoomCache::Get().OnRoomResumed(this);
}

void HOMRoom::Suspend(bool withAmbience)
{
    if (withAmbience)
        StopAmbient(false);
}

// Lighter than Resume: the delayed actions, room tags and instantMode are not touched, only the
// environment is applied again and the cache told.
void HOMRoom::OnRoomAboveReleased(HOMRoom* /*room*/)
{
    RoomServices::Current().PlayRoomEvent(this, 9);
    ApplyEnvironment(false);
    HOMRoomCache::Get().OnRoomResumed(this);
}

// The folder is changed first so that the images are refreshed against the new language. All items
// are refreshed, because single layers can be localized in a room that is not; the scene is read
// again only for a localized room, whose layers may have other rectangles there.
void HOMRoom::ReloadLocalizedLayers()
{
    if (info && info->localized)
        folder = LanguageFolder();
    for (HOMItem* item : items)
        item->RefreshImage();
    if (!info || !info->localized)
        return;
    const size_t slash = info->file.find('/');
    const std::string file = slash == std::string::npos ? info->file : info->file.substr(slash + 1);
    RoomScene scene;
    if (!LoadRoomScene(JoinFolder(folder, file), scene, false))
        return;
    for (const RoomLayerRecord& layer : scene.layers) {
        HOMItem* item = FindItem(layer.name, false, nullptr);
        if (item && layer.x > 0 && layer.y > 0 && layer.width > 0 && layer.height > 0)
            item->SetRectFromPixels(layer.x, layer.y, layer.width, layer.height);
    }
}

// An ambient stored in the save data wins over the one in the room table. The stopped flag is
// cleared even without a table row.
void HOMRoom::StartAmbient(bool playEvents, bool replay)
{
    ambientStopped = false;
    if (!info)
        return;
    std::string ambient = HOMRoomSaveData::Get().GetAmbient(info, "");
    if (ambient.empty())
        ambient = info->ambient;
    RoomServices& services = RoomServices::Current();
    services.StartAmbient(this, ambient, replay);
    if (playEvents)
        services.PlayRoomEvent(this, 18);
}

void HOMRoom::StopAmbient(bool resetAudio)
{
    ambientStopped = true;
    RoomServices::Current().StopAmbient(this, resetAudio);
}

void HOMRoom::ApplyEnvironment(bool flag)
{
    if (!info || embedded)
        return;
    // A saved name that was cleared gives the room's own back.
    std::string environment = HOMRoomSaveData::Get().GetEnvironment(info, "");
    if (environment.empty())
        environment = info->environment;
    RoomServices::Current().ApplyEnvironment(this, environment, flag);
}

// The name is stored for any room with a table row, but heard at once only in the room being
// played; others pick it up at their next StartAmbient. The restart passes false for playEvents,
// so room event 18 is not played again.
void HOMRoom::SetAmbient(const std::string& name)
{
    if (!info)
        return;
    HOMRoomSaveData::Get().SetAmbient(info, name);
    if (IsPlayed(this)) {
        StopAmbient(false);
        StartAmbient(false, true);
    }
}

void HOMRoom::SetEnvironment(const std::string& name)
{
    if (!info || embedded)
        return;
    HOMRoomSaveData::Get().SetEnvironment(info, name);
    if (IsPlayed(this))
        ApplyEnvironment(false);
}

// Switching on sets each tag as a keyword on behalf of this room; switching off makes the same
// commit call as Exit and Clear. Embedded rooms take no part.
void HOMRoom::ApplyRoomTags(bool on)
{
    HOMGameRMS* store = HOMGameRMS::Get();
    if (!store || embedded || !info)
        return;
    if (!on) {
        store->CommitTemporaryKeywords(this);
        return;
    }
    for (const std::string& tag : info->roomTagList)
        store->SetKeyword(tag, 15, this);
}

} // namespace hom
