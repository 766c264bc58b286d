/*
 * Fills the set from the pak or, when that does not read, from the separate files, and parses the
 * binary records. Binary files are read before the Lua scripts, so on equal names the binary one
 * stays. ReadRecord checks header and counts first and then lets ReadPart take the fields without
 * further checks. Refused files are counted in refusedFiles_, which the constructor consults after
 * loading to decide whether a pak may be written.
 */
#include "engine/bones/biped_animation_set.h"

#include <memory>
#include <vector>

#include "engine/bones/pak_fields.h"
#include "engine/num/hash_string.h"
#include "engine/script/load_progress.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/vfs/file_data.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"

namespace bones {

namespace {

constexpr const char* kLog = "biped_anim";
constexpr const char* kFolders[] = {"anim", "bganim"};

// The loading bar moves once per this many binary records.
constexpr int32_t kRecordsPerProgressStep = 10;

// The caller has made sure the bytes are there.
void ReadPart(ByteReader& reader, int32_t frameCount, BipedAnimationPart& part)
{
    int32_t height = 0;
    // The reads follow the order of the fields in the record; moving one shifts everything behind
    // it.
    reader.Text(part.name, kNameFieldSize);
    reader.I32(height);
    reader.Text(part.image, kNameFieldSize);
    reader.I16(part.sortL);
    reader.I16(part.sortR);
    // Shortened before hashing, so that the hash belongs to the name that is kept.
    part.name = CopyName64(part.name);
    part.image = CopyName64(part.image);
    part.nameHash = num::HashString(part.name, true);
    // Stored as a whole number of thousandths: 1500 becomes 1.5.
    part.height = static_cast<float>(height) / 1000.0f;
    part.keyframes.resize(static_cast<size_t>(frameCount));
    for (BipedKeyframe& key : part.keyframes) {
        reader.F32(key.rotation);
        reader.F32(key.x);
        reader.F32(key.y);
        reader.U8(key.flags);
        // Padding: three floats, one flag byte and these three make 16 bytes per keyframe. Without
        // the skip the next keyframe would start in the middle of this one.
        reader.Skip(3);
    }
}

} // namespace

// The local static is built by the first call, and the language makes other threads wait until
// that is done, so the set is loaded once.
BipedAnimationSet& BipedAnimationSet::Get()
{
    static BipedAnimationSet set(kPakPath);
    return set;
}

BipedAnimationSet::BipedAnimationSet() : NamedSet(true, true, false) {}

BipedAnimationSet::BipedAnimationSet(const std::string& pakPath) : BipedAnimationSet()
{
    // A pak that reads ends the work: the separate files are not looked at, even if single records
    // in the pak were refused.
    if (LoadPak(pakPath)) {
        LOG_MSG(util::MSG_INIT, kLog) << "Loaded animations from PAK file";
        return;
    }
    LoadFiles();
    if (MayWritePak(pakPath, refusedFiles_, "animation"))
        SavePak(pakPath);
}

void BipedAnimationSet::LoadFiles()
{
    vfs::VFS& files = vfs::VFS::Instance();
    std::vector<std::string> paths;
    for (const char* folder : kFolders)
        files.FindFiles(folder, "bpp", paths);
    // Each file gets its own buffer and reader; the reader does not own the bytes, so the buffer
    // must live until ReadRecord returns.
    for (const std::string& path : paths) {
        vfs::FileData data;
        if (!files.ReadFile(path, data)) {
            // One unreadable file costs only itself.
            LOG_MSG(util::MSG_ERROR, kLog) << "+Unable to load Animation " << path << "!";
            ++refusedFiles_;
            continue;
        }
        ByteReader reader(data.Data(), data.Size());
        ReadRecord(path, reader);
    }

    // The vector still holds the binary files, whose paths must not reach ReadScript.
    paths.clear();
    for (const char* folder : kFolders)
        files.FindFiles(folder, "sbp", paths);
    // The direct scan is a fallback for when neither folder gave a script; a single hit above is
    // enough to leave it out.
    if (paths.empty()) {
        util::FileList list;
        for (const char* folder : kFolders)
            list.Scan(std::string(folder) + "/*.sbp");
        for (int32_t i = 0; i < list.Count(); ++i)
            paths.push_back(list.GetPath(i));
    }
    // The result can be ignored because ReadScript logs and counts its own refusals.
    for (const std::string& path : paths)
        ReadScript(path);
}

bool BipedAnimationSet::ReadRecord(const std::string& path, ByteReader& reader)
{
    const std::string key = CopyName64(vfs::GetBaseName(path));
    // Unlike in ReadScript, a doubled name is a refusal here: two binary files with the same base
    // name, one in each folder, keep the pak from being written. The reader has not moved yet.
    if (const BipedAnimation* existing = Find(key)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "+Animation " << path << " already exists as " << existing->name;
        ++refusedFiles_;
        return false;
    }
    uint32_t magic = 0, version1 = 0, version2 = 0;
    int32_t milliseconds = 0, minX = 0, minY = 0, maxX = 0, maxY = 0, frameCount = 0, partCount = 0;
    // Ten fields of four bytes, 40 in all. The chain stops at the first one that does not fit, so
    // the later ones keep their zeros.
    const bool header = reader.U32(magic) && reader.U32(version1) && reader.U32(version2) &&
                        reader.I32(milliseconds) && reader.I32(minX) && reader.I32(minY) && reader.I32(maxX) &&
                        reader.I32(maxY) && reader.I32(frameCount) && reader.I32(partCount);
    if (!header || magic != kRecordMagic || version1 != kRecordVersion1 || version2 != kRecordVersion2) {
        LOG_MSG(util::MSG_ERROR, kLog) << "+Animation file has invalid magic or version ID";
        ++refusedFiles_;
        return false;
    }
    // Counts from outside: the bytes they claim must be there before any
    // room is made for them.
    if (frameCount < 0 || partCount < 0 ||
        !reader.Fits(static_cast<uint64_t>(partCount),
                     kPartRecordSize + static_cast<uint64_t>(frameCount) * kKeyframeSize)) {
        LOG_MSG(util::MSG_ERROR, kLog) << "+Animation " << path << " is damaged: " << partCount << " parts of "
                                       << frameCount << " frames do not fit in its " << reader.Remaining()
                                       << " bytes";
        // With wrong counts the end of this record is unknown, so nothing behind it can be read
        // from this reader.
        reader.ToEnd();
        ++refusedFiles_;
        return false;
    }
    auto animation = std::make_unique<BipedAnimation>();
    animation->name = key;
    animation->source = CopyName64(path);
    // Time and bounds are stored in thousandths: 2500 milliseconds become 2.5 seconds.
    animation->duration = static_cast<float>(milliseconds) / 1000.0f;
    animation->boundsMin = {static_cast<float>(minX) / 1000.0f, static_cast<float>(minY) / 1000.0f};
    animation->boundsMax = {static_cast<float>(maxX) / 1000.0f, static_cast<float>(maxY) / 1000.0f};
    animation->frameCount = frameCount;
    animation->parts.resize(static_cast<size_t>(partCount));
    // All parts of a binary record share one frame count, while in a script each part has the
    // length of its own Frames table.
    for (BipedAnimationPart& part : animation->parts)
        ReadPart(reader, frameCount, part);
    // Counted before Add, so a record that the set then turns down still moves the loading bar.
    if (++recordsRead_ % kRecordsPerProgressStep == 0)
        script::ReportLoadProgress();
    if (!Add(animation->name, animation.get()))
        return false;
    animation.release();
    return true;
}

} // namespace bones
