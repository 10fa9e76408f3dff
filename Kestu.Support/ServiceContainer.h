#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Kestu::Support {

// Lazily created singletons resolved by interface type. Each registration names the type it is
// resolved as and a factory that may resolve its own collaborators; the instance is made on its
// first request and kept for the life of the container. UI thread only.
class ServiceContainer {
public:
    template <typename T> using Factory = std::function<std::shared_ptr<T>(ServiceContainer&)>;

    template <typename T> void AddSingleton(Factory<T> factory) {
        const std::type_index type(typeid(T));
        m_order.push_back(type);
        m_entries[type] = Entry{[factory = std::move(factory)](ServiceContainer& container) {
                                    return std::shared_ptr<void>(factory(container));
                                },
                                {}};
    }

    // The one instance of T; throws std::logic_error when T was never registered.
    template <typename T> std::shared_ptr<T> Get() {
        const auto it = m_entries.find(std::type_index(typeid(T)));
        if (it == m_entries.end())
            throw std::logic_error(std::string("No service registered as ") + typeid(T).name());
        if (!it->second.instance) {
            auto factory = std::move(it->second.factory);
            it->second.instance = factory(*this);
        }
        return std::static_pointer_cast<T>(it->second.instance);
    }

    // Whether T's instance has been made yet.
    template <typename T> bool IsCreated() const {
        const auto it = m_entries.find(std::type_index(typeid(T)));
        return it != m_entries.end() && it->second.instance != nullptr;
    }

    // Registered types, in registration order.
    const std::vector<std::type_index>& Registrations() const { return m_order; }

private:
    struct Entry {
        std::function<std::shared_ptr<void>(ServiceContainer&)> factory;
        std::shared_ptr<void> instance;
    };
    std::unordered_map<std::type_index, Entry> m_entries;
    std::vector<std::type_index> m_order;
};

} // namespace Kestu::Support
