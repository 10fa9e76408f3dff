#pragma once

#include "Kestu.Controls.Core/Theme/ThemeVariant.h"

#include <QObject>

class QWindow;

namespace Kestu::Controls::Core {

class ThemeState;

// Asks the window system to draw the window's title bar in the variant (Light or Dark), where it
// reads such a request; does nothing where it does not or before the native window exists. One
// implementation per platform (TitleBarAppearance_<platform>.cpp). UI thread only.
void SetTitleBarAppearance(QWindow& window, ThemeVariant variant);

// Keeps the title bar of every top-level window in the variant in force: each window as its
// native window is made, all of them when the variant changes. One per application, a child of
// the theme state. UI thread only.
class TitleBarAppearance : public QObject {
    Q_OBJECT
public:
    explicit TitleBarAppearance(ThemeState& theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ApplyToAll();

    ThemeState& m_theme;
};

} // namespace Kestu::Controls::Core
