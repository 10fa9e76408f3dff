/*
 * Paints a StreamGeometry as a filled path, scaled to fit the item and centred. Each setter and
 * each change of width or height schedules a repaint through update().
 */
#include "Kestu.Controls.Core/Assets/PathIcon.h"

#include <QPainter>

#include <algorithm>

namespace Kestu::Controls::Core {

PathIcon::PathIcon(QQuickItem* parent)
    : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    setImplicitSize(16, 16);
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
}

void PathIcon::SetGeometry(StreamGeometry* geometry) {
    if (m_geometry == geometry)
        return;
    // Disconnecting first stops a replaced geometry's later destruction from signalling this item.
    disconnect(m_geometryDestroyed);
    m_geometry = geometry;
    if (geometry) {
        // The QPointer clears itself when the geometry is destroyed, and this connection adds the
        // change signal and the repaint so that bindings see it go.
        m_geometryDestroyed = connect(geometry, &QObject::destroyed, this, [this] {
            emit geometryChanged();
            update();
        });
    }
    emit geometryChanged();
    update();
}

void PathIcon::SetForeground(const QColor& foreground) {
    if (m_foreground == foreground)
        return;
    m_foreground = foreground;
    emit foregroundChanged();
    update();
}

void PathIcon::paint(QPainter* painter) {
    if (!m_geometry)
        return;
    const QRectF bounds = m_geometry->Bounds();
    if (bounds.width() <= 0 || bounds.height() <= 0 || width() <= 0 || height() <= 0)
        return;

    // The smaller ratio fits the whole path: bounds of 10 x 20 in a 40 x 40 item give a scale of
    // 2, and a drawing of 20 x 40.
    const qreal scale = std::min(width() / bounds.width(), height() / bounds.height());
    painter->setRenderHint(QPainter::Antialiasing, antialiasing());
    // The shift centres the scaled bounds and cancels their origin: in that example x moves by (40
    // - 20) / 2 = 10, less bounds.x() * 2.
    painter->translate((width() - bounds.width() * scale) / 2 - bounds.x() * scale,
                       (height() - bounds.height() * scale) / 2 - bounds.y() * scale);
    painter->scale(scale, scale);
    painter->fillPath(m_geometry->Path(), m_foreground);
}

} // namespace Kestu::Controls::Core
