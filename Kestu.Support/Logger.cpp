/*
 * Turns message templates into structured records and hands them to loggers. The level helpers
 * pair the template's {Name} placeholders with the arguments by position and pass one LogRecord to
 * Write. The loggers here drop the record, keep it under a mutex, or render it into a Qt logging
 * category. Rendering replaces each placeholder with the value of the field that has the same
 * name.
 */
#include "Kestu.Support/Logger.h"

#include <QHash>
#include <QLoggingCategory>
#include <QMutex>

namespace Kestu::Support {

namespace {

class Discarding final : public ILogger {
public:
    void Write(const LogRecord&) override {}
};

// Returns the text between the brace at open and the next '}', and stores that brace's index in
// close. When no '}' follows, close is negative and the result is empty.
QString PlaceholderAt(const QString& text, qsizetype open, qsizetype* close) {
    *close = text.indexOf(u'}', open + 1);
    if (*close < 0)
        return {};
    return text.mid(open + 1, *close - open - 1);
}

} // namespace

// For example, "Saved {FilePath} in {Ms}" with args ["a.txt"] gives FilePath="a.txt" and Ms as a
// null QVariant. Extra arguments are ignored, and a '{' with no closing brace ends the scan. A
// name used twice gets two fields, and Field() returns the first of them.
QList<LogField> BindPlaceholders(const QString& messageTemplate, const QVariantList& args) {
    QList<LogField> fields;
    qsizetype index = 0;
    for (qsizetype open = messageTemplate.indexOf(u'{'); open >= 0;
         open = messageTemplate.indexOf(u'{', open + 1)) {
        qsizetype close = 0;
        const QString name = PlaceholderAt(messageTemplate, open, &close);
        if (close < 0)
            break;
        fields.append({name, index < args.size() ? args.at(index) : QVariant()});
        ++index;
        // Resuming the scan after the closing brace stops a '{' inside a placeholder from starting
        // another one.
        open = close;
    }
    return fields;
}

// Copies the literal text between placeholders and substitutes Field(name).toString(). An unknown
// name renders as empty text. From an unclosed '{' onward, the text is copied unchanged.
QString LogRecord::Render() const {
    QString text;
    qsizetype from = 0;
    for (qsizetype open = Template.indexOf(u'{'); open >= 0; open = Template.indexOf(u'{', from)) {
        qsizetype close = 0;
        const QString name = PlaceholderAt(Template, open, &close);
        if (close < 0)
            break;
        text += QStringView(Template).mid(from, open - from);
        text += Field(name).toString();
        from = close + 1;
    }
    text += QStringView(Template).mid(from);
    return text;
}

// Rethrowing the stored exception_ptr is how its object is reached to read what(). An exception
// not derived from std::exception gives a fixed text.
QString LogRecord::ErrorMessage() const {
    if (!Error)
        return {};
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

QVariant LogRecord::Field(const QString& name) const {
    for (const LogField& field : Fields)
        if (field.Name == name)
            return field.Value;
    return {};
}

void ILogger::Log(LogLevel level, const QString& messageTemplate, const QVariantList& args,
                  std::exception_ptr error) {
    Write(LogRecord{level, messageTemplate, BindPlaceholders(messageTemplate, args),
                    std::move(error)});
}

void ILogger::Information(const QString& messageTemplate, const QVariantList& args,
                          std::exception_ptr error) {
    Log(LogLevel::Information, messageTemplate, args, std::move(error));
}

void ILogger::Warning(const QString& messageTemplate, const QVariantList& args,
                      std::exception_ptr error) {
    Log(LogLevel::Warning, messageTemplate, args, std::move(error));
}

void ILogger::Error(const QString& messageTemplate, const QVariantList& args,
                    std::exception_ptr error) {
    Log(LogLevel::Error, messageTemplate, args, std::move(error));
}

// A function-local static, so every caller shares one instance, and C++ makes its first
// initialisation thread-safe.
std::shared_ptr<ILogger> DiscardingLogger() {
    static const std::shared_ptr<ILogger> instance = std::make_shared<Discarding>();
    return instance;
}

std::shared_ptr<ILogger> OrDiscarding(std::shared_ptr<ILogger> logger) {
    return logger ? std::move(logger) : DiscardingLogger();
}

void CapturingLogger::Write(const LogRecord& record) {
    std::lock_guard lock(m_mutex);
    m_records.append(record);
}

QList<LogRecord> CapturingLogger::Records() const {
    std::lock_guard lock(m_mutex);
    return m_records;
}

// Filters a copy taken under the lock, so the scan itself runs without holding it.
QList<LogRecord> CapturingLogger::Records(LogLevel level) const {
    QList<LogRecord> matching;
    for (const LogRecord& record : Records())
        if (record.Level == level)
            matching.append(record);
    return matching;
}

void CapturingLogger::Clear() {
    std::lock_guard lock(m_mutex);
    m_records.clear();
}

QtCategoryLogger::QtCategoryLogger(const char* category)
    : m_category(category) {}

// Finds or creates the category under the mutex, then renders and emits the text outside it.
// Information maps to info, Warning to warning and Error to critical, each only when the category
// has that level enabled.
void QtCategoryLogger::Write(const LogRecord& record) {
    // One category object per name for the life of the process, off unless rules enable it. The
    // table is never destroyed, so the categories stay reachable until the process ends.
    static QMutex mutex;
    static auto& categories = *new QHash<QByteArray, QLoggingCategory*>;
    QLoggingCategory* category = nullptr;
    {
        QMutexLocker lock(&mutex);
        QLoggingCategory*& slot = categories[QByteArray(m_category)];
        if (!slot)
            slot = new QLoggingCategory(m_category, QtFatalMsg);
        category = slot;
    }
    QString text = record.Render();
    if (record.Error)
        text += QStringLiteral(" (") + record.ErrorMessage() + u')';
    switch (record.Level) {
    case LogLevel::Information:
        if (category->isInfoEnabled())
            QMessageLogger().info(*category, "%s", qUtf8Printable(text));
        break;
    case LogLevel::Warning:
        if (category->isWarningEnabled())
            QMessageLogger().warning(*category, "%s", qUtf8Printable(text));
        break;
    case LogLevel::Error:
        if (category->isCriticalEnabled())
            QMessageLogger().critical(*category, "%s", qUtf8Printable(text));
        break;
    }
}

} // namespace Kestu::Support
