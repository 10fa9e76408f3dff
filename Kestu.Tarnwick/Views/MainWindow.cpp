#include "Kestu.Tarnwick/Views/MainWindow.h"

#include "Kestu.Controls.Core/Windowing/WindowLoader.h"
#include "Kestu.DialogServices/IconHelper.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QQuickWindow>

namespace Kestu::Tarnwick::Views {

namespace {
QCoro::Task<> RunExitCommand(QPointer<ViewModels::MainViewModel> viewModel) {
    if (viewModel)
        co_await viewModel->ExitApplicationCmd()->ExecuteAsync();
}
} // namespace

MainWindow::MainWindow(QQmlEngine& engine, ViewModels::MainViewModel* viewModel, QObject* parent)
    : QObject(parent)
    , m_dataContext(viewModel) {
    InitializeComponent(engine);
    m_window->setTitle(QStringLiteral("Kestu.Tarnwick"));
    // The icon is decoded once the first frame is up, which comes that much sooner; the title
    // bar shows it a moment later.
    connect(this, &MainWindow::Loaded, this, [this] {
        m_window->setIcon(DialogServices::IconHelper::CreateWindowIconFromAsset(
            QStringLiteral("Kestu.Tarnwick/Assets/Icons/kestu.tarnwick.ico")));
    });
    connect(this, &MainWindow::DataContextChanged, this, &MainWindow::OnDataContextChanged);
    OnDataContextChanged();
}

MainWindow::~MainWindow() = default;

QUrl MainWindow::Source() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Kestu/Tarnwick/Views/MainWindow.qml"));
}

void MainWindow::InitializeComponent(QQmlEngine& engine) {
    m_window = Controls::Core::LoadWindow(
        engine, Source(), {{QStringLiteral("host"), QVariant::fromValue<QObject*>(this)}});
    Controls::Core::PlaceWindow(*m_window, Controls::Core::WindowStartupLocation::CenterScreen);
    m_window->installEventFilter(this);
    // Loaded comes with the first frame the window presents, so that the work it starts (the
    // update check, which brings up TLS) does not hold that frame up.
    connect(
        m_window.get(), &QQuickWindow::frameSwapped, this,
        [this] {
            if (!m_loaded) {
                m_loaded = true;
                emit Loaded();
            }
        },
        static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
    connect(m_window.get(), &QWindow::visibleChanged, this, [this](bool visible) {
        if (!visible && !m_intercepting)
            OnClosed();
    });
}

void MainWindow::SetDataContext(QObject* dataContext) {
    if (dataContext == m_dataContext)
        return;
    m_dataContext = dataContext;
    emit DataContextChanged();
}

ViewModels::MainViewModel* MainWindow::ViewModel() const {
    return qobject_cast<ViewModels::MainViewModel*>(m_dataContext);
}

void MainWindow::OnDataContextChanged() {
    if (m_viewModel) {
        disconnect(m_viewModel, &ViewModels::MainViewModel::CloseRequested, this,
                   &MainWindow::ViewModel_CloseRequested);
        m_viewModel = nullptr;
    }
    if (auto* viewModel = qobject_cast<ViewModels::MainViewModel*>(m_dataContext)) {
        connect(viewModel, &ViewModels::MainViewModel::CloseRequested, this,
                &MainWindow::ViewModel_CloseRequested);
        m_viewModel = viewModel;
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_window.get() && event->type() == QEvent::Close && m_intercepting) {
        event->ignore();
        Window_OnClosing();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void MainWindow::Window_OnClosing() {
    // Without a view model nothing can answer the request; the window stays open.
    RunExitCommand(qobject_cast<ViewModels::MainViewModel*>(m_dataContext));
}

void MainWindow::ViewModel_CloseRequested() {
    m_intercepting = false;
    // Closed just after the request that raised it, outside any close event being handled.
    QMetaObject::invokeMethod(m_window.get(), &QWindow::close, Qt::QueuedConnection);
}

void MainWindow::OnClosed() {
    if (m_closed)
        return;
    m_closed = true;
    if (m_viewModel) {
        disconnect(m_viewModel, &ViewModels::MainViewModel::CloseRequested, this,
                   &MainWindow::ViewModel_CloseRequested);
        m_viewModel = nullptr;
    }
    emit Closed();
}

} // namespace Kestu::Tarnwick::Views
