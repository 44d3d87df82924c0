/*
 * Builds a small tree of menus and dialogs under one root and hands it to a menu manager, for the
 * tests of single screens. The whole tree is put together while the root is inactive and then
 * switched on at once, so the manager starts with its start menu and dialogs already known. Tests
 * reach the menus through the members and record callbacks in the journal.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "support/engine_fixture.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/hotel/ui_daily_login_bonus_dialog.h"
#include "ui/hotel/ui_message_box.h"
#include "ui/hotel/ui_shutter_mask.h"
#include "ui/minigames/ui_global_quest_dialog.h"
#include "ui/minigames/ui_tool_selection.h"

#include <functional>
#include <string>
#include <vector>

namespace ScreenTests {

// A menu manager with the menus "GameView" (the start menu), "CatCameraView" and
// "ToolSelection", and the game's dialogs below it, hidden.
class ScreenTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        root = Engine::SceneObject::Create("Menus");
        // Must come before the children are added, or they would wake one by one without a manager
        // above them.
        root->SetActive(false);
        gameView = Child("GameView")->AddComponent<Qor::UI::Window::Menu>();
        catCameraView = Child("CatCameraView")->AddComponent<Qor::UI::Window::Menu>();
        toolSelection = Child("ToolSelection")->AddComponent<Mewsly::UI::UIToolSelection>();
        std::vector<Engine::Handle<Engine::SceneObject>> dialogs;
        auto dialog = [&](const std::string& name) {
            Engine::SceneObject* object = Child(name);
            // Switched off by itself, so that the dialog stays hidden when the root becomes
            // active.
            object->SetActive(false);
            dialogs.push_back(object);
            return object;
        };
        dialog("ShutterMask")->AddComponent<Mewsly::UI::UIShutterMask>();
        dialog("DailyLoginBonus")->AddComponent<Mewsly::UI::UIDailyLoginBonusDialog>();
        dialog("GlobalQuests")->AddComponent<Mewsly::UI::UIGlobalQuestDialog>();
        dialog("MessageBox")->AddComponent<Mewsly::UI::UIMessageBox>();
        menus = root->AddComponent<Qor::UI::Window::MenuManager>();
        menus->startMenu = "GameView";
        menus->modalDialogs = dialogs;
        root->SetActive(true);
        // One frame for the manager to start and make the game view current.
        Step();
    }

    // Needs the root to exist already; tests use it too, to add objects of their own.
    Engine::SceneObject* Child(const std::string& name)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetParent(root->transform());
        return object;
    }

    std::function<void()> Note(const std::string& what)
    {
        // Holds the fixture by pointer, so the callback must not be called after the test is over.
        return [this, what] { journal.push_back(what); };
    }

    Engine::SceneObject* root = nullptr;
    Qor::UI::Window::MenuManager* menus = nullptr;
    Qor::UI::Window::Menu* gameView = nullptr;
    Qor::UI::Window::Menu* catCameraView = nullptr;
    Mewsly::UI::UIToolSelection* toolSelection = nullptr;
    std::vector<std::string> journal;
};

} // namespace ScreenTests
