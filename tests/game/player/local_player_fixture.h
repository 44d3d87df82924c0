#pragma once

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/prefs/player_prefs.h"
#include "engine/services/games_service.h"
#include "engine/time/wall_clock.h"
#include "foundation/serialization/custom_serializer.h"
#include "game/items/cat_variation.h"
#include "game/player/player_fixture.h"
#include "game/quests/mission_manager.h"
#include "game/world/cat_agent.h"
#include "game/world/cat_box.h"
#include "game/world/world.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PlayerTests {

// The Base64 text under which the record is stored.
inline std::string TextOf(const std::shared_ptr<Mewsly::PlayerRecord>& record)
{
    return Qor::CustomSerializer::SerializeToString(record).value_or("");
}

// A checked-in guest of the box with the look.
inline std::shared_ptr<Mewsly::CatRecord> MakeGuest(int box, int look, const std::string& name = "cat")
{
    auto guest = std::make_shared<Mewsly::CatRecord>();
    guest->catName = name;
    guest->catBoxId = box;
    guest->variationId = look;
    guest->catProperties = std::make_shared<Mewsly::CatProperties>();
    guest->lastShownProperties = std::make_shared<Mewsly::CatProperties>();
    guest->missionRecord = std::make_shared<Mewsly::MissionRecord>();
    guest->missionRecord->missionDays = 3;
    guest->checkInComplete = true;
    guest->currentDay = 1;
    return guest;
}

// The local player over the catalogues of PlayerTest, a world, a preference store of its
// own (in memory unless a test points it at a file), a wall clock pinned to 10:00 at the
// offset +01:00, and a games service that is signed out. Every write of the record counts
// as a save.
class LocalPlayerTest : public PlayerTest {
protected:
    static inline const Engine::DateTime Start{2026, 3, 14, 9, 0, 0, Engine::DateTimeKind::Utc};

    void SetUp() override
    {
        PlayerTest::SetUp();
        Engine::LocalTimeZone::SetFixedOffset(Engine::TimeSpan::FromHours(1));
        clock.emplace(Start);
        Engine::GamesService::Current().SetAuthenticated(false);
        world = Engine::SceneObject::Create("Hotel")->AddComponent<Mewsly::World>();
        saveCounter = Qor::Platform::PlayerPrefsManager::OnChanged.Add([this](const std::string& key) {
            if (key == Mewsly::LocalPlayer::RecordKey)
                ++saves;
        });
    }
    void TearDown() override
    {
        Qor::Platform::PlayerPrefsManager::OnChanged.Remove(saveCounter);
        Mewsly::World::SetApplicationQuitHandler(nullptr);
        Mewsly::CatBox::SetLocalDataSaver(nullptr);
        clock.reset();
        Engine::LocalTimeZone::UseSystemZone();
        PlayerTest::TearDown();
    }

    static void Store(const std::string& text) { Engine::PlayerPrefs::SetString(Mewsly::LocalPlayer::RecordKey, text); }
    static void Store(const std::shared_ptr<Mewsly::PlayerRecord>& record) { Store(TextOf(record)); }
    static std::string Stored() { return Engine::PlayerPrefs::GetString(Mewsly::LocalPlayer::RecordKey); }
    static std::shared_ptr<Mewsly::PlayerRecord> StoredRecord()
    {
        return Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<Mewsly::PlayerRecord>>(Stored());
    }
    // The copies of damaged records, in the order of their keys.
    static std::vector<std::string> DamagedCopies()
    {
        std::vector<std::string> copies;
        for (const auto& key : Engine::PlayerPrefs::KeysWithPrefix(Mewsly::LocalPlayer::DamagedRecordKeyPrefix))
            copies.push_back(Engine::PlayerPrefs::GetString(key));
        return copies;
    }
    // The log lines that name the record's key.
    std::vector<Engine::LogMessage> RecordLines() const
    {
        std::vector<Engine::LogMessage> lines;
        for (const auto& line : log_.Messages())
            if (line.message.find("\"MW_LocalPlayerRecord") != std::string::npos)
                lines.push_back(line);
        return lines;
    }

    // A cat box with the id whose default pose stands at x = 10 * id.
    Mewsly::CatBox* MakeBox(int id)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create("Box" + std::to_string(id));
        auto* box = object->AddComponent<Mewsly::CatBox>();
        box->id = id;
        Engine::SceneObject* pose = Engine::SceneObject::Create("Pose");
        pose->transform()->SetParent(object->transform());
        pose->transform()->SetPosition({10.0f * static_cast<float>(id), 0.0f, 0.0f});
        box->defaultCatPosition = pose->transform();
        return box;
    }
    // A look whose model carries a cat agent, known to the cat manager.
    Mewsly::CatVariation* MakeLook(int id)
    {
        auto* look = Engine::DataAsset::Create<Mewsly::CatVariation>();
        look->id = id;
        Engine::SceneObject* model = Engine::SceneObject::Create("CatModel" + std::to_string(id));
        model->AddComponent<Mewsly::CatAgent>();
        look->model = model;
        cats->catVariations.emplace_back(look);
        return look;
    }
    std::size_t CatsInWorld() const { return world->GetWorldObjects<Mewsly::CatAgent>().size(); }

    // The start of the scene "Main": the mission manager starts the game when it starts.
    void StartGame()
    {
        object->AddComponent<Mewsly::MissionManager>();
        Frames(3);
    }

    std::optional<Engine::ScopedWallClock> clock;
    Mewsly::World* world = nullptr;
    int saves = 0;

private:
    Engine::CallbackId saveCounter{};
};

} // namespace PlayerTests
