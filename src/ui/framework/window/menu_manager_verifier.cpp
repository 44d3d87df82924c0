/*
 * Checks the authored data of a menu manager and reports what would otherwise only show up at run
 * time. A static initializer registers the check for the MenuManager type, and the verifier then
 * calls it with a component and a list to add reports to. The check first collects the names of
 * all menus below the manager and then tests the start menus, the splash screen targets and the
 * dialog entries against the tree.
 */
#include "engine/core/scene_object.h"
#include "foundation/verifier/asset_verifier.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"
#include "ui/framework/window/splash_screen.h"

#include <rttr/type.h>

#include <set>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using namespace Qor::UI::Window;

// The authored menu tree of a scene's menu manager: every menu name it switches to must
// name one of its menus, menu names are unique, and every dialog entry is a dialog, since
// at run time a wrong name only shows nothing and a wrong entry is only a warning.
void VerifyMenuManager(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    auto* manager = dynamic_cast<MenuManager*>(&component);
    if (!manager)
        return;
    auto error = [&](std::string field, std::string message) {
        reports.push_back({where, std::move(field), MessageSeverity::Error, std::move(message)});
    };
    std::set<std::string> names;
    // Three menus with one name give two errors, one for each failed insert.
    for (Menu* menu : manager->sceneObject()->GetComponentsInChildren<Menu>(true))
        if (!names.insert(menu->Name()).second)
            error("", "two menus are named '" + menu->Name() + "'; only the first can be switched to");
    auto checkName = [&](const std::string& field, const std::string& name) {
        if (!names.contains(name))
            error(field, "'" + name + "' names no menu under the menu manager");
    };
    // An empty start menu is no error, since the manager then starts with a switch to no menu.
    if (!manager->startMenu.empty())
        checkName("startMenu", manager->startMenu);
    // Checked only with the flag set, because OnStart reads the name only then.
    if (manager->useEditorStartMenu && !manager->editorStartMenu.empty())
        checkName("editorStartMenu", manager->editorStartMenu);
    for (SplashScreen* splash : manager->sceneObject()->GetComponentsInChildren<SplashScreen>(true)) {
        const std::string place = "splash screen '" + splash->Name() + "'.";
        for (const auto& [field, target] : {std::pair<const char*, Menu*>{"nextMenu", splash->nextMenu.Get()},
                                            std::pair<const char*, Menu*>{"nextSplash", splash->nextSplash.Get()}}) {
            if (!target)
                continue;
            // The position is tested before the name: a menu outside the tree can share its name
            // with one inside and would pass the name check alone.
            if (!target->sceneObject()->IsChildOf(manager->sceneObject()))
                error(place + field, "'" + target->Name() + "' is not under the menu manager");
            else
                checkName(place + field, target->Name());
        }
    }
    // The index goes into the field name, so the third entry is reported as modalDialogs[2]. An
    // empty entry is an error here, although the manager skips it without a word at run time.
    for (std::size_t i = 0; i < manager->modalDialogs.size(); ++i) {
        const std::string field = "modalDialogs[" + std::to_string(i) + "]";
        const Engine::SceneObject* entry = manager->modalDialogs[i].Get();
        if (!entry)
            error(field, "the entry names no object");
        else if (!MenuManager::DialogOf(entry))
            error(field, "the object '" + entry->name() + "' has no modal dialog component");
    }
}

const bool linked = [] {
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<MenuManager>(), VerifyMenuManager);
    return true;
}();

} // namespace
