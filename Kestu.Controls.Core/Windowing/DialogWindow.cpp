#include "Kestu.Controls.Core/Windowing/DialogWindow.h"

#include "Kestu.Controls.Core/Windowing/WindowLoader.h"

#include <QEvent>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoro/QCoroSignal>

namespace Kestu::Controls::Core {

namespace {

// The largest window dimension Qt takes: no limit.
constexpr int kUnlimited = (1 << 24) - 1;

// Positioners and layouts compute their implicit sizes only when polished, just before a frame is
// drawn. Polishing the tree from the leaves up settles the content's size before the window is
// placed and shown.
void PolishTree(QQuickItem* item) {
    for (QQuickItem* child : item->childItems())
        PolishTree(child);
    item->ensurePolished();
}

} // namespace

DialogWindow::DialogWindow(QObject* parent)
    : QObject(parent) {}

DialogWindow::~DialogWindow() = default;

void DialogWindow::LoadWindow(const QUrl& source, const QVariantMap& initialProperties,
                              QQmlEngine& engine) {
    m_window = Core::LoadWindow(engine, source, initialProperties);
    // A dialog has its own size: its title bar offers to close it, not to maximize or minimize it.
    m_window->setFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowCloseButtonHint);
    connect(m_window.get(), &QWindow::visibleChanged, this, &DialogWindow::OnVisibleChanged);
    connect(m_window.get(), &QWindow::windowStateChanged, this,
            &DialogWindow::OnWindowStateChanged);
    m_window->installEventFilter(this);
}

void DialogWindow::ShowDialog(QWindow* owner) {
    PolishTree(m_window->contentItem());
    PlaceWindow(*m_window, m_startupLocation, owner);
    m_window->setTransientParent(owner);
    m_window->setModality(Qt::WindowModal);
    m_window->show();
    m_window->requestActivate();
}

QCoro::Task<> DialogWindow::ShowDialogAsync(QWindow* owner) {
    ShowDialog(owner);
    if (m_open)
        co_await qCoro(this, &DialogWindow::Closed);
}

void DialogWindow::Close() {
    m_window->close();
}

void DialogWindow::OnVisibleChanged(bool visible) {
    if (m_remapping)
        return;
    if (visible && !m_open) {
        m_open = true;
        emit Opened();
    } else if (!visible && m_open) {
        m_open = false;
        // The keyboard goes back to the owner, whose focused control takes it again; not every
        // window manager (or none) hands it back.
        QWindow* owner = m_window->transientParent();
        if (owner && owner->isVisible() && QGuiApplication::focusWindow() == m_window.get())
            owner->requestActivate();
        emit Closed();
    }
}

// A window that the compositor maximizes must take the maximized size until it is restored (a
// Wayland compositor disconnects a client whose maximized window keeps another size). The
// request reaches the window system before this signal; the window's limits are lifted here and
// the maximize undone once the window system reports it (eventFilter).
void DialogWindow::OnWindowStateChanged(Qt::WindowState state) {
    if (state == Qt::WindowMaximized && !m_undoingMaximize &&
        m_window->minimumSize() == m_window->maximumSize()) {
        m_undoingMaximize = m_window->maximumSize();
        m_window->setMaximumSize(QSize(kUnlimited, kUnlimited));
    } else if (state == Qt::WindowMinimized) {
        QMetaObject::invokeMethod(this, &DialogWindow::Unminimize, Qt::QueuedConnection);
    }
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.get() && event->type() == QEvent::WindowStateChange &&
        event->spontaneous() && m_undoingMaximize) {
        if (m_window->windowStates() & Qt::WindowMaximized) {
            // A compositor may take a restore that comes before the first frame at the maximized
            // size for no change (weston does): the restore follows the next frame.
            connect(
                m_window.get(), &QQuickWindow::frameSwapped, this,
                [this] { m_window->setWindowStates(Qt::WindowNoState); }, Qt::SingleShotConnection);
            m_window->update();
        } else {
            m_window->setMaximumSize(*m_undoingMaximize);
            m_undoingMaximize.reset();
        }
    }
    return QObject::eventFilter(watched, event);
}

// A minimized modal dialog blocks its owner with no way back where there is no task bar, and a
// Wayland client cannot unminimize a window: it is mapped anew, without counting as closed. A
// dialog minimized with its owner (an X11 window manager does so) stays with it.
void DialogWindow::Unminimize() {
    const QWindow* owner = m_window->transientParent();
    if (!m_open || (owner && owner->windowStates() & Qt::WindowMinimized))
        return;
    m_remapping = true;
    m_window->setWindowStates(Qt::WindowNoState);
    m_window->hide();
    m_window->show();
    m_remapping = false;
    m_window->requestActivate();
}

} // namespace Kestu::Controls::Core
