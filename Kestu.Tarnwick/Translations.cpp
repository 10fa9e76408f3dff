/*
 * Loads the program's catalogue from resources and Qt's catalogue from Qt's translations folder,
 * each for the user's languages.
 */
#include "Kestu.Tarnwick/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Kestu::Tarnwick {

namespace {

void Install(QCoreApplication& application, const QString& name, const QString& folder) {
    auto* translator = new QTranslator(&application);
    // Tries each UI language, e.g. "kestu-tarnwick_de"; a translator that loads nothing is deleted
    // instead of installed.
    if (translator->load(QLocale::system(), name, QStringLiteral("_"), folder))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace

void InstallTranslations(QCoreApplication& application) {
    Install(application, QStringLiteral("kestu-tarnwick"),
            QStringLiteral(":/Kestu.Tarnwick/Translations"));
    Install(application, QStringLiteral("qt"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

} // namespace Kestu::Tarnwick
