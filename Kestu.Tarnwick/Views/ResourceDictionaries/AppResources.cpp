/*
 * Fills the application-wide resource dictionary, entirely in the constructor. Plain values go in
 * through Add as QVariants, and each glyph goes in through AddDeferredGeometry as path-markup
 * text. The application's own glyph strings are defined in this file. The three message-dialog
 * glyphs come from IconResources, so both dictionaries use the same path data. Nothing is added
 * after construction.
 */
#include "Kestu.Tarnwick/Views/ResourceDictionaries/AppResources.h"

#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"

#include <QMarginsF>

namespace Kestu::Tarnwick::Views::ResourceDictionaries {

namespace {

using MessageDialogs::ResourceDictionaries::IconResources;

// A rounded tile holding three list rows, each a dot and a bar.
const char kAppIcon[] =
    "M 6,2 H 18 A 4,4 0 0 1 22,6 V 18 A 4,4 0 0 1 18,22 H 6 A 4,4 0 0 1 2,18 V 6 A 4,4 0 0 1 "
    "6,2 Z M 6.5,4 H 17.5 A 2.5,2.5 0 0 1 20,6.5 V 17.5 A 2.5,2.5 0 0 1 17.5,20 H 6.5 A "
    "2.5,2.5 0 0 1 4,17.5 V 6.5 A 2.5,2.5 0 0 1 6.5,4 Z M 6.25,8 A 1.25,1.25 0 1 1 8.75,8 A "
    "1.25,1.25 0 1 1 6.25,8 Z M 11,7 H 16.5 A 1,1 0 0 1 17.5,8 V 8 A 1,1 0 0 1 16.5,9 H 11 A "
    "1,1 0 0 1 10,8 V 8 A 1,1 0 0 1 11,7 Z M 6.25,12 A 1.25,1.25 0 1 1 8.75,12 A 1.25,1.25 0 "
    "1 1 6.25,12 Z M 11,11 H 16.5 A 1,1 0 0 1 17.5,12 V 12 A 1,1 0 0 1 16.5,13 H 11 A 1,1 0 0 "
    "1 10,12 V 12 A 1,1 0 0 1 11,11 Z M 6.25,16 A 1.25,1.25 0 1 1 8.75,16 A 1.25,1.25 0 1 1 "
    "6.25,16 Z M 11,15 H 16.5 A 1,1 0 0 1 17.5,16 V 16 A 1,1 0 0 1 16.5,17 H 11 A 1,1 0 0 1 "
    "10,16 V 16 A 1,1 0 0 1 11,15 Z";

// A question mark in a ring (the documentation).
const char kQuestion[] =
    "M 2,12 A 10,10 0 1 1 22,12 A 10,10 0 1 1 2,12 Z M 3.6,12 A 8.4,8.4 0 1 1 20.4,12 A "
    "8.4,8.4 0 1 1 3.6,12 Z M 8.23,10.61 A 3.9,3.9 0 1 1 14.99,12.11 Q 12.95,12.3 12.95,13.6 "
    "V 14.3 H 11.05 V 13.4 Q 11.05,11.9 13.73,10.6 A 2,2 0 1 0 10.07,10.12 A 0.95,0.95 0 0 1 "
    "8.23,10.61 Z M 10.85,16.9 A 1.15,1.15 0 1 1 13.15,16.9 A 1.15,1.15 0 1 1 10.85,16.9 Z";

// An arrow down into a tray.
const char kDownload[] =
    "M 10.75,3 H 13.25 V 12.7 L 16.6,9.35 L 18.35,11.1 L 12,17.45 L 5.65,11.1 L 7.4,9.35 L "
    "10.75,12.7 Z M 3,15.5 H 5.5 V 18.5 H 18.5 V 15.5 H 21 V 21 H 3 Z";

// A door frame open on the right with an arrow leaving through it.
const char kExitApplication[] =
    "M 3,3 H 14 V 8 H 11.5 V 5.5 H 5.5 V 18.5 H 11.5 V 16 H 14 V 21 H 3 Z M 16.2,7.6 L 21,12 "
    "L 16.2,16.4 L 14.5,14.55 L 15.9,13.25 H 8.5 V 10.75 H 15.9 L 14.5,9.45 Z";

// A switch: a pill-shaped track outline with the knob on the right.
const char kToggle[] =
    "M 7.5,6 H 16.5 A 6,6 0 0 1 22.5,12 V 12 A 6,6 0 0 1 16.5,18 H 7.5 A 6,6 0 0 1 1.5,12 V "
    "12 A 6,6 0 0 1 7.5,6 Z M 7.5,7.8 H 16.5 A 4.2,4.2 0 0 1 20.7,12 V 12 A 4.2,4.2 0 0 1 "
    "16.5,16.2 H 7.5 A 4.2,4.2 0 0 1 3.3,12 V 12 A 4.2,4.2 0 0 1 7.5,7.8 Z M 13.5,12 A 3,3 0 "
    "1 1 19.5,12 A 3,3 0 1 1 13.5,12 Z";

} // namespace

// The keys registered here are the exact strings that IconGeometries looks up. Renaming a key here
// without renaming it there makes that glyph property read as null.
AppResources::AppResources(QObject* parent)
    : ResourceDictionary(parent) {
    // QMarginsF takes left, top, right and bottom, so this is 10 units of space on the right of a
    // menu icon and none elsewhere.
    Add(QStringLiteral("MenuIconPresenterMargin"), QVariant::fromValue(QMarginsF(0, 0, 10, 0)));
    // The path strings hold only ASCII characters, so a Latin-1 conversion keeps every character
    // as written.
    AddDeferredGeometry(QStringLiteral("AppIconGeometry"), QString::fromLatin1(kAppIcon));
    // These three dialog glyphs take their path text from IconResources rather than from constants
    // in this file, so changing a dialog icon there changes it here as well.
    AddDeferredGeometry(QStringLiteral("ErrorDialogGeometry"),
                        QString::fromLatin1(IconResources::ErrorDialogPathData));
    AddDeferredGeometry(QStringLiteral("InformationDialogGeometry"),
                        QString::fromLatin1(IconResources::InformationDialogPathData));
    AddDeferredGeometry(QStringLiteral("QuestionDialogGeometry"),
                        QString::fromLatin1(IconResources::QuestionDialogPathData));
    // QuestionGeometry is a separate glyph from QuestionDialogGeometry above; it uses this file's
    // own ring-and-question-mark path.
    AddDeferredGeometry(QStringLiteral("QuestionGeometry"), QString::fromLatin1(kQuestion));
    AddDeferredGeometry(QStringLiteral("DownloadGeometry"), QString::fromLatin1(kDownload));
    AddDeferredGeometry(QStringLiteral("ExitApplicationGeometry"),
                        QString::fromLatin1(kExitApplication));
    AddDeferredGeometry(QStringLiteral("ToggleGeometry"), QString::fromLatin1(kToggle));
    // A default-constructed QMarginsF is 0 on every side. The same empty margins are stored for
    // the two thickness keys below, which are also QMarginsF values.
    Add(QStringLiteral("SystemControlFocusVisualMargin"), QVariant::fromValue(QMarginsF()));
    Add(QStringLiteral("SystemControlFocusVisualPrimaryThickness"),
        QVariant::fromValue(QMarginsF()));
    Add(QStringLiteral("SystemControlFocusVisualSecondaryThickness"),
        QVariant::fromValue(QMarginsF()));
}

} // namespace Kestu::Tarnwick::Views::ResourceDictionaries
