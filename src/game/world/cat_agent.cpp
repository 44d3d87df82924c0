#include "game/world/cat_agent.h"

#include "game/player/cat_record.h"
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

void CatAgent::UpdateRecord(std::shared_ptr<CatRecord> newRecord)
{
    if (record && record->CatAgent() == this)
        record->CatAgent(nullptr);
    record = std::move(newRecord);
    if (!record)
        return;
    record->CatAgent(this);
    catBox = CatBox::FindCatBoxWithId(record->catBoxId);
    if (CatBox* box = catBox.Get())
        box->SetCat(this);
}

} // namespace Mewsly
