#pragma once

#include <QObject>
#include <QPainterPath>
#include <QRectF>

namespace Kestu::Controls::Core {

// An immutable vector geometry made from path markup. Resource dictionaries hand out one
// instance for every look-up of a key, so it is shared by reference as a QObject. QML knows it as
// a type of Kestu.Controls.Core (PathIcon.h registers it there).
class StreamGeometry : public QObject {
    Q_OBJECT
    Q_PROPERTY(QRectF bounds READ Bounds CONSTANT FINAL)

public:
    // Returns nullptr when the markup is not valid path data.
    static StreamGeometry* Parse(const QString& markup, QObject* parent = nullptr);

    const QPainterPath& Path() const { return m_path; }
    // Tight bounds of the filled outline (curves by their extent, not their control points).
    QRectF Bounds() const;

private:
    StreamGeometry(QPainterPath path, QObject* parent);

    QPainterPath m_path;
};

} // namespace Kestu::Controls::Core
