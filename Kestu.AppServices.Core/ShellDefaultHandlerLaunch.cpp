// Windows: the shell's ShellExecuteExW, which looks up the handler registered for the address's
// scheme and starts it. The call can block (a handler reached over DDE), so it runs on a pool
// thread of its own with COM set up as the shell requires; its failure is the answer.
#include "Kestu.AppServices.Core/DefaultHandlerLaunch.h"

#include <QCoreApplication>
#include <QFutureWatcher>
#include <QtConcurrent/QtConcurrentRun>

#include <QCoro/QCoroSignal>

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

namespace Kestu::AppServices::Core::Platform {

namespace {

// Maps ShellExecuteExW's failure to how the launch ended.
LaunchResult FromShellError(DWORD error) {
    return error == ERROR_NO_ASSOCIATION ? LaunchResult::NoHandler : LaunchResult::HandlerFailed;
}

// Runs on a pool thread: hands the address to the shell and waits for its answer.
LaunchResult ShellOpen(const std::wstring& address) {
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    if (FAILED(com) && com != RPC_E_CHANGED_MODE)
        return LaunchResult::NoOpener; // the shell cannot be used from this thread
    SHELLEXECUTEINFOW info{};
    info.cbSize = sizeof(info);
    // No error dialog of the shell's own (the caller reports), and finished before returning.
    info.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    info.lpVerb = L"open";
    info.lpFile = address.c_str();
    info.nShow = SW_SHOWNORMAL;
    const LaunchResult result =
        ShellExecuteExW(&info) ? LaunchResult::Accepted : FromShellError(GetLastError());
    if (SUCCEEDED(com))
        CoUninitialize();
    return result;
}

} // namespace

QCoro::Task<LaunchResult> LaunchDefaultHandlerAsync(QUrl url, std::chrono::milliseconds grace) {
    // Owned by the application, so a shell call still running when the program ends is left alone.
    auto* watcher = new QFutureWatcher<LaunchResult>(QCoreApplication::instance());
    watcher->setFuture(
        QtConcurrent::run(ShellOpen, QString::fromLatin1(url.toEncoded()).toStdWString()));
    if (!(co_await qCoro(watcher, &QFutureWatcherBase::finished, grace)).has_value()) {
        // Still busy after the grace period: it goes on alone and its watcher goes when it ends
        // (or now, if it ended while the grace period ran out).
        if (watcher->isFinished())
            watcher->deleteLater();
        else
            QObject::connect(watcher, &QFutureWatcherBase::finished, watcher,
                             &QObject::deleteLater);
        co_return LaunchResult::Accepted;
    }
    watcher->deleteLater();
    co_return watcher->result();
}

} // namespace Kestu::AppServices::Core::Platform
