/*
 * Maps a NOTIFY signal back to the property it announces; the base class's change events use it to
 * carry property names.
 */
#include "Kestu.Support/ViewModelBase.h"

#include <QMetaProperty>

namespace Kestu::Support {

ViewModelBase::ViewModelBase(QObject* parent)
    : QObject(parent) {}

// For example, isDarkThemeChanged loses "Changed" to give isDarkTheme. That must be a property
// whose notifySignal is this same signal, and the result is "IsDarkTheme". Any other case falls
// through to qFatal, which does not return.
QString ViewModelBase::PropertyName(const QMetaMethod& notify) const {
    static constexpr QByteArrayView suffix("Changed");
    const QByteArray signal = notify.name();
    if (signal.endsWith(suffix)) {
        const QByteArray name = signal.chopped(suffix.size());
        const int index = metaObject()->indexOfProperty(name.constData());
        if (index >= 0 && metaObject()->property(index).notifySignal() == notify) {
            QString property = QString::fromLatin1(name);
            property[0] = property[0].toUpper();
            return property;
        }
    }
    qFatal("%s::%s is not the NOTIFY signal of a property named after it",
           metaObject()->className(), signal.isEmpty() ? "(unknown signal)" : signal.constData());
}

} // namespace Kestu::Support
