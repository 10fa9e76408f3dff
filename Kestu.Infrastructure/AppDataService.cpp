/*
 * Finds the product's folder under the local application-data folder and returns the theme
 * settings path inside it. The folder is created at most once per instance.
 */
#include "Kestu.Infrastructure/AppDataService.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Infrastructure {

namespace {

// Rejects only null; an empty name is accepted. Checking in a helper lets the member be
// initialised from the checked value.
QString Checked(QString productName) {
    if (productName.isNull())
        throw Support::ArgumentNullError(QStringLiteral("productName"));
    return productName;
}

} // namespace

AppDataService::AppDataService(QString productName)
    : m_productName(Checked(std::move(productName))) {}

std::filesystem::path AppDataService::DataFolder() const {
    return Storage::LocalApplicationDataFolder() / ToNativePath(m_productName);
}

std::filesystem::path AppDataService::GetThemeSettingsFilePath() {
    const std::filesystem::path folder = DataFolder();
    // The flag is set only after the folder exists. A create that throws leaves it false, so the
    // next call checks again.
    if (!m_folderEnsured) {
        Storage::IFileSystem& fileSystem = Storage::NativeFileSystem();
        if (!fileSystem.DirectoryExists(folder))
            fileSystem.CreateDirectories(folder);
        m_folderEnsured = true;
    }
    // Only the path is returned; the file itself is not created here.
    return folder / "ThemeSettings.json";
}

} // namespace Kestu::Infrastructure
