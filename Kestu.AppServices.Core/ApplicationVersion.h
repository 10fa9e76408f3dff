#pragma once

#include <QString>
#include <QStringView>
#include <QVersionNumber>

namespace Kestu::AppServices::Core {

// The program's display version: the three-part release number ("1.0.9") derived from the
// version stamped into the executable at build time. Stateless; any thread.
class ApplicationVersion {
public:
    // The display version of this build.
    static QString Get();

    // The display version for the given stamp. From a non-empty product version: the text before
    // the first "+", then before the first "-", split at "."; its first three parts joined by ".",
    // or the whole product version unchanged when there are fewer than three. From an empty one:
    // the first three numbers of the numeric version, or "" when that is null.
    static QString Get(QStringView productVersion, const QVersionNumber& numericVersion);

    // The stamp of this build: "1.0.9+" and the source revision (no "+" part when built outside
    // a git checkout), and the four-number version.
    static QString ProductVersion();
    static QVersionNumber NumericVersion();
};

} // namespace Kestu::AppServices::Core
