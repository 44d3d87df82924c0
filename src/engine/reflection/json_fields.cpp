/*
 * Moves registered objects to and from authored JSON, logging a warning for what it refuses. Both
 * directions resolve an rttr instance to its most-derived registered class and a raw pointer to
 * that object, then pass the pair to ReadClass or WriteClass with the reader or writer that
 * carries the content rules. Those rules refuse shared objects and name the field path in the log.
 */
#include "engine/reflection/json_fields.h"

#include "engine/core/log.h"

namespace Engine::Reflection {
namespace {

class ContentWriter final : public ValueWriter {
public:
    void Fail(std::string_view problem) override
    {
        Log::Warning("field '" + path.Text() + "': " + std::string(problem) + "; written as null");
    }
    nlohmann::json WriteObject(const void*, const ClassInfo&, bool) override
    {
        Fail("shared objects cannot be written as content");
        return nullptr;
    }
};

// The registered class of the instance's most-derived type, and the object as that class.
const ClassInfo* Resolve(const rttr::instance& instance, void*& object)
{
    // An invalid instance, an unregistered type and a failed conversion all come out as null, so
    // callers need one check and object is non-null whenever a class is returned.
    const ClassInfo* info = instance.is_valid() ? FindClass(instance.get_derived_type()) : nullptr;
    object = info ? info->fromInstance(instance) : nullptr;
    return object ? info : nullptr;
}

} // namespace

std::string ContentReader::Place(const std::string& fieldPath) const
{
    // With where "Scene 'Main'" and path "speed" the result is "Scene 'Main': field 'speed'"; an
    // empty where drops its colon too.
    std::string place = ctx_.where.empty() ? std::string() : ctx_.where + ": ";
    return place + "field '" + fieldPath + "'";
}

bool ContentReader::Fail(std::string_view problem)
{
    Log::Warning(Place() + ": " + std::string(problem) + "; skipped");
    return false;
}

bool ContentReader::ReadObject(const nlohmann::json&, bool, std::shared_ptr<void>&, const ClassInfo*&)
{
    return Fail("shared objects cannot be read from content");
}

rttr::variant ContentReader::ResolveReference(const rttr::type& fieldType, const nlohmann::json& ref)
{
    // Calling an empty std::function throws, so a context without a resolver yields an invalid
    // variant instead.
    return ctx_.resolveReference ? ctx_.resolveReference(fieldType, ref) : rttr::variant();
}

bool ReadFields(rttr::instance target, const nlohmann::json& fields, const JsonReadContext& ctx)
{
    ContentReader reader(ctx);
    return ReadFields(target, fields, reader);
}

bool ReadFields(rttr::instance target, const nlohmann::json& fields, ContentReader& reader)
{
    void* object = nullptr;
    const ClassInfo* info = Resolve(target, object);
    if (!info)
        return reader.Fail("type '" + std::string(target.get_derived_type().get_name()) + "' is not registered");
    try {
        // Fields set before a throw keep their new values; nothing here rolls them back.
        return ReadClass(*info, object, fields, reader);
    } catch (const std::exception& error) {
        // A setter that throws ends this object's fields, not the load.
        return reader.Fail(error.what());
    }
}

nlohmann::json WriteFields(rttr::instance source)
{
    ContentWriter writer;
    void* object = nullptr;
    const ClassInfo* info = Resolve(source, object);
    if (!info) {
        writer.Fail("type '" + std::string(source.get_derived_type().get_name()) + "' is not registered");
        return nullptr;
    }
    return WriteClass(*info, object, writer);
}

} // namespace Engine::Reflection
