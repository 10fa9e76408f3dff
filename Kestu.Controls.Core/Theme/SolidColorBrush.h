#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace Kestu::Controls::Core {

class ThemeState;

// A solid colour bound to a palette key: its colour is the key's value for the theme variant in
// force, read on every access, and colorChanged is emitted whenever the variant changes, so one
// brush object follows light/dark switches for as long as it lives. A key the palette lacks reads
// as transparent. UI thread only.
class SolidColorBrush : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by resource dictionaries")
    Q_PROPERTY(QString paletteKey READ PaletteKey CONSTANT FINAL)
    Q_PROPERTY(QColor color READ Color NOTIFY colorChanged FINAL)

public:
    SolidColorBrush(QString paletteKey, ThemeState* theme, QObject* parent = nullptr);

    const QString& PaletteKey() const { return m_paletteKey; }
    QColor Color() const;

signals:
    void colorChanged();

private:
    QString m_paletteKey;
    ThemeState* m_theme;
};

} // namespace Kestu::Controls::Core
