#pragma once

#include <QCoro/QCoroTask>

namespace Kestu::AppServices::Core::Interfaces {

// Opens the product's online documentation.
class IDocumentHandlerService {
public:
    virtual ~IDocumentHandlerService() = default;
    // Completes once the documentation's address has been handed over; throws when the platform
    // cannot open it.
    virtual QCoro::Task<> OpenDocumentationAsync() = 0;
};

} // namespace Kestu::AppServices::Core::Interfaces
