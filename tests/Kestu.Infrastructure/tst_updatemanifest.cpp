// Reading the update manifest: member-name matching, nulls, wrong types and strict syntax.
#include "Kestu.Infrastructure/UpdateManifestSerializationContext.h"
#include "tests/Support/SingleQuotedJson.h"

#include <QStringList>
#include <QTest>

using Kestu::Infrastructure::PlatformVersionInfo;
using Kestu::Infrastructure::UpdateManifest;
using Kestu::Infrastructure::UpdateManifestError;
using Kestu::Infrastructure::UpdateManifestSerializationContext;
using Kestu::Tests::J;

namespace {

// Quotes a present text and writes null for an absent one. This keeps a member read as empty text
// ('') apart from one read as null.
QString Describe(const std::optional<QString>& text) {
    return text ? u'\'' + *text + u'\'' : QStringLiteral("null");
}

// A compact, order-stable rendering: "null", "Platforms=null" or "id={V,U,S};id=null", texts
// in single quotes.
QString Describe(const std::optional<UpdateManifest>& manifest) {
    if (!manifest)
        return QStringLiteral("null");
    // A null Platforms is reported apart from a missing one. A missing Platforms reads as an empty
    // map and renders as "".
    if (!manifest->Platforms)
        return QStringLiteral("Platforms=null");
    QStringList entries;
    // The expected rows assume identifiers come out in sorted order. For example, macos_arm64 is
    // listed before win_x64 even though the input writes it after.
    for (const auto& [id, entry] : *manifest->Platforms)
        entries << id + u'=' +
                       (entry ? u'{' + Describe(entry->Version) + u',' + Describe(entry->Url) +
                                    u',' + Describe(entry->Signature) + u'}'
                              : QStringLiteral("null"));
    return entries.join(u';');
}

// Turns any UpdateManifestError into "invalid", so each row compares a single string. Any other
// exception escapes and fails the test.
QString Read(const QByteArray& json) {
    try {
        return Describe(UpdateManifestSerializationContext::Read(json));
    } catch (const UpdateManifestError&) {
        return QStringLiteral("invalid");
    }
}

} // namespace

class UpdateManifestTest : public QObject {
    Q_OBJECT

private slots:
    void read_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("expected");

        QTest::newRow("two platforms")
            << J("{'Platforms':{'win_x64':{'Version':'1.1.0','Url':'https://d/w.msi',"
                 "'Signature':'sw'},'macos_arm64':{'Version':'1.1.1','Url':'https://d/m.pkg',"
                 "'Signature':'sm'}}}")
            << "macos_arm64={'1.1.1','https://d/m.pkg','sm'};win_x64={'1.1.0','https://d/"
               "w.msi','sw'}";
        // White space around a bare null is accepted, and the whole document reads as null.
        QTest::newRow("document null") << QByteArray(" null ") << "null";
        QTest::newRow("Platforms null") << J("{'Platforms':null}") << "Platforms=null";
        // A missing Platforms gives the same "" as an empty one, not "Platforms=null".
        QTest::newRow("Platforms missing") << QByteArray("{}") << "";
        QTest::newRow("Platforms empty") << J("{'Platforms':{}}") << "";
        QTest::newRow("entry null") << J("{'Platforms':{'win_x64':null}}") << "win_x64=null";
        QTest::newRow("texts missing") << J("{'Platforms':{'win_x64':{}}}") << "win_x64={'','',''}";
        QTest::newRow("texts null")
            << J("{'Platforms':{'win_x64':{'Version':null,'Url':null,'Signature':null}}}")
            << "win_x64={null,null,null}";
        // Member names match regardless of case. Platform identifiers are map keys and are not
        // folded, as the next row shows.
        QTest::newRow("member names in other cases")
            << J("{'platforms':{'win_x64':{'VERSION':'2','uRl':'u','signature':'s'}}}")
            << "win_x64={'2','u','s'}";
        QTest::newRow("platform identifiers kept as written")
            << J("{'Platforms':{'WIN_X64':{'Version':'2'}}}") << "WIN_X64={'2','',''}";
        QTest::newRow("unknown members of any type ignored")
            << J("{'Extra':[1,{'a':[true,null]},'x'],'Count':3,'Platforms':{'win_x64':"
                 "{'Notes':{'x':[1.5]},'Size':12,'Beta':false,'Version':'2'}},'Tail':{}}")
            << "win_x64={'2','',''}";
        // 'version' replaces 'Version' because the names match regardless of case. A later null
        // Url replaces 'a', and the missing Signature reads as ''.
        QTest::newRow("later member wins")
            << J("{'Platforms':{'win_x64':{'Version':'1','version':'2','Url':'a','Url':null}}}")
            << "win_x64={'2',null,''}";
        QTest::newRow("later Platforms wins")
            << J("{'Platforms':{'win_x64':{}},'PLATFORMS':{'macos_arm64':{}}}")
            << "macos_arm64={'','',''}";
        // A later duplicate identifier replaces the earlier entry, even with null.
        QTest::newRow("later entry wins")
            << J("{'Platforms':{'win_x64':{'Version':'1'},'win_x64':null}}") << "win_x64=null";
        QTest::newRow("escapes and non-ASCII text")
            << QByteArray("{\"Platforms\":{\"win_x64\":{\"Version\":\"1.0 \\u00e4 "
                          "\\\"q\\\"\",\"Url\":\"ü\"}}}")
            << QString::fromUtf8("win_x64={'1.0 ä \"q\"','ü',''}");

