#pragma once

#include "Kestu.Tarnwick/ViewModels/MainViewModel.h"

#include <QObject>
#include <QPointer>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QQuickWindow;

namespace Kestu::Tarnwick::Views {

// The program's main window: builds the window from MainWindow.qml over the given view model and
// routes every close request (title bar, Exit, Close) through the view model's exit command; the
// window closes for real once the view model raises CloseRequested. The window icon is set with
// the first frame. The window reads its view model from it (as MainWindowHost). UI thread only.
class MainWindow : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(MainWindowHost)
    QML_UNCREATABLE("Made by the composition root")
    // The data context as the window's view model; null when it is none.
    Q_PROPERTY(Kestu::Tarnwick::ViewModels::MainViewModel* viewModel READ ViewModel NOTIFY
                   DataContextChanged FINAL)
public:
    MainWindow(QQmlEngine& engine, ViewModels::MainViewModel* viewModel, QObject* parent = nullptr);
    ~MainWindow() override;

    // The QML file the window is built from.
    static QUrl Source();

    QQuickWindow* Window() const { return m_window.get(); }
    QObject* DataContext() const { return m_dataContext; }
    void SetDataContext(QObject* dataContext);
    ViewModels::MainViewModel* ViewModel() const;

signals:
    void DataContextChanged();
    // The window has been shown and has presented its first frame; emitted once.
    void Loaded();
    void Closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void InitializeComponent(QQmlEngine& engine);
    void OnDataContextChanged();
    void Window_OnClosing();
    void ViewModel_CloseRequested();
    void OnClosed();

    std::unique_ptr<QQuickWindow> m_window;
    QPointer<QObject> m_dataContext;
    QPointer<ViewModels::MainViewModel> m_viewModel;
    bool m_intercepting = true;
    bool m_loaded = false;
    bool m_closed = false;
};

} // namespace Kestu::Tarnwick::Views
