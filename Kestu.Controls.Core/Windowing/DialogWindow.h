#pragma once

#include "Kestu.Controls.Core/Windowing/SharedQmlEngine.h"
#include "Kestu.Controls.Core/Windowing/WindowStartupLocation.h"

#include <QObject>
#include <QSize>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

class QQuickWindow;
class QWindow;

namespace Kestu::Controls::Core {

// A window built from a QML file whose root is a Window, shown modally over an owner window (the
// owner takes no input until it closes) and placed by its startup location when shown. Closed is
// emitted once, when the shown window closes by any means: Close(), the title bar, the system.
// Its title bar offers only to close it; a minimize, or a maximize of a fixed-size window, that
// reaches it anyway (Qt's own Wayland decorations offer both whatever the flags say) is undone.
// A dialog window is shown once and not reused. Deleting the object deletes the window at once,
// so delete it outside the window's own signals (deleteLater). UI thread only.
class DialogWindow : public QObject {
    Q_OBJECT
    // Described to the QML tooling as the base of the dialogs, not creatable from QML.
    QML_ANONYMOUS
public:
    ~DialogWindow() override;

    QQuickWindow* Window() const { return m_window.get(); }
    WindowStartupLocation StartupLocation() const { return m_startupLocation; }
    void SetStartupLocation(WindowStartupLocation location) { m_startupLocation = location; }
    bool IsOpen() const { return m_open; }

    // Places the window, makes it modal over owner (may be null) and shows it; returns at once.
    void ShowDialog(QWindow* owner);
    // ShowDialog, then completes once the window has closed. Keep the object alive until then.
    QCoro::Task<> ShowDialogAsync(QWindow* owner);
    // Closes the window as its title bar does.
    void Close();

signals:
    void Opened();
    void Closed();

protected:
    explicit DialogWindow(QObject* parent = nullptr);
    // Builds the window. Throws std::runtime_error naming the QML errors when it cannot be built.
    void LoadWindow(const QUrl& source, const QVariantMap& initialProperties,
                    QQmlEngine& engine = SharedQmlEngine());

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void OnVisibleChanged(bool visible);
    void OnWindowStateChanged(Qt::WindowState state);
    void Unminimize();

    std::unique_ptr<QQuickWindow> m_window;
    WindowStartupLocation m_startupLocation = WindowStartupLocation::CenterOwner;
    bool m_open = false;
    // While a maximize is undone: the maximum size to restore; a fixed size otherwise.
    std::optional<QSize> m_undoingMaximize;
    bool m_remapping = false;
};

} // namespace Kestu::Controls::Core
