#pragma once

#include <QString>

#include <stdexcept>

namespace Kestu::Support {

// An invalid argument; names the parameter.
class ArgumentError : public std::invalid_argument {
public:
    ArgumentError(const QString& parameterName, const QString& message);
    const QString& ParamName() const { return m_paramName; }

private:
    QString m_paramName;
};

// A required argument was null or missing.
class ArgumentNullError : public ArgumentError {
public:
    explicit ArgumentNullError(const QString& parameterName);
};

// An argument outside its allowed range; keeps the actual value.
class ArgumentOutOfRangeError : public ArgumentError {
public:
    ArgumentOutOfRangeError(const QString& parameterName, qint64 actualValue,
                            const QString& message);
    qint64 ActualValue() const { return m_actualValue; }
    // The message without the parameter and value decoration of what().
    const QString& Message() const { return m_message; }

private:
    qint64 m_actualValue;
    QString m_message;
};

// An operation that the object does not support, whatever its arguments.
class NotSupportedError : public std::logic_error {
public:
    explicit NotSupportedError(const QString& message);
};

// An operation stopped because its caller asked it to.
class OperationCanceledError : public std::runtime_error {
public:
    OperationCanceledError();
};

} // namespace Kestu::Support
