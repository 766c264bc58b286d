#include "hom/dev_tests/hom_asset_check.h"

#include "engine/util/file_list.h"
#include "engine/util/file_system.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfs/vfs_path.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_asset_check";
constexpr const char* kLanguageFolder = "english";

std::string JoinPaths(const std::vector<std::string>& paths)
{
    std::string joined;
    for (const std::string& path : paths)
        joined += (joined.empty() ? "" : ", ") + path;
    return joined;
}

// The folder part of a path; empty when it names none.
std::string FolderOf(const std::string& path)
{
    const size_t cut = path.find_last_of("/\\");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

} // namespace

bool HOMAssetCheck::RoomAssetInfo::MatchesImage(const std::string& image) const
{
    if (image.empty() || paths.empty())
        return false;
    const std::string lower = util::ToLower(image);
    for (const std::string& path : paths)
        if (path.find(lower) != std::string::npos)
            return true;
    return false;
}

HOMAssetCheck::HOMAssetCheck() { CheckAllRooms(); }

void HOMAssetCheck::CheckAllRooms()
{
    for (const auto row : RoomData::Get().Records()) {
        currentRoom_ = row.value;
        CheckRoom(*row.value);
    }
    currentRoom_ = nullptr;
}

void HOMAssetCheck::AddError(const std::string& text) { errors_.push_back({currentRoom_, text}); }

void HOMAssetCheck::CheckRoom(const RoomInfo& room)
{
    if (room.file.empty()) {
        AddError("Missing file");
        return;
    }
    RoomScene scene;
    if (!LoadRoomScene(room.file, scene, false))
        AddError("Failed to load file");
    roomFolder_ = FolderOf(room.file);
    fileBase_ = vfs::GetFileTitle(room.file, false);
    CollectAssets(room.name);
    for (const RoomLayerRecord& layer : scene.layers) {
        if (!layer.image.empty())
            CheckLayerImage(layer.image);
        CheckLayerName(layer);
    }
    for (const RoomAssetInfo* asset : assets_)
        if (!asset->used)
            AddError("Orphaned assets = " + JoinPaths(asset->paths));
}

void HOMAssetCheck::CollectAssets(const std::string& name)
{
    assets_.clear();
    assetSet_.Clear();
    std::vector<std::string> bases{name};
    if (!util::EqualsNoCase(name, fileBase_))
        bases.push_back(fileBase_);
    for (const std::string& base : bases)
        for (const std::string& folder : {roomFolder_, std::string(kLanguageFolder)})
            for (const char* extension : {"*.png", "*.jpg"})
                ScanPattern(JoinFolder(folder, base + extension));
}

void HOMAssetCheck::ScanPattern(const std::string& pattern)
{
    util::FileList files;
    files.Scan(pattern);
    for (int32_t i = 0; i < files.Count(); ++i) {
        if (files.IsFolder(i))
            continue;
        const std::string base = util::ToLower(files.GetBaseName(i));
        RoomAssetInfo* asset = assetSet_.Find(base);
        if (!asset) {
            asset = new RoomAssetInfo;
            asset->name = base;
            assetSet_.Add(base, asset);
            assets_.push_back(asset);
        }
        asset->paths.push_back(util::ToLower(files.GetPath(i)));
    }
}

void HOMAssetCheck::CheckLayerImage(const std::string& image)
{
    if (RoomAssetInfo* asset = assetSet_.Find(vfs::GetFileTitle(image, false))) {
        asset->used = true;
        const bool matches = asset->MatchesImage(image);
        if (matches && asset->paths.size() < 2)
            return;
        const std::string joined = JoinPaths(asset->paths);
        if (matches)
            AddError("Conflicting assets = " + joined);
        else
            AddError("Missing asset for Image = " + image + ", Conflicts found = " + joined);
        return;
    }
    if (util::FileExists(JoinFolder(roomFolder_, image)) ||
        util::FileExists(std::string(kLanguageFolder) + "/" + image))
        AddError("Unconventional name for Image = " + image);
    else
        AddError("Missing asset for Image = " + image);
}

void HOMAssetCheck::CheckLayerName(const RoomLayerRecord& layer)
{
    std::string head, inner;
    util::SplitBrackets(layer.name, head, inner, '[', ']');
    if (inner.empty())
        return;
    RoomAssetInfo* asset = assetSet_.Find(head);
    if (!asset || asset->used)
        return;
    asset->used = true;
    if (asset->paths.size() >= 2)
        AddError("Conflicting assets = " + JoinPaths(asset->paths));
}

int32_t HOMAssetCheck::ReportErrors(bool asBadData)
{
    const util::LogLevel level = asBadData ? util::MSG_BADDATA : util::MSG_WARNING;
    int32_t written = 0;
    for (const Error& error : errors_) {
        if (written++ == 0)
            LOG_MSG(level, kLogTag) << "Room asset errors were detected !!";
        if (error.room)
            LOG_MSG(level, kLogTag) << error.room->name << " :: " << error.text;
        else
            LOG_MSG(level, kLogTag) << "error :: " << error.text;
    }
    errors_.clear();
    return written;
}

} // namespace hom
