/*
 * Keeps one theme object per GUI application, made on demand as a direct child of the application.
 * It resolves resources for the variant in effect: the requested one, or the system variant when
 * Default is requested. The system variant is read once, at construction, from the lightness of
 * the palette's window colour.
 */
#include "Kestu.Controls.Core/ApplicationTheme.h"

#include <QGuiApplication>
#include <QPalette>

namespace Kestu::Controls::Core {

ApplicationTheme* ApplicationTheme::Current() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    // Only direct children of the application are searched, so a theme parented elsewhere is not
    // found and a second one is made.
    auto* theme = app->findChild<ApplicationTheme*>(QString(), Qt::FindDirectChildrenOnly);
    return theme ? theme : new ApplicationTheme(app);
}

ApplicationTheme::ApplicationTheme(QObject* parent)
    : QObject(parent)
    , m_system(QGuiApplication::palette().color(QPalette::Window).lightness() < 128
                   ? ThemeVariant::Dark
                   : ThemeVariant::Light)
    , m_resources(new ResourceDictionary(this)) {}

void ApplicationTheme::SetRequestedThemeVariant(ThemeVariant variant) {
    if (variant == m_requested)
        return;
    const ThemeVariant before = ActualThemeVariant();
    m_requested = variant;
    emit requestedThemeVariantChanged();
    // A switch between Default and the variant the system already has changes only the requested
    // value, so actualThemeVariantChanged is not emitted.
    if (ActualThemeVariant() != before)
        emit actualThemeVariantChanged();
}

ThemeVariant ApplicationTheme::ActualThemeVariant() const {
    return m_requested == ThemeVariant::Default ? m_system : m_requested;
}

QVariant ApplicationTheme::FindResource(const QString& key) const {
    return FindResource(key, ActualThemeVariant());
}

QVariant ApplicationTheme::FindResource(const QString& key, ThemeVariant variant) const {
    return m_resources->TryGetResource(key, variant).value_or(QVariant());
}

QColor ApplicationTheme::FindColor(const QString& key) const {
    const QVariant value = FindResource(key);
    // A missing key gives an invalid QVariant, which cannot convert, so the result is transparent
    // rather than black.
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor(Qt::transparent);
}

} // namespace Kestu::Controls::Core
