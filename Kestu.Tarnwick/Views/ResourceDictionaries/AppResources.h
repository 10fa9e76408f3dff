#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

// The application-wide resources besides the palette: "MenuIconPresenterMargin" (QMarginsF
// 0, 0, 10, 0), the focus-visual thicknesses "SystemControlFocusVisualMargin",
// "SystemControlFocusVisualPrimaryThickness" and "SystemControlFocusVisualSecondaryThickness"
// (all QMarginsF of 0: no focus rectangles), and eight deferred geometries: "AppIconGeometry",
// the message dialog's "ErrorDialogGeometry", "InformationDialogGeometry" and
// "QuestionDialogGeometry" (the same shapes as its IconResources), "QuestionGeometry",
// "DownloadGeometry", "ExitApplicationGeometry" and "ToggleGeometry". The application's own
// glyphs are drawn in a 24 x 24 space.
class AppResources : public Controls::Core::ResourceDictionary {
    Q_OBJECT
public:
    explicit AppResources(QObject* parent = nullptr);
};

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
