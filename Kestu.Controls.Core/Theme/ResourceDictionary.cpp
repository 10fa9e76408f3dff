/*
 * Implements the keyed store and its lookup chain: own entries first, then the asked variant's
 * dictionary, then the merged list, recursing into each child with the same variant.
 */
#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"

namespace Kestu::Controls::Core {

ResourceDictionary::ResourceDictionary(QObject* parent)
    : QObject(parent) {}

void ResourceDictionary::Add(const QString& key, const QVariant& value) {
    // A repeated key replaces the entry but keeps its first place in Keys(); adding X, Y, X leaves
    // the order X, Y.
    if (!m_entries.contains(key))
        m_order.append(key);
    m_entries.insert(key, Entry{value, {}});
}

void ResourceDictionary::AddDeferred(const QString& key, Factory factory) {
    if (!m_entries.contains(key))
        m_order.append(key);
    m_entries.insert(key, Entry{{}, std::move(factory)});
}

void ResourceDictionary::AddDeferredGeometry(const QString& key, const QString& markup) {
    // The markup is captured by value, so the caller's string need not outlive the call.
    AddDeferred(key, [markup](QObject* owner) {
        StreamGeometry* geometry = StreamGeometry::Parse(markup, owner);
        return geometry ? QVariant::fromValue(geometry) : QVariant();
    });
}

void ResourceDictionary::AddMerged(ResourceDictionary* dictionary) {
    // Reparenting makes this dictionary delete the child along with itself.
    dictionary->setParent(this);
    m_merged.append(dictionary);
}

void ResourceDictionary::SetThemeDictionary(ThemeVariant variant, ResourceDictionary* dictionary) {
    dictionary->setParent(this);
    m_themes.insert(variant, dictionary);
}

ResourceDictionary* ResourceDictionary::ThemeDictionary(ThemeVariant variant) const {
    return m_themes.value(variant, nullptr);
}

std::optional<QVariant> ResourceDictionary::TryGetOwn(const QString& key) const {
    const auto it = m_entries.find(key);
    if (it == m_entries.end())
        return std::nullopt;
    // The owner passed to the factory is this dictionary; the const_cast is needed because lookups
    // are const while the entry cache is mutable.
    if (it->factory) {
        // Build once; the factory is dropped so later lookups return the kept value.
        it->value = std::exchange(it->factory, {})(const_cast<ResourceDictionary*>(this));
    }
    return it->value;
}

std::optional<QVariant> ResourceDictionary::TryGetResource(const QString& key,
                                                           ThemeVariant variant) const {
    // An own entry is returned even when it holds an invalid value, such as a geometry whose
    // markup did not parse, so the theme and merged dictionaries are not consulted for that key.
    if (auto own = TryGetOwn(key))
        return own;
    if (const ResourceDictionary* theme = ThemeDictionary(variant))
        if (auto themed = theme->TryGetResource(key, variant))
            return themed;
    // Walked backwards so the last merged dictionary wins: after AddMerged(A) then AddMerged(B), a
    // key defined in both comes from B.
    for (auto it = m_merged.crbegin(); it != m_merged.crend(); ++it)
        if (auto merged = (*it)->TryGetResource(key, variant))
            return merged;
    return std::nullopt;
}

} // namespace Kestu::Controls::Core
