// What the stand-in notes, on every platform; its set-up and processes are in
// StandInOpenerLinux.cpp and StandInOpenerWindows.cpp.
#include "tests/Support/StandInOpener.h"

#include <QFile>

namespace Kestu::Tests {

namespace {

QStringList Lines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

QStringList StandInOpener::Addresses() const {
    return Lines(m_folder.filePath(QStringLiteral("addresses")));
}

QList<qint64> StandInOpener::Pids() const {
    QList<qint64> pids;
    for (const QString& line : Lines(m_folder.filePath(QStringLiteral("pids"))))
        pids << line.toLongLong();
    return pids;
}

} // namespace Kestu::Tests
