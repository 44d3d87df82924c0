/*
 * Links a box to its resident, its board, its litter state and its bowls. The links are handles
 * resolved on each call, so getters return null once nothing is bound. One save callback is shared
 * by all boxes and runs after a litter change.
 */
#include "game/world/cat_box.h"

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "game/world/cat_agent.h"

#include <algorithm>

namespace Mewsly {

CatBox* CatBox::FindCatBoxWithId(std::int32_t id)
{
    auto* runtime = Engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    std::vector<CatBox*> boxes = runtime->FindObjectsOfType<CatBox>(true);
    // Sorting makes the lowest id come first; being stable, it lets the first box in the runtime's
    // order win when two share an id.
    std::stable_sort(boxes.begin(), boxes.end(), [](const CatBox* a, const CatBox* b) { return a->id < b->id; });
    const auto found = std::find_if(boxes.begin(), boxes.end(), [id](const CatBox* box) { return box->id == id; });
    return found == boxes.end() ? nullptr : *found;
}

bool CatBox::IsEmpty() const
{
    return Cat() == nullptr;
}

CatAgent* CatBox::Cat() const
{
    return cat.Get();
}

void CatBox::SetCat(CatAgent* resident)
{
    cat = resident;
    if (resident)
        resident->SetCatBox(this);
}

namespace {

std::function<void()>& LocalDataSaver()
{
    static std::function<void()> saver;
    return saver;
}

} // namespace

void CatBox::SetLocalDataSaver(std::function<void()> saver)
{
    LocalDataSaver() = std::move(saver);
}

void CatBox::SetCurrentLitterBoxState(LitterBoxState state)
{
    // The state is written before the callback runs, so a save that reads this box sees the new
    // value.
    litterBoxState = state;
    if (const auto& save = LocalDataSaver())
        save();
}

void CatBox::RemoveCat()
{
    // The cat handle is not cleared here, so the board hides only if SetCat(nullptr) ran before.
    UpdateBlackBoard();
    SetCurrentLitterBoxState(LitterBoxState::Clean);
}

void CatBox::UpdateBlackBoard()
{
    if (Engine::SceneObject* board = blackboard.Get())
        board->SetActive(!IsEmpty());
}

} // namespace Mewsly

#include "game/world/bowl.h"
#include "game/world/cat_basket.h"

namespace Mewsly {

Bowl* CatBox::FeedingBowl() const
{
    Engine::SceneObject* bowl = feedingBowl.Get();
    return bowl ? bowl->GetComponent<Bowl>() : nullptr;
}

Bowl* CatBox::DrinkingBowl() const
{
    Engine::SceneObject* bowl = drinkingBowl.Get();
    return bowl ? bowl->GetComponent<Bowl>() : nullptr;
}

CatBasket* CatBox::GetCatBasket() const
{
    return catBasket.Get();
}

} // namespace Mewsly
