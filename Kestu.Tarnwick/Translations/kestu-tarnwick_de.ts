<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>BasicAboutDialogWindow</name>
    <message>
        <source>About Dialog</source>
        <translation>Info-Dialog</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>Made with care for everyday desktop work.</source>
        <translation>Mit Sorgfalt für den Desktop-Alltag gemacht.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Kestu::Tarnwick::ViewModels::MainViewModel</name>
    <message>
        <source>Version %1 is available</source>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message>
        <source>Unknown error.</source>
        <translation>Unbekannter Fehler.</translation>
    </message>
    <message>
        <source>The following error occurred while opening the %1:</source>
        <extracomment>%1 is a resource name such as &quot;documentation&quot;; an error text follows on the next line.</extracomment>
        <translation>Beim Öffnen der %1 ist folgender Fehler aufgetreten:</translation>
    </message>
    <message>
        <source>Error Message</source>
        <translation>Fehlermeldung</translation>
    </message>
    <message>
        <source>update download page</source>
        <translation>Download-Seite der neuen Version</translation>
    </message>
    <message>
        <source>documentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toggle Theme</source>
        <translation>&amp;Design wechseln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About Dialog</source>
        <translation>&amp;Info-Dialog</translation>
    </message>
    <message>
        <source>&amp;Documentation</source>
        <translation>&amp;Dokumentation</translation>
    </message>
    <message>
        <source>Dark theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MessageDialog</name>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
</context>
<context>
    <name>NativeMenu</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Toggle Theme</source>
        <translation>Design wechseln</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About Kestu.Tarnwick</source>
        <translation>Über Kestu.Tarnwick</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info-Dialog</translation>
    </message>
    <message>
        <source>Documentation</source>
        <translation>Dokumentation</translation>
    </message>
</context>
<context>
    <name>ProductCatalog</name>
    <message>
        <source>Brindlepad is a desktop notebook application for notes, sketches and checklists.</source>
        <translation>Brindlepad ist eine Notizbuch-Anwendung für Notizen, Skizzen und Checklisten.</translation>
    </message>
    <message>
        <source>Corvantis is a desktop photo-cataloguing application that sorts and tags pictures.</source>
        <translation>Corvantis ist eine Anwendung zum Katalogisieren von Fotos, die Bilder sortiert und verschlagwortet.</translation>
    </message>
    <message>
        <source>Wexholm is a desktop personal-finance application that tracks accounts and budgets.</source>
        <translation>Wexholm ist eine Finanz-Anwendung für den Desktop, die Konten und Budgets im Blick behält.</translation>
    </message>
</context>
<context>
    <name>ShellOpener</name>
    <message>
        <source>The address &apos;%1&apos; could not be opened because it is not a valid address.</source>
        <translation>Die Adresse &apos;%1&apos; konnte nicht geöffnet werden, weil sie keine gültige Adresse ist.</translation>
    </message>
    <message>
        <source>The address &apos;%1&apos; could not be opened because the system found no application to open it.</source>
        <translation>Die Adresse &apos;%1&apos; konnte nicht geöffnet werden, weil das System keine Anwendung zum Öffnen gefunden hat.</translation>
    </message>
    <message>
        <source>The address &apos;%1&apos; could not be opened because the system has no program that opens addresses.</source>
        <translation>Die Adresse &apos;%1&apos; konnte nicht geöffnet werden, weil das System kein Programm zum Öffnen von Adressen hat.</translation>
    </message>
    <message>
        <source>The address &apos;%1&apos; could not be opened because the application that should open it reported an error.</source>
        <translation>Die Adresse &apos;%1&apos; konnte nicht geöffnet werden, weil die Anwendung, die sie öffnen sollte, einen Fehler gemeldet hat.</translation>
    </message>
</context>
</TS>
