/*
 * Holds a chosen string and, while open, a child object with a clickable label per item. A click
 * on the list toggles between Open and Close; a click on an entry comes back through Choose, which
 * closes the list before SetValue updates the label and runs the change handlers. The handle to
 * the child object doubles as the open state, so Open and Close must keep it in step with what is
 * on screen.
 */
#include "engine/ui/widgets/pop_up_list.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/ui/widgets/pop_up_list_entry.h"

#include <algorithm>

namespace Engine::Widgets {

void PopUpList::SetValue(const std::string& value, bool notify)
{
    // Choosing the current value again closes the list but runs no change handler.
    if (value == value_)
        return;
    value_ = value;
    if (Label* shown = label_.Get())
        shown->SetText(value_);
    if (notify)
        onChange.Invoke(*this);
}

void PopUpList::SetLabel(Label* label)
{
    label_ = label;
    // An empty value leaves the label with the text it already has.
    if (label && !value_.empty())
        label->SetText(value_);
}

bool PopUpList::isOpen() const { return entries_.Get() != nullptr; }

std::vector<Label*> PopUpList::entryLabels() const
{
    std::vector<Label*> labels;
    SceneObject* entries = entries_.Get();
    if (!entries)
        return labels;
    labels.reserve(items.size());
    for (int i = 0; i < entries->transform()->childCount(); ++i)
        if (Label* label = entries->transform()->GetChild(i)->sceneObject()->GetComponent<Label>())
            labels.push_back(label);
    return labels;
}

void PopUpList::Open()
{
    // Closing first keeps a second Open from leaving the former entries behind with no handle to
    // them.
    Close();
    SceneObject* entries = SceneObject::Create("Drop-down List");
    entries->SetLayer(sceneObject()->layer());
    entries->SetParent(sceneObject(), false);
    entries_ = Handle<SceneObject>(entries);

    Label* shown = label_.Get();
    WidgetFont* entryFont = font ? font.Get() : (shown ? shown->font() : nullptr);
    // A size of 0 means unset: the label's size stands in, then, for the spacing alone, the
    // drawing font's own. With no font, size 20 and padding 4 the step is 24, so entries sit at 0,
    // -24 and -48.
    const int entrySize = fontSize > 0 ? fontSize : (shown ? shown->fontSize() : 0);
    const WidgetFont* drawing = entryFont ? entryFont->finalFont() : nullptr;
    const int sizeUsed = entrySize > 0 ? entrySize : (drawing ? drawing->size() : 1);
    const float step = (drawing ? drawing->LineHeight(sizeUsed) : static_cast<float>(sizeUsed)) +
                       static_cast<float>(padding);
    // Entries run down from the list's place, in item order.
    for (std::size_t i = 0; i < items.size(); ++i) {
        SceneObject* entry = SceneObject::Create(items[i]);
        entry->SetLayer(sceneObject()->layer());
        entry->SetParent(entries, false);
        entry->transform()->SetLocalPosition({0.0f, -step * static_cast<float>(i), 0.0f});
        Label* label = entry->AddComponent<Label>();
        label->SetPivot(WidgetPivot::TopLeft);
        label->SetOverflow(LabelOverflow::ResizeFreely);
        label->SetFont(entryFont);
        label->SetFontSize(entrySize);
        label->SetDepth(shown ? shown->depth() + 1 : 1);
        label->SetText(items[i]);
        PopUpListEntry* chooser = entry->AddComponent<PopUpListEntry>();
        chooser->list = Handle<PopUpList>(this);
        chooser->index = static_cast<int>(i);
    }
    onOpened.Invoke(*this);
}

void PopUpList::Close()
{
    if (SceneObject* entries = entries_.Get()) {
        // Out of sight and out of the hierarchy's searches at once; gone at the frame's end.
        entries->SetActive(false);
        Object::Destroy(entries);
    }
    // The destroyed object lasts until the frame's end, so the handle is cleared here for isOpen
    // to turn false at once.
    entries_ = nullptr;
}

void PopUpList::Choose(int index)
{
    if (index < 0 || index >= static_cast<int>(items.size())) {
        Log::Warning("PopUpList '" + name() + "' has no item " + std::to_string(index) + " to choose", this);
        return;
    }
    // Copied, so the text does not depend on the items while the list closes and handlers run.
    const std::string chosen = items[static_cast<std::size_t>(index)];
    Close();
    SetValue(chosen);
}

void PopUpList::OnClick()
{
    if (isOpen())
        Close();
    else
        Open();
}

void PopUpList::OnDisable() { Close(); }

void PopUpList::OnDestroy() { Close(); }

} // namespace Engine::Widgets
