#include "Kestu.Tarnwick/Views/ResourceDictionaries/ThemeColors.h"

#include <QColor>

#include <utility>

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

namespace {

using Controls::Core::ResourceDictionary;

struct Entry {
    const char* key;
    QRgb argb;
};

// Both variants define the same keys, in the same order.
constexpr Entry kLight[] = {
    {"SystemAccentColor", 0xFF2563EBu},
    {"SystemAccentBackgroundColor", 0xFFE8EEF4u},
    {"SystemAccentBackgroundColorLight1", 0xFFD8E4F0u},
    {"SystemAccentColorLight1", 0xFF3B82F6u},
    {"SystemAccentColorLight2", 0xFF60A5FAu},
    {"SystemAccentColorLight3", 0xFF93C5FDu},
    {"SystemAccentColorDark1", 0xFF1D4ED8u},
    {"SystemAccentColorDark2", 0xFF1E40AFu},
    {"SystemAccentColorDark3", 0xFF1E3A8Au},
    {"SystemChromeLowColor", 0xFFC4CAD2u},
    {"SystemChromeMediumColor", 0xFFBBC2CCu},
    {"SystemChromeHighColor", 0xFFB8C2CEu},
    {"SystemChromeGrayColor", 0xFF6B7280u},
    {"SystemChromeAltLowColor", 0xFFCBD0D7u},
    {"ControlFillColorDefault", 0xFFC1C8D1u},
    {"ControlFillColorSecondary", 0xFFC7CED7u},
    {"ControlFillColorTertiary", 0xFFCDD3DCu},
    {"ControlFillColorDisabled", 0xFFB6BDC6u},
    {"ContentBackgroundColor", 0xFFC7CED7u},
    {"ControlStrokeColorDefault", 0xFF848B98u},
    {"ControlStrokeColorSecondary", 0xFF6B7280u},
    {"ControlStrokeColorDisabled", 0xFFD1D5DBu},
    {"TextFillColorPrimary", 0xFF1F2937u},
    {"TextFillColorSecondary", 0xFF374151u},
    {"TextFillColorTertiary", 0xFF4B5563u},
    {"TextFillColorDisabled", 0xFF555555u},
    {"ErrorText", 0xFF1A1A1Au},
    {"GlyphType1Color", 0xFF0D9488u},
    {"GlyphType2Color", 0xFF65A30Du},
    {"GlyphType3Color", 0xFF2563EBu},
    {"GlyphType4Color", 0xFF0891B2u},
    {"GlyphType5Color", 0xFF9333EAu},
    {"GlyphType6Color", 0xFFD97706u},
    {"GlyphType7Color", 0xFFDC2626u},
    {"GlyphType8Color", 0xFF6B7280u},
    {"GlyphType9Color", 0xFFEA580Cu},
    {"GlyphType10Color", 0xFFDB2777u},
    {"GlyphType11Color", 0xFFA16207u},
    {"GlyphType12Color", 0xFF3F6FD0u},
    {"GlyphDisabledColor", 0xFF9CA3AFu},
    {"SolidBackgroundFillColorBase", 0xFFB8BFC8u},
    {"SolidBackgroundFillColorSecondary", 0xFFB2B9C2u},
    {"SolidBackgroundFillColorTertiary", 0xFFACB3BCu},
    {"SubtleFillColorTransparent", 0x00000000u},
    {"SubtleFillColor", 0xFFC2CAD4u},
    {"SubtleFillColorSecondary", 0xFFC3CAD3u},
    {"SubtleFillColorTertiary", 0xFFCACFD8u},
    {"SmokeFillColorDefault", 0x40000000u},
    {"MenuBackgroundColor", 0xFFC7CED7u},
    {"MenuFlyoutPresenterBackground", 0xFFC7CED7u},
    {"MenuFlyoutPresenterBorderBrush", 0xFF848B98u},
    {"ComboBoxDropDownBackground", 0xFFC7CED7u},
    {"ComboBoxDropDownBorderBrush", 0xFF848B98u},
};

constexpr Entry kDark[] = {
    {"SystemAccentColor", 0xFFBF4800u},
    {"SystemAccentBackgroundColor", 0xFF1F3760u},
    {"SystemAccentBackgroundColorLight1", 0xFF2F4978u},
    {"SystemAccentColorLight1", 0xFFD45C17u},
    {"SystemAccentColorLight2", 0xFFE86F2Du},
    {"SystemAccentColorLight3", 0xFFFC8243u},
    {"SystemAccentColorDark1", 0xFF8B3500u},
    {"SystemAccentColorDark2", 0xFF6B2800u},
    {"SystemAccentColorDark3", 0xFF4D1C00u},
    {"SystemChromeLowColor", 0xFF181C22u},
    {"SystemChromeMediumColor", 0xFF212932u},
    {"SystemChromeHighColor", 0xFF2A3542u},
    {"SystemChromeGrayColor", 0xFF6B7A9Bu},
    {"SystemChromeAltLowColor", 0xFF1F242Fu},
    {"ControlFillColorDefault", 0xFF2A3542u},
    {"ControlFillColorSecondary", 0xFF2F3B4Au},
    {"ControlFillColorTertiary", 0xFF252F3Au},
    {"ControlFillColorDisabled", 0xFF28323Eu},
    {"ContentBackgroundColor", 0xFF26303Cu},
    {"ControlStrokeColorDefault", 0xFF4C5A7Au},
    {"ControlStrokeColorSecondary", 0xFF7A8AB0u},
    {"ControlStrokeColorDisabled", 0xFF3B465Fu},
    {"TextFillColorPrimary", 0xFFD5DDE4u},
    {"TextFillColorSecondary", 0xFFC2CBD5u},
    {"TextFillColorTertiary", 0xFFB1BECEu},
    {"TextFillColorDisabled", 0xFFA5B0BAu},
    {"ErrorText", 0xFFD5DDE4u},
    {"GlyphType1Color", 0xFF12A8A8u},
    {"GlyphType2Color", 0xFF6BA02Bu},
    {"GlyphType3Color", 0xFF3387C7u},
    {"GlyphType4Color", 0xFF4DBCC5u},
    {"GlyphType5Color", 0xFFBB68C6u},
    {"GlyphType6Color", 0xFFDD9B03u},
    {"GlyphType7Color", 0xFFCA595Du},
    {"GlyphType8Color", 0xFF9EA6AEu},
    {"GlyphType9Color", 0xFFE07B39u},
    {"GlyphType10Color", 0xFFD4637Au},
    {"GlyphType11Color", 0xFFC4A35Au},
    {"GlyphType12Color", 0xFF87A9FFu},
    {"GlyphDisabledColor", 0xFF4C5A7Au},
    {"SolidBackgroundFillColorBase", 0xFF181C22u},
    {"SolidBackgroundFillColorSecondary", 0xFF2A3542u},
    {"SolidBackgroundFillColorTertiary", 0xFF2A3542u},
    {"SubtleFillColorTransparent", 0x00FFFFFFu},
    {"SubtleFillColor", 0xFF404D66u},
    {"SubtleFillColorSecondary", 0xFF333F52u},
    {"SubtleFillColorTertiary", 0xFF2A3542u},
    {"SmokeFillColorDefault", 0x660A1626u},
    {"MenuBackgroundColor", 0xFF1E252Fu},
    {"MenuFlyoutPresenterBackground", 0xFF1E252Fu},
    {"MenuFlyoutPresenterBorderBrush", 0xFF4C5A7Au},
    {"ComboBoxDropDownBackground", 0xFF1E252Fu},
    {"ComboBoxDropDownBorderBrush", 0xFF4C5A7Au},
};

template <std::size_t N> ResourceDictionary* MakeVariant(const Entry (&entries)[N]) {
    auto* dictionary = new ResourceDictionary;
    for (const Entry& entry : entries)
        dictionary->Add(QString::fromLatin1(entry.key), QColor::fromRgba(entry.argb));
    return dictionary;
}

} // namespace

ThemeColors::ThemeColors(QObject* parent)
    : ResourceDictionary(parent) {
    SetThemeDictionary(Controls::Core::ThemeVariant::Light, MakeVariant(kLight));
    SetThemeDictionary(Controls::Core::ThemeVariant::Dark, MakeVariant(kDark));
}

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
