#pragma once

#include <QMetaMethod>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <type_traits>

namespace Kestu::Support {

// Base of every view model. Besides each Q_PROPERTY's own NOTIFY signal, it announces changes by
// name: propertyChanging before a settable value is stored, propertyChanged after a value changed.
// A property is named by its NOTIFY signal (&MainViewModel::isDarkThemeChanged), so a misspelt
// name does not compile; the name announced is the property's, in upper camel case
// ("IsDarkTheme"). A signal that is not the NOTIFY signal of the property it is named after
// ("<property>Changed") is a programming error and ends the program with a message at its first
// use. UI thread only.
class ViewModelBase : public QObject {
    Q_OBJECT
    // Described to the QML tooling as the base of the view models, not creatable from QML.
    QML_ANONYMOUS
public:
    explicit ViewModelBase(QObject* parent = nullptr);

signals:
    void propertyChanging(const QString& name);
    void propertyChanged(const QString& name);

protected:
    template <typename Derived> void RaisePropertyChanging(void (Derived::*notify)()) {
        static_assert(std::is_base_of_v<ViewModelBase, Derived>);
        emit propertyChanging(PropertyName(QMetaMethod::fromSignal(notify)));
    }

    // Emits notify, then propertyChanged with the property's name.
    template <typename Derived> void RaisePropertyChanged(void (Derived::*notify)()) {
        static_assert(std::is_base_of_v<ViewModelBase, Derived>);
        const QString name = PropertyName(QMetaMethod::fromSignal(notify));
        (static_cast<Derived*>(this)->*notify)();
        emit propertyChanged(name);
    }

    // Stores value when it differs from field, announcing the change on both sides of the store.
    template <typename Derived, typename T, typename U>
    bool SetProperty(T& field, U&& value, void (Derived::*notify)()) {
        if (field == value)
            return false;
        RaisePropertyChanging(notify);
        field = std::forward<U>(value);
        RaisePropertyChanged(notify);
        return true;
    }

private:
    // The upper-camel name of this object's property whose NOTIFY signal is notify and whose name
    // is the signal's without "Changed"; qFatal when there is none.
    QString PropertyName(const QMetaMethod& notify) const;
};

} // namespace Kestu::Support
