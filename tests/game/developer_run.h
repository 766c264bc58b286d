#pragma once
// The real program in developer mode, as the people who make the content
// run it: a program folder of the test's own (the build's linked file by
// file) whose configuration turns developer mode on and names a content
// folder of the test's own, and no desktop, so that the editors ask for
// file names in the game. Steps that drive the developer tools through the
// program's keys: the console, the editors' keys and the file-name box.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "editor/file_name_box.h"
#include "engine/console/console.h"
#include "tests/game/game_run.h"
#include "tests/game/program_folder.h"

namespace gametest {

class DeveloperRun : public GameRunTest {
protected:
    DeveloperRun()
    {
        namespace fs = std::filesystem;
        LinkTree(QUILLFEN_BIN_DIR, program_.Path(), {"config.ini", "autosave", "wyr"});
        std::ifstream shipped(fs::path(QUILLFEN_BIN_DIR) / "config.ini");
        std::string config(std::istreambuf_iterator<char>(shipped), {});
        for (const auto& [shippedLine, line] :
             {std::pair<std::string, std::string>{"DeveloperMode = false,", "DeveloperMode = true,"},
              {"ContentFolder = \"../../data\",", "ContentFolder = \"" + content_.Path() + "\","}}) {
            const size_t at = config.find(shippedLine);
            EXPECT_NE(at, std::string::npos) << "the shipped configuration holds " << shippedLine;
            if (at != std::string::npos)
                config.replace(at, shippedLine.size(), line);
        }
        EXPECT_TRUE(program_.WriteFile("config.ini", config));
    }

    // Plays in the developer's program folder.
    int PlayDeveloper(Player& player)
    {
        testkit::WorkingFolder inProgram(program_.Path());
        return Play(player);
    }
    std::vector<testkit::LogCapture::Line> PlayDeveloperLogged(Player& player)
    {
        testkit::WorkingFolder inProgram(program_.Path());
        return PlayLogged(player);
    }

    // A key pressed and released, as one step.
    static void AddKey(Player& player, const std::string& what, SDL_Keycode key)
    {
        player.Add(what, [key] {
            Key(key, true);
            Key(key, false);
            return true;
        });
    }

    // A console line typed and run, the console opened and closed with its
    // key around it.
    static void AddConsole(Player& player, const std::string& line)
    {
        player.Add("the console opened for " + line, [] {
            Key(SDLK_F11, true);
            Key(SDLK_F11, false);
            return true;
        });
        player.Add("typed: " + line, [line] {
            if (!console::Console::Instance().open)
                return false;
            Type(line.c_str());
            Key(SDLK_RETURN, true);
            Key(SDLK_RETURN, false);
            Key(SDLK_F11, true);
            Key(SDLK_F11, false);
            return true;
        });
        AddWait(player, "the console closed after " + line, [] { return !console::Console::Instance().open; });
    }

    // The right button pressed there, and released a step later.
    static void AddRightClick(Player& player, const std::string& what, std::function<bool(math::Vec2&)> where)
    {
        auto at = std::make_shared<math::Vec2>();
        player.Add(what, [where, at] {
            if (!where(*at))
                return false;
            MoveTo(at->x, at->y);
            RightButton(*at, true);
            return true;
        });
        player.Add(what + ": released", [at] {
            RightButton(*at, false);
            return true;
        });
    }
    static void RightButton(const math::Vec2& at, bool down)
    {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = SDL_BUTTON_RIGHT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = static_cast<int32_t>(at.x * kWidth);
        e.button.y = static_cast<int32_t>(at.y * kHeight);
        Push(e);
    }

    static bool FileBoxOpen() { return Shown(editor::FileNameBox::kPanelName); }

    // F9, the name typed into the editor's file-name box over the folder it
    // offers, and Enter: the box goes.
    static void AddSaveAs(Player& player, const std::string& name, SDL_Keycode key = SDLK_F9)
    {
        AddKey(player, "F9 for " + name, key);
        AddTypedName(player, name);
    }
    // Into the open file-name box: the name over the folder it offers.
    static void AddTypedName(Player& player, const std::string& name)
    {
        player.Add("the file-name box asks for " + name, [name] {
            if (!FileBoxOpen())
                return false;
            for (int i = 0; i < 48; ++i) {
                Key(SDLK_BACKSPACE, true);
                Key(SDLK_BACKSPACE, false);
            }
            // One text event holds at most 31 bytes: a longer name goes
            // in pieces.
            for (size_t at = 0; at < name.size(); at += 31)
                Type(name.substr(at, 31).c_str());
            return true;
        });
        player.Add("Enter on " + name, [name] {
            const ui::UIWidget* entry = Widget(editor::FileNameBox::kEntryName);
            if (!entry || entry->GetText() != name)
                return false;
            Key(SDLK_RETURN, true);
            Key(SDLK_RETURN, false);
            return true;
        });
        AddWait(player, "the file-name box gone after " + name, [] { return !FileBoxOpen(); });
    }

    std::string ContentFile(const std::string& name) const { return content_.ReadFile(name); }

    testkit::TempDir program_;
    testkit::TempDir content_;
    // No desktop: the editors ask for their files in the game.
    testkit::ScopedEnv noDisplay_{"DISPLAY", nullptr};
    testkit::ScopedEnv noWayland_{"WAYLAND_DISPLAY", nullptr};
};

} // namespace gametest
