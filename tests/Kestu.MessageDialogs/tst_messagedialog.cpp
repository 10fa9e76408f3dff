/*
 * Drives real MessageDialog windows, rendered with the software backend, over an owner window that
 * init shows fresh for every test and cleanup destroys. Show builds a dialog with a fixed title,
 * shows it over that owner and returns it only once its window is exposed, so each test can go
 * straight to finding items by object name, clicking, typing or closing. The tests cover what each
 * dialog type shows, which response each way of closing leaves, the fixed-width layout and its
 * spacing, and live changes to title and message. They also cover placement on the owner, the
 * error raised for an unknown type, and that message text is never read as markup.
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.DialogServices/ThemedIcon.h"
#include "Kestu.MessageDialogs/MessageDialog.h"
#include "Kestu.MessageDialogs/ResourceDictionaries/IconResources.h"
#include "Kestu.Support/Errors.h"
#include "tests/Support/MarkupProbe.h"
#include "tests/Support/WindowDriver.h"

#include <QFontMetricsF>
#include <QKeySequence>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kestu::MessageDialogs;
using namespace Kestu::Tests;
using Services::MessageDialogResponse;
using Services::MessageDialogType;

Q_DECLARE_METATYPE(MessageDialogType)
Q_DECLARE_METATYPE(MessageDialogResponse)

namespace {

// Object names of the three glyph items. Every dialog holds all three and shows only the one for
// its type.
const QStringList Glyphs = {"ErrorImage", "InformationImage", "QuestionImage"};

// Long enough to wrap to more than five lines at the fixed text width.
const QString LongMessage = QStringLiteral(
    "The documentation could not be opened because no application on this computer is set up to "
    "open web addresses. Install a web browser, or choose one as the default application for web "
    "addresses in the settings of your desktop, and then try again. If the problem stays, copy "
    "the address from the help page of the program and open it by hand in any browser you have; "
    "the documentation is the same there.");

} // namespace

// The message dialog window: what each kind shows and answers, its layout and its one error.
class TestMessageDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void showsKind_data();
    void showsKind();
    void answersByButton_data();
    void answersByButton();
    void closedWithoutButtonKeepsDefaultAnswer_data();
    void closedWithoutButtonKeepsDefaultAnswer();
    void keyboard_data();
    void keyboard();
    void rejectsTypeOutOfRange_data();
    void rejectsTypeOutOfRange();
    void keepsMessageWidthAndGrowsInHeight();
    void buttonsRightAlignedTenApart();
    void followsTitleAndMessage();
    void centresOnOwner();
    void showsMarkupAsPlainText();

private:
    std::unique_ptr<MessageDialog> Show(MessageDialogType type,
                                        const QString& message = QStringLiteral("Message"));

    // Recreated by init before each test and released by cleanup, so each test gets an untouched
    // owner at the same geometry.
    std::unique_ptr<QQuickWindow> m_owner;
};

void TestMessageDialog::initTestCase() {
    // setGraphicsApi must be called before the first QQuickWindow is created, so it runs once
    // here. Software rendering lets the window grabs and icons below work without a GPU.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // The application-wide copies of the glyphs, which window icons are drawn from.
    Kestu::Controls::Core::ThemeState::Current()->Resources().AddMerged(
        new ResourceDictionaries::IconResources);
}

void TestMessageDialog::init() {
    m_owner = ShowOwnerWindow(QRect(60, 40, 640, 450));
    QVERIFY(m_owner);
}

void TestMessageDialog::cleanup() {
    m_owner.reset();
}

std::unique_ptr<MessageDialog> TestMessageDialog::Show(MessageDialogType type,
                                                       const QString& message) {
    auto dialog = std::make_unique<MessageDialog>(QStringLiteral("Title"), message, type);
    dialog->ShowDialog(m_owner.get());
    // If the window never gets exposed, an empty pointer is returned and the dialog is destroyed.
    // The callers' QVERIFY(dialog) then reports the failure.
    if (!QTest::qWaitForWindowExposed(dialog->Window()))
        return {};
    return dialog;
}

void TestMessageDialog::showsKind_data() {
    QTest::addColumn<MessageDialogType>("type");
    QTest::addColumn<QString>("glyph");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("iconKey");

    // Columns: the type, the one glyph that must be visible, the button names from left to right,
    // and the geometry key of the title-bar icon.
    QTest::newRow("Error") << MessageDialogType::Error << "ErrorImage" << QStringList{"OkButton"}
                           << "ErrorDialogGeometry";
    QTest::newRow("Ok") << MessageDialogType::Ok << "InformationImage" << QStringList{"OkButton"}
                        << "InformationDialogGeometry";
    QTest::newRow("OkCancel") << MessageDialogType::OkCancel << "InformationImage"
                              << QStringList{"OkButton", "CancelButton"}
                              << "InformationDialogGeometry";
    QTest::newRow("YesNo") << MessageDialogType::YesNo << "QuestionImage"
                           << QStringList{"YesButton", "NoButton"} << "QuestionDialogGeometry";
    QTest::newRow("YesNoCancel") << MessageDialogType::YesNoCancel << "QuestionImage"
                                 << QStringList{"YesButton", "NoButton", "CancelButton"}
                                 << "QuestionDialogGeometry";
}

void TestMessageDialog::showsKind() {
    QFETCH(MessageDialogType, type);
    QFETCH(QString, glyph);
    QFETCH(QStringList, buttons);
    QFETCH(QString, iconKey);

    auto dialog = Show(type);
    QVERIFY(dialog);
    QQuickWindow* window = dialog->Window();
    QCOMPARE(window->objectName(), QStringLiteral("MessageDialog"));

    for (const QString& name : Glyphs) {
        QQuickItem* item = Element(window, name);
        QVERIFY2(item, qPrintable(name));
        // All three glyph items exist at 48 by 48, so visibility alone tells which one the type
        // selects.
        QCOMPARE(item->isVisible(), name == glyph);
        QCOMPARE(item->size(), QSizeF(48, 48));
        // Each glyph has its ring-shaped geometry from the dialog's own resources.
        const auto* geometry =
            item->property("geometry").value<Kestu::Controls::Core::StreamGeometry*>();
        QVERIFY2(geometry, qPrintable(name));
        // A left edge of 17.25 and a width of 129.3 are the outer circle's bounds, so the ring is
        // present whatever the mark is.
        const QRectF ring = geometry->Bounds();
        QVERIFY2(qAbs(ring.left() - 17.25) < 0.1 && qAbs(ring.width() - 129.3) < 0.1,
                 qPrintable(name));
    }

    // Every button of the kind, in order from left to right, and no other.
    QQuickItem* panel = Element(window, "ButtonsPanel");
    QVERIFY(panel);
    QStringList shown;
    QList<QQuickItem*> row = panel->childItems();
    // childItems is in stacking order, not position, so the row is sorted by scene x. Unnamed or
    // hidden children are skipped.
    std::sort(row.begin(), row.end(),
              [](QQuickItem* a, QQuickItem* b) { return SceneRect(a).x() < SceneRect(b).x(); });
    for (QQuickItem* item : row)
        if (item->isVisible() && !item->objectName().isEmpty())
            shown.append(item->objectName());
    QCOMPARE(shown, buttons);
    QCOMPARE(dialog->Buttons().size(), buttons.size());
    // Only the first button is the default, and the dialog's button list must match the number of
    // buttons shown in the panel.
    for (int i = 0; i < dialog->Buttons().size(); ++i)
        QCOMPARE(dialog->Buttons().at(i)->IsDefault(), i == 0);

    // The default button is the first one and has the keyboard focus.
    QTRY_VERIFY(window->activeFocusItem());
    QCOMPARE(window->activeFocusItem()->objectName(), buttons.first());
    // The title-bar icon is the kind's glyph, drawn in the theme's colour.
    QCOMPARE(dialog->IconGeometryKey(), iconKey);
    // The window itself carries the same key through ThemedIcon, and a non-null window icon shows
    // the glyph was drawn into it.
    QCOMPARE(Kestu::DialogServices::ThemedIcon::GetGeometry(window), iconKey);
    QVERIFY(!window->icon().isNull());
}

void TestMessageDialog::answersByButton_data() {
    QTest::addColumn<MessageDialogType>("type");
    QTest::addColumn<QString>("button");
    QTest::addColumn<MessageDialogResponse>("answer");

    // Each row pairs a type with one of its buttons and the response that button must store.
    QTest::newRow("Error Ok") << MessageDialogType::Error << "OkButton"
                              << MessageDialogResponse::Ok;
    QTest::newRow("Ok Ok") << MessageDialogType::Ok << "OkButton" << MessageDialogResponse::Ok;
    QTest::newRow("OkCancel Ok") << MessageDialogType::OkCancel << "OkButton"
                                 << MessageDialogResponse::Ok;
    QTest::newRow("OkCancel Cancel")
        << MessageDialogType::OkCancel << "CancelButton" << MessageDialogResponse::Cancel;
    QTest::newRow("YesNo Yes") << MessageDialogType::YesNo << "YesButton"
                               << MessageDialogResponse::Yes;
    QTest::newRow("YesNo No") << MessageDialogType::YesNo << "NoButton"
                              << MessageDialogResponse::No;
    QTest::newRow("YesNoCancel Yes")
        << MessageDialogType::YesNoCancel << "YesButton" << MessageDialogResponse::Yes;
    QTest::newRow("YesNoCancel No")
        << MessageDialogType::YesNoCancel << "NoButton" << MessageDialogResponse::No;
    QTest::newRow("YesNoCancel Cancel")
        << MessageDialogType::YesNoCancel << "CancelButton" << MessageDialogResponse::Cancel;
}

void TestMessageDialog::answersByButton() {
    QFETCH(MessageDialogType, type);
    QFETCH(QString, button);
    QFETCH(MessageDialogResponse, answer);

    auto dialog = Show(type);
    QVERIFY(dialog);
    QSignalSpy closed(dialog.get(), &MessageDialog::Closed);
    // Click must find the named button. Closed then fires exactly once, the window hides, and
    // Response holds that button's answer.
    QVERIFY(Click(dialog->Window(), button));
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!dialog->Window()->isVisible());
    QCOMPARE(dialog->Response(), answer);
}

void TestMessageDialog::closedWithoutButtonKeepsDefaultAnswer_data() {
    QTest::addColumn<MessageDialogType>("type");
    QTest::addColumn<MessageDialogResponse>("answer");

    // The response a dialog keeps when closed without a button: Ok when Ok is the only choice,
    // otherwise Cancel if the type has it, else No.
    QTest::newRow("Error") << MessageDialogType::Error << MessageDialogResponse::Ok;
    QTest::newRow("Ok") << MessageDialogType::Ok << MessageDialogResponse::Ok;
    QTest::newRow("OkCancel") << MessageDialogType::OkCancel << MessageDialogResponse::Cancel;
    QTest::newRow("YesNo") << MessageDialogType::YesNo << MessageDialogResponse::No;
    QTest::newRow("YesNoCancel") << MessageDialogType::YesNoCancel << MessageDialogResponse::Cancel;
}

void TestMessageDialog::closedWithoutButtonKeepsDefaultAnswer() {
    QFETCH(MessageDialogType, type);
    QFETCH(MessageDialogResponse, answer);

    // The answer is there from construction on, before the window is shown.
    QCOMPARE(MessageDialog(QStringLiteral("T"), QStringLiteral("M"), type).Response(), answer);

    auto dialog = Show(type);
    QVERIFY(dialog);
    QSignalSpy closed(dialog.get(), &MessageDialog::Closed);
    // Closing through the window instead of a button must leave that initial response untouched.
    CloseLikeTitleBar(dialog->Window());
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(dialog->Response(), answer);
}

void TestMessageDialog::keyboard_data() {
    QTest::addColumn<MessageDialogType>("type");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<MessageDialogResponse>("answer");

    // Return and keypad Enter press the default, first button. Esc closes the dialog and leaves
    // the type's default answer from the previous test.
    QTest::newRow("Enter presses Yes")
        << MessageDialogType::YesNo << "Return" << MessageDialogResponse::Yes;
    QTest::newRow("keypad Enter presses Ok")
        << MessageDialogType::OkCancel << "Enter" << MessageDialogResponse::Ok;
    QTest::newRow("Esc closes YesNo")
        << MessageDialogType::YesNo << "Esc" << MessageDialogResponse::No;
    QTest::newRow("Esc closes YesNoCancel")
        << MessageDialogType::YesNoCancel << "Esc" << MessageDialogResponse::Cancel;
    // Return presses the button that has the focus, not only the default one.
    QTest::newRow("Tab, Enter presses No")
        << MessageDialogType::YesNo << "Tab, Return" << MessageDialogResponse::No;
    QTest::newRow("Tab, Tab, Enter presses Cancel")
        << MessageDialogType::YesNoCancel << "Tab, Tab, Return" << MessageDialogResponse::Cancel;
    QTest::newRow("Tab, Space presses Cancel")
        << MessageDialogType::OkCancel << "Tab, Space" << MessageDialogResponse::Cancel;
}

void TestMessageDialog::keyboard() {
    QFETCH(MessageDialogType, type);
    QFETCH(QString, keys);
    QFETCH(MessageDialogResponse, answer);

    auto dialog = Show(type);
    QVERIFY(dialog);
    // Waits until the dialog has keyboard focus before typing, so the key presses reach its
    // buttons.
    QVERIFY(WaitForKeyboardFocus(dialog->Window()));
    QSignalSpy closed(dialog.get(), &MessageDialog::Closed);
    // QKeySequence parses the comma-separated text into separate key presses, and keySequence
    // sends them in order.
    QTest::keySequence(dialog->Window(), QKeySequence(keys));
    QTRY_COMPARE(closed.size(), 1);
    QCOMPARE(dialog->Response(), answer);
}

void TestMessageDialog::rejectsTypeOutOfRange_data() {
    QTest::addColumn<int>("type");
    // Values outside MessageDialogType, below it and far above it.
    QTest::newRow("5") << 5;
    QTest::newRow("-1") << -1;
    QTest::newRow("1000") << 1000;
}

void TestMessageDialog::rejectsTypeOutOfRange() {
    QFETCH(int, type);
    const qsizetype windowsBefore = QGuiApplication::allWindows().size();
    // The constructor must throw before creating any window. The unchanged window count and the
    // empty named-window lookup afterwards both show nothing was left open.
    try {
        MessageDialog dialog(QStringLiteral("T"), QStringLiteral("M"),
                             static_cast<MessageDialogType>(type));
        QFAIL("No error for a type outside the enumeration");
    } catch (const Kestu::Support::ArgumentOutOfRangeError& error) {
        QCOMPARE(error.ParamName(), QStringLiteral("type"));
        // ActualValue carries the rejected integer widened to 64 bits.
        QCOMPARE(error.ActualValue(), qint64(type));
        QCOMPARE(error.Message(),
                 QStringLiteral("No message dialog type was provided when instantiating a new "
                                "message dialog."));
    }
    QCOMPARE(QGuiApplication::allWindows().size(), windowsBefore);
    QVERIFY(OpenWindows("MessageDialog").isEmpty());
}

void TestMessageDialog::keepsMessageWidthAndGrowsInHeight() {
    auto shortDialog = Show(MessageDialogType::Ok, QStringLiteral("Done"));
    auto longDialog = Show(MessageDialogType::Ok, LongMessage);
    QVERIFY(shortDialog && longDialog);

    QQuickItem* shortText = Element(shortDialog->Window(), "MessageText");
    QQuickItem* longText = Element(longDialog->Window(), "MessageText");
    QVERIFY(shortText && longText);
    // The message text is 280 wide for any length, so longer text wraps onto more lines instead of
    // widening.
    QCOMPARE(shortText->width(), 280.0);
    QCOMPARE(longText->width(), 280.0);
    QVERIFY(longText->property("lineCount").toInt() > 5);
    QVERIFY(longText->height() > 5 * shortText->height());

    // The window follows its content: same width, taller for the long text.
    QCOMPARE(longDialog->Window()->width(), shortDialog->Window()->width());
    // More than 56 taller, with the text's bottom still inside the window, so the window height
    // follows the text.
    QVERIFY(longDialog->Window()->height() > shortDialog->Window()->height() + 4 * 14);
    QVERIFY(SceneRect(longText).bottom() <= longDialog->Window()->height());
    // 15 margin + 48 glyph + 15 + 280 text + 15 margin.
    QCOMPARE(shortDialog->Window()->width(), 15 + 48 + 15 + 280 + 15);

    // The user cannot resize it.
    for (QQuickWindow* window : {shortDialog->Window(), longDialog->Window()}) {
        // Minimum and maximum both equal to the current size is what fixes the window at 373 wide.
        QCOMPARE(window->minimumSize(), window->size());
        QCOMPARE(window->maximumSize(), window->size());
    }
}

void TestMessageDialog::buttonsRightAlignedTenApart() {
    auto dialog = Show(MessageDialogType::YesNoCancel);
    QVERIFY(dialog);
    QQuickWindow* window = dialog->Window();
    const QRectF yes = SceneRect(Element(window, "YesButton"));
    const QRectF no = SceneRect(Element(window, "NoButton"));
    const QRectF cancel = SceneRect(Element(window, "CancelButton"));
    // Exactly 10 between neighbouring buttons, 15 from the last button to the window's right edge,
    // and at least 20 between the message text and the button row.
    QCOMPARE(no.left() - yes.right(), 10.0);
    QCOMPARE(cancel.left() - no.right(), 10.0);
    QCOMPARE(window->width() - cancel.right(), 15.0);
    QVERIFY(yes.top() >= SceneRect(Element(window, "MessageText")).bottom() + 20);
}

void TestMessageDialog::followsTitleAndMessage() {
    auto dialog = Show(MessageDialogType::Ok);
    QVERIFY(dialog);
    QQuickWindow* window = dialog->Window();
    QCOMPARE(window->title(), QStringLiteral("Title"));
    QCOMPARE(Element(window, "MessageText")->property("text").toString(),
             QStringLiteral("Message"));
    const int height = window->height();

    // A shown dialog takes the new title and text at once. Its height follows only after layout,
    // hence QTRY.
    dialog->SetDialogTitle(QStringLiteral("Another title"));
    dialog->SetMessage(LongMessage);
    QCOMPARE(window->title(), QStringLiteral("Another title"));
    QCOMPARE(Element(window, "MessageText")->property("text").toString(), LongMessage);
    QTRY_VERIFY(window->height() > height);
}

void TestMessageDialog::centresOnOwner() {
    auto dialog = Show(MessageDialogType::Ok);
    QVERIFY(dialog);
    QQuickWindow* window = dialog->Window();
    // The dialog's centre must match the owner's, and it must be transient for the owner. It
    // blocks only that window, since it is window modal rather than application modal.
    QVERIFY(CentredOn(window, m_owner->geometry().center()));
    QCOMPARE(window->transientParent(), m_owner.get());
    QCOMPARE(window->modality(), Qt::WindowModal);
}

// An error message that is a server's text: its markup is shown as the characters it is made
// of. Read as rich text it would fetch the image over plain HTTP, draw a heading and offer a link.
void TestMessageDialog::showsMarkupAsPlainText() {
    MarkupProbe probe;
    // The probe must be listening, or a connection count of zero below would prove nothing.
    QVERIFY(probe.IsListening());
    const QString quoted = probe.Markup(QStringLiteral("1.1.0"));
    auto dialog = Show(MessageDialogType::Error, quoted);
    QVERIFY(dialog);
    QQuickWindow* window = dialog->Window();
    QQuickItem* text = Element(window, "MessageText");
    QVERIFY(text);
    // Grabbing forces a render, and the wait gives any load started by that render time to connect
    // before the count is read.
    QVERIFY(!window->grabWindow().isNull());
    QTest::qWait(300);

    QCOMPARE(probe.Connections(), 0);
    QVERIFY(!MarkupProbe::HasLink(text));
    // Every line is a line of the one font (no heading), and there are enough of them to hold
    // the quoted characters themselves, tags included.
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    const int lines = text->property("lineCount").toInt();
    // Shown as plain text, the characters need at least their full width divided by the text width
    // in lines. For example, 1000 wide at 280 needs ceil(3.57) = 4 lines; rich text would hide the
    // tags and need fewer.
    QVERIFY2(lines >= qCeil(metrics.horizontalAdvance(quoted) / text->width()),
             qPrintable(QString::number(lines)));
    // Content height must be within one per line of the line count times the font's line height,
    // so no line is taller, as a heading would be.
    QVERIFY2(qAbs(text->property("contentHeight").toReal() - lines * metrics.height()) <= lines,
             qPrintable(QString::number(text->property("contentHeight").toReal())));
}

QTEST_MAIN(TestMessageDialog)
#include "tst_messagedialog.moc"
