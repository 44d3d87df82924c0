#pragma once

#include "engine/core/object.h"
#include "ui/framework/window/abstract_modal_dialog.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {
class SceneObject;
} // namespace Engine

namespace Mewsly {
struct GlobalQuestRecord;
} // namespace Mewsly

namespace Mewsly::UI {

// Lists the player's current global quests, one entry per quest line, and plays the
// finish of a quest's entry.
class UIGlobalQuestDialog : public Qor::UI::Window::AbstractModalDialog<UIGlobalQuestDialog> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    using Records = std::vector<std::shared_ptr<GlobalQuestRecord>>;

    // Authored: the entry of each quest line, first to third.
    std::vector<Engine::Handle<Engine::SceneObject>> targetContainer;

    // Shows the quests; onHide runs once the dialog has hidden. The completion is not
    // used: the dialog settles the finished quests itself once it is in.
    void Show(Records questRecords, bool hideCurrent, std::function<void()> onHide,
              std::function<void()> onCompleted);
    // The entries' scene objects, in line order; a quest's rewards fly from the entry of
    // its line.
    std::vector<Engine::SceneObject*> TargetContainer() const;
    // Plays the finish of the entry showing the record, then calls onCompleted. A record
    // that is not complete, or that no entry shows, changes nothing and never calls back.
    void FinishedQuest(const std::shared_ptr<GlobalQuestRecord>& questRecord, std::function<void()> onCompleted);

    const Records& CurrentRecords() const { return currentRecords; }

    // The entries come with the canvas UI.
    void UpdateData() override {}

private:
    Records currentRecords;
};

} // namespace Mewsly::UI
