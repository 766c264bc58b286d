#pragma once
// "dialog/dialog_anim.lua" (list DialogAnim): which animation kind each
// character uses to enter, leave and change place, per scene, with one row
// without a scene as the character's default. Read once, when a dialog
// first needs it; "Reload scripts" leaves it alone. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/num/named_set.h"
#include "engine/script/state_data_abstract.h"

namespace cutscene {

// The kinds of one row; an empty kind falls back to the fixed one.
struct DialogCharAnimInfo {
    std::string Enter;
    std::string Leave;
    std::string Slide;
};

// The rows of one character.
struct DialogCharAnimSet {
    // The first row without a scene; also listed under "default".
    const DialogCharAnimInfo* defaultInfo = nullptr;
    // By scene name, case ignored; a repeated scene keeps its first row.
    num::NamedSet<DialogCharAnimInfo*> scenes{false, true, false};
    std::vector<std::unique_ptr<DialogCharAnimInfo>> rows; // owns what the names point at
};

class DialogCharAnimData : public script::StateDataAbstract<DialogCharAnimSet> {
public:
    static constexpr const char* kFile = "dialog/dialog_anim.lua";
    static constexpr const char* kTable = "DialogAnim";
    static constexpr const char* kDefaultEnter = "enter";
    static constexpr const char* kDefaultLeave = "exit";
    static constexpr const char* kDefaultSlide = "slide";

    // The program's table, read at first use.
    static DialogCharAnimData& Get();

    DialogCharAnimData();
    ~DialogCharAnimData() override;

    // The kind for a character in a scene: the scene's row, else the
    // character's default row, else the fixed kind; never empty. An empty
    // scene asks for the default row.
    std::string GetEnter(const std::string& character, const std::string& scene) const;
    std::string GetLeave(const std::string& character, const std::string& scene) const;
    std::string GetSlide(const std::string& character, const std::string& scene) const;

protected:
    void LoadData() override;
    void ReadEntry(const luaplus::Value& entry) override;

private:
    const DialogCharAnimInfo* FindInfo(const std::string& character, const std::string& scene) const;
    bool loaded_ = false;
};

} // namespace cutscene
