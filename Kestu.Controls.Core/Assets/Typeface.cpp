#include "Kestu.Controls.Core/Assets/Typeface.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QResource>

#include <algorithm>

namespace Kestu::Controls::Core {

void SelectEmbeddedTypeface() {
    QGuiApplication::setFont(QFont(QStringLiteral("Inter")));
}

// The typeface files ("<family>-<style>.otf") are registered without a copy or a decompression.
// Where the system already has every one of those faces, Qt draws with the system's files whatever
// is registered, so the embedded ones are left unparsed.
void RegisterEmbeddedTypeface() {
    const QDir fonts(QStringLiteral(":/Kestu.Controls.Core/Fonts"));
    // Listed without a name filter, which would bring in the regular expression engine.
    QStringList files = fonts.entryList(QDir::Files);
    files.removeIf([](const QString& file) { return !file.endsWith(QLatin1String(".otf")); });
    const bool systemHasAll = std::all_of(files.cbegin(), files.cend(), [](const QString& file) {
        const QString face = file.chopped(4);
        const qsizetype dash = face.indexOf(u'-');
        return dash > 0 && QFontDatabase::styles(face.left(dash)).contains(face.mid(dash + 1));
    });
    if (systemHasAll)
        return;
    for (const QString& file : files) {
        const QResource font(fonts.filePath(file));
        QFontDatabase::addApplicationFontFromData(
            font.compressionAlgorithm() == QResource::NoCompression
                ? QByteArray::fromRawData(reinterpret_cast<const char*>(font.data()),
                                          static_cast<qsizetype>(font.size()))
                : font.uncompressedData());
    }
}

void UseEmbeddedTypeface() {
    RegisterEmbeddedTypeface();
    SelectEmbeddedTypeface();
}

} // namespace Kestu::Controls::Core
