/*
 * Creates the shared engine lazily; the QPointer turns null once the application deletes it, so a
 * later call builds a fresh one.
 */
#include "Kestu.Controls.Core/Windowing/SharedQmlEngine.h"

#include <QCoreApplication>
#include <QPointer>
#include <QQmlEngine>

namespace Kestu::Controls::Core {

QQmlEngine& SharedQmlEngine() {
    static QPointer<QQmlEngine> engine;
    if (!engine) {
        engine = new QQmlEngine(QCoreApplication::instance());
        engine->addImportPath(QStringLiteral(":/qt/qml"));
    }
    return *engine;
}

} // namespace Kestu::Controls::Core
