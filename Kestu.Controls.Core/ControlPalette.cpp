/*
 * Builds a QPalette from the theme's colour resources and keeps every Qt Quick window and its
 * popups painted with it. A fixed table maps each palette role to a resource key. BuildPalette
 * looks those keys up for one variant. Refresh rebuilds the palette on each variant change, sets
 * it as the application palette and pushes it into all Quick windows through one offscreen holder
 * item. An application-wide event filter catches windows as they are shown and rebuilds first if
 * the resources changed since the last build. InstallControlPalette merges the control resources,
 * sets the default font size and makes the single instance as a child of the theme.
 */
#include "Kestu.Controls.Core/ControlPalette.h"

#include "Kestu.Controls.Core/ResourceDictionaries/CheckBoxResourceDictionary.h"
#include "Kestu.Controls.Core/ResourceDictionaries/ControlResourceDictionary.h"
#include "Kestu.Controls.Core/Styles/ThemeSwitchStyles.h"
#include "Kestu.Controls.Core/ThemeState.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kestu::Controls::Core {

namespace {

// Pairs a palette role with the resource key whose colour that role takes.
struct RoleKey {
    QPalette::ColorRole role;
    const char* key;
};

// Which palette key colours each role that the Basic style reads.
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

// Applied to the Disabled group only, after kRoles, so these colours replace the ones kRoles gave
// every group.
constexpr RoleKey kDisabledRoles[] = {
    {QPalette::WindowText, "TextFillColorDisabled"}, {QPalette::Text, "TextFillColorDisabled"},
    {QPalette::ButtonText, "TextFillColorDisabled"}, {QPalette::Button, "ControlFillColorDisabled"},
    {QPalette::Base, "ControlFillColorDisabled"},
};

// Property names of QQuickPalette and its colour groups, by role.
const char* RoleProperty(QPalette::ColorRole role) {
    // Every role listed in kRoles has a case here; the null default is reached only by roles
    // outside that table.
    switch (role) {
    case QPalette::Window:
        return "window";
    case QPalette::WindowText:
        return "windowText";
    case QPalette::Base:
        return "base";
    case QPalette::AlternateBase:
        return "alternateBase";
    case QPalette::ToolTipBase:
        return "toolTipBase";
    case QPalette::ToolTipText:
        return "toolTipText";
    case QPalette::PlaceholderText:
        return "placeholderText";
    case QPalette::Text:
        return "text";
    case QPalette::Button:
        return "button";
    case QPalette::ButtonText:
        return "buttonText";
    case QPalette::BrightText:
        return "brightText";
    case QPalette::Light:
        return "light";
    case QPalette::Midlight:
        return "midlight";
    case QPalette::Mid:
        return "mid";
    case QPalette::Dark:
        return "dark";
    case QPalette::Shadow:
        return "shadow";
    case QPalette::Highlight:
        return "highlight";
    case QPalette::HighlightedText:
        return "highlightedText";
    case QPalette::Link:
        return "link";
    case QPalette::LinkVisited:
        return "linkVisited";
    default:
        return nullptr;
    }
}

std::optional<QColor> ColorOf(const ThemeState& theme, const char* key, ThemeVariant variant) {
    const QVariant value = theme.FindResource(QString::fromLatin1(key), variant);
    // A missing key, or a value that is not a QColor, yields nothing, so BuildPalette leaves that
    // role at its stock colour.
    if (value.metaType() != QMetaType::fromType<QColor>())
        return std::nullopt;
    return value.value<QColor>();
}

// Copies a QPalette into the `palette` property (a QQuickPalette) of an item, window or popup,
// group by group, through its meta-object.
void WritePalette(QObject* target, const QPalette& palette) {
    auto* quickPalette = target->property("palette").value<QObject*>();
    if (!quickPalette)
        return;
    // The names match the colour-group properties of QQuickPalette; a group the object does not
    // expose is skipped.
    constexpr std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active", QPalette::Active},
        {"inactive", QPalette::Inactive},
        {"disabled", QPalette::Disabled},
    };
    for (const auto& [groupName, group] : groups) {
        auto* colorGroup = quickPalette->property(groupName).value<QObject*>();
        if (!colorGroup)
            continue;
        // Only the roles in kRoles are written, group by group. The Disabled group still carries
        // the kDisabledRoles overrides, because palette.color(Disabled, role) returns them.
        for (const RoleKey& entry : kRoles)
            colorGroup->setProperty(RoleProperty(entry.role), palette.color(group, entry.role));
    }
}

} // namespace

