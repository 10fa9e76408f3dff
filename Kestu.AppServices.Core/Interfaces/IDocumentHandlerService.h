#pragma once

namespace Kestu::AppServices::Core::Interfaces {

// Opens the product's online documentation.
class IDocumentHandlerService {
public:
    virtual ~IDocumentHandlerService() = default;
    // Throws when the platform cannot open the address.
    virtual void OpenDocumentation() = 0;
};

} // namespace Kestu::AppServices::Core::Interfaces
