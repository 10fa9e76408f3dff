/*
 * Declares the QML singleton that gives QML the application theme's colours. Each colour property
 * has an inline getter that passes one fixed key to color(): the property name with its first
 * letter in upper case. color() asks the ApplicationTheme for that key under the variant in force.
 * Every property uses the same notify signal, colorsChanged, so one variant switch makes all
 * bindings re-evaluate together. Nothing is cached: each read does a fresh lookup, so a read after
 * the signal always sees the current resources.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough, because create() only takes the engines by pointer.
class QQmlEngine;
class QJSEngine;

namespace Kestu::Controls::Core {

// Held only by pointer, so only Theme.cpp needs the full type.
class ApplicationTheme;

// The palette as QML reads it: one colour property per palette key (lower camel case), resolved
// for the theme variant in force. Every property changes when the variant changes, so bindings
// re-evaluate and open windows repaint without being rebuilt. A key that no dictionary defines
// reads as transparent.
class Theme : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ IsDark NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColor READ systemAccentColor NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor systemAccentBackgroundColor READ systemAccentBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentBackgroundColorLight1 READ systemAccentBackgroundColorLight1
                   NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorLight1 READ systemAccentColorLight1 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorLight2 READ systemAccentColorLight2 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorLight3 READ systemAccentColorLight3 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorDark1 READ systemAccentColorDark1 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorDark2 READ systemAccentColorDark2 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemAccentColorDark3 READ systemAccentColorDark3 NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemChromeLowColor READ systemChromeLowColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemChromeMediumColor READ systemChromeMediumColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemChromeHighColor READ systemChromeHighColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemChromeGrayColor READ systemChromeGrayColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor systemChromeAltLowColor READ systemChromeAltLowColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlFillColorDefault READ controlFillColorDefault NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlFillColorSecondary READ controlFillColorSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlFillColorTertiary READ controlFillColorTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlFillColorDisabled READ controlFillColorDisabled NOTIFY colorsChanged)
    Q_PROPERTY(QColor contentBackgroundColor READ contentBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor controlStrokeColorDefault READ controlStrokeColorDefault NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor controlStrokeColorSecondary READ controlStrokeColorSecondary NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor controlStrokeColorDisabled READ controlStrokeColorDisabled NOTIFY colorsChanged)
    Q_PROPERTY(QColor textFillColorPrimary READ textFillColorPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textFillColorSecondary READ textFillColorSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textFillColorTertiary READ textFillColorTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor textFillColorDisabled READ textFillColorDisabled NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorText READ errorText NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType1Color READ glyphType1Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType2Color READ glyphType2Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType3Color READ glyphType3Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType4Color READ glyphType4Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType5Color READ glyphType5Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType6Color READ glyphType6Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType7Color READ glyphType7Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType8Color READ glyphType8Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType9Color READ glyphType9Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType10Color READ glyphType10Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType11Color READ glyphType11Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphType12Color READ glyphType12Color NOTIFY colorsChanged)
    Q_PROPERTY(QColor glyphDisabledColor READ glyphDisabledColor NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor solidBackgroundFillColorBase READ solidBackgroundFillColorBase NOTIFY colorsChanged)
    Q_PROPERTY(QColor solidBackgroundFillColorSecondary READ solidBackgroundFillColorSecondary
                   NOTIFY colorsChanged)
    Q_PROPERTY(QColor solidBackgroundFillColorTertiary READ solidBackgroundFillColorTertiary NOTIFY
                   colorsChanged)
    Q_PROPERTY(
        QColor subtleFillColorTransparent READ subtleFillColorTransparent NOTIFY colorsChanged)
    Q_PROPERTY(QColor subtleFillColor READ subtleFillColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor subtleFillColorSecondary READ subtleFillColorSecondary NOTIFY colorsChanged)
    Q_PROPERTY(QColor subtleFillColorTertiary READ subtleFillColorTertiary NOTIFY colorsChanged)
    Q_PROPERTY(QColor smokeFillColorDefault READ smokeFillColorDefault NOTIFY colorsChanged)
    Q_PROPERTY(QColor menuBackgroundColor READ menuBackgroundColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor menuFlyoutPresenterBackground READ menuFlyoutPresenterBackground NOTIFY
                   colorsChanged)
    Q_PROPERTY(QColor menuFlyoutPresenterBorderBrush READ menuFlyoutPresenterBorderBrush NOTIFY
                   colorsChanged)
    Q_PROPERTY(
        QColor comboBoxDropDownBackground READ comboBoxDropDownBackground NOTIFY colorsChanged)
    Q_PROPERTY(
        QColor comboBoxDropDownBorderBrush READ comboBoxDropDownBorderBrush NOTIFY colorsChanged)

public:
    // theme must not be null and must outlive this object: the constructor connects to it and
    // every getter dereferences it.
    explicit Theme(ApplicationTheme* theme, QObject* parent = nullptr);
    // The factory the QML engine calls for the singleton. It binds the instance to
    // ApplicationTheme::Current(), makes the engine its parent, and ignores scriptEngine.
    static Theme* create(QQmlEngine* engine, QJSEngine* scriptEngine);

    // Backs isDark. It is true only for ThemeVariant::Dark, so every other variant reads false. It
    // shares colorsChanged with the colours because it depends on the same variant.
    bool IsDark() const;
    // The colour of a palette key for the variant in force.
    Q_INVOKABLE QColor color(const QString& key) const;
    // Any application resource for the variant in force (numbers, geometries; thicknesses as
    // {left, top, right, bottom}); undefined when missing.
    Q_INVOKABLE QVariant resource(const QString& key) const;

    // ApplicationPalette maps this same key, SystemAccentColor, to the Highlight and Link roles,
    // so QML accents and the QPalette selection colour come from one resource.
    QColor systemAccentColor() const { return color(QStringLiteral("SystemAccentColor")); }
    QColor systemAccentBackgroundColor() const {
        return color(QStringLiteral("SystemAccentBackgroundColor"));
    }
    QColor systemAccentBackgroundColorLight1() const {
        return color(QStringLiteral("SystemAccentBackgroundColorLight1"));
    }
    QColor systemAccentColorLight1() const {
        return color(QStringLiteral("SystemAccentColorLight1"));
    }
    QColor systemAccentColorLight2() const {
        return color(QStringLiteral("SystemAccentColorLight2"));
    }
    QColor systemAccentColorLight3() const {
        return color(QStringLiteral("SystemAccentColorLight3"));
    }
    // SystemAccentColorDark1 is also the colour ApplicationPalette gives to LinkVisited.
    QColor systemAccentColorDark1() const {
        return color(QStringLiteral("SystemAccentColorDark1"));
    }
    QColor systemAccentColorDark2() const {
        return color(QStringLiteral("SystemAccentColorDark2"));
    }
    QColor systemAccentColorDark3() const {
        return color(QStringLiteral("SystemAccentColorDark3"));
    }
    // ApplicationPalette also uses SystemChromeHighColor for its Light role and
    // SystemChromeMediumColor (below) for Midlight, which colour hovered and pressed items.
    QColor systemChromeLowColor() const { return color(QStringLiteral("SystemChromeLowColor")); }
    QColor systemChromeMediumColor() const {
        return color(QStringLiteral("SystemChromeMediumColor"));
    }
    QColor systemChromeHighColor() const { return color(QStringLiteral("SystemChromeHighColor")); }
    QColor systemChromeGrayColor() const { return color(QStringLiteral("SystemChromeGrayColor")); }
    QColor systemChromeAltLowColor() const {
        return color(QStringLiteral("SystemChromeAltLowColor"));
    }
    // ControlFillColorDefault is also ApplicationPalette's Base and Button colour and the normal
    // check box fill. The Secondary key below serves AlternateBase and the check box fill on
    // pointer-over and press. The Disabled key serves the disabled Base, Button and check box
    // fill.
    QColor controlFillColorDefault() const {
        return color(QStringLiteral("ControlFillColorDefault"));
    }
    QColor controlFillColorSecondary() const {
        return color(QStringLiteral("ControlFillColorSecondary"));
    }
    QColor controlFillColorTertiary() const {
        return color(QStringLiteral("ControlFillColorTertiary"));
    }
    QColor controlFillColorDisabled() const {
        return color(QStringLiteral("ControlFillColorDisabled"));
    }
    QColor contentBackgroundColor() const {
        return color(QStringLiteral("ContentBackgroundColor"));
    }
    // The stroke keys match the check box outline: Default when normal, Secondary on pointer-over
    // and press (also ApplicationPalette's Mid role), and Disabled when disabled.
    QColor controlStrokeColorDefault() const {
        return color(QStringLiteral("ControlStrokeColorDefault"));
    }
    QColor controlStrokeColorSecondary() const {
        return color(QStringLiteral("ControlStrokeColorSecondary"));
    }
    QColor controlStrokeColorDisabled() const {
        return color(QStringLiteral("ControlStrokeColorDisabled"));
    }
    // TextFillColorPrimary is the most shared key. ApplicationPalette uses it for window,
    // tool-tip, button, bright, plain and highlighted text, and the check box uses it for its
    // foreground in all four modes.
    QColor textFillColorPrimary() const { return color(QStringLiteral("TextFillColorPrimary")); }
    QColor textFillColorSecondary() const {
        return color(QStringLiteral("TextFillColorSecondary"));
    }
    // TextFillColorTertiary also serves PlaceholderText and the normal check glyph.
    // TextFillColorDisabled, below, colours the disabled text roles of ApplicationPalette.
    QColor textFillColorTertiary() const { return color(QStringLiteral("TextFillColorTertiary")); }
    QColor textFillColorDisabled() const { return color(QStringLiteral("TextFillColorDisabled")); }
    QColor errorText() const { return color(QStringLiteral("ErrorText")); }
    // Neither ApplicationPalette's role table nor the check box brushes use the glyph keys, so QML
    // reaches them through these properties or color().
    QColor glyphType1Color() const { return color(QStringLiteral("GlyphType1Color")); }
    QColor glyphType2Color() const { return color(QStringLiteral("GlyphType2Color")); }
    QColor glyphType3Color() const { return color(QStringLiteral("GlyphType3Color")); }
    QColor glyphType4Color() const { return color(QStringLiteral("GlyphType4Color")); }
    QColor glyphType5Color() const { return color(QStringLiteral("GlyphType5Color")); }
    QColor glyphType6Color() const { return color(QStringLiteral("GlyphType6Color")); }
    QColor glyphType7Color() const { return color(QStringLiteral("GlyphType7Color")); }
    QColor glyphType8Color() const { return color(QStringLiteral("GlyphType8Color")); }
    QColor glyphType9Color() const { return color(QStringLiteral("GlyphType9Color")); }
    QColor glyphType10Color() const { return color(QStringLiteral("GlyphType10Color")); }
    QColor glyphType11Color() const { return color(QStringLiteral("GlyphType11Color")); }
    QColor glyphType12Color() const { return color(QStringLiteral("GlyphType12Color")); }
    QColor glyphDisabledColor() const { return color(QStringLiteral("GlyphDisabledColor")); }
    QColor solidBackgroundFillColorBase() const {
        return color(QStringLiteral("SolidBackgroundFillColorBase"));
    }
    QColor solidBackgroundFillColorSecondary() const {
        return color(QStringLiteral("SolidBackgroundFillColorSecondary"));
    }
    QColor solidBackgroundFillColorTertiary() const {
        return color(QStringLiteral("SolidBackgroundFillColorTertiary"));
    }
    QColor subtleFillColorTransparent() const {
        return color(QStringLiteral("SubtleFillColorTransparent"));
    }
    QColor subtleFillColor() const { return color(QStringLiteral("SubtleFillColor")); }
    QColor subtleFillColorSecondary() const {
        return color(QStringLiteral("SubtleFillColorSecondary"));
    }
    QColor subtleFillColorTertiary() const {
        return color(QStringLiteral("SubtleFillColorTertiary"));
    }
    // SmokeFillColorDefault is also ApplicationPalette's Shadow role.
    QColor smokeFillColorDefault() const { return color(QStringLiteral("SmokeFillColorDefault")); }
    QColor menuBackgroundColor() const { return color(QStringLiteral("MenuBackgroundColor")); }
    // MenuFlyoutPresenterBackground is also ApplicationPalette's Window and ToolTipBase colour,
    // and MenuFlyoutPresenterBorderBrush below is its Dark role. QML menus and stock popups
    // therefore share one surface and border colour.
    QColor menuFlyoutPresenterBackground() const {
        return color(QStringLiteral("MenuFlyoutPresenterBackground"));
    }
    QColor menuFlyoutPresenterBorderBrush() const {
        return color(QStringLiteral("MenuFlyoutPresenterBorderBrush"));
    }
    // The combo box drop-down keys have no entry in ApplicationPalette's role table.
    QColor comboBoxDropDownBackground() const {
        return color(QStringLiteral("ComboBoxDropDownBackground"));
    }
    QColor comboBoxDropDownBorderBrush() const {
        return color(QStringLiteral("ComboBoxDropDownBorderBrush"));
    }

signals:
    // The constructor forwards ApplicationTheme::actualThemeVariantChanged to this signal, which
    // is the notify signal of every property, so QML re-reads them all after a switch. A resource
    // change within the same variant does not travel through this connection.
    void colorsChanged();

private:
    // Not owned; set once in the constructor and never changed.
    ApplicationTheme* m_theme;
};

} // namespace Kestu::Controls::Core
