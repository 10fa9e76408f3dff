#pragma once

namespace Kestu::Controls::Core {

// Where a window places itself when it is first shown.
enum class WindowStartupLocation {
    // Where its position says.
    Manual,
    // Centred on the available area of the screen.
    CenterScreen,
    // Centred on its owner window; on the screen when it has none.
    CenterOwner,
};

} // namespace Kestu::Controls::Core
