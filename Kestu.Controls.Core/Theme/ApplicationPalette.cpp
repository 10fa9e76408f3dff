/*
 * Builds the application QPalette from palette keys and keeps it current. BuildPalette looks up
 * each role's key for a given variant and keeps only values that are QColors. The
 * ApplicationPalette object rebuilds and installs the palette when it is created and on every
 * variant change. Refresh rebuilds it only when the resources now give a different result.
 * InstallApplicationPalette makes sure at most one exists as a direct child of the theme state.
 */
#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"

#include "Kestu.Controls.Core/Theme/ThemeState.h"

#include <QColor>
#include <QGuiApplication>

#include <optional>

namespace Kestu::Controls::Core {

namespace {

// Pairs a QPalette role with the palette key that colours it; the key is a Latin-1 literal,
// converted when it is looked up.
struct RoleKey {
    QPalette::ColorRole role;
    const char* key;
};

// Which palette key colours each role.
constexpr RoleKey kRoles[] = {
    {QPalette::Window, "MenuFlyoutPresenterBackground"}, // menus, drop-down lists, panes
    {QPalette::WindowText, "TextFillColorPrimary"},
    {QPalette::Base, "ControlFillColorDefault"},
    {QPalette::AlternateBase, "ControlFillColorSecondary"},
    {QPalette::ToolTipBase, "MenuFlyoutPresenterBackground"},
    {QPalette::ToolTipText, "TextFillColorPrimary"},
    {QPalette::PlaceholderText, "TextFillColorTertiary"},
    {QPalette::Text, "TextFillColorPrimary"},
    {QPalette::Button, "ControlFillColorDefault"},
    {QPalette::ButtonText, "TextFillColorPrimary"},
    {QPalette::BrightText, "TextFillColorPrimary"},
    {QPalette::Light, "SystemChromeHighColor"},      // hovered menu and list items
    {QPalette::Midlight, "SystemChromeMediumColor"}, // pressed items, switch tracks
    {QPalette::Mid, "ControlStrokeColorSecondary"},  // scroll bar handles, outlines
    {QPalette::Dark, "MenuFlyoutPresenterBorderBrush"},
    {QPalette::Shadow, "SmokeFillColorDefault"},
    {QPalette::Highlight, "SystemAccentColor"}, // accent: selection and focus frames
    {QPalette::HighlightedText, "TextFillColorPrimary"},
    {QPalette::Link, "SystemAccentColor"},
    {QPalette::LinkVisited, "SystemAccentColorDark1"},
};

// Applied after kRoles, because setColor without a group sets all groups; these later writes
// replace only the Disabled group.
constexpr RoleKey kDisabledRoles[] = {
    {QPalette::WindowText, "TextFillColorDisabled"}, {QPalette::Text, "TextFillColorDisabled"},
    {QPalette::ButtonText, "TextFillColorDisabled"}, {QPalette::Button, "ControlFillColorDisabled"},
    {QPalette::Base, "ControlFillColorDisabled"},
};

// A missing key or a value that is not a QColor gives nullopt, so the role keeps its stock colour
// instead of receiving an invalid QColor.
std::optional<QColor> ColorOf(const ThemeState& theme, const char* key, ThemeVariant variant) {
    const QVariant value = theme.FindResource(QString::fromLatin1(key), variant);
    if (value.metaType() != QMetaType::fromType<QColor>())
        return std::nullopt;
    return value.value<QColor>();
}

} // namespace

// The theme state is the parent, so the palette is deleted with it and InstallApplicationPalette
// can find it as a child. Apply runs at once, so the QPalette is set before any variant change.
ApplicationPalette::ApplicationPalette(ThemeState& theme)
    : QObject(&theme)
    , m_theme(theme) {
    connect(&m_theme, &ThemeState::actualThemeVariantChanged, this, &ApplicationPalette::Apply);
    Apply();
}

// Starts from a default QPalette, so any role whose key fails to resolve stays at Qt's stock
// colour.
QPalette ApplicationPalette::BuildPalette(const ThemeState& theme, ThemeVariant variant) {
    QPalette palette;
    for (const RoleKey& entry : kRoles)
        if (const auto color = ColorOf(theme, entry.key, variant))
            palette.setColor(entry.role, *color);
    for (const RoleKey& entry : kDisabledRoles)
        if (const auto color = ColorOf(theme, entry.key, variant))
            palette.setColor(QPalette::Disabled, entry.role, *color);
    return palette;
}

// Builds a whole palette just to compare it. When it is equal, nothing is set and no signal is
// sent, and ControlPalette's show handling uses the false result to push the current palette
// itself. When it differs, Apply builds it again.
bool ApplicationPalette::Refresh() {
    if (BuildPalette(m_theme, m_theme.ActualThemeVariant()) == m_palette)
        return false;
    Apply();
    return true;
}

void ApplicationPalette::Apply() {
    m_palette = BuildPalette(m_theme, m_theme.ActualThemeVariant());
    // The palette is set before paletteChanged is emitted, so listeners reading Palette() or the
    // application palette already see the new colours.
    QGuiApplication::setPalette(m_palette);
    emit paletteChanged();
}

ApplicationPalette* InstallApplicationPalette() {
    ThemeState* theme = ThemeState::Current();
    if (!theme)
        return nullptr;
    // Searches direct children only, so repeated calls return the first instance instead of
    // creating another.
    if (auto* installed =
            theme->findChild<ApplicationPalette*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;
    return new ApplicationPalette(*theme);
}

} // namespace Kestu::Controls::Core
