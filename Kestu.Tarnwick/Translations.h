#pragma once

class QCoreApplication;

namespace Kestu::Tarnwick {

// Installs, on the application, the program's catalogue for the user's interface language
// (QLocale::system().uiLanguages(): LANGUAGE, then LC_ALL, LC_MESSAGES, LANG on Linux), compiled
// into the executable, and Qt's own catalogue for that language from Qt's translations folder.
// A language without a catalogue keeps the English texts. Call once, before any window is made.
void InstallTranslations(QCoreApplication& application);

} // namespace Kestu::Tarnwick
