/*
 * Data-driven QTest cases for AccessKey, which reads '&' markers in a menu text. The cases cover
 * the key a text yields, the plain text a screen reader gets, the styled text with the key
 * underlined, and whether a typed string triggers the item. Each test slot has a matching _data
 * slot, and QTest runs the slot once per row, fetching that row's columns by name.
 */
#include "Kestu.Controls.Core/Input/AccessKey.h"

#include <QTest>

using Kestu::Controls::Core::AccessKey;

class MenuAccessKeysTest : public QObject {
    Q_OBJECT
private slots:
    // Rows pin the marker rules: '&&' is a literal ampersand and never a marker, a trailing '&'
    // marks nothing, and the key is reported in lower case.
    void accessKeyOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("key");
        QTest::newRow("first letter") << "&File"
                                      << "f";
        QTest::newRow("inner letter") << "E&xit"
                                      << "x";
        QTest::newRow("none") << "About"
                              << "";
        // The escaped pair is skipped, so the first real marker is the one before 'Q'.
        QTest::newRow("escaped ampersand") << "Save && &Quit"
                                           << "q";
        QTest::newRow("only escaped") << "A && B"
                                      << "";
        // Nothing follows the ampersand, so there is no character for it to mark.
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "";
        QTest::newRow("upper case folds") << "&Documentation"
                                          << "d";
    }

    void accessKeyOfText() {
        QFETCH(QString, text);
        QFETCH(QString, key);
        const QChar found = AccessKey::AccessKeyOf(text);
        // AccessKeyOf reports "no key" as a null QChar; mapping that to an empty QString lets rows
        // state "none" as "".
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
        // A lone trailing ampersand is kept in the plain text, unlike a marker or an escaped pair.
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "Odd&";
        QTest::newRow("empty") << ""
                               << "";
    }

    void textWithoutMarkers() {
        QFETCH(QString, text);
        QFETCH(QString, plain);
        QCOMPARE(AccessKey::TextWithoutMarkers(text), plain);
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
        // Styled text is rich text, so a literal ampersand must come out as the entity '&amp;'.
        QTest::newRow("escaped ampersand") << "Save && &Quit"
                                           << "Save &amp; <u>Q</u>uit";
        // Only the first marker counts; the second '&' is dropped from the text and leaves 'B'
        // plain.
        QTest::newRow("first marker only") << "&A &B"
                                           << "<u>A</u> B";
        // Angle brackets in the source are escaped, so markup in a menu text is shown rather than
        // interpreted.
        QTest::newRow("markup shown as text") << "<b>&Bold</b>"
                                              << "&lt;b&gt;<u>B</u>old&lt;/b&gt;";
        QTest::newRow("trailing ampersand") << "Odd&"
                                            << "Odd&amp;";
    }

    void styledTextWithAccessKey() {
        QFETCH(QString, text);
        QFETCH(QString, styled);
        QCOMPARE(AccessKey::StyledTextWithAccessKey(text), styled);
    }

    // A key press triggers an item when its text is the item's access key, in either case; other
    // letters, several characters and characters no letter or digit do not.
    void typedKeyMatches_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("matches");
        QTest::newRow("lower case") << "&File"
                                    << "f" << true;
        QTest::newRow("upper case") << "E&xit"
                                    << "X" << true;
        QTest::newRow("digit") << "Recent &1"
                               << "1" << true;
        QTest::newRow("other letter") << "&File"
                                      << "i" << false;
        QTest::newRow("no access key") << "About"
                                       << "a" << false;
        // An escaped ampersand is not an access key, so typing '&' matches nothing.
        QTest::newRow("escaped ampersand") << "A && B"
                                           << "&" << false;
        // The marked character must be a letter or digit; '-' is marked here but still does not
        // match.
        QTest::newRow("marked punctuation") << "&-Dash"
                                            << "-" << false;
        QTest::newRow("two characters") << "&File"
                                        << "ff" << false;
        QTest::newRow("nothing typed") << "&File"
                                       << "" << false;
    }

    void typedKeyMatches() {
        QFETCH(QString, text);
        QFETCH(QString, typed);
        QFETCH(bool, matches);
        // key is declared after owner, so it is destroyed first and leaves owner's children before
        // owner runs its destructor.
        QObject owner;
        AccessKey key(&owner);
        key.SetText(text);
        QCOMPARE(key.matches(typed), matches);
    }
};

QTEST_GUILESS_MAIN(MenuAccessKeysTest)
#include "tst_menuaccesskeys.moc"
