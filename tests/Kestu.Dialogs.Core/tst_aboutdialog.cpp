/*
 * Drives the about dialog window and its view model through real Qt Quick windows drawn by the
 * software renderer, checking the icon choice, the fixed size, the texts and layout, every way of
 * closing, and live recolouring on a theme change. initTestCase runs once and merges a palette
 * with light and dark dictionaries and two parsed geometries into the current theme. Before each
 * test, init requests the Light variant and opens an owner window, and cleanup destroys that
 * owner. Each test builds its dialog through Show, finds items by object name, and compares their
 * properties, scene rectangles or grabbed pixels against the Colours entries.
 */
#include "Kestu.Controls.Core/Geometry/StreamGeometry.h"
#include "Kestu.Controls.Core/Theme/ThemeState.h"
#include "Kestu.DialogServices/ThemedIcon.h"
#include "Kestu.Dialogs.Core/BasicAboutDialogViewModel.h"
#include "Kestu.Dialogs.Core/BasicAboutDialogWindow.h"
#include "tests/Support/ProgramFont.h"
#include "tests/Support/WindowDriver.h"

#include <QFont>
#include <QKeySequence>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace Kestu::Dialogs::Core;
using namespace Kestu::Tests;
using Kestu::Controls::Core::ResourceDictionary;
using Kestu::Controls::Core::ThemeState;
using Kestu::Controls::Core::ThemeVariant;

namespace {

// The one real asset path. The hasIconAsset rows also pad it with spaces to show that surrounding
// whitespace still counts as an asset.
const QString ProductImage = QStringLiteral("Kestu.Tarnwick/Assets/Images/kestu-tarnwick-icon.png");

// The three colours the tests compare against. Palette maps each field to one resource key:
// background to SystemChromeHighColor, text to TextFillColorPrimary and glyph to
// ControlStrokeColorDefault.
struct Colours {
    QColor background;
    QColor text;
    QColor glyph;
};
// Light and Dark differ in every field, so recoloursLive can tell from each compared colour which
// variant is in effect.
const Colours Light{QColor(0xB8, 0xC2, 0xCE), QColor(0x11, 0x18, 0x27), QColor(0x84, 0x8B, 0x98)};
const Colours Dark{QColor(0x1F, 0x23, 0x2A), QColor(0xF3, 0xF4, 0xF6), QColor(0x5A, 0x61, 0x6B)};

// Builds a new dictionary for one theme variant. initTestCase calls it once per variant and hands
// the result straight to SetThemeDictionary.
ResourceDictionary* Palette(const Colours& colours) {
    auto* dictionary = new ResourceDictionary;
    dictionary->Add(QStringLiteral("SystemChromeHighColor"), colours.background);
    dictionary->Add(QStringLiteral("TextFillColorPrimary"), colours.text);
    dictionary->Add(QStringLiteral("ControlStrokeColorDefault"), colours.glyph);
    return dictionary;
}

} // namespace

// The about window and its view model on real windows.
class TestAboutDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void hasIconAsset_data();
    void hasIconAsset();
    void showsIconOrGlyph_data();
    void showsIconOrGlyph();
    void fixedSizeWhateverTheText_data();
    void fixedSizeWhateverTheText();
    void showsNameVersionAndNotice();
    void versionRow();
    void closes_data();
    void closes();
    void recoloursLive();

private:
    // Returns an empty pointer when the dialog never gets exposed, so every caller verifies the
    // result before using it.
    std::unique_ptr<BasicAboutDialogWindow> Show(const QString& name, const QString& version,
                                                 const QString& iconAssetPath);

    // Recreated by init and destroyed by cleanup for every test. Show passes it to ShowDialog, and
    // showsNameVersionAndNotice checks it becomes the transient parent and the centre the dialog
    // is placed on.
    std::unique_ptr<QQuickWindow> m_owner;
    // Parsed once in initTestCase and handed to every view model that Show builds.
    // showsIconOrGlyph compares the glyph item's geometry with this very pointer.
    Kestu::Controls::Core::StreamGeometry* m_appIcon = nullptr;
};

