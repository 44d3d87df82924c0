/*
 * Publishes the layout widgets to the reflection system, so their enum values and fields can be
 * reached through string names instead of C++ members. RTTR runs the block during static
 * initialization, so no other code calls it. Each string is independent of the identifier beside
 * it: renaming a C++ member leaves the published name, and whatever looks it up, unchanged.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/widgets/widget_child_layout.h"
#include "engine/ui/widgets/widget_grid.h"
#include "engine/ui/widgets/widget_table.h"

// An enumerator has a name here only through its own pair, so a new one needs a new pair.
// WidgetTable lists just what it adds; sorting, hideInactive and repositionNow are registered
// once, on its base WidgetChildLayout.
RTTR_REGISTRATION
{
    using namespace Engine::Widgets;
    using namespace Engine::Reflection;
    Enum<WidgetSorting>("Engine.Widgets.WidgetSorting", {{"None", WidgetSorting::None},
                                                          {"Alphabetic", WidgetSorting::Alphabetic},
                                                          {"Horizontal", WidgetSorting::Horizontal},
                                                          {"Vertical", WidgetSorting::Vertical},
                                                          {"Custom", WidgetSorting::Custom}});
    Enum<WidgetGrid::Arrangement>("Engine.Widgets.WidgetGrid.Arrangement",
                                  {{"Horizontal", WidgetGrid::Arrangement::Horizontal},
                                   {"Vertical", WidgetGrid::Arrangement::Vertical}});
    Class<WidgetChildLayout>("Engine.Widgets.WidgetChildLayout")
        .Field("sorting", &WidgetChildLayout::sorting)
        .Field("hideInactive", &WidgetChildLayout::hideInactive)
        .Field("repositionNow", &WidgetChildLayout::repositionNow);
    Class<WidgetGrid>("Engine.Widgets.WidgetGrid")
        .Field("arrangement", &WidgetGrid::arrangement)
        .Field("cellWidth", &WidgetGrid::cellWidth)
        .Field("cellHeight", &WidgetGrid::cellHeight)
        .Field("maxPerLine", &WidgetGrid::maxPerLine);
    Class<WidgetTable>("Engine.Widgets.WidgetTable")
        .Field("columns", &WidgetTable::columns)
        .Field("padding", &WidgetTable::padding);
}
