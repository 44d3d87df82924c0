/*
 * Keeps the records the quest dialog shows, hands out its entries and reports a finished quest
 * back to the caller when it is among those records.
 */
#include "ui/minigames/ui_global_quest_dialog.h"

#include "game/quests/global_quest_record.h"

#include <algorithm>

namespace Mewsly::UI {

void UIGlobalQuestDialog::Show(Records questRecords, bool hideCurrent, std::function<void()> onHide,
                               std::function<void()> /*onCompleted*/)
{
    currentRecords = std::move(questRecords);
    SetHideCurrentMenu(hideCurrent);
    ShowInternal(std::move(onHide), nullptr);
}

std::vector<Engine::SceneObject*> UIGlobalQuestDialog::TargetContainer() const
{
    std::vector<Engine::SceneObject*> entries;
    entries.reserve(targetContainer.size());
    // An entry whose handle yields null stays in the list as null, so an index still matches its
    // quest line; callers must check.
    for (const auto& entry : targetContainer)
        entries.push_back(entry.Get());
    return entries;
}

void UIGlobalQuestDialog::FinishedQuest(const std::shared_ptr<GlobalQuestRecord>& questRecord,
                                        std::function<void()> onCompleted)
{
    if (!questRecord || !questRecord->IsComplete())
        return;
    const bool shown = std::any_of(currentRecords.begin(), currentRecords.end(), [&](const auto& record) {
        // Matched by id, so another record object for the same quest counts as shown.
        return record && record->GlobalQuestId() == questRecord->GlobalQuestId();
    });
    if (shown && onCompleted)
        onCompleted();
}

} // namespace Mewsly::UI
