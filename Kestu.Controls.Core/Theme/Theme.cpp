/*
 * Implements the palette singleton by reflection: the QColor properties of Theme are found once
 * through its meta-object, and each is written from the palette key made from its name. Refresh
 * runs at construction and on every variant change; the change handler then emits colorsChanged
 * once.
 */
#include "Kestu.Controls.Core/Theme/Theme.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QMarginsF>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QSignalBlocker>

namespace Kestu::Controls::Core {

namespace {

struct PaletteProperty {
    QMetaProperty property;
    QString key;
};

// The colour properties of Theme with their palette keys: the name in upper camel case.
const QList<PaletteProperty>& PaletteProperties() {
    static const QList<PaletteProperty> properties = [] {
        QList<PaletteProperty> colours;
        const QMetaObject& meta = Theme::staticMetaObject;
        // propertyOffset skips the properties inherited from QObject; isDark and glyphTypeColors
        // are dropped by the type test below.
        for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
            const QMetaProperty property = meta.property(i);
            if (property.metaType() != QMetaType::fromType<QColor>())
                continue;
            QString key = QString::fromLatin1(property.name());
            // For example, systemAccentColor becomes SystemAccentColor.
            key[0] = key[0].toUpper();
            colours.append({property, key});
        }
        return colours;
    }();
    return properties;
}

} // namespace

Theme::Theme(ThemeState* theme, QObject* parent)
    : QObject(parent)
    , m_theme(theme) {
    // The first fill needs no signal, since no binding can exist yet.
    Refresh();
    connect(m_theme, &ThemeState::actualThemeVariantChanged, this, [this] {
        Refresh();
        emit colorsChanged();
    });
}

Theme* Theme::create(QQmlEngine* engine, QJSEngine*) {
    // One palette object per engine, following the application's theme.
    auto* theme = new Theme(ThemeState::Current(), engine);
    // Without C++ ownership the JavaScript garbage collector could delete the singleton; the
    // engine, as its parent, deletes it instead.
    QQmlEngine::setObjectOwnership(theme, QQmlEngine::CppOwnership);
    return theme;
}

bool Theme::IsDark() const {
    return m_theme->ActualThemeVariant() == ThemeVariant::Dark;
}

QStringList Theme::PaletteKeys() {
    QStringList keys;
    for (const PaletteProperty& colour : PaletteProperties())
        keys.append(colour.key);
    return keys;
}

void Theme::Refresh() {
    {
        // One colorsChanged for the whole palette, not one per colour.
        const QSignalBlocker quiet(this);
        for (const PaletteProperty& colour : PaletteProperties())
            colour.property.write(this, m_theme->FindColor(colour.key));
    }
    // Taken after the writes because the list holds copies and would otherwise keep the previous
    // variant's colours.
    m_glyphTypeColors = {m_glyphType1Color,  m_glyphType2Color,  m_glyphType3Color,
                         m_glyphType4Color,  m_glyphType5Color,  m_glyphType6Color,
                         m_glyphType7Color,  m_glyphType8Color,  m_glyphType9Color,
                         m_glyphType10Color, m_glyphType11Color, m_glyphType12Color};
}

QVariant Theme::resource(const QString& key) const {
    const QVariant value = m_theme->FindResource(key);
    // Margins become a map with named sides; for example, QMarginsF(4, 2, 4, 2) reads in QML as
    // {left: 4, top: 2, right: 4, bottom: 2}.
    if (value.metaType() == QMetaType::fromType<QMarginsF>()) {
        const auto margins = value.value<QMarginsF>();
        return QVariantMap{{QStringLiteral("left"), margins.left()},
                           {QStringLiteral("top"), margins.top()},
                           {QStringLiteral("right"), margins.right()},
                           {QStringLiteral("bottom"), margins.bottom()}};
    }
    return value;
}

} // namespace Kestu::Controls::Core
