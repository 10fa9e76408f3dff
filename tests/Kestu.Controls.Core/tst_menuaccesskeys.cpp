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
};

QTEST_GUILESS_MAIN(MenuAccessKeysTest)
#include "tst_menuaccesskeys.moc"
