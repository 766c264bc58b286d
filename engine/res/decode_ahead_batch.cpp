/*
 * Queues pictures for background decoding and, when the batch ends, builds the ones still released
 * before giving up the leftover pixels. Add filters by name, registry state and compressed twin
 * before it reads the file, so a rejected picture costs little. A successful Add records a ticket
 * and a name together, and the destructor uses both.
 */
#include "engine/res/decode_ahead_batch.h"

#include "engine/res/res_man.h"
#include "engine/util/string_utils.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "platform/d3dx9/decode_ahead.h"

namespace res {

DecodeAheadBatch::~DecodeAheadBatch()
{
    if (tickets_.empty())
        return;
    // The same load its first drawing would make, only sooner.
    for (const std::string& name : names_)
        if (MRWResourceFile* resource = ResMan::Get().FindResource(name);
            resource && resource->kind == kKindSurface && resource->state == kStateReleased && resource->lockCount > 0)
            resource->Load();
    // Finish must come after the loads above, since they may still take pixels that it drops.
    d3dx9::DecodeAhead::Instance().Finish(tickets_);
}

bool DecodeAheadBatch::Add(const std::string& file)
{
    const std::string name = util::ToLower(file);
    // Asks for a three-letter extension with something before it: "a.png" has length 5 and its dot
    // at index 1.
    const size_t length = name.size();
    // Compressed textures, and pictures such a texture replaces, are not decoded.
    if (length <= 3 || name[length - 4] != '.' || name.compare(length - 3, 3, "dds") == 0)
        return false;
    if (const MRWResourceFile* known = ResMan::Get().FindResource(name); known && known->state == kStateReady)
        return false;
    vfs::VFS& files = vfs::VFS::Instance();
    if (!files.CompressedTwin(name).empty())
        return false;
    vfs::FileData data;
    if (!files.ReadFile(name, data) || data.Size() == 0)
        return false;
    const uint64_t ticket =
        d3dx9::DecodeAhead::Instance().Request(std::vector<uint8_t>(data.Data(), data.Data() + data.Size()));
    // A zero ticket means the request was not queued, so nothing is recorded for the destructor.
    if (ticket == 0)
        return false;
    tickets_.push_back(ticket);
    names_.push_back(name);
    return true;
}

} // namespace res
