#pragma once

#include <QObject>

#include <memory>

class QQuickItem;
class QWindow;

namespace Kestu::Controls::Core {

class ApplicationPalette;

// The stock Qt Quick Controls in the palette's colours, for where stock controls remain (the
// controls gallery's scroll view and check boxes, tests of stock controls); the control module's
// own types read the palette through Theme. Made for the Basic style (and styles that fall back to
// it), whose templates read the QPalette roles.
//
// Installed once per application by InstallControlPalette(). From then on every Qt Quick window and
// the popups it holds (menus, drop-downs) carry the ApplicationPalette: when it changes (a new
// variant), it is pushed into every window, so open windows recolour without being rebuilt;
// windows shown later get it as they are shown (rebuilt first if the resources changed since, as
// when the palette is merged after installation). A popup that is open during the change keeps its
// old colours until it opens again. UI thread only.
class ControlPalette : public QObject {
    Q_OBJECT
public:
    // Pushes the current palette into the window and into every popup it holds.
    void ApplyTo(QWindow* window) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend ControlPalette* InstallControlPalette();
    explicit ControlPalette(ApplicationPalette* palette);
    ~ControlPalette() override;
    void Refresh();

    ApplicationPalette* m_palette;
    // An item outside every window that holds the palette colour by colour; windows and popups
    // take its palette in one assignment, so their items are recoloured once, not once per colour.
    std::unique_ptr<QQuickItem> m_paletteHolder;
    mutable bool m_paletteHolderStale = true;
};

// Call once at start-up where stock controls are shown, after the QGuiApplication exists and
// before any QML is loaded, once the resources that define the palette keys are merged. Later
// calls return the same instance; null without a QGuiApplication.
ControlPalette* InstallControlPalette();

} // namespace Kestu::Controls::Core