        QTest::newRow("number for Version")
            << J("{'Platforms':{'win_x64':{'Version':1}}}") << "invalid";
        QTest::newRow("boolean for Url")
            << J("{'Platforms':{'win_x64':{'Url':true}}}") << "invalid";
        QTest::newRow("object for Signature")
            << J("{'Platforms':{'win_x64':{'Signature':{}}}}") << "invalid";
        QTest::newRow("array for Version")
            << J("{'Platforms':{'win_x64':{'Version':['1']}}}") << "invalid";
        // Each occurrence of a member is type-checked when it is read, so a wrong type fails the
        // read even if a valid duplicate follows.
        QTest::newRow("wrong type before a later valid member")
            << J("{'Platforms':{'win_x64':{'Version':1,'Version':'2'}}}") << "invalid";
        QTest::newRow("array for Platforms") << J("{'Platforms':[]}") << "invalid";
        QTest::newRow("string for Platforms") << J("{'Platforms':'x'}") << "invalid";
        QTest::newRow("string for an entry") << J("{'Platforms':{'win_x64':'1.1.0'}}") << "invalid";
        // A wrong type in any one entry fails the whole manifest, not just that platform.
        QTest::newRow("number for another platform's entry")
            << J("{'Platforms':{'win_x64':{},'linux':5}}") << "invalid";
        QTest::newRow("array document") << QByteArray("[]") << "invalid";
        QTest::newRow("string document") << J("'x'") << "invalid";
        QTest::newRow("number document") << QByteArray("1") << "invalid";
        QTest::newRow("trailing comma in object")
            << J("{'Platforms':{'win_x64':{'Version':'2',}}}") << "invalid";
        // Strict syntax applies inside members that are otherwise ignored.
        QTest::newRow("trailing comma in ignored array") << J("{'Extra':[1,]}") << "invalid";
        QTest::newRow("line comment") << QByteArray("// latest\n{}") << "invalid";
        QTest::newRow("block comment") << QByteArray("{/* none */}") << "invalid";
        // J is not used here, so the single quotes reach the reader as written and are rejected.
        QTest::newRow("single quotes") << QByteArray("{'Platforms':null}") << "invalid";
        QTest::newRow("empty input") << QByteArray() << "invalid";
        QTest::newRow("two documents") << QByteArray("{} {}") << "invalid";
        // Every byte is part of the document, a NUL and what follows it included.
        const QByteArray manifest = J("{'Platforms':{'win_x64':{'Version':'2.0.0'}}}");
        // The explicit length of 14 (one NUL plus the 13 characters of "<html>garbage") keeps the
        // bytes after the NUL, which a plain C string would drop.
        QTest::newRow("NUL and junk after the document")
            << manifest + QByteArray("\0<html>garbage", 14) << "invalid";
        QTest::newRow("NUL at the end") << manifest + QByteArray(1, '\0') << "invalid";
        // The explicit length of 39 covers the whole text, including the NUL between a and b and
        // everything after it.
        QTest::newRow("NUL inside a string")
            << QByteArray("{\"Platforms\":{\"win_x64\":{\"Url\":\"a\0b\"}}}", 39) << "invalid";
        QTest::newRow("junk after the document") << manifest + "<html>garbage"
                                                 << "invalid";
        QTest::newRow("second document after the first") << manifest + "\n" + manifest << "invalid";
        // Trailing white space of any of these four kinds is allowed after the document.
        QTest::newRow("white space after the document") << manifest + " \t\r\n"
                                                        << "win_x64={'2.0.0','',''}";
        QTest::newRow("unterminated") << J("{'Platforms':{") << "invalid";
        // The byte 0xFF can never appear in well-formed UTF-8, so the string is rejected.
        QTest::newRow("ill-formed UTF-8 in a string")
            << QByteArray("{\"Platforms\":{\"win_x64\":{\"Version\":\"\xff\"}}}") << "invalid";
    }

    void read() {
        QFETCH(QByteArray, json);
        QFETCH(QString, expected);
        QCOMPARE(Read(json), expected);
    }

    // The error text must name the offending member in double quotes.
    void errorSaysWhatIsWrong() {
        try {
            UpdateManifestSerializationContext::Read(J("{'Platforms':{'win_x64':{'Version':1}}}"));
            // This line is reached only if Read returns instead of throwing.
            QFAIL("no error");
        } catch (const UpdateManifestError& error) {
            QVERIFY2(QByteArray(error.what()).contains("\"Version\""), error.what());
        }
    }
};

QTEST_GUILESS_MAIN(UpdateManifestTest)
#include "tst_updatemanifest.moc"
