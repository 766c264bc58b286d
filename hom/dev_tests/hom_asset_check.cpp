/*
 * Compares what each room's layers name with the picture files found for that room, then hands
 * over to the checks of the design tables. For each room, CheckRoom sets the room name, folder and
 * file base, CollectAssets builds the list of assets from them, and the layer checks mark assets
 * as used and add findings. What stays unmarked at the end and is named after the room is reported
 * as orphaned. The asset list, its set and the three room strings are shared state, refilled for
 * each room whose file is named. Findings pile up in one list until ReportErrors writes and
 * empties it.
 */
#include "hom/dev_tests/hom_asset_check.h"

#include <algorithm>

#include "engine/ui/sprites/sprite_instance.h"
#include "engine/ui/sprites/sprite_set.h"
#include "engine/util/file_list.h"
#include "engine/util/log.h"
#include "engine/util/string_utils.h"
#include "engine/util/tokenizer.h"
#include "engine/vfs/vfs.h"
#include "engine/vfs/vfs_path.h"
#include "hom/items/hom_item_spec.h"
#include "hom/rooms/hom_room_loader.h"
#include "hom/tables/room_data.h"

namespace hom {

namespace {

constexpr const char* kLogTag = "hom_asset_check";
// The one language folder searched for room pictures; localised sprite sheets are looked for in
// the folder of each language read.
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

// The image is lower-cased because the paths already are. An empty image is refused first, since
// an empty text is found in every path. "Lamp.png" matches "rooms/attic/lamp.png" but not
// "rooms/attic/lamp.jpg".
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

HOMAssetCheck::HOMAssetCheck()
{
    // Languages come first: the room check asks IsTextKey about text layers, and with no languages
    // read it would take every one for plain words.
    ReadLanguages();
    CheckAllRooms();
    CheckNamedAssets();
}

void HOMAssetCheck::CheckAllRooms()
{
    // AddError stamps each finding with currentRoom_, so it is set before the room's check and
    // cleared after the loop; later findings then carry no room.
    for (const auto row : RoomData::Get().Records()) {
        currentRoom_ = row.value;
        CheckRoom(*row.value);
    }
    currentRoom_ = nullptr;
}

// The finding keeps a pointer to the room, whose name is read when the finding is reported, so the
// room table's rows must outlive the list.
void HOMAssetCheck::AddError(const std::string& text) { errors_.push_back({currentRoom_, text}); }

void HOMAssetCheck::CheckRoom(const RoomInfo& room)
{
    if (room.file.empty()) {
        AddError("Missing file");
        return;
    }
    RoomScene scene;
    // A failed load is noted but does not end the check: whatever layers the scene holds are still
    // compared.
    if (!LoadRoomScene(room.file, scene, false))
        AddError("Failed to load file");
    // These must be set before CollectAssets, which reads the folder and file base; NamedAfterRoom
    // needs the name and file base at the end.
    roomName_ = room.name;
    roomFolder_ = FolderOf(room.file);
    fileBase_ = vfs::GetFileTitle(room.file, false);
    CollectAssets(room.name);
    for (const RoomLayerRecord& layer : scene.layers) {
        std::string item, kind, param;
        ParseItemSpec(layer.name, item, kind, param);
        // A text layer's image is its text, a key of the text table or
        // words as they stand.
        if (util::EqualsNoCase(kind, "text") || util::EqualsNoCase(kind, "font")) {
            if (IsTextKey(layer.image))
                CheckText(layer.image, "layer " + item);
        } else if (!layer.image.empty() && layer.image.find('.') == std::string::npos) {
            // A name without an extension is a sprite's, as the room reads it.
            if (kind.empty() || util::EqualsNoCase(kind, "sprite"))
                CheckLayerSprite(layer.image);
        } else if (!layer.image.empty()) {
            CheckLayerImage(layer.image);
        }
        CheckLayerName(layer);
    }
    // Runs after the last layer, since any layer may still mark an asset as used. The name test
    // matters for a room's own folder, where files of any name were collected.
    for (const RoomAssetInfo* asset : assets_)
        if (!asset->used && NamedAfterRoom(asset->name))
            AddError("Orphaned assets = " + JoinPaths(asset->paths));
}

// A prefix test that ignores case: for the base "Attic", "attic_lamp" passes and "lamp" does not.
// An empty base is left out because it would be a prefix of every name.
bool HOMAssetCheck::NamedAfterRoom(const std::string& assetName) const
{
    const auto startsWith = [&assetName](const std::string& base) {
        return !base.empty() && util::ToLower(assetName).rfind(util::ToLower(base), 0) == 0;
    };
    return startsWith(roomName_) || startsWith(fileBase_);
}

void HOMAssetCheck::CheckLayerSprite(const std::string& sprite)
{
    const ui::SpriteInstance* instance = ui::SpriteSet::Get().FindRecord(sprite);
    if (!instance) {
        AddError("Missing sprite for Image = " + sprite);
        return;
    }
    // The sprite's picture may be one of the room's collected files, and marking it keeps it from
    // being reported as orphaned. The path is compared too, so a sprite file "ui/lamp.png" does
    // not mark "rooms/attic/lamp.png", which shares its title.
    if (RoomAssetInfo* asset = assetSet_.Find(vfs::GetFileTitle(instance->file, false));
        asset && asset->MatchesImage(instance->file))
        asset->used = true;
    if (!ContentExists(instance->file))
        AddError("Missing asset for Image = " + sprite + ", Sprite file = " + instance->file);
}

void HOMAssetCheck::CollectAssets(const std::string& name)
{
    // The list is emptied before the set because its pointers belong to the set.
    assets_.clear();
    assetSet_.Clear();
    std::vector<std::string> bases{name};
    // The same base twice would scan the same files twice. ScanFolder drops duplicates within one
    // call only, so their paths would be listed again and look like conflicts.
    if (!util::EqualsNoCase(name, fileBase_))
        bases.push_back(fileBase_);
    // A folder of the room's own holds its pictures whatever their names.
    const std::string ownFolder = vfs::GetFileTitle(roomFolder_, true);
    const bool roomsOwnFolder = util::EqualsNoCase(ownFolder, name) || util::EqualsNoCase(ownFolder, fileBase_);
    // The empty base lets every file title pass ScanFolder's prefix test.
    if (roomsOwnFolder)
        for (const char* extension : {"png", "jpg"})
            ScanFolder(roomFolder_, std::string(), extension);
    // When the room has its own folder, that folder has been scanned whole above, so only the
    // language folder is still searched by base name.
    for (const std::string& base : bases)
        for (const std::string& folder : {roomFolder_, std::string(kLanguageFolder)})
            for (const char* extension : {"png", "jpg"})
                if (!roomsOwnFolder || folder != roomFolder_)
                    ScanFolder(folder, base, extension);
}

// The files the game can read under that folder whose names start with the
// base and end in the extension: the mounted archives' entries first, then
// the loose files, each path once.
void HOMAssetCheck::ScanFolder(const std::string& folder, const std::string& base, const std::string& extension)
{
    std::vector<std::string> found;
    // The "x" stands in for a file name, so the folder is joined and shortened as part of a file
    // path; FolderOf then cuts it off again.
    const std::string archiveFolder = FolderOf(vfs::ShortenPath(util::ToLower(JoinFolder(folder, "x"))));
    vfs::VFS::Instance().FindFiles(archiveFolder, extension, found);
    util::FileList files;
    files.Scan(JoinFolder(folder, base + "*." + extension));
    for (int32_t i = 0; i < files.Count(); ++i)
        if (!files.IsFolder(i))
            found.push_back(files.GetPath(i));
    // The archive search filters by extension alone, so the prefix is tested here for its entries
    // as well. A title shorter than the prefix fails the comparison, and an empty prefix accepts
    // everything.
    const std::string prefix = util::ToLower(base);
    std::vector<std::string> seen;
    for (const std::string& path : found) {
        const std::string lower = util::ToLower(path);
        const std::string title = vfs::GetFileTitle(lower, false);
        if (title.compare(0, prefix.size(), prefix) != 0 ||
            std::find(seen.begin(), seen.end(), lower) != seen.end())
            continue;
        seen.push_back(lower);
        // Assets are keyed by title without extension, so "attic_lamp.png" and "attic_lamp.jpg"
        // become two paths of one asset. That is how CheckLayerImage and CheckLayerName recognise
        // a conflict.
        RoomAssetInfo* asset = assetSet_.Find(title);
        if (!asset) {
            asset = new RoomAssetInfo;
            asset->name = title;
            assetSet_.Add(title, asset);
            assets_.push_back(asset);
        }
        asset->paths.push_back(lower);
    }
}

void HOMAssetCheck::CheckLayerImage(const std::string& image)
{
    if (RoomAssetInfo* asset = assetSet_.Find(vfs::GetFileTitle(image, false))) {
        // Marked even when the extension or folder turns out to differ, so the files are reported
        // once as conflicts and not again as orphaned. With only "attic_lamp.jpg" collected, the
        // image "attic_lamp.png" gives a missing asset with that file listed as the conflict.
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
    // A name with a folder is read as it stands, as the room reads it.
    const bool withFolder = image.find('/') != std::string::npos;
    // No collected asset has this title, yet the file may still exist outside the naming
    // convention: in a shared folder, "lamp.png" used by the room "attic" is readable but was not
    // collected.
    if (ContentExists(withFolder ? image : JoinFolder(roomFolder_, image)) ||
        ContentExists(std::string(kLanguageFolder) + "/" + image))
        AddError("Unconventional name for Image = " + image);
    else
        AddError("Missing asset for Image = " + image);
}

// A layer name with text in brackets also uses the asset named before the bracket. An asset
// already marked is passed over, so a conflict found through the image is not reported twice. No
// asset of that name is no finding.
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
        // The heading goes out just before the first finding and is not counted; with no findings
        // nothing is logged and the result is 0.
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
