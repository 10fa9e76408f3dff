#include "AppFixture.h"

#include "Kestu.Dialogs.Core/BasicAboutDialogViewModel.h"
#include "Kestu.Dialogs.Core/BasicAboutDialogWindow.h"
#include "Kestu.MessageDialogs/MessageDialog.h"
#include "tests/Support/Resources.h"
#include "tests/Support/StandInOpener.h"
#include "tests/Support/WindowDriver.h"

#include <QFontMetricsF>
#include <QSGRendererInterface>
#include <QTest>

#include <memory>
#include <optional>

using namespace Kestu::Tarnwick;
using namespace Kestu::Tests;
using Kestu::MessageDialogs::Services::MessageDialogType;

Q_DECLARE_METATYPE(MessageDialogType)

namespace {

// The desktop's own opener instead of a stand-in.
constexpr int RealOpener = -2;

// The label's text is laid out whole inside the label, within its paddings.
bool TextFits(const QQuickItem* label) {
    const double room = label->width() - label->property("leftPadding").toDouble() -
                        label->property("rightPadding").toDouble();
    return label->property("contentWidth").toDouble() <= room + 0.5;
}

} // namespace

// The composed program: its menus and commands open the dialogs over the main window.
class TestAppDialogs : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void aboutOpensOverMainWindow_data();
    void aboutOpensOverMainWindow();
    void documentationFailureShowsOneErrorDialogUntilEnter();
    void helpKeyOpensDocumentationOrSaysWhy_data();
    void helpKeyOpensDocumentationOrSaysWhy();
    void aboutWindowShowsTheWholeName();
    void aboutWindowShrinksThenElidesALongerName_data();
    void aboutWindowShrinksThenElidesALongerName();
    void messageDialogsDrawInThePalette_data();
    void messageDialogsDrawInThePalette();

private:
    std::unique_ptr<StartedApp> m_started;
    QQuickWindow* m_mainWindow = nullptr;
};

void TestAppDialogs::initTestCase() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    m_started = std::make_unique<StartedApp>();
    m_mainWindow = m_started->Window();
    QVERIFY(QTest::qWaitForWindowExposed(m_mainWindow));
}

void TestAppDialogs::cleanupTestCase() {
    m_started.reset();
}

void TestAppDialogs::cleanup() {
    for (const char* name : {"MessageDialog", "BasicAboutDialogWindow"})
        for (QQuickWindow* window : OpenWindows(name))
            window->close();
}

void TestAppDialogs::aboutOpensOverMainWindow_data() {
    QTest::addColumn<bool>("applicationMenu");
    QTest::newRow("Help > About Dialog") << false;
    QTest::newRow("application menu") << true;
}

void TestAppDialogs::aboutOpensOverMainWindow() {
    QFETCH(bool, applicationMenu);
    if (applicationMenu) {
        m_started->app->AboutMenuItem_Click();
    } else {
        QObject* item = m_started->Find("AboutDialogMenuItem");
        QVERIFY(item);
        QVERIFY(QMetaObject::invokeMethod(item, "trigger"));
    }

    QQuickWindow* about = OpenWindow("BasicAboutDialogWindow");
    QVERIFY(about);
    QCOMPARE(about->title(), QStringLiteral("About Dialog"));
    QCOMPARE(about->size(), QSize(327, 195));
    QCOMPARE(about->transientParent(), m_mainWindow);
    QCOMPARE(about->modality(), Qt::WindowModal);
    QVERIFY(CentredOn(about, m_mainWindow->geometry().center()));

    QPointer<QQuickWindow> closing = about;
    QVERIFY(Click(about, "CloseButton"));
    QTRY_VERIFY(!closing);
    QVERIFY(m_mainWindow->isVisible());
}

