#include "Kestu.Support/ViewModelBase.h"

#include <QMetaProperty>

namespace Kestu::Support {

ViewModelBase::ViewModelBase(QObject* parent)
    : QObject(parent) {}

void ViewModelBase::RaisePropertyChanging(const char* name) {
    emit propertyChanging(QString::fromLatin1(name));
}

void ViewModelBase::RaisePropertyChanged(const char* name) {
    // QML-facing properties spell the name in lower camel case.
    int index = metaObject()->indexOfProperty(name);
    if (index < 0 && name[0] >= 'A' && name[0] <= 'Z') {
        QByteArray lowerCamel(name);
        lowerCamel[0] = char(lowerCamel[0] - 'A' + 'a');
        index = metaObject()->indexOfProperty(lowerCamel.constData());
    }
    if (index >= 0) {
        const QMetaProperty property = metaObject()->property(index);
        if (property.hasNotifySignal() && property.notifySignal().parameterCount() == 0)
            property.notifySignal().invoke(this, Qt::DirectConnection);
    }
    emit propertyChanged(QString::fromLatin1(name));
}

} // namespace Kestu::Support
