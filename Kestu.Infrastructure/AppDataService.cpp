#include "Kestu.Infrastructure/AppDataService.h"

#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/Storage/FileSystem.h"
#include "Kestu.Support/Errors.h"

namespace Kestu::Infrastructure {

namespace {

QString Checked(QString productName) {
    if (productName.isNull())
        throw Support::ArgumentNullError(QStringLiteral("productName"));
    return productName;
}

} // namespace

AppDataService::AppDataService(QString productName)
    : m_productName(Checked(std::move(productName)))
    , m_dataFolder(
          FromNativePath(Storage::LocalApplicationDataFolder() / ToNativePath(m_productName))) {}

QString AppDataService::GetThemeSettingsFilePath() {
    if (!m_folderEnsured) {
        Storage::IFileSystem& fileSystem = Storage::NativeFileSystem();
        const std::filesystem::path folder = ToNativePath(m_dataFolder);
        if (!fileSystem.DirectoryExists(folder))
            fileSystem.CreateDirectories(folder);
        m_folderEnsured = true;
    }
    return FromNativePath(ToNativePath(m_dataFolder) / "ThemeSettings.json");
}

} // namespace Kestu::Infrastructure
