#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/extensions/scene_object_extension.h"
#include "foundation/singletons/isingleton.h"
#include "ui/framework/window/menu.h"
#include "ui/framework/window/menu_manager.h"

// The base of the game's full-screen menus: a menu of which one lives under the menu
// manager, reached through T::Instance().
template <class T>
class UIMenuSingleton : public Qor::UI::Window::Menu, public Qor::ISingleton {
public:
    // The first T below the menu manager, inactive ones included; found on first use and
    // again once the cached one was destroyed. Null without a manager or such a menu.
    static T* Instance()
    {
        if (!instance) {
            const auto* manager = Qor::UI::Window::MenuManager::Instance();
            if (!manager)
                return nullptr;
            instance = Qor::Extensions::SceneObjectExtension::GetComponentInChildren<T>(manager->sceneObject(), true);
        }
        return instance.Get();
    }

private:
    static inline Engine::Handle<T> instance;
};
