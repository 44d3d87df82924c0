#include "game/world/cat_agent.h"

#include "game/world/cat_box.h"

namespace Mewsly {

CatBox* CatAgent::GetCatBox() const
{
    return catBox.Get();
}

void CatAgent::SetCatBox(CatBox* box)
{
    catBox = box;
}

} // namespace Mewsly
