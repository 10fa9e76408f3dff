#pragma once

#include <QObject>
#include <QString>

namespace Kestu::Support {

// Base of every view model. Besides each Q_PROPERTY's own NOTIFY signal, it announces changes by
// name: propertyChanging before a settable value is stored, propertyChanged after a value changed.
// UI thread only.
class ViewModelBase : public QObject {
    Q_OBJECT
public:
    explicit ViewModelBase(QObject* parent = nullptr);

signals:
    void propertyChanging(const QString& name);
    void propertyChanged(const QString& name);

protected:
    void RaisePropertyChanging(const char* name);
    // Emits the NOTIFY signal of the Q_PROPERTY of that name (or of its lower-camel spelling),
    // if any, then propertyChanged(name).
    void RaisePropertyChanged(const char* name);

    // Stores value when it differs from field, announcing the change on both sides of the store.
    template <typename T, typename U> bool SetProperty(T& field, U&& value, const char* name) {
        if (field == value)
            return false;
        RaisePropertyChanging(name);
        field = std::forward<U>(value);
        RaisePropertyChanged(name);
        return true;
    }
};

} // namespace Kestu::Support
