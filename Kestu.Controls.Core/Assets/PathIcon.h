#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

namespace Kestu::Controls::Core {

// StreamGeometry, from the Qt Quick-free geometry target, as a QML type of this module.
struct StreamGeometryForeign {
    Q_GADGET
    QML_FOREIGN(Kestu::Controls::Core::StreamGeometry)
    QML_NAMED_ELEMENT(StreamGeometry)
    QML_UNCREATABLE("made from path markup")
};

// A small single-colour vector icon: fills its geometry with the foreground colour, without an
// outline, scaled uniformly to fit the item and centred. Draws nothing without a geometry or
// when the geometry has no area. Implicit size 16 x 16. UI thread only.
class PathIcon : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* geometry READ Geometry WRITE SetGeometry
                   NOTIFY geometryChanged FINAL)
    Q_PROPERTY(QColor foreground READ Foreground WRITE SetForeground NOTIFY foregroundChanged FINAL)

public:
    explicit PathIcon(QQuickItem* parent = nullptr);

    StreamGeometry* Geometry() const { return m_geometry; }
    void SetGeometry(StreamGeometry* geometry);

    QColor Foreground() const { return m_foreground; }
    void SetForeground(const QColor& foreground);

    void paint(QPainter* painter) override;

signals:
    void geometryChanged();
    void foregroundChanged();

private:
    QPointer<StreamGeometry> m_geometry;
    QMetaObject::Connection m_geometryDestroyed;
    QColor m_foreground = Qt::black;
};

} // namespace Kestu::Controls::Core
