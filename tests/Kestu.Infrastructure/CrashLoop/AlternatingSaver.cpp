// Saves "Light" and "Dark" alternately into the file named by its argument, through the same
// JSON store the application uses, until it is killed. Prints "saving" once the first save has
// completed; exits with 1 and the error on stderr if a save fails.

#include "Kestu.Infrastructure/JsonFileStore.h"
#include "Kestu.Infrastructure/NativePath.h"
#include "Kestu.Infrastructure/ThemeSerializationContext.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>

using namespace Kestu::Infrastructure;

namespace {

QCoro::Task<> SaveForever(JsonFileStore<QString>* store) {
    for (unsigned long long count = 0;; ++count) {
        QCoro::Task<> save =
            store->SaveAsync(count % 2 ? QStringLiteral("Dark") : QStringLiteral("Light"));
        try {
            co_await std::move(save);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "save %llu failed: %s\n", count, error.what());
            QCoreApplication::exit(1);
            co_return;
        }
        if (count == 0) {
            std::puts("saving");
            std::fflush(stdout);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (app.arguments().size() != 2) {
        std::fputs("usage: alternating_saver FILE\n", stderr);
        return 2;
    }
    JsonFileStore<QString> store(ToNativePath(app.arguments().at(1)),
                                 ThemeSerializationContext::String());
    QTimer::singleShot(0, &app, [&store] { SaveForever(&store); });
    return app.exec();
}