void TestAppDialogs::documentationFailureShowsOneErrorDialogUntilEnter() {
    QObject* item = m_started->Find("DocumentationMenuItem");
    QVERIFY(item);
    QVERIFY(item->property("enabled").toBool());
    // The fixture's opener fails as the desktop's does where no browser is set up.
    QVERIFY(QMetaObject::invokeMethod(item, "trigger"));

    QTRY_VERIFY(!OpenWindows("MessageDialog").isEmpty());
    const QList<QQuickWindow*> dialogs = OpenWindows("MessageDialog");
    QCOMPARE(dialogs.size(), 1);
    QQuickWindow* dialog = dialogs.first();
    QCOMPARE(dialog->title(), QStringLiteral("Error Message"));
    QCOMPARE(dialog->transientParent(), m_mainWindow);
    QVERIFY(Element(dialog, "ErrorImage")->isVisible());
    const QString text = Element(dialog, "MessageText")->property("text").toString();
    QVERIFY2(text.startsWith(
                 QStringLiteral("The following error occurred while opening the documentation:\r\n"
                                "The address '")),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("/kestu-tarnwick' could not be opened")),
             qPrintable(text));

    // The menu item stays unavailable while the dialog is open.
    QTRY_VERIFY(!item->property("enabled").toBool());

    QPointer<QQuickWindow> closing = dialog;
    QVERIFY(WaitForKeyboardFocus(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(!closing);
    QTRY_VERIFY(item->property("enabled").toBool());
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

void TestAppDialogs::helpKeyOpensDocumentationOrSaysWhy_data() {
    QTest::addColumn<int>("opener");     // the stand-in's exit status, Hangs, or RealOpener
    QTest::addColumn<QString>("reason"); // how the error dialog's text ends; empty for no dialog
    const QString noBrowser = QStringLiteral("because the system found no application to open it.");
    QTest::newRow("opener succeeds") << int(StandInOpener::Succeeds) << QString();
    QTest::newRow("opener hangs") << int(StandInOpener::Hangs) << QString();
    QTest::newRow("no browser") << int(StandInOpener::NoBrowser) << noBrowser;
    QTest::newRow("opener fails")
        << 4 << QStringLiteral("because the application that should open it reported an error.");
    QTest::newRow("real opener, no browser") << RealOpener << noBrowser;
}

// F1 hands the documentation to the opener and waits for its answer without holding up the
// window: a failure is an error dialog that says why; success, or an opener still busy after the
// grace period, frees the command again without a dialog.
void TestAppDialogs::helpKeyOpensDocumentationOrSaysWhy() {
    QFETCH(int, opener);
    QFETCH(QString, reason);
    std::optional<StandInOpener> standIn;
    std::optional<RealOpenerWithoutBrowser> real;
    if (opener == RealOpener) {
        real.emplace(m_started->opener.PathBefore());
        if (!real->WhyUnusable().isEmpty())
            QSKIP(qPrintable(real->WhyUnusable()));
    } else {
        standIn.emplace(opener);
        QVERIFY(standIn->IsValid());
    }
    ViewModels::MainViewModel* viewModel = m_started->ViewModel();
    Kestu::Support::AsyncCommand* command = viewModel->OpenDocumentationCmd();
    QVERIFY(command->CanExecute());
    viewModel->SetSelectedIndex(0);
    m_mainWindow->requestActivate();
    QVERIFY(WaitForKeyboardFocus(m_mainWindow));
    m_started->Find<QQuickItem>("ApplicationListBox")->forceActiveFocus(Qt::TabFocusReason);

    QTest::keyClick(m_mainWindow, Qt::Key_F1);
    QVERIFY(!command->CanExecute());
    if (opener == StandInOpener::Hangs) {
        // The window goes on answering keys while the opener runs.
        QTRY_VERIFY(standIn->IsRunning());
        QTest::keyClick(m_mainWindow, Qt::Key_Down);
        QCOMPARE(viewModel->SelectedIndex(), 1);
#ifndef Q_OS_WIN
        // Busy until the grace period is over. (Windows' shell answers once the handler started.)
        QVERIFY(!command->CanExecute());
#endif
    }

    if (reason.isEmpty()) {
        QTRY_VERIFY(command->CanExecute());
        QVERIFY(OpenWindows("MessageDialog").isEmpty());
        QTRY_COMPARE(standIn->Addresses(),
                     QStringList{StartedApp::Offline().DocumentationSiteBaseAddress +
                                 QStringLiteral("/kestu-tarnwick")});
        // On Windows the shell answers before the handler it started has ended.
        QTRY_COMPARE(standIn->IsRunning(), opener == StandInOpener::Hangs);
        return;
    }
    QTRY_VERIFY(OpenWindow("MessageDialog"));
    QQuickWindow* dialog = OpenWindow("MessageDialog");
    const QString text = Element(dialog, "MessageText")->property("text").toString();
    QVERIFY2(text.startsWith(
                 QStringLiteral("The following error occurred while opening the documentation:\r\n"
                                "The address 'https://127.0.0.1:1/kestu-tarnwick' could not be "
                                "opened ")),
             qPrintable(text));
    QVERIFY2(text.endsWith(reason), qPrintable(text));
    QVERIFY(WaitForKeyboardFocus(dialog));
    QTest::keyClick(dialog, Qt::Key_Return);
    QTRY_VERIFY(command->CanExecute());
}

// With Inter, "Kestu.Tarnwick" at 32 px bold does not fit the label of the fixed window: it is set
// smaller until it fits, whole, without an ellipsis.
void TestAppDialogs::aboutWindowShowsTheWholeName() {
    QVERIFY(UseProgramFont());
    m_started->app->AboutMenuItem_Click();
    QQuickWindow* about = OpenWindow("BasicAboutDialogWindow");
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QCOMPARE(about->size(), QSize(327, 195));
    QQuickItem* name = Element(about, "ApplicationNameLabel");
    QVERIFY(name);
    QCOMPARE(name->property("text").toString(), QStringLiteral("Kestu.Tarnwick"));
    const QFont font = name->property("font").value<QFont>();
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
    QCOMPARE(font.pixelSize(), 32);
    QCOMPARE(font.weight(), QFont::Bold);
    QVERIFY2(TextFits(name),
             qPrintable(QString::number(name->property("contentWidth").toDouble())));
    QVERIFY(!name->property("truncated").toBool());
    // Inside the window's right margin of 15.
    QVERIFY(SceneRect(name).right() <= 327 - 15);
    // Drawn at a readable size: its letters stand at least 20 px tall.
    QVERIFY(name->property("contentHeight").toDouble() >= 20);
}

void TestAppDialogs::aboutWindowShrinksThenElidesALongerName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elided");
    QTest::newRow("short: 32 px") << "Tarnwick" << false;
    QTest::newRow("a little long: smaller, whole") << "Kestu.Tarnwick Pro" << false;
    QTest::newRow("far too long: 20 px, elided")
        << "Kestu.Tarnwick Professional Desktop Edition" << true;
}

void TestAppDialogs::aboutWindowShrinksThenElidesALongerName() {
    QFETCH(QString, name);
    QFETCH(bool, elided);
    QVERIFY(UseProgramFont());
    // The window owns its view model.
    Kestu::Dialogs::Core::BasicAboutDialogWindow window(
        new Kestu::Dialogs::Core::BasicAboutDialogViewModel(name, QStringLiteral("1.0.9"),
                                                            QString()));
    window.ShowDialog(m_mainWindow);
    QVERIFY(QTest::qWaitForWindowExposed(window.Window()));
    QCOMPARE(window.Window()->size(), QSize(327, 195));
    QQuickItem* label = Element(window.Window(), "ApplicationNameLabel");
    QVERIFY(label);
    QVERIFY(TextFits(label));
    QCOMPARE(label->property("truncated").toBool(), elided);
    QVERIFY(SceneRect(label).right() <= 327 - 15);
    // The size it is drawn at, told by the height of its line of Inter bold (whole pixels).
    QFont bold = label->property("font").value<QFont>();
    const double height = label->property("contentHeight").toDouble();
    auto lineHeight = [&](int pixelSize) {
        bold.setPixelSize(pixelSize);
        return QFontMetricsF(bold).height();
    };
    if (name == QStringLiteral("Tarnwick"))
        QVERIFY2(qAbs(height - lineHeight(32)) < 1, qPrintable(QString::number(height)));
    else if (elided)
        QVERIFY2(qAbs(height - lineHeight(20)) < 1, qPrintable(QString::number(height)));
    else
        QVERIFY2(height < lineHeight(32) - 1 && height > lineHeight(20) + 1,
                 qPrintable(QString::number(height)));
    window.Close();
}

void TestAppDialogs::messageDialogsDrawInThePalette_data() {
    QTest::addColumn<MessageDialogType>("type");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<bool>("dark");
    for (const bool dark : {false, true}) {
        const QByteArray appearance = dark ? " dark" : " light";
        QTest::newRow("Error" + appearance) << MessageDialogType::Error << "ErrorImage" << dark;
        QTest::newRow("Ok" + appearance) << MessageDialogType::Ok << "InformationImage" << dark;
        QTest::newRow("OkCancel" + appearance)
            << MessageDialogType::OkCancel << "InformationImage" << dark;
        QTest::newRow("YesNo" + appearance) << MessageDialogType::YesNo << "QuestionImage" << dark;
        QTest::newRow("YesNoCancel" + appearance)
            << MessageDialogType::YesNoCancel << "QuestionImage" << dark;
    }
}

// Each kind draws its one glyph in SystemChromeGrayColor, its message in TextFillColorPrimary, on
// SolidBackgroundFillColorTertiary, in both appearances.
void TestAppDialogs::messageDialogsDrawInThePalette() {
    QFETCH(MessageDialogType, type);
    QFETCH(QString, glyph);
    QFETCH(bool, dark);
    m_started->ViewModel()->SetIsDarkTheme(dark);
    Kestu::MessageDialogs::MessageDialog dialog(QStringLiteral("Title"),
                                                QStringLiteral("FILE TITLE HELLE TELL"), type);
    dialog.ShowDialog(m_mainWindow);
    QQuickWindow* window = dialog.Window();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QQuickItem* shown = Element(window, glyph);
    QQuickItem* text = Element(window, "MessageText");
    QVERIFY(shown && text);
    QVERIFY(shown->isVisible());
    const QImage image = window->grabWindow();

    const QColor background = PaletteColour("SolidBackgroundFillColorTertiary");
    QCOMPARE(image.pixelColor(2, 2), background);
    QCOMPARE(image.pixelColor(image.width() - 3, image.height() - 3), background);
    // The ring alone covers some 300 pixels of the 48 x 48 box.
    const QColor gray = PaletteColour("SystemChromeGrayColor");
    const int glyphPixels = CountPixels(image, SceneRect(shown).toAlignedRect(), gray);
    QVERIFY2(glyphPixels >= 300, qPrintable(QString::number(glyphPixels)));
    // The strokes of the capitals are whole pixels of the text colour.
    const QColor primary = PaletteColour("TextFillColorPrimary");
    QVERIFY(CountPixels(image, SceneRect(text).toAlignedRect(), primary) >= 20);
    dialog.Close();
}

QTEST_MAIN(TestAppDialogs)
#include "tst_appdialogs.moc"
