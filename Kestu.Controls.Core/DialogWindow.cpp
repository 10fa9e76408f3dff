#include "Kestu.Controls.Core/DialogWindow.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

#include <QCoro/QCoroSignal>

#include <stdexcept>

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
    QQmlComponent component(&engine, source);
    QObject* root = component.createWithInitialProperties(initialProperties);
    auto* window = qobject_cast<QQuickWindow*>(root);
    if (!window) {
        delete root;
        throw std::runtime_error("The window " + source.toString().toStdString() +
                                 " could not be built: " + component.errorString().toStdString());
    }
    QQmlEngine::setObjectOwnership(window, QQmlEngine::CppOwnership);
    m_window.reset(window);
    connect(window, &QWindow::visibleChanged, this, &DialogWindow::OnVisibleChanged);
}

void DialogWindow::ShowDialog(QWindow* owner) {
    PolishTree(m_window->contentItem());
    Place(owner);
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

void DialogWindow::Place(QWindow* owner) {
    QRect frame(m_window->position(), m_window->size());
    switch (m_startupLocation) {
    case WindowStartupLocation::Manual:
        return;
    case WindowStartupLocation::CenterOwner:
        if (owner) {
            frame.moveCenter(owner->geometry().center());
            break;
        }
        [[fallthrough]];
    case WindowStartupLocation::CenterScreen: {
        QScreen* screen = owner ? owner->screen() : m_window->screen();
        if (!screen)
            return;
        frame.moveCenter(screen->availableGeometry().center());
        break;
    }
    }
    m_window->setPosition(frame.topLeft());
}

void DialogWindow::OnVisibleChanged(bool visible) {
    if (visible && !m_open) {
        m_open = true;
        emit Opened();
    } else if (!visible && m_open) {
        m_open = false;
        emit Closed();
    }
}

} // namespace Kestu::Controls::Core
