/*
 * Describes the layout groups, layout elements, size fitter and scrolling components to the
 * reflection system, so that their settings can be found, read and written by name. A class entry
 * lists its members either as properties, which go through a getter and a setter, or as fields,
 * which are bound straight to the data member. Enums are given as pairs of name and value. After
 * the descriptions, some of the component types are also registered as handle types. The block
 * needs no caller, since the macro runs it during static initialization.
 */
#include "engine/reflection/registration.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/horizontal_layout_group.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/vertical_layout_group.h"

// The strings are the names reflection knows, separate from the C++ identifiers: a member can be
// renamed in C++ while its string stays, but changing a string breaks every lookup by the old
// name. A new setting stays invisible to reflection until it is added here. Writing a field runs
// no setter, so a change to a RectOffset's left alone marks nothing; the layout learns of it when
// the whole offset goes through SetPadding. The ScrollRect settings are fields too, while its
// normalized positions need their setters, which move the content.
RTTR_REGISTRATION
{
    using namespace Engine;
    using Engine::Reflection::Class;
    using Engine::Reflection::Enum;
    // Layout settings as properties, so that authored values mark the layout for a rebuild.
    Class<RectOffset>("Engine.RectOffset")
        .Field("left", &RectOffset::left)
        .Field("right", &RectOffset::right)
        .Field("top", &RectOffset::top)
        .Field("bottom", &RectOffset::bottom);

    Class<LayoutElement>("Engine.LayoutElement")
        .Property("ignoreLayout", &LayoutElement::ignoreLayout, &LayoutElement::SetIgnoreLayout)
        .Property("minWidth", &LayoutElement::minWidth, &LayoutElement::SetMinWidth)
        .Property("minHeight", &LayoutElement::minHeight, &LayoutElement::SetMinHeight)
        .Property("preferredWidth", &LayoutElement::preferredWidth, &LayoutElement::SetPreferredWidth)
        .Property("preferredHeight", &LayoutElement::preferredHeight, &LayoutElement::SetPreferredHeight)
        .Property("flexibleWidth", &LayoutElement::flexibleWidth, &LayoutElement::SetFlexibleWidth)
        .Property("flexibleHeight", &LayoutElement::flexibleHeight, &LayoutElement::SetFlexibleHeight)
        .Property("layoutPriority", &LayoutElement::layoutPriority, &LayoutElement::SetLayoutPriority);

    Class<LayoutController>("Engine.LayoutController");
    Class<LayoutGroup>("Engine.LayoutGroup")
        .Property("padding", &LayoutGroup::padding, &LayoutGroup::SetPadding)
        .Property("childAlignment", &LayoutGroup::childAlignment, &LayoutGroup::SetChildAlignment);
    Class<HorizontalOrVerticalLayoutGroup>("Engine.HorizontalOrVerticalLayoutGroup")
        .Property("spacing", &HorizontalOrVerticalLayoutGroup::spacing, &HorizontalOrVerticalLayoutGroup::SetSpacing)
        .Property("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandWidth)
        .Property("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildForceExpandHeight)
        .Property("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlWidth)
        .Property("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight,
                  &HorizontalOrVerticalLayoutGroup::SetChildControlHeight);
    Class<HorizontalLayoutGroup>("Engine.HorizontalLayoutGroup");
    Class<VerticalLayoutGroup>("Engine.VerticalLayoutGroup");

    Enum<GridLayoutGroup::Corner>("Engine.GridLayoutGroup.Corner",
                                  {{"UpperLeft", GridLayoutGroup::Corner::UpperLeft},
                                   {"UpperRight", GridLayoutGroup::Corner::UpperRight},
                                   {"LowerLeft", GridLayoutGroup::Corner::LowerLeft},
                                   {"LowerRight", GridLayoutGroup::Corner::LowerRight}});
    Enum<GridLayoutGroup::Axis>("Engine.GridLayoutGroup.Axis", {{"Horizontal", GridLayoutGroup::Axis::Horizontal},
                                                                {"Vertical", GridLayoutGroup::Axis::Vertical}});
    Enum<GridLayoutGroup::Constraint>("Engine.GridLayoutGroup.Constraint",
                                      {{"Flexible", GridLayoutGroup::Constraint::Flexible},
                                       {"FixedColumnCount", GridLayoutGroup::Constraint::FixedColumnCount},
                                       {"FixedRowCount", GridLayoutGroup::Constraint::FixedRowCount}});
    Class<GridLayoutGroup>("Engine.GridLayoutGroup")
        .Property("startCorner", &GridLayoutGroup::startCorner, &GridLayoutGroup::SetStartCorner)
        .Property("startAxis", &GridLayoutGroup::startAxis, &GridLayoutGroup::SetStartAxis)
        .Property("cellSize", &GridLayoutGroup::cellSize, &GridLayoutGroup::SetCellSize)
        .Property("spacing", &GridLayoutGroup::spacing, &GridLayoutGroup::SetSpacing)
        .Property("constraint", &GridLayoutGroup::constraint, &GridLayoutGroup::SetConstraint)
        .Property("constraintCount", &GridLayoutGroup::constraintCount, &GridLayoutGroup::SetConstraintCount);

    Enum<ContentSizeFitter::FitMode>("Engine.ContentSizeFitter.FitMode",
                                     {{"Unconstrained", ContentSizeFitter::FitMode::Unconstrained},
                                      {"MinSize", ContentSizeFitter::FitMode::MinSize},
                                      {"PreferredSize", ContentSizeFitter::FitMode::PreferredSize}});
    Class<ContentSizeFitter>("Engine.ContentSizeFitter")
        .Property("horizontalFit", &ContentSizeFitter::horizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Property("verticalFit", &ContentSizeFitter::verticalFit, &ContentSizeFitter::SetVerticalFit);

    Class<Scrollbar>("Engine.Scrollbar")
        .Property("value", &Scrollbar::value, &Scrollbar::SetValue)
        .Property("size", &Scrollbar::size, &Scrollbar::SetSize)
        .Property("interactable", &Scrollbar::interactable, &Scrollbar::SetInteractable);
    Enum<ScrollRect::MovementType>("Engine.ScrollRect.MovementType",
                                   {{"Unrestricted", ScrollRect::MovementType::Unrestricted},
                                    {"Clamped", ScrollRect::MovementType::Clamped}});
    Class<ScrollRect>("Engine.ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("movementType", &ScrollRect::movementType)
        .Field("scrollSensitivity", &ScrollRect::scrollSensitivity)
        .Field("horizontalScrollbar", &ScrollRect::horizontalScrollbar)
        .Field("verticalScrollbar", &ScrollRect::verticalScrollbar)
        // Not stored: they follow from the content's place, which is.
        .Property("horizontalNormalizedPosition", &ScrollRect::horizontalNormalizedPosition,
                  &ScrollRect::SetHorizontalNormalizedPosition, Reflection::NonSerialized)
        .Property("verticalNormalizedPosition", &ScrollRect::verticalNormalizedPosition,
                  &ScrollRect::SetVerticalNormalizedPosition, Reflection::NonSerialized);

    HandleTypes::Register<LayoutElement>();
    HandleTypes::Register<Scrollbar>();
    HandleTypes::Register<ScrollRect>();
    HandleTypes::Register<LayoutGroup>();
    HandleTypes::Register<ContentSizeFitter>();
}
