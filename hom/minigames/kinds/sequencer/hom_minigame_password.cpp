/*
 * Collects the ids of clicked keys in sequence and compares them with the password of the round.
 * Reading the item list fills passwords, keyImages and the nodes; SetupRound then picks the
 * password that the click handlers, CheckSequence and ShowHint work with. Clicks never give the
 * verdict themselves but raise checkPending, after which CheckSequence wants the full length and
 * every id right. The displays are drawn from sequence, so each change to it here is followed by
 * UpdateDisplay.
 */
#include "hom/minigames/kinds/sequencer/hom_minigame_password.h"

#include <algorithm>

#include "engine/num/param_set.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "hom/items/hom_item.h"
#include "hom/rooms/hom_room.h"
#include "hom/tables/items/item_list_data.h"

namespace hom {

namespace {

constexpr const char* kLog = "hom_minigame_password";


// The image the item shows by itself, as SetImage takes it back.
std::string OwnImage(HOMItem* item)
{
    // The item is asked for a path only when it has no image set; it must not be null.
    if (!item->image.empty())
        return item->image;
    bool isName = false;
    return item->GetImagePath(isName);
}

} // namespace


void HOMMinigamePassword::ReadSettings()
{
    autoTrigger = GetCustomFlag("AutoTrigger");
    fullTriggerOnly = GetCustomFlag("FullTriggerOnly");
    reverseDisplay = GetCustomFlag("ReverseDisplay");
    resetOnWrong = GetCustomFlag("ResetOnWrong");
}

void HOMMinigamePassword::InitFromItemList()
{
    // These are emptied together with the index into them, as currentPassword counts into
    // passwords and each key's index into keyImages.
    passwords.clear();
    keyImages.clear();
    currentPassword = -1;
    HOMMinigameSequencerBase::InitFromItemList();
}

int32_t HOMMinigamePassword::ParseNodeType(const std::string& keyword)
{
    if (util::EqualsNoCase(keyword, "disp") || util::EqualsNoCase(keyword, "display"))
        return kDisplay;
    return HOMMinigameSequencerBase::ParseNodeType(keyword);
}

bool HOMMinigamePassword::SkipEntry(const ItemListEntry& entry, const std::string& keyword, const std::string& text)
{
    if (!util::EqualsNoCase(keyword, "password"))
        return false;
    if (text.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Password for itemlist entry '" << entry.item << "' is empty!!";
        // Claimed although it is unusable, so that it is not treated as an ordinary entry
        // afterwards.
        return true;
    }
    // The data counts rounds from 1 and the code from 0, so rounds 2 to 3 are kept as 1 to 2. A
    // text "3,7,1" gives the ids "3", "7" and "1".
    passwords.push_back({entry.roundMin - 1, entry.roundMax - 1, util::Tokenize(text, ",")});
    return true;
}

bool HOMMinigamePassword::HandleEntry(HOMItem* item, const ItemListEntry& entry, const std::string& keyword,
                                      const std::string& text)
{
    switch (ParseNodeType(keyword)) {
    case kNode:
        AddKeyNode(item, &entry, text);
        return true;
    case kTrigger:
        AddTriggerNode(item, &entry, text);
        return true;
    case kDisplay:
        AddDisplayNode(item, &entry, text);
        return true;
    default:
        return false;
    }
}

void HOMMinigamePassword::AddKeyNode(HOMItem* item, const ItemListEntry* entry, const std::string& text)
{
    // Ids are texts: id[3] is the id "3", as a password lists it.
    num::ParamSet params;
    params.ParseStrings(text, true);
    const std::string id = params.GetString("id", "");
    if (id.empty()) {
        LOG_MSG(util::MSG_BADDATA, kLog) << "Password node item '" << entry->item
                                         << "' does not contain any 'id' value!!";
        // Leaves before a node is made, so every key node has an id to compare.
        return;
    }
    Node* node = NewNodeOf(kNode, item, entry);
    node->data = id;
    const std::string image = params.GetString("image", "");
    keyImages.push_back(image.empty() ? OwnImage(item) : image);
    // The key's place in keyImages: the fourth key gets index 3. UpdateDisplay uses it to find the
    // picture for an entry.
    node->index = static_cast<int32_t>(keyImages.size()) - 1;
    AddNode(node);
}

void HOMMinigamePassword::AddTriggerNode(HOMItem* item, const ItemListEntry* entry, const std::string& text)
{
    Node* node = NewNodeOf(kTrigger, item, entry);
    node->data = OwnImage(item);
    // Tells the two kinds of trigger apart: 1 takes back an entry, 0 asks for the check.
    node->index = util::EqualsNoCase(text, "back") ? 1 : 0;
    AddNode(node);
}

void HOMMinigamePassword::AddDisplayNode(HOMItem* item, const ItemListEntry* entry, const std::string& text)
{
    Node* node = NewNodeOf(kDisplay, item, entry);
    // The picture the display shows while its place is empty.
    node->data = text.empty() ? OwnImage(item) : text;
    AddNode(node);
}

// A password whose range holds the round goes before a general one, wherever they stand in the
// list. A roundMin of 0 is kept as -1 and so marks a general password, which serves any round
// without its own. With neither the result is -1, and key clicks are swallowed.
int32_t HOMMinigamePassword::FindPasswordForRound() const
{
    for (size_t n = 0; n < passwords.size(); ++n)
        if (passwords[n].from <= round && round <= passwords[n].to)
            return static_cast<int32_t>(n);
    for (size_t n = 0; n < passwords.size(); ++n)
        if (passwords[n].from < 0)
            return static_cast<int32_t>(n);
    return -1;
}

const HOMMinigamePassword::Password* HOMMinigamePassword::CurrentPassword() const
{
    if (currentPassword < 0 || currentPassword >= static_cast<int32_t>(passwords.size()))
        return nullptr;
    return &passwords[static_cast<size_t>(currentPassword)];
}

void HOMMinigamePassword::SetupRound(int32_t newRound)
{
    HOMMinigameSequencerBase::SetupRound(newRound);
    // Looked up after the base setup, because the search reads round.
    currentPassword = FindPasswordForRound();
    UpdateDisplay();
}

void HOMMinigamePassword::UpdateDisplay()
{
    std::vector<Node*> displays;
    CollectNodesOfType(displays, kDisplay, true);
    const size_t entered = sequence.size();
    // Reversed, the entries fill the last displays and the first ones stay empty.
    const size_t skip = reverseDisplay && entered < displays.size() ? displays.size() - entered : 0;
    for (size_t n = 0; n < displays.size(); ++n) {
        Node* display = displays[n];
        if (!display->item)
            continue;
        std::string image = display->data;
        // With 4 displays and 2 entries reversed, skip is 2, so displays 2 and 3 show entries 0
        // and 1. With more entries than displays skip is 0 and the surplus is not shown.
        if (n >= skip && n - skip < entered) {
            const Node* key = sequence[n - skip];
            const bool known = key->index >= 0 && key->index < static_cast<int32_t>(keyImages.size());
            image = known ? keyImages[static_cast<size_t>(key->index)] : OwnImage(key->item);
        }
        display->item->ChangeImage(image, false);
    }
}

// Tests only the part entered so far: 3,7 is correct for the password 3,7,1, while an empty input
// is not. CheckSequence adds the test of the length.
bool HOMMinigamePassword::IsInputCorrect(const Password& password)
{
    if (sequence.empty())
        return false;
    const size_t count = std::min(sequence.size(), password.ids.size());
    for (size_t n = 0; n < count; ++n)
        if (sequence[n]->data != password.ids[n])
            return false;
    return true;
}

bool HOMMinigamePassword::CheckSequence()
{
    const Password* password = CurrentPassword();
    return password && sequence.size() == password->ids.size() && IsInputCorrect(*password);
}

bool HOMMinigamePassword::ResetInput()
{
    sequence.clear();
    UpdateDisplay();
    return true;
}

int32_t HOMMinigamePassword::OnNodeClicked(Node* key)
{
    const Password* password = CurrentPassword();
    if (!password)
        return kClickSwallowed;
    if (sequence.size() < password->ids.size()) {
        sequence.push_back(key);
        OnItemCorrect(key->item, 0, true);
        UpdateDisplay();
        // AutoTrigger checks once the last place is filled, ResetOnWrong at the first wrong key.
        // For 3,7,1 an input of 3,5 is checked at once and fails, as it is too short.
        if ((autoTrigger && sequence.size() == password->ids.size()) ||
            (resetOnWrong && !IsInputCorrect(*password)))
            checkPending = true;
    } else {
        // The input is already full, so the key is refused and the sequence stays as it is.
        OnItemWrong(key->item);
    }
    return 1;
}

int32_t HOMMinigamePassword::OnTriggerClicked(Node* trigger)
{
    if (trigger->index == 1) {
        // Fails when there is nothing to take back, and the trigger then reacts as to a wrong
        // click.
        if (RemoveFromSequence(-1)) {
            OnItemCorrect(trigger->item, 0, true);
            UpdateDisplay();
        } else {
            OnItemWrong(trigger->item);
        }
        return 1;
    }
    const Password* password = CurrentPassword();
    // With FullTriggerOnly a press on a short input is refused without a check, so it does not
    // count as a wrong answer.
    if (fullTriggerOnly && password && sequence.size() < password->ids.size())
        OnItemWrong(trigger->item);
    else
        checkPending = true;
    return 1;
}

int32_t HOMMinigamePassword::ShowHint(int32_t /*value*/)
{
    // The input must not be cut while a check is waiting to read it.
    if (checkPending || roundSolved || IsBusy())
        return kClickSwallowed;
    const Password* password = CurrentPassword();
    if (!password)
        return 0;
    // The wrong entries at the end of the input go, back to the last right one.
    size_t kept = std::min(sequence.size(), password->ids.size());
    // For the password 1,2,3 and the input 1,5 this leaves kept at 1, so the 5 is removed and the
    // key 2 is hinted next.
    while (kept > 0 && sequence[kept - 1]->data != password->ids[kept - 1])
        --kept;
    if (kept < sequence.size()) {
        sequence.resize(kept);
        UpdateDisplay();
    }
    Node* hinted = nullptr;
    for (Node* node : nodes) {
        if (!node->active || !node->item)
            continue;
        // An unfinished input hints the key with the next id, a finished one the checking trigger;
        // a back trigger is never hinted.
        if (kept < password->ids.size() ? node->type == kNode && util::EqualsNoCase(node->data, password->ids[kept])
                                        : node->type == kTrigger && node->index == 0) {
            hinted = node;
            break;
        }
    }
    if (!hinted)
        return 0;
    if (room)
        room->HintItem(hinted->item, 0);
    return 2;
}

} // namespace hom
