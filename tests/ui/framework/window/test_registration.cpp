/*
 * Registers the menu and dialog types that the window test headers declare with the reflection
 * system, each under a fixed name.
 */
#include "ui/framework/window/slow_menu.h"
#include "ui/framework/window/window_fixture.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    Class<MenuTests::SlowMenu>("MenuTests.SlowMenu");
    Class<WindowTests::TestDialog>("WindowTests.TestDialog");
    Class<WindowTests::OtherDialog>("WindowTests.OtherDialog");
    Class<WindowTests::CountingMenu>("WindowTests.CountingMenu");
}