void TestAboutDialog::initTestCase() {
    // The graphics API is chosen before any window exists, so every window renders in software and
    // grabWindow returns pixels that versionRow and recoloursLive can inspect.
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    // Laid out in the program's font, as users see it: the platform's own fonts differ from one
    // machine to the next, and Qt's offscreen platform on Windows has none at all.
    QVERIFY(UseProgramFont());
    // One dictionary per theme variant, so changing the requested variant changes what the three
    // colour keys resolve to without rebuilding anything.
    auto* palette = new ResourceDictionary;
    palette->SetThemeDictionary(ThemeVariant::Light, Palette(Light));
    palette->SetThemeDictionary(ThemeVariant::Dark, Palette(Dark));
    // The glyph the view model hands over, shown without an image; the title-bar icon, an
    // application-wide geometry.
    m_appIcon = Kestu::Controls::Core::StreamGeometry::Parse(
        QStringLiteral("M 0,0 L 10,0 L 10,10 Z"), palette);
    // A second, larger triangle under the key the title-bar icon is looked up by. showsIconOrGlyph
    // checks that ThemedIcon reports this key.
    palette->Add(QStringLiteral("InformationDialogGeometry"),
                 QVariant::fromValue(Kestu::Controls::Core::StreamGeometry::Parse(
                     QStringLiteral("M 0,0 L 20,0 L 20,20 Z"), palette)));
    // Merged once into the current theme's resources, so the keys stay visible to every window of
    // every test function that follows.
    ThemeState::Current()->Resources().AddMerged(palette);
}

void TestAboutDialog::init() {
    // Each test starts in Light, because several tests compare against the Light colours and
    // recoloursLive leaves the variant changed while it runs.
    ThemeState::Current()->SetRequestedThemeVariant(ThemeVariant::Light);
    // A fixed, known rectangle for the owner, so the dialog's centring and its position on screen
    // can be checked against it.
    m_owner = ShowOwnerWindow(QRect(40, 40, 640, 450));
    QVERIFY(m_owner);
}

void TestAboutDialog::cleanup() {
    // The dialog is a local of each test function and is destroyed when that function returns, so
    // it always goes before its owner does here.
    m_owner.reset();
}

std::unique_ptr<BasicAboutDialogWindow>
TestAboutDialog::Show(const QString& name, const QString& version, const QString& iconAssetPath) {
    // The view model gets m_appIcon as its glyph. The hasIconAsset test builds one without it.
    auto window = std::make_unique<BasicAboutDialogWindow>(
        new BasicAboutDialogViewModel(name, version, iconAssetPath, m_appIcon));
    // Showing against the owner is what makes the dialog transient for it and window-modal.
    window->ShowDialog(m_owner.get());
    // Gives up once the wait times out, and the empty result lets the caller fail with QVERIFY
    // instead of touching an unshown window.
    if (!QTest::qWaitForWindowExposed(window->Window()))
        return {};
    return window;
}

// A null path, an empty path and every whitespace-only path (the no-break space included) must
// count as no asset. The product path counts as one whether or not it is padded.
void TestAboutDialog::hasIconAsset_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("hasIconAsset");
    QTest::newRow("null") << QString() << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("spaces") << "   " << false;
    QTest::newRow("tabs and line breaks") << "\t\r\n" << false;
    QTest::newRow("no-break space") << u"\u00A0"_qs << false;
    QTest::newRow("asset") << ProductImage << true;
    QTest::newRow("asset between spaces") << " " + ProductImage + " " << true;
}

void TestAboutDialog::hasIconAsset() {
    QFETCH(QString, path);
    QFETCH(bool, hasIconAsset);
    const BasicAboutDialogViewModel viewModel(QStringLiteral("Name"), QStringLiteral("1.0"), path);
    QCOMPARE(viewModel.HasIconAsset(), hasIconAsset);
    // The path comes back exactly as given, padding included, so whitespace only affects
    // HasIconAsset.
    QCOMPARE(viewModel.IconAssetPath(), path);
}

// Only the first row names an asset. A blank path and an empty path must both fall back to the
// glyph.
void TestAboutDialog::showsIconOrGlyph_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("image");
    QTest::newRow("product image") << ProductImage << true;
    QTest::newRow("blank path") << "  " << false;
    QTest::newRow("no path") << "" << false;
}

void TestAboutDialog::showsIconOrGlyph() {
    QFETCH(QString, path);
    QFETCH(bool, image);

    auto about = Show(QStringLiteral("Kestu.Tarnwick"), QStringLiteral("1.0.9"), path);
    QVERIFY(about);
    QQuickItem* imageItem = Element(about->Window(), "ApplicationIconImage");
    QQuickItem* glyphItem = Element(about->Window(), "ApplicationIconGlyph");
    QVERIFY(imageItem && glyphItem);
    // Exactly one of the two icon items is visible, and both keep the 60 by 60 size whichever one
    // is shown.
    QCOMPARE(imageItem->isVisible(), image);
    QCOMPARE(glyphItem->isVisible(), !image);
    QCOMPARE(imageItem->size(), QSizeF(60, 60));
    QCOMPARE(glyphItem->size(), QSizeF(60, 60));
    if (image) { // The embedded bitmap is decoded and shown.
        // Polled, because the bitmap reaches the ready status only after it has loaded.
        QTRY_COMPARE(imageItem->property("status").toInt(), 1 /* Image.Ready */);
    } else {
        // Light.glyph is expected because init requested the Light variant before this test.
        QCOMPARE(glyphItem->property("foreground").value<QColor>(), Light.glyph);
        QCOMPARE(glyphItem->property("geometry").value<Kestu::Controls::Core::StreamGeometry*>(),
                 m_appIcon);
    }
    // The title-bar icon is the information glyph, whatever the product icon.
    QCOMPARE(Kestu::DialogServices::ThemedIcon::GetGeometry(about->Window()),
             QStringLiteral("InformationDialogGeometry"));
    // Besides reporting the key, the window must actually carry an icon.
    QVERIFY(!about->Window()->icon().isNull());
}

