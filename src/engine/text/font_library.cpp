/*
 * Loads fonts by name from JSON files and remembers successes and failures alike. Load tries the
 * cached fonts, then the known misses, and only then calls Read, which checks the file and its
 * type before it creates the asset and fills its fields. The cache comes from the current Runtime.
 */
#include "engine/text/font_library.h"

#include "engine/core/asset_file_reader.h"
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/text/font.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <unordered_map>

namespace Engine {
namespace {

struct FontCache {
    std::unordered_map<std::string, Handle<Font>> loaded;
    // Only the keys count; the value stored is always true.
    std::unordered_map<std::string, bool> misses;
};

Font* Read(const std::string& name)
{
    const std::string file = std::string(FontLibrary::folder) + "/" + name + ".json";
    if (!std::filesystem::exists(Content::Path(file))) {
        Log::Error("Fonts: there is no font '" + name + "' (" + file + ")");
        return nullptr;
    }
    const auto json = Content::ReadJson(file);
    if (!json)
        return nullptr;
    const auto type = json->is_object() ? json->find("type") : json->end();
    const rttr::type fontType = rttr::type::get<Font>();
    // A missing or non-text type becomes an empty name, so it fails with the same error as an
    // unknown one.
    const std::string typeName = type != json->end() && type->is_string() ? type->get<std::string>() : std::string();
    const rttr::type stored = rttr::type::get_by_name(typeName);
    // A type derived from Font is accepted and created as itself.
    if (!stored.is_valid() || !stored.is_derived_from(fontType)) {
        Log::Error("Fonts: '" + file + "' needs the \"type\" \"" + std::string(fontType.get_name()) + "\"");
        return nullptr;
    }
    auto* font = dynamic_cast<Font*>(DataAsset::Create(stored));
    if (!font)
        return nullptr;
    font->SetName(name);
    // A file without fields still gives a font, whose missing normal face is reported when Face is
    // called.
    if (auto fields = json->find("fields"); fields != json->end()) {
        Reflection::JsonReadContext ctx;
        ctx.where = "Font '" + name + "'";
        ctx.resolveReference = &Resources::ResolveAssetReference;
        AssetFileReader reader(ctx);
        reader.Read(*font, *fields);
    }
    return font;
}

} // namespace

Font* FontLibrary::Load(const std::string& name)
{
    auto& cache = Runtime::Current().Service<FontCache>();
    if (auto found = cache.loaded.find(name); found != cache.loaded.end()) {
        // The handle may have outlived its font; the entry is then dropped and the file read
        // again.
        if (Font* font = found->second.Get())
            return font;
        cache.loaded.erase(found);
    }
    // Keeps errors from repeating on each call, but also means that a file added later goes
    // unnoticed while this cache lives.
    if (cache.misses.contains(name))
        return nullptr;
    Font* font = Read(name);
    if (font)
        cache.loaded[name] = Handle<Font>(font);
    else
        cache.misses[name] = true;
    return font;
}

} // namespace Engine
