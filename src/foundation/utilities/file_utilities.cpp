/*
 * Builds the application's data folder from the user's data folder and two names, asking the
 * plugged-in source for the names on every call and the engine for those left empty.
 */
#include "foundation/utilities/file_utilities.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/utilities/user_folders.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace Qor::Utilities {
namespace {

std::function<FileUtilities::ProductNames()>& NameSource()
{
    // A function-local static is built on first use, so a source can be set even during static
    // initialization.
    static std::function<FileUtilities::ProductNames()> source;
    return source;
}

} // namespace

FileUtilities::ProductNames FileUtilities::Names()
{
    ProductNames names;
    if (const auto& source = NameSource())
        names = source();
    // Each name falls back on its own, so a source that fills only the company name keeps it.
    if (names.companyName.empty())
        names.companyName = Engine::Application::companyName();
    if (names.productName.empty())
        names.productName = Engine::Application::productName();
    return names;
}

void FileUtilities::SetNameSource(std::function<ProductNames()> source) { NameSource() = std::move(source); }

std::string FileUtilities::PersistentDataPath()
{
    const ProductNames names = Names();
    const std::filesystem::path folder = UserFolders::Data() / names.companyName / names.productName;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    // A failure is only logged and the path is still returned, so a returned path does not prove
    // that the folder exists.
    if (error)
        Engine::Log::Error("FileUtilities: could not create " + folder.generic_string() + ": " + error.message());
    return folder.generic_string();
}

} // namespace Qor::Utilities
