#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Gallery {

// The gallery's light/dark switch: dark selects the application's dark variant, otherwise the
// light one. Follows the theme state, whoever changes it. UI thread only.
class GalleryAppearance : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dark READ IsDark WRITE SetDark NOTIFY darkChanged FINAL)

public:
    explicit GalleryAppearance(QObject* parent = nullptr);
    static GalleryAppearance* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    bool IsDark() const;
    void SetDark(bool dark);

signals:
    void darkChanged();
};

} // namespace Kestu::Controls::Gallery
