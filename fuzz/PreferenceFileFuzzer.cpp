// The theme preference file holding the input bytes, read the way the program reads it at
// start-up. Load must never throw, LoadTheme must answer "Light" or "Dark", a file the store reads
// as usable must be exactly one JSON text (a strict whole-input parse), and a value the store reads
// must survive being written and read back.

#include "FuzzTargets.h"
#include "StrictJson.h"

#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/ThemeSerializationContext.h"
#include "Kestu.Infrastructure/ThemeSettingsService.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fstream>

namespace Kestu::Fuzz {

namespace {

using namespace Infrastructure;

// Hands out a preference file in a folder of this process's own, in memory where possible: on a
// disk file system, truncating and rewriting the file for every input makes the kernel flush it.
class FuzzAppData final : public Interfaces::IAppDataService {
public:
    std::filesystem::path GetThemeSettingsFilePath() override {
        return ToNativePath(m_folder.filePath(QStringLiteral("ThemeSettings.json")));
    }
    std::filesystem::path DataFolder() const override { return ToNativePath(m_folder.path()); }

private:
    static QString Base() {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
    }

    QTemporaryDir m_folder{Base() + QStringLiteral("/kestu-fuzz-XXXXXX")};
};

// Renders every record, so the warnings' formatting of the caught errors runs too.
class RenderingLogger final : public Support::ILogger {
public:
    void Write(const Support::LogRecord& record) override {
        FUZZ_CHECK(!record.Render().isEmpty());
        static_cast<void>(record.ErrorMessage());
    }
};

struct Fixture {
    std::shared_ptr<FuzzAppData> AppData = std::make_shared<FuzzAppData>();
    std::shared_ptr<RenderingLogger> Logger = std::make_shared<RenderingLogger>();
    std::filesystem::path FilePath = AppData->GetThemeSettingsFilePath();
    ThemeSettingsService Service{AppData, Logger};
    JsonFileStore<QString> Store{FilePath, ThemeSerializationContext::String(), Logger};
};

} // namespace

int PreferenceFile(const std::uint8_t* data, std::size_t size) {
    static Fixture fixture;
    {
        std::ofstream file(fixture.FilePath, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        FUZZ_CHECK(file.good());
    }
    const QString theme = fixture.Service.LoadTheme();
    FUZZ_CHECK(theme == QStringLiteral("Light") || theme == QStringLiteral("Dark"));

    const std::optional<QString> value = fixture.Store.Load();
    if (size > 0 && !fixture.Store.LastLoadUnusable())
        FUZZ_CHECK(IsStrictJsonText(std::string_view(reinterpret_cast<const char*>(data), size)));
    const bool known = value == QStringLiteral("Light") || value == QStringLiteral("Dark");
    FUZZ_CHECK(theme == (known ? *value : QStringLiteral("Dark")));
    if (value) {
        const JsonTypeInfo<QString>& info = ThemeSerializationContext::String();
        const std::string written = info.Write(*value).dump();
        FUZZ_CHECK(info.Read(nlohmann::json::parse(written)) == value);
    }
    return 0;
}

} // namespace Kestu::Fuzz
