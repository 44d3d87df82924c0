#include "game/world/cat_box.h"

#include "engine/core/runtime.h"
#include "game/world/cat_agent.h"

#include <algorithm>

namespace Mewsly {

CatBox* CatBox::FindCatBoxWithId(std::int32_t id)
{
    auto* runtime = Engine::Runtime::TryCurrent();
    if (!runtime)
        return nullptr;
    std::vector<CatBox*> boxes = runtime->FindObjectsOfType<CatBox>(true);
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

} // namespace Mewsly
