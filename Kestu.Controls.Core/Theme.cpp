/*
 * Implements the QML palette singleton by handing every lookup to ApplicationTheme and passing on
 * its variant changes as colorsChanged.
 */
#include "Kestu.Controls.Core/Theme.h"

#include "Kestu.Controls.Core/ApplicationTheme.h"

#include <QMarginsF>
#include <QQmlEngine>

namespace Kestu::Controls::Core {

Theme::Theme(ApplicationTheme* theme, QObject* parent)
    : QObject(parent)
    , m_theme(theme) {
    // Connects one signal to another, so a variant switch emits colorsChanged directly and every
    // property binding re-reads.
    connect(m_theme, &ApplicationTheme::actualThemeVariantChanged, this, &Theme::colorsChanged);
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    // One palette object per engine, following the application's theme.
    auto* theme = new Theme(ApplicationTheme::Current(), engine);
    // CppOwnership stops the JavaScript garbage collector from deleting the singleton; its engine
    // parent deletes it instead when the engine goes away.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

bool Theme::IsDark() const {
    return m_theme->ActualThemeVariant() == ThemeVariant::Dark;
}

QColor Theme::color(const QString& key) const {
    return m_theme->FindColor(key);
}

QVariant Theme::resource(const QString& key) const {
    const QVariant value = m_theme->FindResource(key);
    // QML cannot read the fields of a QMarginsF, so a thickness is turned into a map. For example,
    // margins (1, 2, 3, 4) arrive as {left: 1, top: 2, right: 3, bottom: 4}. Every other type,
    // including an invalid value, is passed through unchanged.
    if (value.metaType() == QMetaType::fromType<QMarginsF>()) {
        const auto margins = value.value<QMarginsF>();
        return QVariantMap{{QStringLiteral("left"), margins.left()},
                           {QStringLiteral("top"), margins.top()},
                           {QStringLiteral("right"), margins.right()},
                           {QStringLiteral("bottom"), margins.bottom()}};
    }
    return value;
}

} // namespace Kestu::Controls::Core
