/*
 * Turns the build stamp into the display version. The no-argument Get reads the stamp through
 * ProductVersion and NumericVersion and passes both to the two-argument Get. That Get prefers the
 * product text and falls back to the numbers only when the text is empty.
 */
#include "Kestu.AppServices.Core/ApplicationVersion.h"

#include "Kestu.AppServices.Core/BuildVersion.h"

#include <QStringList>

namespace Kestu::AppServices::Core {

QString ApplicationVersion::Get() {
    return Get(ProductVersion(), NumericVersion());
}

QString ApplicationVersion::Get(QStringView productVersion, const QVersionNumber& numericVersion) {
    if (!productVersion.isEmpty()) {
        QStringView release = productVersion;
        // Build metadata is cut first, so a "-" inside it does not matter: "1.0.9-rc+a-b" becomes
        // "1.0.9-rc", then "1.0.9".
        if (const qsizetype plus = release.indexOf(u'+'); plus >= 0)
            release = release.first(plus);
        if (const qsizetype minus = release.indexOf(u'-'); minus >= 0)
            release = release.first(minus);
        const QList<QStringView> parts = release.split(u'.');
        // With fewer than three parts the untrimmed original comes back, so "1.2-rc" stays
        // "1.2-rc".
        if (parts.size() < 3)
            return productVersion.toString();
        return QStringList{parts[0].toString(), parts[1].toString(), parts[2].toString()}.join(
            u'.');
    }
    if (numericVersion.isNull())
        return {};
    return QStringLiteral("%1.%2.%3")
        .arg(numericVersion.majorVersion())
        .arg(numericVersion.minorVersion())
        .arg(numericVersion.microVersion());
}

QString ApplicationVersion::ProductVersion() {
    return QString::fromUtf8(BuildVersion::ProductVersion);
}

QVersionNumber ApplicationVersion::NumericVersion() {
    return QVersionNumber(
        {BuildVersion::Major, BuildVersion::Minor, BuildVersion::Build, BuildVersion::Revision});
}

} // namespace Kestu::AppServices::Core
