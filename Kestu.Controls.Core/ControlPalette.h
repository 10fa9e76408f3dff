#pragma once

#include "Kestu.Controls.Core/ThemeVariant.h"

#include <QObject>
#include <QPalette>

#include <memory>

class QQuickItem;
class QWindow;

namespace Kestu::Controls::Core {

class ThemeState;

// The stock Qt Quick Controls in the palette's colours and the control font size. Made for the
// Basic style (and styles that fall back to it), whose templates read the QPalette roles.
//
// Installed once per application by InstallControlPalette(). From then on every Qt Quick window and
// the popups it holds (menus, drop-downs) carry a QPalette built from the palette keys of the
// variant in force: when the variant changes, the palette is rebuilt and pushed into every window,
// so open windows recolour without being rebuilt; windows shown later get it as they are shown
// (rebuilt first if the resources changed since, as when the palette is merged after
// installation). The application QPalette is set too. A popup that is open during the change keeps
// its old colours until it opens again. Keys that no dictionary defines leave the stock colour of
// their role. UI thread only.
class ControlPalette : public QObject {
    Q_OBJECT
public:
    // The QPalette of the given variant made from the application's resources.
    static QPalette BuildPalette(const ThemeState& theme, ThemeVariant variant);

    // Pushes the current palette into the window and into every popup it holds.
    void ApplyTo(QWindow* window) const;
    const QPalette& Palette() const { return m_palette; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend ControlPalette* InstallControlPalette();
    explicit ControlPalette(ThemeState* theme);
    ~ControlPalette() override;
    void Refresh();

    ThemeState* m_theme;
    QPalette m_palette;
    // An item outside every window that holds m_palette colour by colour; windows and popups take
    // its palette in one assignment, so their items are recoloured once, not once per colour.
    std::unique_ptr<QQuickItem> m_paletteHolder;
    mutable bool m_paletteHolderStale = true;
};

// Call once at start-up, after the QGuiApplication exists and before any QML is loaded: merges the
// control module's resources (ControlResourceDictionary, CheckBoxResourceDictionary and the theme
// switch's geometries) into the application resources, makes ControlContentThemeFontSize (12 px)
// the default font size, and installs the ControlPalette. Later calls return the same instance;
// null without a QGuiApplication.
ControlPalette* InstallControlPalette();

} // namespace Kestu::Controls::Core
