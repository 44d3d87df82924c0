/*
 * Defines small value types that are built in a registration call and later told apart by their
 * C++ type, with public members as their only content. Most derive from PropertyAttribute, while
 * DisallowMultipleComponent and QualitySettingAttribute derive straight from the reflection base.
 * Constructor arguments are stored as given, without checks on range or order. Members that no
 * constructor takes start at their defaults and are set on the object before it is attached.
 */
#pragma once

// Hints for the authoring tools' field editors, attached to registered fields and classes
// as reflection metadata:
//
//   Class<Foo>("Qor.Foo").Field("tag", &Foo::tag, Qor::Attributes::TagAttribute{});
//
// They carry their arguments and nothing else; the running game never reads them.

#include "engine/reflection/attribute.h"

#include <rttr/type.h>
#include <rttr/variant.h>

#include <string>
#include <utility>
#include <vector>

namespace Qor::Attributes {

// Base of the hints that replace a field's editor.
struct PropertyAttribute : Engine::Reflection::Attribute {};

// Base of the hints that add empty space around a field's editor.
struct SpaceAttribute : PropertyAttribute {
    explicit SpaceAttribute(float height) : height(height) {}
    float height;
};

// The kinds of animator parameter an animator-parameter field may name.
enum class AnimatorParameterType { Float, Int, Bool, Trigger };

// The parameter type must be given at construction, while Target starts empty and is assigned
// afterwards if it is needed.
struct AnimatorParameterAttribute : PropertyAttribute {
    explicit AnimatorParameterAttribute(AnimatorParameterType type) : type(type) {}
    AnimatorParameterType type;
    std::string Target;
};

struct AnimatorStateAttribute : PropertyAttribute {
    std::string Target;
};

struct AreaIndexAttribute : PropertyAttribute {};
struct AreaMaskAttribute : PropertyAttribute {};
struct AudioClipControlAttribute : PropertyAttribute {};

// A double holds every 32-bit integer and every float exactly, so one attribute type can carry
// bounds of either kind without rounding.
struct ClampAttribute : PropertyAttribute {
    ClampAttribute(double min, double max) : min(min), max(max) {}
    double min;
    double max;
};

// PropertyName is plain text and not a member pointer, so the compiler does not notice when the
// member it names is renamed.
struct DisableIfAttribute : PropertyAttribute {
    DisableIfAttribute(std::string propertyName, bool value) : PropertyName(std::move(propertyName)), Value(value) {}
    std::string PropertyName;
    bool Value;
};

// Has no default for `type`, because rttr::type has no public default constructor; the caller
// always names one.
struct DisallowMultipleComponent : Engine::Reflection::Attribute {
    explicit DisallowMultipleComponent(rttr::type type) : type(type) {}
    rttr::type type;
};

struct EnumFlagMaskAttribute : PropertyAttribute {};

// Holds the same kind of pair as DisableIfAttribute, but its members have other names, so code
// that reads one cannot be reused for the other unchanged.
struct FadeGroupAttribute : PropertyAttribute {
    FadeGroupAttribute(std::string targetProperty, bool targetValue)
        : targetProperty(std::move(targetProperty)), targetValue(targetValue)
    {
    }
    std::string targetProperty;
    bool targetValue;
};

struct GuidAttribute : PropertyAttribute {};

// Shares only PropertyAttribute with DisableIfAttribute, so a check for one type does not match
// the other, although their contents have the same shape.
struct HideIfAttribute : PropertyAttribute {
    HideIfAttribute(std::string propertyName, bool value) : PropertyName(std::move(propertyName)), Value(value) {}
    std::string PropertyName;
    bool Value;
};

struct HideInNormalInspectorAttribute : PropertyAttribute {};

// The values keep the order and any duplicates of the list passed in.
struct IntPopupAttribute : PropertyAttribute {
    explicit IntPopupAttribute(std::vector<int> values) : values(std::move(values)) {}
    std::vector<int> values;
};

struct LayerFieldAttribute : PropertyAttribute {};

struct LocalizedStringAttribute : PropertyAttribute {
    std::string Comment;
};

struct MinMaxRangeAttribute : PropertyAttribute {
    MinMaxRangeAttribute(float min, float max) : min(min), max(max) {}
    float min;
    float max;
};

// The members are declared max first, unlike MinMaxRangeAttribute, but the constructor still takes
// min first: (1, 5) stores min 1 and max 5. Members are initialized in declaration order, which
// the initializer list follows.
struct MinMaxSliderAttribute : PropertyAttribute {
    MinMaxSliderAttribute(float min, float max) : max(max), min(min) {}
    float max;
    float min;
};

struct NameAttribute : PropertyAttribute {
    explicit NameAttribute(std::string name) : name(std::move(name)) {}
    std::string name;
};

struct NavMeshAreaAttribute : PropertyAttribute {};
struct NegativeAttribute : PropertyAttribute {};
struct PositiveAttribute : PropertyAttribute {};

// Adds no state of its own: the height lives in SpaceAttribute, and only the type sets this hint
// apart from other space hints.
struct PostSpaceAttribute : SpaceAttribute {
    explicit PostSpaceAttribute(float height) : SpaceAttribute(height) {}
};

struct PreviewAttribute : PropertyAttribute {
    explicit PreviewAttribute(rttr::type type) : type(type) {}
    rttr::type type;
};

// A class-level hint: the quality setting that a settings class stands for.
struct QualitySettingAttribute : Engine::Reflection::Attribute {
    // Starts as void because rttr::type cannot be default-constructed; void therefore marks a type
    // that has not been set.
    rttr::type Type = rttr::type::get<void>();
    std::string Key;
    // An empty variant until assigned; once assigned, it carries the value together with its type.
    rttr::variant DefaultValue;
};

struct RangeLabelAttribute : PropertyAttribute {
    RangeLabelAttribute(float min, float max, std::string minName, std::string maxName)
        : min(min), max(max), minName(std::move(minName)), maxName(std::move(maxName))
    {
    }
    float min;
    float max;
    std::string minName;
    std::string maxName;
};

// The four flags are positional and have no defaults, so two swapped arguments still compile. For
// example, (true, false, true, true) means draggable, no header, and both buttons.
struct ReorderableListAttribute : PropertyAttribute {
    ReorderableListAttribute(bool draggable, bool displayHeader, bool displayAddButton, bool displayRemoveButton)
        : draggable(draggable), displayHeader(displayHeader), displayAddButton(displayAddButton),
          displayRemoveButton(displayRemoveButton)
    {
    }
    bool draggable;
    bool displayHeader;
    bool displayAddButton;
    bool displayRemoveButton;
};

struct SerializedBinaryFormattedAttribute : PropertyAttribute {};

struct SpinnerAttribute : PropertyAttribute {
    explicit SpinnerAttribute(float steps) : steps(steps) {}
    float steps;
};

struct StringPopupAttribute : PropertyAttribute {
    explicit StringPopupAttribute(std::vector<std::string> strings) : strings(std::move(strings)) {}
    StringPopupAttribute(bool allowCustomValue, std::vector<std::string> strings)
        : allowCustomValue(allowCustomValue), strings(std::move(strings))
    {
    }
    // The constructor that takes only strings leaves this false; the other one overwrites it.
    bool allowCustomValue = false;
    std::vector<std::string> strings;
};

struct TagAttribute : PropertyAttribute {};
struct TimeOfDayAttribute : PropertyAttribute {};
struct TimeSpanAttribute : PropertyAttribute {};

struct TypeSelectionAttribute : PropertyAttribute {
    explicit TypeSelectionAttribute(rttr::type type) : type(type) {}
    rttr::type type;
};

// A text field holding a menu name; `type` narrows the menus offered.
struct WindowFieldAttribute : PropertyAttribute {
    // The menu interface, found by its registered name (the UI framework registers it).
    WindowFieldAttribute() : type(rttr::type::get_by_name("Qor.UI.Window.IWindow")) {}
    // Skips the lookup by name. The default constructor does that lookup when the attribute is
    // built, so the interface must be registered by then, or RTTR returns an invalid type.
    explicit WindowFieldAttribute(rttr::type type) : type(type) {}
    rttr::type type;
};

} // namespace Qor::Attributes
