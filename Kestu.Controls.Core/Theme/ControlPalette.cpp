#include "Kestu.Controls.Core/Theme/ControlPalette.h"

#include "Kestu.Controls.Core/Theme/ApplicationPalette.h"

#include <QEvent>
#include <QGuiApplication>
#include <QPalette>
#include <QQuickItem>
#include <QQuickWindow>

namespace Kestu::Controls::Core {

namespace {

// Property names of QQuickPalette and its colour groups, by role.
const char* RoleProperty(QPalette::ColorRole role) {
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

// Copies a QPalette into the `palette` property (a QQuickPalette) of an item, window or popup,
// group by group, through its meta-object.
void WritePalette(QObject* target, const QPalette& palette) {
    // By name: QQuickPalette and the `palette` properties are private API in Qt 6.4.
    auto* quickPalette = target->property("palette").value<QObject*>();
    if (!quickPalette)
        return;
    constexpr std::pair<const char*, QPalette::ColorGroup> groups[] = {
        {"active", QPalette::Active},
        {"inactive", QPalette::Inactive},
        {"disabled", QPalette::Disabled},
    };
    for (const auto& [groupName, group] : groups) {
        auto* colorGroup = quickPalette->property(groupName).value<QObject*>();
        if (!colorGroup)
            continue;
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            if (const char* name = RoleProperty(QPalette::ColorRole(role)))
                colorGroup->setProperty(name, palette.color(group, QPalette::ColorRole(role)));
    }
}

} // namespace

ControlPalette::ControlPalette(ApplicationPalette* palette)
    : QObject(palette)
    , m_palette(palette)
    , m_paletteHolder(std::make_unique<QQuickItem>()) {
    connect(m_palette, &ApplicationPalette::paletteChanged, this, &ControlPalette::Refresh);
    qApp->installEventFilter(this);
    Refresh();
}

ControlPalette::~ControlPalette() = default;

void ControlPalette::ApplyTo(QWindow* window) const {
    if (m_paletteHolderStale) {
        WritePalette(m_paletteHolder.get(), m_palette->Palette());
        m_paletteHolderStale = false;
    }
    // By name: a window's and a popup's `palette` and QQuickPopup are private API in Qt 6.4.
    const QVariant palette = m_paletteHolder->property("palette");
    window->setProperty("palette", palette);
    for (QObject* child : window->findChildren<QObject*>())
        if (child->inherits("QQuickPopup"))
            child->setProperty("palette", palette);
}

void ControlPalette::Refresh() {
    // Written into the holder when a window first needs it: the variant set at start-up replaces
    // the palette of installation before any window is shown.
    m_paletteHolderStale = true;
    for (QWindow* window : QGuiApplication::allWindows())
        if (qobject_cast<QQuickWindow*>(window))
            ApplyTo(window);
}

bool ControlPalette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* window = qobject_cast<QQuickWindow*>(watched)) {
            // Resources merged after installation (the application's palette) show up here; a
            // changed palette reaches every window, this one included.
            if (!m_palette->Refresh())
                ApplyTo(window);
        }
    }
    return QObject::eventFilter(watched, event);
}

ControlPalette* InstallControlPalette() {
    ApplicationPalette* palette = InstallApplicationPalette();
    if (!palette)
        return nullptr;
    if (auto* installed =
            palette->findChild<ControlPalette*>(QString(), Qt::FindDirectChildrenOnly))
        return installed;
    return new ControlPalette(palette);
}

} // namespace Kestu::Controls::Core
