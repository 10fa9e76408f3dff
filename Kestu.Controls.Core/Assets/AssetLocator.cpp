/*
 * Checks an asset locator by module name and path segments, and uses the locator unchanged, dots
 * included, as the resource path under ":/".
 */
#include "Kestu.Controls.Core/Assets/AssetLocator.h"

#include <QList>

namespace Kestu::Controls::Core {

namespace {

bool IsIdentifier(QStringView part) {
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
    if (slash <= 0 || locator.contains(u'\\'))
        return std::nullopt;

    // Each dot-separated part must be a non-empty identifier, so "Kestu..X" fails on its empty
    // middle part.
    for (QStringView part : locator.first(slash).split(u'.'))
        if (!IsIdentifier(part))
            return std::nullopt;
    for (QStringView segment : locator.sliced(slash + 1).split(u'/'))
        if (segment.isEmpty() || segment == u"." || segment == u".." ||
            segment.trimmed().size() != segment.size())
            return std::nullopt;

    // "Kestu.Tarnwick/Assets/x.png" becomes ":/Kestu.Tarnwick/Assets/x.png".
    return QStringLiteral(":/") + locator.toString();
}

} // namespace Kestu::Controls::Core
