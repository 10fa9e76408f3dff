#pragma once

#include "Kestu.Controls.Core/Theme/ResourceDictionary.h"

namespace Kestu::MessageDialogs::ResourceDictionaries {

// The message dialog's three glyphs, each a deferred geometry (parsed on first look-up, then kept
// by this instance), in this order: "ErrorDialogGeometry", "InformationDialogGeometry",
// "QuestionDialogGeometry". All share one ring, outer circle 129.3 and inner circle 110.7 across
// around (81.9, 81.9), so each covers 17.25 to 146.55 on both axes; inside it a diagonal cross,
// a lower-case i or a question mark. The path data is public so that the application resources
// carry the same shapes.
class IconResources : public Controls::Core::ResourceDictionary {
    Q_OBJECT
public:
    static const char ErrorDialogPathData[];
    static const char InformationDialogPathData[];
    static const char QuestionDialogPathData[];

    explicit IconResources(QObject* parent = nullptr);
};

} // namespace Kestu::MessageDialogs::ResourceDictionaries
