#pragma once

namespace Kestu::Controls::Core {

// A theme variant as requested (Default follows the system) or in force (Light or Dark).
enum class ThemeVariant { Default, Light, Dark };

} // namespace Kestu::Controls::Core
