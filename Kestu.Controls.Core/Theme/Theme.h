/*
 * Declares the palette singleton that QML reads, built by reflection: every QColor property with a
 * MEMBER field is found at run time through the meta-object. Refresh writes each one from the
 * palette key spelt like the property with an upper-case first letter. Adding a colour therefore
 * needs only a Q_PROPERTY and its field, and the two must agree. All properties share
 * colorsChanged as their notify signal, and glyphTypeColors repeats the twelve glyph colours as
 * one list. The object reads through a ThemeState it does not own.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// Declared only for the signature of create.
class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Core {

// Held as a pointer; its actualThemeVariantChanged signal drives Refresh.
class ThemeState;

// The palette as QML reads it: one colour property per palette key (lower camel case), each the
// key's colour for the variant in force. All of them are read from the application's resources
// when the object is made and again, together, whenever the variant changes; colorsChanged then
// tells every binding at once, so open windows repaint without being rebuilt. A key that no
// dictionary defines reads as transparent. QML only reads them. UI thread only.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ IsDark NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor systemAccentColor MEMBER m_systemAccentColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor systemAccentBackgroundColor MEMBER m_systemAccentBackgroundColor NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor systemAccentBackgroundColorLight1 MEMBER m_systemAccentBackgroundColorLight1
                   NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorLight1 MEMBER m_systemAccentColorLight1 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorLight2 MEMBER m_systemAccentColorLight2 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorLight3 MEMBER m_systemAccentColorLight3 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorDark1 MEMBER m_systemAccentColorDark1 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorDark2 MEMBER m_systemAccentColorDark2 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemAccentColorDark3 MEMBER m_systemAccentColorDark3 NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor systemChromeLowColor MEMBER m_systemChromeLowColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemChromeMediumColor MEMBER m_systemChromeMediumColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemChromeHighColor MEMBER m_systemChromeHighColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemChromeGrayColor MEMBER m_systemChromeGrayColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor systemChromeAltLowColor MEMBER m_systemChromeAltLowColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor controlFillColorDefault MEMBER m_controlFillColorDefault NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor controlFillColorSecondary MEMBER m_controlFillColorSecondary NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor controlFillColorTertiary MEMBER m_controlFillColorTertiary NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor controlFillColorDisabled MEMBER m_controlFillColorDisabled NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(
        QColor contentBackgroundColor MEMBER m_contentBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor controlStrokeColorDefault MEMBER m_controlStrokeColorDefault NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor controlStrokeColorSecondary MEMBER m_controlStrokeColorSecondary NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor controlStrokeColorDisabled MEMBER m_controlStrokeColorDisabled NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor textFillColorPrimary MEMBER m_textFillColorPrimary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor textFillColorSecondary MEMBER m_textFillColorSecondary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor textFillColorTertiary MEMBER m_textFillColorTertiary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor textFillColorDisabled MEMBER m_textFillColorDisabled NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor errorText MEMBER m_errorText NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType1Color MEMBER m_glyphType1Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType2Color MEMBER m_glyphType2Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType3Color MEMBER m_glyphType3Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType4Color MEMBER m_glyphType4Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType5Color MEMBER m_glyphType5Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType6Color MEMBER m_glyphType6Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType7Color MEMBER m_glyphType7Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType8Color MEMBER m_glyphType8Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType9Color MEMBER m_glyphType9Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType10Color MEMBER m_glyphType10Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType11Color MEMBER m_glyphType11Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphType12Color MEMBER m_glyphType12Color NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor glyphDisabledColor MEMBER m_glyphDisabledColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor solidBackgroundFillColorBase MEMBER m_solidBackgroundFillColorBase NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor solidBackgroundFillColorSecondary MEMBER m_solidBackgroundFillColorSecondary
                   NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor solidBackgroundFillColorTertiary MEMBER m_solidBackgroundFillColorTertiary
                   NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor subtleFillColorTransparent MEMBER m_subtleFillColorTransparent NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor subtleFillColor MEMBER m_subtleFillColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor subtleFillColorSecondary MEMBER m_subtleFillColorSecondary NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(
        QColor subtleFillColorTertiary MEMBER m_subtleFillColorTertiary NOTIFY colorsChanged FINAL)
    Q_PROPERTY(
        QColor smokeFillColorDefault MEMBER m_smokeFillColorDefault NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor menuBackgroundColor MEMBER m_menuBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor menuFlyoutPresenterBackground MEMBER m_menuFlyoutPresenterBackground NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor menuFlyoutPresenterBorderBrush MEMBER m_menuFlyoutPresenterBorderBrush NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor comboBoxDropDownBackground MEMBER m_comboBoxDropDownBackground NOTIFY
                   colorsChanged FINAL)
    Q_PROPERTY(QColor comboBoxDropDownBorderBrush MEMBER m_comboBoxDropDownBorderBrush NOTIFY
                   colorsChanged FINAL)
    // GlyphType1Color to GlyphType12Color, in order: the colour of glyph type n is at n - 1.
    Q_PROPERTY(QVariantList glyphTypeColors READ GlyphTypeColors NOTIFY colorsChanged FINAL)

public:
    // Refresh dereferences the state at once, so it must not be null; every colour is set before
    // the constructor returns.
    explicit Theme(ThemeState* theme, QObject* parent = nullptr);
    // The QML_SINGLETON registration calls this, once per engine, to make the instance; the second
    // argument goes unused.
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // The palette keys that have a colour property here, in declaration order.
    static QStringList PaletteKeys();

    // Compares the resolved variant, so when Default is requested it is true only when the system
    // is dark.
    bool IsDark() const;
    // Returned by reference to the member. The list holds copies of the twelve glyph colours taken
    // at the last Refresh, so writing one glyph field on its own does not change it.
    const QVariantList& GlyphTypeColors() const { return m_glyphTypeColors; }
    // Any application resource for the variant in force (numbers, geometries; thicknesses as
    // {left, top, right, bottom}); undefined when missing. For keys that have no typed name.
    Q_INVOKABLE QVariant resource(const QString& key) const;

signals:
    // Emitted once per variant change, after every field is written. It is never emitted during
    // Refresh itself, whose writes are blocked, and not for the first fill in the constructor.
    void colorsChanged();

private:
    // Writes each colour property through its QMetaProperty, which for a MEMBER property sets the
    // field; the keys come in declaration order. It is private because its only callers are the
    // constructor and the variant-change handler, and calling it alone sends no colorsChanged.
    void Refresh();

    // Read by every lookup; it is neither owned nor reparented.
    ThemeState* m_theme;
    // Rebuilt on every Refresh with QColor values; index 0 holds glyph type 1.
    QVariantList m_glyphTypeColors;
    // Each field below backs the property of the same name without the m_ prefix;
    // m_systemAccentColor, for instance, is filled from the key SystemAccentColor. A field with no
    // matching QColor property is never written and stays an invalid QColor.
    QColor m_systemAccentColor;
    QColor m_systemAccentBackgroundColor;
    QColor m_systemAccentBackgroundColorLight1;
    QColor m_systemAccentColorLight1;
    QColor m_systemAccentColorLight2;
    QColor m_systemAccentColorLight3;
    QColor m_systemAccentColorDark1;
    QColor m_systemAccentColorDark2;
    QColor m_systemAccentColorDark3;
    QColor m_systemChromeLowColor;
    QColor m_systemChromeMediumColor;
    QColor m_systemChromeHighColor;
    QColor m_systemChromeGrayColor;
    QColor m_systemChromeAltLowColor;
    // After Refresh, a key the dictionaries lack leaves its field transparent, which is
    // FindColor's fallback, rather than invalid.
    QColor m_controlFillColorDefault;
    QColor m_controlFillColorSecondary;
    QColor m_controlFillColorTertiary;
    QColor m_controlFillColorDisabled;
    QColor m_contentBackgroundColor;
    QColor m_controlStrokeColorDefault;
    QColor m_controlStrokeColorSecondary;
    QColor m_controlStrokeColorDisabled;
    QColor m_textFillColorPrimary;
    QColor m_textFillColorSecondary;
    QColor m_textFillColorTertiary;
    QColor m_textFillColorDisabled;
    // Filled from the key ErrorText, with no Color suffix, since the key follows the property name
    // as written.
    QColor m_errorText;
    // Refresh copies these twelve, in this order, into m_glyphTypeColors; a further glyph type
    // needs a field, a property and a place in that list.
    QColor m_glyphType1Color;
    QColor m_glyphType2Color;
    QColor m_glyphType3Color;
    QColor m_glyphType4Color;
    QColor m_glyphType5Color;
    QColor m_glyphType6Color;
    QColor m_glyphType7Color;
    QColor m_glyphType8Color;
    QColor m_glyphType9Color;
    QColor m_glyphType10Color;
    QColor m_glyphType11Color;
    QColor m_glyphType12Color;
    // Not part of glyphTypeColors, although it is named like the glyph colours.
    QColor m_glyphDisabledColor;
    QColor m_solidBackgroundFillColorBase;
    QColor m_solidBackgroundFillColorSecondary;
    QColor m_solidBackgroundFillColorTertiary;
    QColor m_subtleFillColorTransparent;
    QColor m_subtleFillColor;
    QColor m_subtleFillColorSecondary;
    QColor m_subtleFillColorTertiary;
    QColor m_smokeFillColorDefault;
    // Although named after brushes, these read their keys as colours: a key holding anything that
    // does not convert to QColor leaves the field transparent.
    QColor m_menuBackgroundColor;
    QColor m_menuFlyoutPresenterBackground;
    QColor m_menuFlyoutPresenterBorderBrush;
    QColor m_comboBoxDropDownBackground;
    QColor m_comboBoxDropDownBorderBrush;
};

} // namespace Kestu::Controls::Core
