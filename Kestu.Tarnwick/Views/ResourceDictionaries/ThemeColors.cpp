/*
 * Builds the palette from one table. Each row names a key with its light and its dark ARGB value.
 * MakeVariant walks the whole table once per variant and picks the column through a pointer to
 * member, so both variant dictionaries always receive exactly the same keys. The constructor
 * attaches the two dictionaries to itself as the theme dictionaries for ThemeVariant::Light and
 * ThemeVariant::Dark. ResourceDictionary decides which of the two answers a lookup.
 */
#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QColor>

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

namespace {

using Controls::Core::ResourceDictionary;

// One row per key: its colour in the light and in the dark variant, as ARGB.
struct PaletteRow {
    // A Latin-1 literal, converted to a QString separately for each variant dictionary.
    const char* key;
    // QRgb holds 0xAARRGGBB with alpha in the top byte. A value starting 0xFF is opaque and one
    // starting 0x00 is fully transparent, which is why the conversion must keep the alpha.
    QRgb light;
    QRgb dark;
};

// The table is evaluated at compile time. A new key needs both a light and a dark value in the
// same row, so neither variant can lack it.
constexpr PaletteRow kPalette[] = {
    {"SystemAccentColor", 0xFF2563EBu, 0xFFBF4800u},
    {"SystemAccentBackgroundColor", 0xFFE8EEF4u, 0xFF1F3760u},
    {"SystemAccentBackgroundColorLight1", 0xFFD8E4F0u, 0xFF2F4978u},
    {"SystemAccentColorLight1", 0xFF3B82F6u, 0xFFD45C17u},
    {"SystemAccentColorLight2", 0xFF60A5FAu, 0xFFE86F2Du},
    {"SystemAccentColorLight3", 0xFF93C5FDu, 0xFFFC8243u},
    {"SystemAccentColorDark1", 0xFF1D4ED8u, 0xFF8B3500u},
    {"SystemAccentColorDark2", 0xFF1E40AFu, 0xFF6B2800u},
    {"SystemAccentColorDark3", 0xFF1E3A8Au, 0xFF4D1C00u},
    {"SystemChromeLowColor", 0xFFC4CAD2u, 0xFF181C22u},
    {"SystemChromeMediumColor", 0xFFBBC2CCu, 0xFF212932u},
    {"SystemChromeHighColor", 0xFFB8C2CEu, 0xFF2A3542u},
    {"SystemChromeGrayColor", 0xFF6B7280u, 0xFF6B7A9Bu},
    {"SystemChromeAltLowColor", 0xFFCBD0D7u, 0xFF1F242Fu},
    {"ControlFillColorDefault", 0xFFC1C8D1u, 0xFF2A3542u},
    {"ControlFillColorSecondary", 0xFFC7CED7u, 0xFF2F3B4Au},
    {"ControlFillColorTertiary", 0xFFCDD3DCu, 0xFF252F3Au},
    {"ControlFillColorDisabled", 0xFFB6BDC6u, 0xFF28323Eu},
    {"ContentBackgroundColor", 0xFFC7CED7u, 0xFF26303Cu},
    {"ControlStrokeColorDefault", 0xFF848B98u, 0xFF4C5A7Au},
    {"ControlStrokeColorSecondary", 0xFF6B7280u, 0xFF7A8AB0u},
    {"ControlStrokeColorDisabled", 0xFFD1D5DBu, 0xFF3B465Fu},
    {"TextFillColorPrimary", 0xFF1F2937u, 0xFFD5DDE4u},
    {"TextFillColorSecondary", 0xFF374151u, 0xFFC2CBD5u},
    {"TextFillColorTertiary", 0xFF4B5563u, 0xFFB1BECEu},
    {"TextFillColorDisabled", 0xFF555555u, 0xFFA5B0BAu},
    {"ErrorText", 0xFF1A1A1Au, 0xFFD5DDE4u},
    {"GlyphType1Color", 0xFF0D9488u, 0xFF12A8A8u},
    {"GlyphType2Color", 0xFF65A30Du, 0xFF6BA02Bu},
    {"GlyphType3Color", 0xFF2563EBu, 0xFF3387C7u},
    {"GlyphType4Color", 0xFF0891B2u, 0xFF4DBCC5u},
    {"GlyphType5Color", 0xFF9333EAu, 0xFFBB68C6u},
    {"GlyphType6Color", 0xFFD97706u, 0xFFDD9B03u},
    {"GlyphType7Color", 0xFFDC2626u, 0xFFCA595Du},
    {"GlyphType8Color", 0xFF6B7280u, 0xFF9EA6AEu},
    {"GlyphType9Color", 0xFFEA580Cu, 0xFFE07B39u},
    {"GlyphType10Color", 0xFFDB2777u, 0xFFD4637Au},
    {"GlyphType11Color", 0xFFA16207u, 0xFFC4A35Au},
    {"GlyphType12Color", 0xFF3F6FD0u, 0xFF87A9FFu},
    {"GlyphDisabledColor", 0xFF9CA3AFu, 0xFF4C5A7Au},
    {"SolidBackgroundFillColorBase", 0xFFB8BFC8u, 0xFF181C22u},
    {"SolidBackgroundFillColorSecondary", 0xFFB2B9C2u, 0xFF2A3542u},
    {"SolidBackgroundFillColorTertiary", 0xFFACB3BCu, 0xFF2A3542u},
    {"SubtleFillColorTransparent", 0x00000000u, 0x00FFFFFFu},
    {"SubtleFillColor", 0xFFC2CAD4u, 0xFF404D66u},
    {"SubtleFillColorSecondary", 0xFFC3CAD3u, 0xFF333F52u},
    {"SubtleFillColorTertiary", 0xFFCACFD8u, 0xFF2A3542u},
    {"SmokeFillColorDefault", 0x40000000u, 0x660A1626u},
    {"MenuBackgroundColor", 0xFFC7CED7u, 0xFF1E252Fu},
    {"MenuFlyoutPresenterBackground", 0xFFC7CED7u, 0xFF1E252Fu},
    {"MenuFlyoutPresenterBorderBrush", 0xFF848B98u, 0xFF4C5A7Au},
    {"ComboBoxDropDownBackground", 0xFFC7CED7u, 0xFF1E252Fu},
    {"ComboBoxDropDownBorderBrush", 0xFF848B98u, 0xFF4C5A7Au},
};

// variant selects a column of the table: &PaletteRow::light reads the second value of each row and
// &PaletteRow::dark reads the third. The dictionary is created without a parent.
ResourceDictionary* MakeVariant(QRgb PaletteRow::*variant) {
    auto* dictionary = new ResourceDictionary;
    for (const PaletteRow& entry : kPalette)
        dictionary->Add(QString::fromLatin1(entry.key), QColor::fromRgba(entry.*variant));
    return dictionary;
}

} // namespace

ThemeColors::ThemeColors(QObject* parent)
    : ResourceDictionary(parent) {
    // Both calls run at construction, so both variants exist before the object is used.
    SetThemeDictionary(Controls::Core::ThemeVariant::Light, MakeVariant(&PaletteRow::light));
    SetThemeDictionary(Controls::Core::ThemeVariant::Dark, MakeVariant(&PaletteRow::dark));
}

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
