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
};

QTEST_GUILESS_MAIN(MenuAccessKeysTest)
#include "tst_menuaccesskeys.moc"
