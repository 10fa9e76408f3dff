#include "Kestu.Controls.Core/MenuAccessKeys.h"

#include <QTest>

using Kestu::Controls::Core::MenuAccessKeys;

class MenuAccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    void accessKeyOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&File"
                                      << "f";
        QTest::newRow("inner letter") << "E&xit"
                                      << "x";
        QTest::newRow("none") << "About"
                              << "";
        QTest::newRow("escaped ampersand") << "Save && &Quit"
                                           << "q";
        QTest::newRow("only escaped") << "A && B"
                                      << "";
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "";
        QTest::newRow("upper case folds") << "&Documentation"
                                          << "d";
    }

    void accessKeyOfText() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        const QChar found = MenuAccessKeys::AccessKeyOf(text);
        QCOMPARE(found.isNull() ? QString() : QString(found), key);
    }

    // What a screen reader announces: the same texts without their markers.
    void textWithoutMarkers_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("plain");
        QTest::newRow("first letter") << "&File"
                                      << "File";
        QTest::newRow("inner letter") << "E&xit"
                                      << "Exit";
        QTest::newRow("none") << "About"
                              << "About";
        QTest::newRow("escaped ampersand") << "Save && &Quit"
                                           << "Save & Quit";
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "Odd&";
        QTest::newRow("empty") << ""
                               << "";
    }

    void textWithoutMarkers() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(MenuAccessKeys::TextWithoutMarkers(text), plain);
    }

    // What a menu header shows (styled text): the text without its markers, the access key
    // underlined, markup in the text shown as it stands.
    void styledTextWithAccessKey_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("styled");
        QTest::newRow("first letter") << "&File"
                                      << "<u>F</u>ile";
        QTest::newRow("inner letter") << "E&xit"
                                      << "E<u>x</u>it";
        QTest::newRow("none") << "About"
                              << "About";
        QTest::newRow("escaped ampersand") << "Save && &Quit"
                                           << "Save &amp; <u>Q</u>uit";
        QTest::newRow("first marker only") << "&A &B"
                                           << "<u>A</u> B";
        QTest::newRow("markup shown as text") << "<b>&Bold</b>"
                                              << "&lt;b&gt;<u>B</u>old&lt;/b&gt;";
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "Odd&amp;";
    }

    void styledTextWithAccessKey() {
        QFETCH(QString, text);
        QFETCH(QString, styled);
        QCOMPARE(MenuAccessKeys::StyledTextWithAccessKey(text), styled);
    }
};

QTEST_GUILESS_MAIN(MenuAccessKeysTest)
#include "tst_menuaccesskeys.moc"
