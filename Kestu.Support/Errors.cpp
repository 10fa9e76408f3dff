/*
 * Builds the exception texts so that what() names the parameter and, for range errors, also the
 * actual value.
 */
#include "Kestu.Support/Errors.h"

namespace Kestu::Support {

ArgumentError::ArgumentError(const QString& parameterName, const QString& message)
    : std::invalid_argument(message.toStdString())
    , m_paramName(parameterName) {}

ArgumentNullError::ArgumentNullError(const QString& parameterName)
    : ArgumentError(parameterName,
                    QStringLiteral("Value cannot be null. (Parameter '%1')").arg(parameterName)) {}

// For example, parameter "count", value 12 and message "Must be positive" give "Must be positive
// (Parameter 'count')\nActual value was 12.". The plain message is kept apart for Message().
ArgumentOutOfRangeError::ArgumentOutOfRangeError(const QString& parameterName, qint64 actualValue,
                                                 const QString& message)
    : ArgumentError(parameterName, QStringLiteral("%1 (Parameter '%2')\nActual value was %3.")
                                       .arg(message, parameterName)
                                       .arg(actualValue))
    , m_actualValue(actualValue)
    , m_message(message) {}

NotSupportedError::NotSupportedError(const QString& message)
    : std::logic_error(message.toStdString()) {}

OperationCanceledError::OperationCanceledError()
    : std::runtime_error("The operation was canceled.") {}

} // namespace Kestu::Support
