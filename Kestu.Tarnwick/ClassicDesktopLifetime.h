#pragma once

class QWindow;

namespace Kestu::Tarnwick {

// The classic desktop lifetime: holds the main window, shows it when it is handed over, and runs
// the event loop until the last window has closed.
class ClassicDesktopLifetime {
public:
    QWindow* MainWindow() const { return m_mainWindow; }
    // Keeps the window as the main window and shows it.
    void SetMainWindow(QWindow* window);
    // Runs the event loop; returns its exit code.
    int Start();

private:
    QWindow* m_mainWindow = nullptr;
};

} // namespace Kestu::Tarnwick
