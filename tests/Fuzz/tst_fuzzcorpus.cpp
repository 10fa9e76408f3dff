// Every seed and every kept crashing input of each fuzz target, run through that target once. A
// broken promise aborts the target (and so this test); sanitizer builds also catch memory errors
// and undefined behaviour on these inputs.

#include "FuzzTargets.h"

#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <string_view>

namespace {

using Target = int (*)(const std::uint8_t*, std::size_t);

struct NamedTarget {
    const char* Folder;
    Target Run;
};

const NamedTarget Targets[] = {
    {"path_markup", &Kestu::Fuzz::PathMarkup},
    {"preference_file", &Kestu::Fuzz::PreferenceFile},
    {"update_manifest", &Kestu::Fuzz::UpdateManifest},
};

} // namespace

Q_DECLARE_METATYPE(Target)

class TestFuzzCorpus : public QObject {
    Q_OBJECT
private slots:
    void replay_data() {
        QTest::addColumn<Target>("target");
        QTest::addColumn<QString>("input");
        for (const NamedTarget& target : Targets) {
            int seeds = 0;
            for (const char* kind : {"corpus", "regressions"}) {
                const QString folder = QStringLiteral(KESTU_FUZZ_DIR "/%1/%2")
                                           .arg(QLatin1String(kind), QLatin1String(target.Folder));
                QDirIterator files(folder, QDir::Files);
                while (files.hasNext()) {
                    const QString path = files.next();
                    QTest::addRow("%s/%s/%s", kind, target.Folder, qPrintable(files.fileName()))
                        << target.Run << path;
                    if (std::string_view(kind) == "corpus")
                        ++seeds;
                }
            }
            // A target without seeds would go untested here without anyone noticing.
            if (seeds == 0)
                qFatal("no seeds for fuzz target %s", target.Folder);
        }
    }

    void replay() {
        QFETCH(Target, target);
        QFETCH(QString, input);
        QFile file(input);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
        const QByteArray bytes = file.readAll();
        QCOMPARE(target(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                        static_cast<std::size_t>(bytes.size())),
                 0);
    }
};

QTEST_GUILESS_MAIN(TestFuzzCorpus)
#include "tst_fuzzcorpus.moc"
