#pragma once

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Support/ViewModelBase.h"

#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestu::Dialogs::Core {

// What the about window shows: the product's name, its version text and its icon, given once at
// construction and never changed. HasIconAsset is true exactly when IconAssetPath is neither
// empty nor only white space; otherwise the window shows the application's glyph, IconGeometry
// (none when null), instead.
class BasicAboutDialogViewModel : public Kestu::Support::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the about service")
    Q_PROPERTY(QString applicationName READ ApplicationName CONSTANT FINAL)
    Q_PROPERTY(QString versionNumber READ VersionNumber CONSTANT FINAL)
    Q_PROPERTY(QString iconAssetPath READ IconAssetPath CONSTANT FINAL)
    Q_PROPERTY(bool hasIconAsset READ HasIconAsset CONSTANT FINAL)
    Q_PROPERTY(Kestu::Controls::Core::StreamGeometry* iconGeometry READ IconGeometry CONSTANT FINAL)
public:
    BasicAboutDialogViewModel(QString applicationName, QString versionNumber, QString iconAssetPath,
                              Controls::Core::StreamGeometry* iconGeometry = nullptr,
                              QObject* parent = nullptr);

    const QString& ApplicationName() const { return m_applicationName; }
    const QString& VersionNumber() const { return m_versionNumber; }
    // Asset locator of the product's image, e.g. "Kestu.Tarnwick/Assets/Images/x.png".
    const QString& IconAssetPath() const { return m_iconAssetPath; }
    bool HasIconAsset() const;
    // The glyph, an application resource that outlives the view model.
    Controls::Core::StreamGeometry* IconGeometry() const { return m_iconGeometry; }

private:
    QString m_applicationName;
    QString m_versionNumber;
    QString m_iconAssetPath;
    QPointer<Controls::Core::StreamGeometry> m_iconGeometry;
};

} // namespace Kestu::Dialogs::Core
