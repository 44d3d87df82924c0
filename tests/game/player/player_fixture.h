#pragma once

#include "engine/services/analytics.h"
#include "foundation/events/event_system.h"
#include "game/extensions/enum_name.h"
#include "game/items/catalogue_fixture.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "game/quests/global_quest.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/global_quest_target.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PlayerTests {

// A quest target that accepts nothing and writes every report it is handed to the journal
// as "quest <type> <value> <enum value>".
class ReportSpy : public Mewsly::GlobalQuestTarget {
public:
    Mewsly::GlobalQuestTargetType type = Mewsly::GlobalQuestTargetType::PlayerLevel;
    std::function<void()> onReport;

    Mewsly::GlobalQuestTargetType TargetType() const override { return type; }
    std::int64_t ValidateValueChange(std::int64_t value, std::int32_t enumValue, std::int64_t) const override
    {
        if (onReport)
            onReport();
        TestSupport::Journal().push_back("quest " + Mewsly::EnumName(type) + " " + std::to_string(value) + " " +
                                         std::to_string(enumValue));
        return 0;
    }
};

// The small catalogues of the catalogue tests with the local player installed as their
// owner, on a fresh record, and a quest manager. Every record change on the bus goes to
// `events`.
class PlayerTest : public CatalogueTests::CatalogueTest {
protected:
    void SetUp() override
    {
        CatalogueTest::SetUp();
        TestSupport::Journal().clear();
        Engine::Analytics::Recording().Clear();
        player = Mewsly::LocalPlayer::Instance();
        Mewsly::IItemOwner::SetCurrent(player);
        player->Record(std::make_shared<Mewsly::PlayerRecord>());
        quests = object->AddComponent<Mewsly::GlobalQuestManager>();
        Qor::EventSystem::Instance()->AddListener<Mewsly::PlayerRecordEvent>(
            {this, "events"}, [this](Mewsly::PlayerRecordEvent& e) {
                events.push_back(e.ChangeType);
                if (onEvent)
                    onEvent(e);
            });
    }
    void TearDown() override
    {
        Qor::EventSystem::Instance()->RemoveListener<Mewsly::PlayerRecordEvent>({this, "events"});
        player->Record(nullptr);
        Engine::Analytics::Recording().Clear();
        CatalogueTest::TearDown();
    }

    Mewsly::PlayerRecord& Record() { return *player->Record(); }

    // Makes the local player's record hear reports of these types through spies.
    void SpyOn(std::initializer_list<Mewsly::GlobalQuestTargetType> types)
    {
        int id = 900;
        for (const auto type : types) {
            auto* spy = Engine::DataAsset::Create<ReportSpy>();
            spy->type = type;
            spy->uniqueID = "spy-" + Mewsly::EnumName(type);
            spies.push_back(spy);
            auto* quest = Engine::DataAsset::Create<Mewsly::GlobalQuest>();
            quest->id = id++;
            quest->target = spy;
            quests->globalQuests.emplace_back(quest);
            Record().CurrentGlobalQuests().push_back(quest->GetQuestRecord());
        }
    }

    // A quest of the catalogue, whose target counts cleaned litter boxes.
    Mewsly::GlobalQuest* Quest(int id, Mewsly::QuestCategory category)
    {
        auto* target = Engine::DataAsset::Create<ReportSpy>();
        target->type = Mewsly::GlobalQuestTargetType::LitterBoxesCleaned;
        target->uniqueID = "target-" + std::to_string(id);
        auto* quest = Engine::DataAsset::Create<Mewsly::GlobalQuest>();
        quest->id = id;
        quest->category = category;
        quest->target = target;
        quests->globalQuests.emplace_back(quest);
        return quest;
    }

    // The journal lines of the quest reports, in order.
    static std::vector<std::string> Reports()
    {
        std::vector<std::string> reports;
        for (const auto& line : TestSupport::Journal())
            if (line.rfind("quest ", 0) == 0)
                reports.push_back(line);
        return reports;
    }

    Mewsly::LocalPlayer* player = nullptr;
    Mewsly::GlobalQuestManager* quests = nullptr;
    std::vector<ReportSpy*> spies;
    std::vector<Mewsly::RecordChangeType> events;
    std::function<void(Mewsly::PlayerRecordEvent&)> onEvent;
};

} // namespace PlayerTests
