#include "foundation/utilities/file_utilities.h"

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "foundation/utilities/user_folders.h"

#include <filesystem>
#include <system_error>

namespace Qor::Utilities {

std::string FileUtilities::PersistentDataPath()
{
    const std::filesystem::path folder = UserFolders::Data() / Engine::Application::companyName() /
                                         Engine::Application::productName();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        Engine::Log::Error("FileUtilities: could not create " + folder.generic_string() + ": " + error.message());
    return folder.generic_string();
}

} // namespace Qor::Utilities
