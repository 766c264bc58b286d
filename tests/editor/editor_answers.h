#pragma once
// What the editors' tests answer in place of the player: the file dialog,
// the engine's Yes/No box and prompts, a held modifier key, and the files
// the editors read.
#include <SDL2/SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/gameflow/popups/popup_link.h"
#include "platform/win32/file_dialog.h"
#include "platform/win32/virtual_keys.h"

namespace editortest {

constexpr int32_t kF9 = platform::VK_F1 + 8;

// Answers every file dialog with `answer` and notes each request.
class AnsweringDialog : public platform::FileDialog {
public:
    std::string Show(const platform::FileDialogRequest& request, std::string*) override
    {
        asked.push_back(request);
        return answer;
    }
    // The latest request; an empty one while nothing was asked.
    platform::FileDialogRequest Last() const { return asked.empty() ? platform::FileDialogRequest{} : asked.back(); }

    std::string answer;
    std::vector<platform::FileDialogRequest> asked;
};

// Notes the prompts and the Yes/No questions ("text|yes|no") and holds the
// Yes answer of the latest question until the test gives one.
class AnsweringPopups : public gameflow::PopupLink {
public:
    void ShowPrompt(const std::string& titleKey, const std::string& textKey, const std::string& buttonKey) override
    {
        prompts.push_back(titleKey + "|" + textKey + "|" + buttonKey);
    }
    bool ShowYesNo(const std::string& textKey, const std::string& yesKey, const std::string& noKey, Answer onYes,
                   void* user) override
    {
        asked.push_back(textKey + "|" + yesKey + "|" + noKey);
        yes = onYes;
        yesUser = user;
        return true;
    }
    void AnswerYes()
    {
        Answer answer = yes;
        yes = nullptr;
        if (answer)
            answer(yesUser);
    }
    void AnswerNo() { yes = nullptr; }

    std::vector<std::string> prompts;
    std::vector<std::string> asked;
    Answer yes = nullptr;
    void* yesUser = nullptr;
};

// Holds the modifier keys `mod` down while it lives.
class HeldModifier {
public:
    explicit HeldModifier(SDL_Keymod mod) { SDL_SetModState(mod); }
    ~HeldModifier() { SDL_SetModState(KMOD_NONE); }
};

// The whole file; "" when it cannot be read.
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A file of the repository's data folder, by its path below data/.
inline std::string DataFile(const std::string& path)
{
    return ReadFile(std::string(QUILLFEN_TEST_DATA) + "/../../data/" + path);
}

} // namespace editortest
