#pragma once

#include "Kestu.Tarnwick/Services/IAboutDialogService.h"
#include "Kestu.Tarnwick/Services/IOwnerWindowProvider.h"

#include <QString>

#include <functional>
#include <memory>

namespace Kestu::Tarnwick::Services {

// Opens a new about window with the product's name, version and image modally over the main
// window and returns at once; the window deletes itself after it has closed. Errors while
// building or showing it reach the caller. UI thread only.
class AboutDialogService final : public IAboutDialogService {
public:
    // Reads the display version, once per Show.
    using VersionSource = std::function<QString()>;

    explicit AboutDialogService(std::shared_ptr<IOwnerWindowProvider> ownerWindowProvider,
                                VersionSource versionSource = {});

    void Show() override;

private:
    std::shared_ptr<IOwnerWindowProvider> m_ownerWindowProvider;
    VersionSource m_versionSource;
};

} // namespace Kestu::Tarnwick::Services
