/*
 * Declares one product list entry as a QML type that QML cannot create itself. The entry keeps its
 * ApplicationItem by value and reads the name, description, icon path and automation id straight
 * from it as CONSTANT properties. isSelected is the only writable property; it is stored in its
 * own flag and announced through isSelectedChanged.
 */
#pragma once

#include "Kestu.Support/ViewModelBase.h"
#include "Kestu.Tarnwick/Models/ApplicationItem.h"

#include <QtQml/qqmlregistration.h>

namespace Kestu::Tarnwick::ViewModels {

// One entry of the product list: the product's texts and icon and whether it is selected.
class ProductViewModel : public Kestu::Support::ViewModelBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by MainViewModel")
    Q_PROPERTY(QString name READ Name CONSTANT FINAL)
    Q_PROPERTY(QString description READ Description CONSTANT FINAL)
    Q_PROPERTY(QString iconAssetPath READ IconAssetPath CONSTANT FINAL)
    Q_PROPERTY(QString automationId READ AutomationId CONSTANT FINAL)
    Q_PROPERTY(bool isSelected READ IsSelected WRITE SetIsSelected NOTIFY isSelectedChanged FINAL)
public:
    // The item is taken by value so that callers can move it in; the constructor then moves it
    // into m_item.
    explicit ProductViewModel(Models::ApplicationItem item, QObject* parent = nullptr);

    QString Name() const { return m_item.Name; }
    QString Description() const { return m_item.Description; }
    QString IconAssetPath() const { return m_item.IconAssetPath; }
    QString AutomationId() const;
    bool IsSelected() const { return m_isSelected; }
    void SetIsSelected(bool value);

signals:
    void isSelectedChanged();

private:
    // The item has no setter after construction, which is what lets its four properties be
    // declared CONSTANT.
    Models::ApplicationItem m_item;
    // Every entry starts unselected.
    bool m_isSelected = false;
};

} // namespace Kestu::Tarnwick::ViewModels
