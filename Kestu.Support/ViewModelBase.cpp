#include "Kestu.Support/ViewModelBase.h"

#include <QMetaProperty>

namespace Kestu::Support {

ViewModelBase::ViewModelBase(QObject* parent)
    : QObject(parent) {}

void ViewModelBase::RaisePropertyChanging(const char* name) {
    emit propertyChanging(QString::fromLatin1(name));
}

void ViewModelBase::RaisePropertyChanged(const char* name) {
    const int index = metaObject()->indexOfProperty(name);
    if (index >= 0) {
        const QMetaProperty property = metaObject()->property(index);
        if (property.hasNotifySignal() && property.notifySignal().parameterCount() == 0)
            property.notifySignal().invoke(this, Qt::DirectConnection);
    }
    emit propertyChanged(QString::fromLatin1(name));
}

} // namespace Kestu::Support
