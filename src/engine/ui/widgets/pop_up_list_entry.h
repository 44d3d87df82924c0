#pragma once

#include "engine/core/component.h"

namespace Engine::Widgets {

class PopUpList;

// One open entry of a pop-up list: its click chooses the entry's item.
class PopUpListEntry : public Component {
    RTTR_ENABLE(Component)
public:
    Handle<PopUpList> list;
    int index = 0;

    void OnClick();
};

} // namespace Engine::Widgets
