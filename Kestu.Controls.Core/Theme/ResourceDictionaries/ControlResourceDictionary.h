#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::Controls::Core::ResourceDictionaries {

// Metrics and path geometries shared by the control styles: the four chevrons and the time
// separator as deferred geometries (parsed on first look-up, then kept by this instance), and the
// numbers ControlContentThemeFontSize (12) and DataEntryControlHeight (24).
class ControlResourceDictionary : public ResourceDictionary {
    Q_OBJECT
public:
    explicit ControlResourceDictionary(QObject* parent = nullptr);
};

} // namespace Kestu::Controls::Core::ResourceDictionaries
