#pragma once

// Hostile text for views that show what a server or an error sends: markup that, read as rich
// text, would fetch an image over plain HTTP, draw a heading and make a link. The image and the
// link point at a listener on 127.0.0.1 that counts who connects. Header-only; for tests.

#include <QHostAddress>
#include <QMetaObject>
#include <QQuickItem>
#include <QTcpServer>
#include <QTcpSocket>

namespace Kestu::Tests {

class MarkupProbe {
public:
    MarkupProbe() {
        m_listener.listen(QHostAddress::LocalHost);
        QObject::connect(&m_listener, &QTcpServer::newConnection, &m_listener, [this] {
            while (QTcpSocket* socket = m_listener.nextPendingConnection()) {
                ++m_connections;
                socket->deleteLater();
            }
        });
    }

    bool IsListening() const { return m_listener.isListening(); }

    // The markup, after `prefix`.
    QString Markup(const QString& prefix) const {
        const QString origin = QStringLiteral("http://127.0.0.1:%1").arg(m_listener.serverPort());
        return prefix + QStringLiteral(" <img src=\"%1/pixel.png\"> <h1>Injected</h1><a "
                                       "href=\"%1/\">click</a>")
                            .arg(origin);
    }

    // How many connections the image or the link has made.
    int Connections() const { return m_connections; }

    // Whether any point of the text item, on a grid of 2-pixel steps, is a link.
    static bool HasLink(QQuickItem* text) {
        for (qreal y = 0; y < text->height(); y += 2)
            for (qreal x = 0; x < text->width(); x += 2) {
                QString link;
                QMetaObject::invokeMethod(text, "linkAt", Q_RETURN_ARG(QString, link),
                                          Q_ARG(qreal, x), Q_ARG(qreal, y));
                if (!link.isEmpty())
                    return true;
            }
        return false;
    }

private:
    QTcpServer m_listener;
    int m_connections = 0;
};

} // namespace Kestu::Tests
