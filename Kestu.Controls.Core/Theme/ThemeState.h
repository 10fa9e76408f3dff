#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"
#include "Kestu.Controls.Core/Theme/ThemeVariant.h"

#include <QColor>
#include <QObject>

namespace Kestu::Controls::Core {

// The application-wide theme state: the requested variant, the variant in force and the
// application's resources. One instance per QGuiApplication, owned by it. UI thread only.
class ThemeState : public QObject {
    Q_OBJECT
public:
    // The instance of the running application, made on first use; null when there is no
    // QGuiApplication.
    static ThemeState* Current();

    ThemeVariant RequestedThemeVariant() const { return m_requested; }
    void SetRequestedThemeVariant(ThemeVariant variant);
    // Light or Dark: the requested variant, or the system's when Default is requested.
    ThemeVariant ActualThemeVariant() const;

    ResourceDictionary& Resources() { return *m_resources; }
    // Looks a key up for the variant in force; invalid when no dictionary defines it.
    QVariant FindResource(const QString& key) const;
    QVariant FindResource(const QString& key, ThemeVariant variant) const;
    // The colour of a palette key for the variant in force; transparent when the key is missing
    // or holds no colour.
    QColor FindColor(const QString& key) const;
    // The geometry of a key for the variant in force; null when the key is missing or holds no
    // geometry.
    StreamGeometry* FindGeometry(const QString& key) const;

signals:
    void requestedThemeVariantChanged();
    void actualThemeVariantChanged();

private:
    explicit ThemeState(QObject* parent);

    ThemeVariant m_requested = ThemeVariant::Default;
    ThemeVariant m_system;
    ResourceDictionary* m_resources;
};

} // namespace Kestu::Controls::Core
