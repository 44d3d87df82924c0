#include "game/minigames/imini_game.h"
#include "game/minigames/mini_game_cat_box.h"
#include "game/minigames/mini_game_cat_properties_change.h"
#include "game/minigames/mini_game_manager.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly::MiniGames;
    using Change = MiniGameCatPropertiesChange;
    Class<Change::Data>("Mewsly.MiniGames.MiniGameCatPropertiesChange.Data")
        .Serializable()
        .Field("target", &Change::Data::target)
        .Field("value", &Change::Data::value);
    Class<Change>("Mewsly.MiniGames.MiniGameCatPropertiesChange").Serializable().Field("data", &Change::data);
    Class<IMiniGame>("Mewsly.MiniGames.IMiniGame");
    Class<MiniGameCatBox>("Mewsly.MiniGames.MiniGameCatBox").Field("valueChanges", &MiniGameCatBox::valueChanges);
    Class<MiniGameManager>("Mewsly.MiniGames.MiniGameManager").Field("miniGameCatBox", &MiniGameManager::miniGameCatBox);
}