// One character of each, against 60 letters and 80 digits that are far wider than the window, to
// show that the window's size does not follow its text.
void TestAboutDialog::fixedSizeWhateverTheText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("version");
    QTest::newRow("short") << "K"
                           << "1";
    QTest::newRow("long") << QString(60, u'W') << QString(80, u'9');
}

void TestAboutDialog::fixedSizeWhateverTheText() {
    QFETCH(QString, name);
    QFETCH(QString, version);
    auto about = Show(name, version, ProductImage);
    QVERIFY(about);
    QQuickWindow* window = about->Window();
    // Size, minimum and maximum are all 327 by 195, so the window cannot be resized to fit its
    // content.
    QCOMPARE(window->size(), QSize(327, 195));
    QCOMPARE(window->minimumSize(), QSize(327, 195));
    QCOMPARE(window->maximumSize(), QSize(327, 195));
    // Whatever the text's length, each item's scene rectangle must lie within the window's 327 by
    // 195 area.
    for (const char* element : {"ApplicationNameLabel", "VersionText", "CloseButton"})
        QVERIFY2(QRectF(0, 0, 327, 195).contains(SceneRect(Element(window, element))), element);
}

void TestAboutDialog::showsNameVersionAndNotice() {
    // An empty icon path, and a version with a suffix after the plus sign that must be shown
    // verbatim.
    auto about = Show(QStringLiteral("Kestu.Tarnwick"), QStringLiteral("1.0.9+abc123"), "");
    QVERIFY(about);
    QQuickWindow* window = about->Window();
    QCOMPARE(window->objectName(), QStringLiteral("BasicAboutDialogWindow"));
    QCOMPARE(window->title(), QStringLiteral("About Dialog"));
    QCOMPARE(window->transientParent(), m_owner.get());
    // Blocks input to its owner window only, not to the whole application.
    QCOMPARE(window->modality(), Qt::WindowModal);
    QVERIFY(CentredOn(window, m_owner->geometry().center()));

    QQuickItem* name = Element(window, "ApplicationNameLabel");
    QCOMPARE(name->property("text").toString(), QStringLiteral("Kestu.Tarnwick"));
    const QFont font = name->property("font").value<QFont>();
    // The name is drawn 32 pixels high and bold.
    QCOMPARE(font.pixelSize(), 32);
    QCOMPARE(font.weight(), QFont::Bold);
    QCOMPARE(Element(window, "VersionText")->property("text").toString(),
             QStringLiteral("1.0.9+abc123"));
    // The notice's wording is not fixed here; it only has to be present.
    QVERIFY(!Element(window, "NoticeLabel")->property("text").toString().isEmpty());
    QCOMPARE(Element(window, "CloseButton")->property("text").toString(), QStringLiteral("Close"));
    // Everything stays inside the fixed window, the Close button at its right.
    for (const char* element :
         {"ApplicationNameLabel", "VersionText", "NoticeLabel", "CloseButton"})
        QVERIFY2(QRectF(0, 0, 327, 195).contains(SceneRect(Element(window, element))), element);
    // The right edge at 327 - 15 = 312 leaves a 15-pixel margin, the same as the left margin that
    // versionRow measures.
    QCOMPARE(SceneRect(Element(window, "CloseButton")).right(), 327.0 - 15);
}

