#pragma once

// The program's own font in tests: Inter, made the application's default exactly as the program
// does at start-up, so that text widths and layouts are the ones users see.

#include "Kestu.Controls.Core/Assets/Typeface.h"

#include <QFontInfo>
#include <QGuiApplication>

namespace Kestu::Tests {

// After the QGuiApplication exists and before windows are made (the faces are registered once per
// process); true when Inter is now the default font.
inline bool UseProgramFont() {
    static const bool once = (Controls::Core::UseEmbeddedTypeface(), true);
    Q_UNUSED(once);
    return QFontInfo(QGuiApplication::font()).family() == QStringLiteral("Inter");
}

} // namespace Kestu::Tests