// The theme is the parent. That lets InstallControlPalette find an existing instance among the
// theme's direct children, and the theme's deletion takes the palette with it.
ControlPalette::ControlPalette(ThemeState* theme)
    : QObject(theme)
    , m_theme(theme)
    , m_paletteHolder(std::make_unique<QQuickItem>()) {
    connect(m_theme, &ThemeState::actualThemeVariantChanged, this, &ControlPalette::Refresh);
    // Watches every object's events across the application, so that each window is seen as it is
    // shown.
    qApp->installEventFilter(this);
    Refresh();
}

ControlPalette::~ControlPalette() = default;

QPalette ControlPalette::BuildPalette(const ThemeState& theme, ThemeVariant variant) {
    QPalette palette;
    // setColor without a group sets the colour in all groups, so the disabled overrides must come
    // second or they would be overwritten.
    for (const RoleKey& entry : kRoles)
        if (const auto color = ColorOf(theme, entry.key, variant))
            palette.setColor(entry.role, *color);
    for (const RoleKey& entry : kDisabledRoles)
        if (const auto color = ColorOf(theme, entry.key, variant))
            palette.setColor(QPalette::Disabled, entry.role, *color);
    return palette;
}

void ControlPalette::ApplyTo(QWindow* window) const {
    // The holder is rewritten at most once per Refresh, on the first window that needs it; later
    // windows reuse its palette.
    if (m_paletteHolderStale) {
        WritePalette(m_paletteHolder.get(), m_palette);
        m_paletteHolderStale = false;
    }
    // The whole QQuickPalette is read once and assigned to the window and to each popup among its
    // descendants, matched by the class name QQuickPopup.
    const QVariant palette = m_paletteHolder->property("palette");
    window->setProperty("palette", palette);
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QQuickPopup"))
            child->setProperty("palette", palette);
}

void ControlPalette::Refresh() {
    m_palette = BuildPalette(*m_theme, m_theme->ActualThemeVariant());
    QGuiApplication::setPalette(m_palette);
    // Written into the holder when a window first needs it: the variant set at start-up replaces
    // the palette of installation before any window is shown.
    m_paletteHolderStale = true;
    // Only Quick windows are recoloured. With none open, the holder stays stale until the first
    // window is shown.
    for (QWindow* window : QGuiApplication::allWindows())
        if (qobject_cast<QQuickWindow*>(window))
            ApplyTo(window);
}

bool ControlPalette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        // On every Show the palette is rebuilt and compared with the current one. A difference
        // means the resources changed since the last build, and Refresh then recolours all
        // windows, this one included.
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            // Resources merged after installation (the application's palette) show up here.
            if (BuildPalette(*m_theme, m_theme->ActualThemeVariant()) != m_palette)
                Refresh();
            else
                ApplyTo(window);
        }
    }
    // The event is never consumed; it goes on to its target.
    return QObject::eventFilter(watched, event);
}

ControlPalette* InstallControlPalette() {
    ThemeState* theme = ThemeState::Current();
    if (!theme)
        return nullptr;
    // A later call finds the instance by type among the theme's direct children and returns it
    // without merging the resources again.
    if (auto* installed = theme->findChild<ControlPalette*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;

    ResourceDictionary& resources = theme->Resources();
    // Merged before the palette is made, so its first build already sees these dictionaries' keys.
    resources.AddMerged(new ResourceDictionaries::ControlResourceDictionary);
    resources.AddMerged(new ResourceDictionaries::CheckBoxResourceDictionary(theme));
    resources.AddMerged(new Styles::ThemeSwitchStyles);

    const QVariant fontSize = theme->FindResource(QStringLiteral("ControlContentThemeFontSize"));
    QFont font = QGuiApplication::font();
    // The resource value is rounded to whole pixels for the font size.
    font.setPixelSize(qRound(fontSize.toDouble()));
    QGuiApplication::setFont(font);

    return new ControlPalette(theme);
}

} // namespace Kestu::Controls::Core
