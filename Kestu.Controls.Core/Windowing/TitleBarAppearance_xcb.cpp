#include "Kestu.Controls.Core/Windowing/TitleBarAppearance.h"

#include <QGuiApplication>
#include <QWindow>

#include <xcb/xcb.h>

#include <cstdlib>
#include <string_view>
#include <utility>

// On X11 the window manager reads the title bar's variant from the window property
// _GTK_THEME_VARIANT ("light" or "dark"). Other window systems of this build read no such hint.
namespace Kestu::Controls::Core {

namespace {

// Both atoms are asked for before either answer is awaited: one round trip.
std::pair<xcb_atom_t, xcb_atom_t> InternAtoms(xcb_connection_t* connection, std::string_view first,
                                              std::string_view second) {
    const auto ask = [connection](std::string_view name) {
        return xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data());
    };
    const auto answer = [connection](xcb_intern_atom_cookie_t cookie) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    };
    const xcb_intern_atom_cookie_t firstCookie = ask(first);
    const xcb_intern_atom_cookie_t secondCookie = ask(second);
    return {answer(firstCookie), answer(secondCookie)};
}

} // namespace

void SetTitleBarAppearance(QWindow& window, ThemeVariant variant) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Other platforms (offscreen, Wayland) answer with no connection.
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window.handle())
        return;
    const auto [property, type] = InternAtoms(connection, "_GTK_THEME_VARIANT", "UTF8_STRING");
    if (property == XCB_ATOM_NONE || type == XCB_ATOM_NONE)
        return;
    const std::string_view value = variant == ThemeVariant::Dark ? "dark" : "light";
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
                        static_cast<xcb_window_t>(window.winId()), property, type, 8,
                        static_cast<uint32_t>(value.size()), value.data());
    xcb_flush(connection);
}

} // namespace Kestu::Controls::Core
