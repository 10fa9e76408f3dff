/*
 * Keeps a window's icon drawn from a named geometry resource through one ThemedIconAttached
 * object, a child of that window. The object caches one icon per theme variant. Setting the
 * geometry or the padding empties that cache and redraws. The first geometry change hooks the
 * window's visibility: while the window is shown, variant changes call ApplyIcon.
 */
#include "Kestu.DialogServices/ThemedIcon.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.DialogServices/IconHelper.h"

namespace Kestu::DialogServices {

using Controls::Core::ThemeState;

ThemedIconAttached* ThemedIcon::qmlAttachedProperties(QObject* object) {
    return ThemedIconAttached::Of(object);
}

// A plain read still creates the state object if the window has none yet.
QString ThemedIcon::GetGeometry(QWindow* window) {
    return ThemedIconAttached::Of(window)->Geometry();
}

void ThemedIcon::SetGeometry(QWindow* window, const QString& geometry) {
    ThemedIconAttached::Of(window)->SetGeometry(geometry);
}

double ThemedIcon::GetPaddingFactor(QWindow* window) {
    return ThemedIconAttached::Of(window)->PaddingFactor();
}

void ThemedIcon::SetPaddingFactor(QWindow* window, double paddingFactor) {
    ThemedIconAttached::Of(window)->SetPaddingFactor(paddingFactor);
}

bool ThemedIcon::GetIsWired(QWindow* window) {
    return ThemedIconAttached::Of(window)->IsWired();
}

// m_window is null for an object that is not a QWindow; ApplyIcon and Wire then do nothing.
ThemedIconAttached::ThemedIconAttached(QObject* window)
    : QObject(window)
    , m_window(qobject_cast<QWindow*>(window)) {}

ThemedIconAttached* ThemedIconAttached::Of(QObject* window) {
    // C++ callers and the QML engine share one state object per window.
    if (auto* state = window->findChild<ThemedIconAttached*>(QString(), Qt::FindDirectChildrenOnly))
        return state;
    // The constructor parents the object to the window, so later lookups find it and it is
    // destroyed with the window.
    return new ThemedIconAttached(window);
}

void ThemedIconAttached::SetGeometry(const QString& geometry) {
    if (geometry == m_geometry)
        return;
    m_geometry = geometry;
    // The cache is keyed by variant alone, so icons drawn for the old geometry must go.
    m_icons.clear();
    emit geometryChanged();
    ApplyIcon();
    Wire();
}

void ThemedIconAttached::SetPaddingFactor(double paddingFactor) {
    // Exact comparison: any different value clears the cache and redraws.
    if (paddingFactor == m_paddingFactor)
        return;
    m_paddingFactor = paddingFactor;
    m_icons.clear();
    emit paddingFactorChanged();
    ApplyIcon();
}

void ThemedIconAttached::ApplyIcon() {
    if (!m_window || m_geometry.isEmpty())
        return;
    const Controls::Core::ThemeState* theme = Controls::Core::ThemeState::Current();
    const Controls::Core::ThemeVariant variant =
        theme ? theme->ActualThemeVariant() : Controls::Core::ThemeVariant::Default;
    // An unknown key caches a null icon, and setIcon then clears the window's icon.
    auto icon = m_icons.find(variant);
    if (icon == m_icons.end())
        icon = m_icons.insert(
            variant, IconHelper::CreateWindowIconFromStreamGeometry(m_geometry, m_paddingFactor));
    m_window->setIcon(*icon);
}

void ThemedIconAttached::Wire() {
    // Runs once per state object, so the visibility handler is never connected twice.
    if (m_isWired || !m_window)
        return;
    m_isWired = true;
    emit isWiredChanged();
    connect(m_window, &QWindow::visibleChanged, this,
            [this](bool visible) { visible ? OnOpened() : OnClosed(); });
    // A window that is already shown emits no visibleChanged, so it subscribes here.
    if (m_window->isVisible())
        OnOpened();
}

void ThemedIconAttached::OnOpened() {
    // Guards against a second theme connection on repeated show events.
    if (m_themeChanged)
        return;
    // Without a theme state nothing is connected; the next show tries again.
    if (ThemeState* theme = ThemeState::Current())
        m_themeChanged = connect(theme, &ThemeState::actualThemeVariantChanged, this,
                                 &ThemedIconAttached::ApplyIcon);
}

void ThemedIconAttached::OnClosed() {
    if (m_themeChanged)
        disconnect(std::exchange(m_themeChanged, {}));
}

} // namespace Kestu::DialogServices
