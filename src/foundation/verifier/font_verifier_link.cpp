#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "foundation/verifier/asset_verifier.h"

#include <filesystem>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::Report;

// Each font under fonts/ is loaded as a text would load it, and every face file it names
// must be there and load, so a text never comes out empty for want of its font.
void VerifyFont(const std::string& file, std::vector<Report>& reports)
{
    std::filesystem::path name = std::filesystem::path(file).lexically_relative(Engine::FontLibrary::folder);
    name.replace_extension();
    Engine::Font* font = Engine::FontLibrary::Load(name.generic_string());
    if (!font)
        return;
    for (std::string& problem : font->Problems())
        reports.push_back({file, {}, Qor::AssetVerifier::MessageSeverity::Error, std::move(problem)});
}

const bool linked = [] {
    Qor::AssetVerifier::SetFolderCheck(Engine::FontLibrary::folder, VerifyFont);
    return true;
}();

} // namespace
