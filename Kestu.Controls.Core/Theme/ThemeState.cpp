/*
 * Keeps one theme state per application and resolves lookups for the variant in force by passing
 * that variant down to the root resource dictionary.
 */
#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include "Kestu.Controls.Core/Windowing/TitleBarAppearance.h"

#include <QGuiApplication>
#include <QPalette>

namespace Kestu::Controls::Core {

ThemeState* ThemeState::Current() {
    auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (!app)
        return nullptr;
    // Only a direct child is found, and the new state is parented to the application, so later
    // calls return that same object.
    auto* theme = app->findChild<ThemeState*>(QString(), Qt::FindDirectChildrenOnly);
    return theme ? theme : new ThemeState(app);
}

ThemeState::ThemeState(QObject* parent)
    : QObject(parent)
    , m_system(QGuiApplication::palette().color(QPalette::Window).lightness() < 128
                   ? ThemeVariant::Dark
                   : ThemeVariant::Light)
    , m_resources(new ResourceDictionary(this)) {
    new TitleBarAppearance(*this);
}

void ThemeState::SetRequestedThemeVariant(ThemeVariant variant) {
    if (variant == m_requested)
        return;
    // The variant in force is compared before and after, so a switch from Default to Dark while
    // the system is already dark emits only requestedThemeVariantChanged.
    const ThemeVariant before = ActualThemeVariant();
    m_requested = variant;
    emit requestedThemeVariantChanged();
    if (ActualThemeVariant() != before)
        emit actualThemeVariantChanged();
}

ThemeVariant ThemeState::ActualThemeVariant() const {
    return m_requested == ThemeVariant::Default ? m_system : m_requested;
}

QVariant ThemeState::FindResource(const QString& key) const {
    return FindResource(key, ActualThemeVariant());
}

QVariant ThemeState::FindResource(const QString& key, ThemeVariant variant) const {
    return m_resources->TryGetResource(key, variant).value_or(QVariant());
}

QColor ThemeState::FindColor(const QString& key) const {
    const QVariant value = FindResource(key);
    return value.canConvert<QColor>() ? value.value<QColor>() : QColor(Qt::transparent);
}

StreamGeometry* ThemeState::FindGeometry(const QString& key) const {
    return FindResource(key).value<StreamGeometry*>();
}

} // namespace Kestu::Controls::Core
