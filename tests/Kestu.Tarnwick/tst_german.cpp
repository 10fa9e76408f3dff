// The program in German: started with LANGUAGE=de (set by CTest) through the entry point's own
// BuildApp, which installs the program's catalogue and Qt's own, the menus, buttons, dialogs and
// messages read in German. Every other test runs without LANGUAGE and sees the English texts.

#include "AppFixture.h"
#include "CardPixels.h"

#include "Kestu.Tarnwick/Program.h"

#include <QSGRendererInterface>
#include <QTest>

using namespace Kestu::Tarnwick;
using namespace Kestu::Tests;

namespace {

void CollectTexts(QQuickItem* item, QList<QQuickItem*>& texts) {
    if (!item->isVisible())
        return;
    if (item->inherits("QQuickText") && !item->property("text").toString().isEmpty())
        texts.append(item);
    for (QQuickItem* child : item->childItems())
        CollectTexts(child, texts);
}

// Names the first visible text of the window that is elided where it has no designed ellipsis,
// cut by its own bounds or drawn past the window's edge, or returns an empty string. Texts named
// in `untranslated` (product names, the same in every language) are left out.
QString FirstClippedText(QQuickWindow* window, const QStringList& untranslated = {}) {
    QList<QQuickItem*> texts;
    CollectTexts(window->contentItem(), texts);
    const QRectF windowRect(QPointF(0, 0), window->size());
    for (QQuickItem* text : texts) {
        if (untranslated.contains(text->objectName()))
            continue;
        const QString shown = text->property("text").toString();
        const QRectF drawn = text->boundingRect();
        if (text->property("truncated").toBool() && text->property("elide").toInt() == 0)
            return shown + QStringLiteral(" (cut off)");
        if (text->clip() && !QRectF(0, 0, text->width(), text->height()).contains(drawn))
            return shown + QStringLiteral(" (clipped)");
        if (!windowRect.contains(text->mapRectToScene(drawn)))
            return shown + QStringLiteral(" (outside the window)");
    }
    return texts.isEmpty() ? QStringLiteral("(no texts found)") : QString();
}

} // namespace

class GermanTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCOMPARE(qgetenv("LANGUAGE"), QByteArray("de"));
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
        m_started = std::make_unique<StartedApp>();
        QVERIFY(QTest::qWaitForWindowExposed(m_started->Window()));
    }

    void cleanupTestCase() { m_started.reset(); }

    void mainWindowTexts_data() {
        QTest::addColumn<QString>("automationId");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QString>("text");
        QTest::newRow("File menu") << "FileMenuItem"
                                   << "title"
                                   << "&Datei";
        QTest::newRow("Exit") << "ExitMenuItem"
                              << "text"
                              << "&Beenden";
        QTest::newRow("View menu") << "ViewMenuItem"
                                   << "title"
                                   << "&Ansicht";
        QTest::newRow("Toggle Theme") << "ToggleThemeMenuItem"
                                      << "text"
                                      << "&Design wechseln";
        QTest::newRow("Help menu") << "HelpMenuItem"
                                   << "title"
                                   << "&Hilfe";
        QTest::newRow("Documentation") << "DocumentationMenuItem"
                                       << "text"
                                       << "&Dokumentation";
        QTest::newRow("Close button") << "CloseButton"
                                      << "text"
                                      << "Schließen";
    }

    void mainWindowTexts() {
        QFETCH(QString, automationId);
        QFETCH(QString, property);
        QFETCH(QString, text);
        QObject* element = m_started->Find(automationId);
        QVERIFY2(element, qPrintable(automationId));
        QCOMPARE(element->property(qPrintable(property)).toString(), text);
    }

    // The German texts are longer than the English ones; none of them is cut off (a product's
    // one-line description ends in an ellipsis by design).
    void mainWindowShowsEveryTextWhole() {
        QCOMPARE(FirstClippedText(m_started->Window()), QString());
    }

    void cardsAreWholeAndNothingScrolls_data() { AddCardSizeRows(); }

    // With the German descriptions, at the smallest and the default size: every card whole, the
    // list with nothing to scroll.
    void cardsAreWholeAndNothingScrolls() {
        QFETCH(QSize, size);
        QFETCH(bool, dark);
        QQuickWindow* window = m_started->Window();
        m_started->ViewModel()->SetIsDarkTheme(dark);
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
        QTest::mouseMove(window, QPoint(window->width() - 2, window->height() - 2));
        QTRY_COMPARE(WholeCardsProblem(*m_started), QString());
    }

    void aboutWindowIsGerman() {
        m_started->app->AboutMenuItem_Click();
        QQuickWindow* about = OpenWindow("BasicAboutDialogWindow");
        QVERIFY(about);
        QVERIFY(QTest::qWaitForWindowExposed(about));
        QCOMPARE(about->title(), QStringLiteral("Info-Dialog"));
        QCOMPARE(Element(about, "VersionLabel")->property("text").toString(),
                 QStringLiteral("Version:"));
        QCOMPARE(Element(about, "NoticeLabel")->property("text").toString(),
                 QStringLiteral("Mit Sorgfalt für den Desktop-Alltag gemacht."));
        QCOMPARE(Element(about, "CloseButton")->property("text").toString(),
                 QStringLiteral("Schließen"));
        QCOMPARE(FirstClippedText(about, {QStringLiteral("ApplicationNameLabel")}), QString());
        QPointer<QQuickWindow> closing = about;
        QVERIFY(Click(about, "CloseButton"));
        QTRY_VERIFY(!closing);
    }

    // The products keep their names; their descriptions are German.
    void productDescriptions() {
        const auto applications = m_started->ViewModel()->Applications();
        QCOMPARE(applications.size(), 3);
        QCOMPARE(applications[0]->Name(), QStringLiteral("Brindlepad"));
        QCOMPARE(
            applications[0]->Description(),
            QStringLiteral(
                "Brindlepad ist eine Notizbuch-Anwendung für Notizen, Skizzen und Checklisten."));
    }

    // The error dialog of a failed documentation start: title, message and button in German.
    void errorDialogIsGerman() {
        QObject* item = m_started->Find("DocumentationMenuItem");
        QVERIFY(QMetaObject::invokeMethod(item, "trigger"));
        QTRY_VERIFY(OpenWindow("MessageDialog"));
        QQuickWindow* dialog = OpenWindow("MessageDialog");
        QCOMPARE(dialog->title(), QStringLiteral("Fehlermeldung"));
        const QString text = Element(dialog, "MessageText")->property("text").toString();
        QVERIFY2(text.startsWith(QStringLiteral("Beim Öffnen der Dokumentation ist folgender "
                                                "Fehler aufgetreten:\r\nDie Adresse '")),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("konnte nicht geöffnet werden")), qPrintable(text));
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QCOMPARE(FirstClippedText(dialog), QString());
        // The button reads German; its automation id stays the English one.
        QQuickItem* ok = Element(dialog, "OkButton");
        QVERIFY(ok);
        QCOMPARE(ok->property("text").toString(), QStringLiteral("OK"));
        QPointer<QQuickWindow> closing = dialog;
        QVERIFY(Click(dialog, "OkButton"));
        QTRY_VERIFY(!closing);
    }

    // Qt's own catalogue for the stock controls' texts is installed too.
    void qtsOwnCatalogue() {
        QCOMPARE(QCoreApplication::translate("QShortcut", "Ctrl"), QStringLiteral("Strg"));
    }

private:
    std::unique_ptr<StartedApp> m_started;
};

int main(int argc, char** argv) {
    const auto application = Program::BuildApp(argc, argv);
    GermanTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_german.moc"
