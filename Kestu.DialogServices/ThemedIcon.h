#pragma once

#include "Kestu.Controls.Core/Theme/ThemeVariant.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

namespace Kestu::DialogServices {

class ThemedIconAttached;

// Attached properties that give a window an icon drawn from a geometry resource in the palette's
// TextFillColorSecondary, redrawn when the light/dark variant changes while the window is shown.
//
//   Window { ThemedIcon.geometry: "InformationDialogGeometry" }      // QML
//   ThemedIcon::SetGeometry(window, "InformationDialogGeometry");    // C++
//
// Changing `geometry` or `paddingFactor` (default 0.1) draws the icon at once with
// IconHelper::CreateWindowIconFromStreamGeometry; an empty geometry leaves the icon as it is, an
// unknown key removes it. The first change of `geometry` sets `isWired` and attaches show and hide
// handlers to the window, once: while the window is shown it follows the application's variant
// changes; when it is hidden or closed that subscription is dropped, so the application keeps no
// reference to a closed window. UI thread only.
class ThemedIcon : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ThemedIcon has attached properties only")
    QML_ATTACHED(ThemedIconAttached)

public:
    static ThemedIconAttached* qmlAttachedProperties(QObject* object);

    static QString GetGeometry(QWindow* window);
    static void SetGeometry(QWindow* window, const QString& geometry);
    static double GetPaddingFactor(QWindow* window);
    static void SetPaddingFactor(QWindow* window, double paddingFactor);
    static bool GetIsWired(QWindow* window);
};

// The per-window state behind the attached properties; a child of its window.
class ThemedIconAttached : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString geometry READ Geometry WRITE SetGeometry NOTIFY geometryChanged FINAL)
    Q_PROPERTY(double paddingFactor READ PaddingFactor WRITE SetPaddingFactor NOTIFY
                   paddingFactorChanged FINAL)
    Q_PROPERTY(bool isWired READ IsWired NOTIFY isWiredChanged FINAL)

public:
    // The window's state, made on first use.
    static ThemedIconAttached* Of(QObject* window);

    const QString& Geometry() const { return m_geometry; }
    void SetGeometry(const QString& geometry);
    double PaddingFactor() const { return m_paddingFactor; }
    void SetPaddingFactor(double paddingFactor);
    bool IsWired() const { return m_isWired; }

signals:
    void geometryChanged();
    void paddingFactorChanged();
    void isWiredChanged();

private:
    explicit ThemedIconAttached(QObject* window);
    void ApplyIcon();
    void Wire();
    void OnOpened();
    void OnClosed();

    QPointer<QWindow> m_window;
    QString m_geometry;
    double m_paddingFactor = 0.1;
    bool m_isWired = false;
    QMetaObject::Connection m_themeChanged;
    // The icon drawn for each variant, kept while geometry and padding stay: a new QIcon per switch
    // would leave its pixmaps in Qt's pixmap cache until that cache is full.
    QHash<Controls::Core::ThemeVariant, QIcon> m_icons;
};

} // namespace Kestu::DialogServices
