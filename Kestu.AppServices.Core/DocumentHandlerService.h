#pragma once

#include "Kestu.AppServices.Core/Interfaces/IDocumentHandlerService.h"

#include <QString>

namespace Kestu::AppServices::Core {

// Opens the documentation address given at construction with the default handler.
class DocumentHandlerService final : public Interfaces::IDocumentHandlerService {
public:
    explicit DocumentHandlerService(QString documentationAddress);
    // Throws ShellOpenError when the platform cannot open the address.
    QCoro::Task<> OpenDocumentationAsync() override;
    const QString& DocumentationAddress() const { return m_address; }

private:
    QString m_address;
};

} // namespace Kestu::AppServices::Core
