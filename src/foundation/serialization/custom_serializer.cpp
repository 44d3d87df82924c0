#include "foundation/serialization/custom_serializer.h"

#include "engine/reflection/registry.h"

namespace Qor {

std::vector<std::unique_ptr<AbstractCustomSerializationTypeReplacer>>& CustomSerializationBinder::typeReplacer()
{
    static std::vector<std::unique_ptr<AbstractCustomSerializationTypeReplacer>> replacers;
    return replacers;
}

void CustomSerializationBinder::AddTypeReplacer(std::unique_ptr<AbstractCustomSerializationTypeReplacer> replacer)
{
    typeReplacer().push_back(std::move(replacer));
}

rttr::type CustomSerializationBinder::BindToType(std::string assemblyName, std::string typeName) const
{
    if (assemblyName.empty() || typeName.empty())
        return rttr::type::get_by_name("");
    assemblyName = OwnModuleName;
    for (const auto& replacer : typeReplacer())
        if (replacer->ReplaceType(assemblyName, typeName))
            break;
    // Every type lives in the system's own module, so the full name alone identifies it.
    const Engine::Reflection::ClassInfo* info = Engine::Reflection::FindClassByName(typeName);
    return info ? info->type : rttr::type::get_by_name("");
}

rttr::type CustomSerializer::BindStoredType(const std::string& typeName)
{
    // The data names no module; the stored type name is taken as one of our own.
    return CustomSerializationBinder().BindToType(std::string(CustomSerializationBinder::OwnModuleName), typeName);
}

} // namespace Qor
