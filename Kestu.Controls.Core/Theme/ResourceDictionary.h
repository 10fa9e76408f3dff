#pragma once

#include "Kestu.Controls.Core/Theme/ThemeVariant.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace Kestu::Controls::Core {

// Keyed resources: plain values, deferred values built on first lookup and kept by this instance,
// merged dictionaries, and one nested dictionary per theme variant. A lookup searches the own
// entries, then the nested dictionary of the asked variant, then the merged dictionaries from the
// last merged to the first. Objects made by deferred factories are parented to the dictionary.
// Not thread-safe; UI thread only.
class ResourceDictionary : public QObject {
    Q_OBJECT
public:
    // Builds a deferred value; the owner is the dictionary, for objects it should keep.
    using Factory = std::function<QVariant(QObject* owner)>;

    explicit ResourceDictionary(QObject* parent = nullptr);

    void Add(const QString& key, const QVariant& value);
    void AddDeferred(const QString& key, Factory factory);
    // A deferred StreamGeometry parsed from path markup, owned by this dictionary; markup that does
    // not parse yields an invalid value.
    void AddDeferredGeometry(const QString& key, const QString& markup);
    // Takes ownership of the merged and theme dictionaries.
    void AddMerged(ResourceDictionary* dictionary);
    void SetThemeDictionary(ThemeVariant variant, ResourceDictionary* dictionary);

    std::optional<QVariant> TryGetResource(const QString& key,
                                           ThemeVariant variant = ThemeVariant::Default) const;
    // Own keys in the order they were added.
    const QList<QString>& Keys() const { return m_order; }
    ResourceDictionary* ThemeDictionary(ThemeVariant variant) const;
    const QList<ResourceDictionary*>& MergedDictionaries() const { return m_merged; }

private:
    struct Entry {
        QVariant value;
        Factory factory;
    };

    std::optional<QVariant> TryGetOwn(const QString& key) const;

    mutable QHash<QString, Entry> m_entries;
    QList<QString> m_order;
    QList<ResourceDictionary*> m_merged;
    QHash<ThemeVariant, ResourceDictionary*> m_themes;
};

} // namespace Kestu::Controls::Core
