// The creature's clothing and the pictures of its body's parts.
#include <vector>

#include "engine/pet/pet.h"
#include "engine/pet/pet_tables.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/vfs_path.h"

namespace pet {

bool Pet::IsWearing(const std::string& name) const { return !name.empty() && worn.Has(name); }

void Pet::WearClothing(const std::string& name)
{
    const PetClothingInfo* row = PetClothingInfoStore::Get().Find(name);
    if (!row)
        return;
    // A new item takes off what is worn in its category. An item already worn matches its own
    // category, so wearing it again removes it and adds it back with the row found above. Items
    // without a category displace nothing.
    if (!row->Category.empty()) {
        // The names are copied first because RemoveClothing changes worn, which must not happen
        // while the loop is walking it.
        std::vector<std::string> displaced;
        for (const auto& item : worn)
            if (util::EqualsNoCase(item.value->Category, row->Category))
                displaced.push_back(item.value->Name);
        for (const std::string& other : displaced)
            RemoveClothing(other);
    }
    if (!worn.Has(name))
        worn.Add(name, row);
    ReloadImages();
}

void Pet::RemoveClothing(const std::string& name)
{
    const PetClothingInfo* row = worn.Find(name);
    if (!row)
        return;
    body.ReleasePartImage(row->Bone);
    worn.Remove(name, false);
    ReloadImages();
}

void Pet::RemoveClothingAt(const math::Vec2& point)
{
    // The name of the picture shown, without its folder and extension, is
    // the clothing's Name.
    if (const bones::BipedPart* part = body.HitTest(point, 0.0f))
        RemoveClothing(vfs::GetBaseName(part->sprite.name));
}

void Pet::ApplyPartCategories()
{
    if (!info)
        return;
    for (const auto& part : PetPartInfoStore::Get().Records())
        if (const PetInfo::PetPartPostCat* category = info->postCats.Find(part.value->PostCat))
            body.SetPartImageSuffix(part.value->Name, category->suffix);
}

// The order matters: the category suffixes are set before the part pictures are loaded, and the
// clothing pictures go on last, so that loading the body's own pictures does not come after them.
// If two worn items share a Bone, the one visited later sets the final picture.
void Pet::ReloadImages()
{
    if (!info)
        return;
    ApplyPartCategories();
    body.ResetTime();
    body.loop = true;
    body.LoadPartImages();
    for (const auto& item : worn)
        body.SetPartImage(item.value->Bone, item.value->Sprite);
}

} // namespace pet
