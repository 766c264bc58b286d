#pragma once
// The asset check: room by room, the images a room's layout file uses
// against the image files under the room's naming convention (the room
// folder and "english/", named after the room or its file; a folder named
// after the room holds the room's pictures whatever their names), as the
// game finds them: in the mounted archives and loose in its folder.
// Missing, conflicting (one name with several files), orphaned (named
// after the room, used by no layer) and unconventionally named images
// become findings; a layer that names a sprite needs the sprite and its
// picture, a text layer's key a text in every language the game ships.
// Then the names the design tables give: every sprite's picture, every
// sound of the sound bank, the icons of the interactive items and the texts
// of the items, chapters, goals, journal and help in every language.
// The constructor runs the whole check; ReportErrors writes the findings
// into the log. Nothing but log entries is written, no data changed.
// Main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/num/named_set.h"

namespace hom {

struct RoomInfo;
struct RoomLayerRecord;

class HOMAssetCheck {
public:
    struct RoomAssetInfo {
        // The image names it when the image's text is part of one of its paths.
        bool MatchesImage(const std::string& image) const;

        std::string name; // lower-cased base name
        bool used = false;
        std::vector<std::string> paths; // lower-cased, in the order found
    };
    struct Error {
        const RoomInfo* room = nullptr;
        std::string text;
    };
    // A language file the game ships ("localization/<name>.bin") and the
    // keys it holds, lower-cased.
    struct Language {
        std::string name;
        std::set<std::string> keys;
    };

    HOMAssetCheck();
    HOMAssetCheck(const HOMAssetCheck&) = delete;
    HOMAssetCheck& operator=(const HOMAssetCheck&) = delete;

    // Writes the findings, one log entry each (bad data or warning level),
    // and empties the list; the number written.
    int32_t ReportErrors(bool asBadData);
    void AddError(const std::string& text);

    const std::vector<Error>& Errors() const { return errors_; }
    const std::vector<Language>& Languages() const { return languages_; }

private:
    void CheckAllRooms();
    void CheckRoom(const RoomInfo& room);
    void CollectAssets(const std::string& name);
    void ScanFolder(const std::string& folder, const std::string& base, const std::string& extension);
    void CheckLayerImage(const std::string& image);
    void CheckLayerSprite(const std::string& sprite);
    void CheckLayerName(const RoomLayerRecord& layer);
    bool NamedAfterRoom(const std::string& assetName) const;

    // The names the design tables give (hom_asset_check_named.cpp).
    void ReadLanguages();
    void CheckNamedAssets();
    void CheckSpritePictures();
    void CheckSounds();
    void CheckInteractiveIcons();
    void CheckTableTexts();
    // Each shipped language lacking the key adds a finding naming `owner`,
    // what shows the text.
    void CheckText(const std::string& key, const std::string& owner);
    // A key some shipped language has, and so a text to look for in all.
    bool IsTextKey(const std::string& text) const;
    // A file the game can read: in a mounted archive or loose.
    bool ContentExists(const std::string& path) const;

    std::vector<Error> errors_;
    std::vector<RoomAssetInfo*> assets_; // first-seen order; the set owns them
    num::NamedSet<RoomAssetInfo*> assetSet_{true, true, false};
    const RoomInfo* currentRoom_ = nullptr;
    std::string roomName_;
    std::string roomFolder_;
    std::string fileBase_;
    std::vector<Language> languages_;
};

} // namespace hom
