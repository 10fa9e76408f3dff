#pragma once

#include <QObject>

class QWindow;

namespace Kestu::Controls::Core {

class ThemeState;

// Keeps the title bars of the application's windows in the appearance in force, where the
// platform lets a program choose (Windows: DWMWA_USE_IMMERSIVE_DARK_MODE); elsewhere it does
// nothing. Follows the state's variant changes and each window's native window as it is made.
// Owned by the state. UI thread only.
class TitleBarAppearance : public QObject {
    Q_OBJECT
public:
    explicit TitleBarAppearance(ThemeState& state);

    // Asks the platform for a dark or a light title bar on the window's native window; false
    // when the platform has none to change or refuses.
    static bool Apply(QWindow& window, bool dark);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyToAll();

    ThemeState& m_state;
};

} // namespace Kestu::Controls::Core
