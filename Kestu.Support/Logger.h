#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <exception>
#include <memory>
#include <mutex>

namespace Kestu::Support {

enum class LogLevel { Information, Warning, Error };

struct LogField {
    QString Name;
    QVariant Value;
};

// One structured record: a message template with named placeholders ("{FilePath}"), the values of
// those placeholders in order of appearance, and an optional error.
struct LogRecord {
    LogLevel Level = LogLevel::Information;
    QString Template;
    QList<LogField> Fields;
    std::exception_ptr Error;

    // The template with each placeholder replaced by its value.
    QString Render() const;
    // what() of the error, or an empty string.
    QString ErrorMessage() const;
    QVariant Field(const QString& name) const;
};

// Structured logger. Services take an optional one and fall back to DiscardingLogger().
// Write may be called from any thread; implementations here are safe for that.
class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void Write(const LogRecord& record) = 0;

    void Information(const QString& messageTemplate, const QVariantList& args = {},
                     std::exception_ptr error = {});
    void Warning(const QString& messageTemplate, const QVariantList& args = {},
                 std::exception_ptr error = {});
    void Error(const QString& messageTemplate, const QVariantList& args = {},
               std::exception_ptr error = {});
    void Log(LogLevel level, const QString& messageTemplate, const QVariantList& args,
             std::exception_ptr error);
};

// Pairs the placeholders of a template, in order, with the given values.
QList<LogField> BindPlaceholders(const QString& messageTemplate, const QVariantList& args);

// A shared logger that drops every record.
std::shared_ptr<ILogger> DiscardingLogger();
// The logger itself, or the discarding one when none is given.
std::shared_ptr<ILogger> OrDiscarding(std::shared_ptr<ILogger> logger);

// Keeps every record; for tests.
class CapturingLogger final : public ILogger {
public:
    void Write(const LogRecord& record) override;
    QList<LogRecord> Records() const;
    QList<LogRecord> Records(LogLevel level) const;
    void Clear();

private:
    mutable std::mutex m_mutex;
    QList<LogRecord> m_records;
};

// Renders records into the Qt logging category of the given name. Categories made here are
// silent by default; QT_LOGGING_RULES switches them on (the program's category is "kestu", so
// "kestu=true").
class QtCategoryLogger final : public ILogger {
public:
    explicit QtCategoryLogger(const char* category);
    void Write(const LogRecord& record) override;

private:
    const char* m_category;
};

} // namespace Kestu::Support
