// Feeds arbitrary JSON texts to the loaders of authored content: the scene builder (as the
// game runs a scene and as the asset verifier checks one), data assets loaded by name, and
// the localization table with the lookups of the localizer. Bad content is logged and
// skipped; an exception escaping, a crash or a sanitizer report is a fault.
//
// Each input is written as one scene, one resource and one localization table of a
// content folder of its own, and loaded by a fresh runtime.
#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "foundation/verifier/asset_verifier.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace {

namespace fs = std::filesystem;

fs::path& Folder()
{
    static fs::path folder;
    return folder;
}

void WriteFile(const fs::path& path, std::string_view text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

void LoadAsGame(const nlohmann::json& document)
{
    Engine::Runtime& runtime = Engine::Runtime::Current();
    Engine::Scene* scene = runtime.CreateScene("Fuzz");
    Engine::SceneLoader::Build(*scene, document, "Fuzz");
    runtime.Step(1.0f / 60.0f);
    runtime.UnloadScene(scene);
    runtime.Step(1.0f / 60.0f);
}

void LookUpTexts()
{
    using Qor::Localization::Localizer;
    if (!Localizer::Instance())
        return;
    for (const std::string& language : Localizer::Languages()) {
        Localizer::SetCurrentLanguage(language);
        (void)Localizer::Get("Timer.Day");
        (void)Localizer::GetPluralString("Timer.Day");
        (void)Localizer::ContainsKey("Timer.Days");
    }
    (void)Localizer::Get("Timer.Day", "German");
    (void)Localizer::GetRandomLocaID("Timer");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    setenv("MEWSLY_LOG_QUIET", "1", 1);
    char pattern[] = "/tmp/mewsly-content-fuzz-XXXXXX";
    Folder() = mkdtemp(pattern);
    std::atexit([] {
        std::error_code ignored;
        fs::remove_all(Folder(), ignored);
    });
    for (const char* folder : {"scenes", "resources", "localization"})
        fs::create_directories(Folder() / folder);
    // The localizer reads the table named by its own resource: the input's table.
    WriteFile(Folder() / "resources" / "Localizer.json",
              R"({"type": "Qor.Localization.Localizer", "fields": {"localizationAsset": "localization/Fuzz.json"}})");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded())
        return 0;
    WriteFile(Folder() / "scenes" / "Fuzz.json", text);
    WriteFile(Folder() / "resources" / "Fuzz.json", text);
    WriteFile(Folder() / "localization" / "Fuzz.json", text);

    Engine::Runtime runtime(Engine::RuntimeOptions{false, false});
    Engine::Content::SetRoot(Folder());
    LoadAsGame(document);
    (void)Engine::Resources::Load<Engine::DataAsset>("Fuzz");
    LookUpTexts();
    (void)Qor::AssetVerifier::VerifyContent();
    return 0;
}
