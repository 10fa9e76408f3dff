#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"

namespace Kestu::MessageDialogs::ResourceDictionaries {

// Ring, then two crossing bars 13 wide with square-cut ends filling 45.5 to 118.4 on both axes,
// drawn as one outline.
const char IconResources::ErrorDialogPathData[] =
    "M 17.25,81.9 A 64.65,64.65 0 1 1 146.55,81.9 A 64.65,64.65 0 1 1 17.25,81.9 Z M "
    "26.55,81.9 A 55.35,55.35 0 1 1 137.25,81.9 A 55.35,55.35 0 1 1 26.55,81.9 Z M 54.69,45.5 "
    "L 81.95,72.76 L 109.21,45.5 L 118.4,54.69 L 91.14,81.95 L 118.4,109.21 L 109.21,118.4 L "
    "81.95,91.14 L 54.69,118.4 L 45.5,109.21 L 72.76,81.95 L 45.5,54.69 Z";

// Ring, then a bar from (72.3, 67.6) to (91.5, 119.4) and a dot from y 44.5 to 63.0 above it.
const char IconResources::InformationDialogPathData[] =
    "M 17.25,81.9 A 64.65,64.65 0 1 1 146.55,81.9 A 64.65,64.65 0 1 1 17.25,81.9 Z M "
    "26.55,81.9 A 55.35,55.35 0 1 1 137.25,81.9 A 55.35,55.35 0 1 1 26.55,81.9 Z M 72.3,67.6 "
    "L 91.5,67.6 L 91.5,119.4 L 72.3,119.4 Z M 72.3,53.75 A 9.6,9.25 0 1 1 91.5,53.75 A "
    "9.6,9.25 0 1 1 72.3,53.75 Z";

// Ring, then a hook over x 56.0 to 107.9 and y 42.7 to 101.0 and a dot 15.3 across below it
// (y 106.0 to 121.3).
const char IconResources::QuestionDialogPathData[] =
    "M 17.25,81.9 A 64.65,64.65 0 1 1 146.55,81.9 A 64.65,64.65 0 1 1 17.25,81.9 Z M "
    "26.55,81.9 A 55.35,55.35 0 1 1 137.25,81.9 A 55.35,55.35 0 1 1 26.55,81.9 Z M "
    "57.56,77.53 A 25.95,25.95 0 1 1 102.4,84.63 Q 88.2,80.5 88.2,90 L 88.2,101 L 75.7,101 L "
    "75.7,86 Q 75.7,78 93.1,76.17 A 13.45,13.45 0 1 0 69.31,73.25 A 6.25,6.25 0 0 1 "
    "57.56,77.53 Z M 74.25,113.65 A 7.65,7.65 0 1 1 89.55,113.65 A 7.65,7.65 0 1 1 "
    "74.25,113.65 Z";

IconResources::IconResources(QObject* parent)
    : ResourceDictionary(parent) {
    AddDeferredGeometry(QStringLiteral("ErrorDialogGeometry"),
                        QString::fromLatin1(ErrorDialogPathData));
    AddDeferredGeometry(QStringLiteral("InformationDialogGeometry"),
                        QString::fromLatin1(InformationDialogPathData));
    AddDeferredGeometry(QStringLiteral("QuestionDialogGeometry"),
                        QString::fromLatin1(QuestionDialogPathData));
}

} // namespace Kestu::MessageDialogs::ResourceDictionaries
