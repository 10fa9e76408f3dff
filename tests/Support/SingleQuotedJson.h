#pragma once

#include <QByteArray>

namespace Kestu::Tests {

// JSON written with single quotes, which stand for double quotes; keeps test tables readable
// (and out of raw string literals, which moc misreads).
inline QByteArray J(const char* json) {
    return QByteArray(json).replace('\'', '"');
}

} // namespace Kestu::Tests
