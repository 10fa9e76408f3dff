#include "Kestu.Controls.Core/Styles/ControlMetrics.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QGuiApplication>
#include <QMarginsF>
#include <QQmlEngine>

namespace Kestu::Controls::Core {

namespace {

StreamGeometry* GeometryAt(const QString& key) {
    return ThemeState::Current()->FindGeometry(key);
}

double NumberAt(const QString& key) {
    return ThemeState::Current()->FindResource(key).toDouble();
}

} // namespace

ControlMetrics::ControlMetrics(QObject* parent)
    : QObject(parent) {}

// Parented to the engine, the singleton lives exactly as long as that engine.
ControlMetrics* ControlMetrics::create(QQmlEngine* engine, QJSEngine*) {
    return new ControlMetrics(engine);
}

double ControlMetrics::DataEntryControlHeight() const {
    return NumberAt(QStringLiteral("DataEntryControlHeight"));
}

double ControlMetrics::MenuIconPresenterMargin() const {
    const QVariant margin =
        ThemeState::Current()->FindResource(QStringLiteral("MenuIconPresenterMargin"));
    // Only the right margin is used. A value that cannot convert to QMarginsF, including a missing
    // key, gives the fixed 12.
    return margin.canConvert<QMarginsF>() ? margin.value<QMarginsF>().right() : 12;
}

StreamGeometry* ControlMetrics::ChevronDownGeometry() const {
    return GeometryAt(QStringLiteral("ChevronPathDataDown"));
}

StreamGeometry* ControlMetrics::ChevronRightGeometry() const {
    return GeometryAt(QStringLiteral("ChevronPathDataRight"));
}

QFont ControlMetrics::ControlFont() const {
    return QGuiApplication::font();
}

double ControlMetrics::CheckBoxMinHeight() const {
    return NumberAt(QStringLiteral("CheckBoxMinHeight"));
}

StreamGeometry* ControlMetrics::SunGeometry() const {
    return GeometryAt(QStringLiteral("SunGeometry"));
}

StreamGeometry* ControlMetrics::MoonGeometry() const {
    return GeometryAt(QStringLiteral("MoonGeometry"));
}

} // namespace Kestu::Controls::Core
