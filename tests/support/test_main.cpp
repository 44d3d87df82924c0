#include "engine/prefs/player_prefs.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never touch the preferences of the user who runs them.
    Engine::PlayerPrefs::SetStorePath(Engine::PreferenceStore::InMemory);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
