/*
 * Checks an asset locator and maps it to the resource under the module's QML prefix, turning the
 * dots of the module name into slashes.
 */
#include "Kestu.Controls.Core/AssetLocator.h"

#include <QList>

namespace Kestu::Controls::Core {

namespace {

bool IsIdentifier(QStringView part) {
    // Only ASCII letters, digits and "_" pass, with no leading digit: "Tarnwick2" passes, while
    // "2D" and "é" fail.
    if (part.isEmpty() || part.front().isDigit())
        return false;
    for (QChar c : part)
        if (!(c.isLetterOrNumber() || c == u'_') || c.unicode() > 0x7f)
            return false;
    return true;
}

} // namespace

std::optional<QString> AssetResourcePath(QStringView locator) {
    const qsizetype slash = locator.indexOf(u'/');
    // slash <= 0 rejects both a locator with no slash (-1) and one that starts with a slash (0).
    if (slash <= 0 || locator.contains(u'\\'))
        return std::nullopt;

    const QStringView module = locator.first(slash);
    const QStringView path = locator.sliced(slash + 1);
    for (QStringView part : module.split(u'.'))
        if (!IsIdentifier(part))
            return std::nullopt;
    for (QStringView segment : path.split(u'/'))
        if (segment.isEmpty() || segment == u"." || segment == u".." ||
            segment.trimmed().size() != segment.size())
            return std::nullopt;

    // For example, "Kestu.Tarnwick/Assets/x.png" gives ":/qt/qml/Kestu/Tarnwick/Assets/x.png".
    QString resource = QStringLiteral(":/qt/qml/");
    resource += module.toString().replace(u'.', u'/');
    resource += u'/';
    resource += path;
    return resource;
}

} // namespace Kestu::Controls::Core
