#include "Kestu.Controls.Core/DialogWindow.h"

#include "Kestu.Controls.Core/WindowLoader.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <QCoro/QCoroSignal>

namespace Kestu::Controls::Core {

namespace {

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
    connect(m_window.get(), &QWindow::visibleChanged, this, &DialogWindow::OnVisibleChanged);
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

} // namespace Kestu::Controls::Core
