// The companion's outside input: arbitrary Lua text as one of its five
// tables, read the way the game reads them, and arbitrary bytes as the
// creature's save chunk and as the save store's companion chunk. Nothing may
// crash, hang or overrun; what is read must answer its lookups, and a
// creature's needs stay within 0 .. 1000 whatever it loads. The first byte
// picks the input (its digit, modulo six): 0 parts, 1 pets, 2 clothing,
// 3 animation sets, 4 actions, 5 save bytes.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/pet/pet.h"
#include "engine/pet/pet_animation_store.h"
#include "engine/pet/pet_save_chunk.h"
#include "engine/pet/pet_tables.h"
#include "engine/util/log.h"
#include "engine/util/memory_file.h"
#include "engine/vfs/file_data.h"
#include "tests/support/memory_script_source.h"

namespace {

testkit::MemoryScriptSource* g_files = nullptr;

// Every row is found again by its Name.
template <typename Table> void FindsEachRow(const Table& table)
{
    for (const auto& item : table.Records())
        if (table.Find(item.value->Name) != item.value)
            __builtin_trap();
}

// The four need values of a row are numbers.
template <typename Row> void FiniteNeeds(const Row& row)
{
    for (float value : {row.Happy, row.Food, row.Loyal, row.Smart})
        if (!std::isfinite(value))
            __builtin_trap();
}

void CheckNeeds(const pet::Pet& creature)
{
    for (int32_t i = 0; i < pet::Pet::kNeedCount; ++i)
        if (!(creature.GetNeed(i) >= 0.0f && creature.GetNeed(i) <= pet::Pet::kMaxNeed))
            __builtin_trap();
}

void Fill(vfs::FileData& data, const uint8_t* bytes, size_t size)
{
    uint8_t* block = data.Allocate(static_cast<uint32_t>(size));
    if (size > 0)
        std::memcpy(block, bytes, size);
}

// The bytes as a creature's chunk, and framed as the store's chunk of
// profile 0, which must write back what it read.
void SaveBytes(const uint8_t* bytes, size_t size)
{
    const pet::PetInfo* info = pet::PetInfoStore::Get().Find("fz");
    pet::Pet creature(info);
    creature.SetMode(0);
    vfs::FileData data;
    Fill(data, bytes, size);
    creature.Load(data);
    if (data.Position() > data.Size())
        __builtin_trap();
    CheckNeeds(creature);
    util::MemoryFile written;
    written.Open("", util::FILE_WRITE);
    if (!creature.Save(written))
        __builtin_trap();

    pet::PetSaveChunk& chunk = pet::PetSaveChunk::Get();
    vfs::FileData framed;
    Fill(framed, bytes, size);
    if (chunk.ReadProfile(framed, 0, 0)) {
        util::MemoryFile again;
        again.Open("", util::FILE_WRITE);
        if (!chunk.WriteProfile(again, 0) || again.GetSize() > size ||
            std::memcmp(again.GetData(), bytes, again.GetSize()) != 0)
            __builtin_trap();
        pet::Pet restored(info);
        chunk.Restore(0, restored);
        CheckNeeds(restored);
    }
    chunk.Reset();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Nothing reads the log here; queued entries would only pile up.
    util::Log::Instance().queueWhileClosed = false;
    g_files = new testkit::MemoryScriptSource();
    // The tables the save bytes are read against.
    g_files->Put(pet::PetPartInfoStore::kFile, "pet_parts = { { Name = 'Body', PostCat = 'Fur' } }");
    g_files->Put(pet::PetInfoStore::kFile, "pets = { { Name = 'fz', PostCatFur = '_a.png', Happy = 10 } }");
    g_files->Put(pet::PetClothingInfoStore::kFile, "pet_clothing = { { Name = 'cap', Bone = 'Head', Category = 'hat' },"
                                                   " { Name = 'hood', Bone = 'Head', Category = 'hat' },"
                                                   " { Name = 'bell', Bone = 'Neck' } }");
    g_files->Put(pet::PetAnimationInfoStore::kFile, "pet_animation = { { Name = 'default', Anim = 'none' } }");
    g_files->Put(pet::PetActionInfoStore::kFile, "pet_actions = { { Name = 'default', PlayAnimation = 'default' } }");
    pet::ReloadTables();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch ((data[0] - '0') % 6) {
    case 0:
        g_files->Put(pet::PetPartInfoStore::kFile, text);
        FindsEachRow(pet::PetPartInfoStore());
        break;
    case 1: {
        g_files->Put(pet::PetInfoStore::kFile, text);
        const pet::PetInfoStore pets;
        FindsEachRow(pets);
        for (const auto& row : pets.Records()) {
            FiniteNeeds(*row.value);
            for (const auto& category : row.value->postCats)
                if (category.value->suffix.empty())
                    __builtin_trap();
        }
        break;
    }
    case 2:
        g_files->Put(pet::PetClothingInfoStore::kFile, text);
        FindsEachRow(pet::PetClothingInfoStore());
        break;
    case 3: {
        // Every row is found by a pick of its set, and its followers are
        // rows that name it.
        g_files->Put(pet::PetAnimationInfoStore::kFile, text);
        const pet::PetAnimationInfoStore sets;
        pet::PetInfo info;
        for (const auto& group : sets.Records()) {
            info.Name = group.value->petName;
            if (sets.Find(info.Name) != group.value)
                __builtin_trap();
            for (const auto& set : group.value->sets)
                for (const auto& row : set->rows) {
                    if (!sets.PickRandom(info.Name, row->Name))
                        __builtin_trap();
                    const pet::PetAnimationInfo* follower = sets.PickFollower(&info, row.get());
                    if (follower && (follower->PrevAnim.empty() || row->Name.empty()))
                        __builtin_trap();
                }
        }
        break;
    }
    case 4: {
        g_files->Put(pet::PetActionInfoStore::kFile, text);
        const pet::PetActionInfoStore actions;
        FindsEachRow(actions);
        for (const auto& row : actions.Records())
            FiniteNeeds(*row.value);
        break;
    }
    default:
        SaveBytes(data + 1, size - 1);
        break;
    }
    return 0;
}
