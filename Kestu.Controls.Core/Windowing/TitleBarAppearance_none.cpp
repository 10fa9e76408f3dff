#include "Kestu.Controls.Core/Windowing/TitleBarAppearance.h"

// A window system that reads no title-bar variant from its clients.
namespace Kestu::Controls::Core {

void SetTitleBarAppearance(QWindow&, ThemeVariant) {}

} // namespace Kestu::Controls::Core
