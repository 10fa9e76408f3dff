#pragma once

#include "Kestu.Controls.Core/Theme/ThemeVariant.h"

#include <QObject>
#include <QPalette>

namespace Kestu::Controls::Core {

class ThemeState;

// The application QPalette in the palette's colours, for what Qt draws outside Qt Quick: a window
// decoration that Qt draws itself (as on Wayland) takes its colours from it when the window is
// decorated. Rebuilt from the palette keys of the variant in force whenever the variant changes,
// and on Refresh() after the resources changed. Keys that no dictionary defines leave the stock
// colour of their role. One per application, a child of the theme state. UI thread only.
class ApplicationPalette : public QObject {
    Q_OBJECT
public:
    explicit ApplicationPalette(ThemeState& theme);

    // The QPalette of the given variant made from the application's resources.
    static QPalette BuildPalette(const ThemeState& theme, ThemeVariant variant);

    const QPalette& Palette() const { return m_palette; }
    // Rebuilds the palette from the resources; when it differs, applies it, emits paletteChanged
    // and returns true.
    bool Refresh();

signals:
    void paletteChanged();

private:
    void Apply();

    ThemeState& m_theme;
    QPalette m_palette;
};

// Installs the ApplicationPalette once per application (a step of start-up, after the resources
// that define the palette keys are merged). Later calls return the same instance; null without a
// theme state (no QGuiApplication).
ApplicationPalette* InstallApplicationPalette();

} // namespace Kestu::Controls::Core