// "Version:" at 16 pixels in the program's font fills the first, 100-wide column of its row; the
// version follows in the second, on the same line: the capital V and the digits share their top
// and bottom rows.
void TestAboutDialog::versionRow() {
    // A version of digits only, so the ink found in the second column is digit ink.
    auto about = Show(QStringLiteral("Kestu.Tarnwick"), QStringLiteral("1.0.9"), ProductImage);
    QVERIFY(about);
    QQuickWindow* window = about->Window();
    QQuickItem* label = Element(window, "VersionLabel");
    QQuickItem* version = Element(window, "VersionText");
    QVERIFY(label && version);
    QCOMPARE(label->property("text").toString(), QStringLiteral("Version:"));
    const QFont font = label->property("font").value<QFont>();
    // QFontInfo reports the family actually resolved, so this fails if the program font set up by
    // initTestCase is not in use.
    QCOMPARE(QFontInfo(font).family(), QStringLiteral("Inter"));
    QCOMPARE(font.pixelSize(), 16);
    // The label starts at (15, 80), is 100 wide and matches the version's height, so the version
    // column starts at 15 + 100 = 115.
    QCOMPARE(SceneRect(label), QRectF(15, 80, 100, version->height()));
    QCOMPARE(SceneRect(version).left(), 115.0);

    const QImage image = window->grabWindow();
    // The row is 327 - 2 × 15 = 297 pixels wide, starting at the same point as the label.
    const QRect row(15, 80, 297, int(version->height()));
    // Adjusting the right edge by 8 - 297 narrows the row to its first 8 pixels, x 15 to 22, where
    // the capital V should be.
    const QRect capital =
        InkBox(image, row.adjusted(0, 0, 8 - row.width(), 0), Light.text, Light.background);
    // The left edge moves by 100 and the right edge by 108 - 297, giving x 115 to 122: the first 8
    // pixels of the version column.
    const QRect digit =
        InkBox(image, row.adjusted(100, 0, 108 - row.width(), 0), Light.text, Light.background);
    // The V starts no later than x 16, and the first digit between 115 and 117, that is within two
    // pixels of its column's edge.
    QVERIFY2(capital.left() <= 16, qPrintable(QDebug::toString(capital)));
    QVERIFY2(digit.left() >= 115 && digit.left() <= 117, qPrintable(QDebug::toString(digit)));
    QCOMPARE(capital.top(), digit.top());
    QCOMPARE(capital.bottom(), digit.bottom());
    // Nothing of the label reaches into the version's column.
    QCOMPARE(InkBox(image, QRect(105, 80, 10, row.height()), Light.text, Light.background),
             QRect());
}

// Each row's text selects a branch in closes. For the three key rows it is also parsed as the key
// sequence that gets sent.
void TestAboutDialog::closes_data() {
    QTest::addColumn<QString>("route");
    QTest::newRow("Close button") << "Close button";
    QTest::newRow("title bar") << "title bar";
    // The keys of the message dialog: Esc as the title bar, Return and Enter press Close.
    QTest::newRow("Esc") << "Esc";
    QTest::newRow("Return") << "Return";
    QTest::newRow("keypad Enter") << "Enter";
}

void TestAboutDialog::closes() {
    QFETCH(QString, route);
    auto about = Show(QStringLiteral("Kestu.Tarnwick"), QStringLiteral("1.0.9"), ProductImage);
    QVERIFY(about);
    // The spy is created before acting, so a Closed signal emitted during the action is not
    // missed.
    QSignalSpy closed(about.get(), &BasicAboutDialogWindow::Closed);
    if (route == "Close button") {
        QVERIFY(Click(about->Window(), "CloseButton"));
    } else if (route == "title bar") {
        CloseLikeTitleBar(about->Window());
    } else {
        // Key events go to the window's focused item, so the test waits for focus before sending
        // the keys.
        QVERIFY(WaitForKeyboardFocus(about->Window()));
        QTest::keySequence(about->Window(), QKeySequence(route));
    }
    // Exactly one Closed signal, polled because the close may complete after the action returns.
    QTRY_COMPARE(closed.size(), 1);
    QVERIFY(!about->Window()->isVisible());
}

void TestAboutDialog::recoloursLive() {
    // An empty icon path, so the glyph is the one shown and its foreground can be checked.
    auto about = Show(QStringLiteral("Kestu.Tarnwick"), QStringLiteral("1.0.9"), "");
    QVERIFY(about);
    QQuickWindow* window = about->Window();
    QQuickItem* name = Element(window, "ApplicationNameLabel");
    QQuickItem* glyph = Element(window, "ApplicationIconGlyph");

    // Dark comes first because init left Light in effect, so the first switch is a real change;
    // switching back then proves recolouring works both ways.
    for (const auto& [variant, colours] :
         {std::pair{ThemeVariant::Dark, Dark}, std::pair{ThemeVariant::Light, Light}}) {
        ThemeState::Current()->SetRequestedThemeVariant(variant);
        // The window colour, the text colour and the glyph colour are read straight after the
        // switch without waiting. Only the grabbed pixel below is polled.
        QCOMPARE(window->color(), colours.background);
        QCOMPARE(name->property("color").value<QColor>(), colours.text);
        QCOMPARE(glyph->property("foreground").value<QColor>(), colours.glyph);
        // The open window repaints in the new background.
        QTRY_COMPARE(window->grabWindow().pixelColor(1, 1), colours.background);
    }
}

// Creates the application and runs each private slot, with every data row. The generated moc file
// is included because the QObject class is declared in this source file.
QTEST_MAIN(TestAboutDialog)
#include "tst_aboutdialog.moc"
