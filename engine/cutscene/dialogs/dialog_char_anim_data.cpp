/*
 * Sorts script rows by character and answers which animation kind fits a character in a scene.
 * ReadEntry files a row in its character's set either under its scene or as the default, and the
 * getters pick a row through FindInfo and read one of its kinds through KindOr. The scene index
 * and the default pointer both refer to objects owned by the set's rows, so they are valid as long
 * as the set lives.
 */
#include "engine/cutscene/dialogs/dialog_char_anim_data.h"

#include "engine/script/lua_readers.h"

namespace cutscene {

namespace {

constexpr const char* kDefaultKey = "default";

std::string Text(const luaplus::Value& entry, const char* key) { return script::GetString(entry, key, ""); }

// The fixed kind replaces an empty one within the chosen row: if a scene's row has no Enter while
// the default row says "fadein", GetEnter still gives "enter".
std::string KindOr(const DialogCharAnimInfo* info, std::string DialogCharAnimInfo::*kind, const char* fixed)
{
    return info && !(info->*kind).empty() ? info->*kind : fixed;
}

} // namespace

DialogCharAnimData& DialogCharAnimData::Get()
{
    static DialogCharAnimData table;
    return table;
}

DialogCharAnimData::DialogCharAnimData() { Build(); }

DialogCharAnimData::~DialogCharAnimData() = default;

void DialogCharAnimData::LoadData()
{
    // Read at construction only: a dialog may be looking at the rows.
    if (loaded_)
        return;
    loaded_ = true;
    LoadTable(kFile, kTable, true);
}

void DialogCharAnimData::ReadEntry(const luaplus::Value& entry)
{
    const std::string character = Text(entry, "Name");
    if (character.empty())
        return;
    DialogCharAnimSet* set = Find(character);
    if (!set) {
        set = new DialogCharAnimSet();
        if (!AddRecord(character, set))
            return;
    }
    auto info = std::make_unique<DialogCharAnimInfo>();
    info->Enter = Text(entry, "Enter");
    info->Leave = Text(entry, "Leave");
    info->Slide = Text(entry, "Slide");
    const std::string scene = Text(entry, "Scene");
    if (!scene.empty()) {
        // A repeated scene is refused by Add, and info is then destroyed on return. Moving the
        // unique_ptr into rows leaves the object itself where it is, so the pointer just added
        // stays valid.
        if (set->scenes.Add(scene, info.get()))
            set->rows.push_back(std::move(info));
        return;
    }
    if (set->defaultInfo)
        return;
    set->defaultInfo = info.get();
    // defaultInfo already points at the row, so it is kept even if a scene row has taken the name
    // "default".
    set->scenes.Add(kDefaultKey, info.get());
    set->rows.push_back(std::move(info));
}

const DialogCharAnimInfo* DialogCharAnimData::FindInfo(const std::string& character, const std::string& scene) const
{
    const DialogCharAnimSet* set = Find(character);
    if (!set)
        return nullptr;
    if (scene.empty())
        return set->defaultInfo;
    const DialogCharAnimInfo* info = set->scenes.Find(scene);
    return info ? info : set->defaultInfo;
}

std::string DialogCharAnimData::GetEnter(const std::string& character, const std::string& scene) const
{
    return KindOr(FindInfo(character, scene), &DialogCharAnimInfo::Enter, kDefaultEnter);
}

std::string DialogCharAnimData::GetLeave(const std::string& character, const std::string& scene) const
{
    return KindOr(FindInfo(character, scene), &DialogCharAnimInfo::Leave, kDefaultLeave);
}

std::string DialogCharAnimData::GetSlide(const std::string& character, const std::string& scene) const
{
    return KindOr(FindInfo(character, scene), &DialogCharAnimInfo::Slide, kDefaultSlide);
}

} // namespace cutscene
