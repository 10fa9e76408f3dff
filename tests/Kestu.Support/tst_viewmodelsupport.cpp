/*
 * Checks the view-model support types. SetProperty announces propertyChanging before it stores a
 * new value, then propertyChanged and the property's NOTIFY signal after; it announces nothing
 * when the value is equal. Raising a signal that is not rightly a property's NOTIFY ends the
 * program, so that case runs in a child process of this same binary. Command runs only while its
 * rule allows it. AsyncCommand refuses a second start while a run is pending, also consults its
 * rule, and passes a run's exception to whoever awaits ExecuteAsync.
 */
#include "Kestu.Support/AsyncCommand.h"
#include "Kestu.Support/Command.h"
#include "Kestu.Support/ViewModelBase.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <QCoro/QCoroSignal>
#include <QCoro/QCoroTask>
#include <QCoro/QCoroTimer>

#include <stdexcept>

using namespace Kestu::Support;

namespace {

class Sample : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(int count READ Count WRITE SetCount NOTIFY countChanged)
public:
    int Count() const { return m_count; }
    // SetProperty gets the field and the NOTIFY signal. The test below expects the announcements
    // to name the property "Count".
    void SetCount(int value) { SetProperty(m_count, value, &Sample::countChanged); }
signals:
    void countChanged();

private:
    int m_count = 0;
};

// Raises signals that name no property rightly.
class Miswired : public ViewModelBase {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)
    Q_PROPERTY(int size READ Size NOTIFY resized)
public:
    int Count() const { return 0; }
    int Size() const { return 0; }
    // Each mistake raises a signal that no property rightly owns. totalChanged is no property's
    // NOTIFY. resized is the NOTIFY of size but is not named after it. The last case uses the
    // changing announcement.
    void Raise(const QString& mistake) {
        if (mistake == "no property")
            RaisePropertyChanged(&Miswired::totalChanged);
        else if (mistake == "not named after it")
            RaisePropertyChanged(&Miswired::resized);
        else if (mistake == "changing, no property")
            RaisePropertyChanging(&Miswired::totalChanged);
    }
signals:
    void countChanged();
    void resized();
    void totalChanged();
};

} // namespace

// Holds an awaiting coroutine until opened. Its signal is a public one: Qt passes a null
// reference for the QPrivateSignal argument of private signals (objectNameChanged, timeout), which
// UBSan reports when a coroutine awaits one.
class Gate : public QObject {
    Q_OBJECT
public:
    void Open() { emit opened(); }
signals:
    void opened();
};

class ViewModelSupportTest : public QObject {
    Q_OBJECT
private slots:
    void settingANewValueAnnouncesBothSidesOfTheStore() {
        Sample sample;
        QStringList events;
        connect(&sample, &ViewModelBase::propertyChanging, this, [&](const QString& name) {
            // Each handler reads Count when it runs, so the entries record the value on each side
            // of the store.
            events << "changing " + name + " " + QString::number(sample.Count());
        });
        connect(&sample, &ViewModelBase::propertyChanged, this, [&](const QString& name) {
            events << "changed " + name + " " + QString::number(sample.Count());
        });
        QSignalSpy notify(&sample, &Sample::countChanged);

        sample.SetCount(5);

        // The changing handler sees 0 and the changed handler sees 5, which shows the field is
        // written between the two signals.
        QCOMPARE(events, (QStringList{"changing Count 0", "changed Count 5"}));
        QCOMPARE(notify.count(), 1);
    }

    void settingTheSameValueAnnouncesNothing() {
        Sample sample;
        sample.SetCount(3);
        QSignalSpy changing(&sample, &ViewModelBase::propertyChanging);
        QSignalSpy changed(&sample, &ViewModelBase::propertyChanged);
        QSignalSpy notify(&sample, &Sample::countChanged);

        // 3 equals the stored value, so SetProperty emits none of the three signals.
        sample.SetCount(3);

        QCOMPARE(changing.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(notify.count(), 0);
    }

    void aSignalThatNamesNoPropertyEndsTheProgram_data() {
        QTest::addColumn<QString>("mistake");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("no property") << "no property" << QByteArray("totalChanged");
        QTest::newRow("not named after it") << "not named after it" << QByteArray("resized");
        QTest::newRow("changing, no property")
            << "changing, no property" << QByteArray("totalChanged");
    }

    // The mistake is made in a child run of this test, which must die of it with a message.
    void aSignalThatNamesNoPropertyEndsTheProgram() {
        QFETCH(QString, mistake);
        QFETCH(QByteArray, signal);
        // In the child run, the variable names this row's mistake, so the child makes it. Reaching
        // QFAIL means nothing stopped it.
        if (qEnvironmentVariable("KESTU_RAISE_MISTAKE") == mistake) {
            Miswired().Raise(mistake);
            QFAIL("the mistake went unnoticed");
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("KESTU_RAISE_MISTAKE"), mistake);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Reruns this test function for this one data tag only. -nocrashhandler leaves QtTest's
        // crash handler out, so the fatal message and the crash exit come through plainly.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("-nocrashhandler"),
                     QStringLiteral("aSignalThatNamesNoPropertyEndsTheProgram:") +
                         QString::fromLatin1(QTest::currentDataTag())});
        // With the channels merged, the check finds the fatal message on whichever channel carries
        // it.
        QVERIFY(child.waitForFinished(30000));
        const QByteArray output = child.readAll();
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QVERIFY2(output.contains("Miswired::" + signal + " is not the NOTIFY signal"),
                 output.constData());
    }

    void commandRunsOnlyWhileItsRuleAllows() {
        bool allowed = false;
        int runs = 0;
        Command command([&] { ++runs; }, [&] { return allowed; });
        QSignalSpy changed(&command, &Command::canExecuteChanged);

        // The rule is false, so execute() does nothing.
        command.execute();
        QCOMPARE(runs, 0);
        allowed = true;
        command.notifyCanExecuteChanged();
        QCOMPARE(changed.count(), 1);
        QVERIFY(command.CanExecute());
        command.execute();
        QCOMPARE(runs, 1);
    }

    void asyncCommandIsUnavailableWhileRunning() {
        Gate gate;
        int started = 0;
        // The run waits on the gate, so the command stays running until Open() is called.
        AsyncCommand command([&]() -> QCoro::Task<> {
            ++started;
            co_await qCoro(&gate, &Gate::opened);
        });
        QSignalSpy changed(&command, &AsyncCommand::canExecuteChanged);

        command.execute();
        QCOMPARE(started, 1);
        QVERIFY(command.IsRunning());
        QVERIFY(!command.CanExecute());
        command.execute(); // refused while the first run is pending
        QCOMPARE(started, 1);

        gate.Open();
        QTRY_VERIFY(!command.IsRunning());
        QVERIFY(command.CanExecute());
        // There are two changes: one when the run starts and one when it ends.
        QCOMPARE(changed.count(), 2);
    }

    void asyncCommandRuleIsConsultedBesidesTheRunningState() {
        bool allowed = false;
        // The command is not running, yet it is unavailable while the rule says no. Flipping
        // allowed changes CanExecute with no notification in between.
        AsyncCommand command([]() -> QCoro::Task<> { co_return; }, [&] { return allowed; });
        QVERIFY(!command.CanExecute());
        allowed = true;
        QVERIFY(command.CanExecute());
    }

    void asyncCommandErrorReachesTheAwaiterAndFreesTheCommand() {
        AsyncCommand command([]() -> QCoro::Task<> {
            // The throw comes after the coroutine has resumed from the event loop.
            co_await QCoro::sleepFor(std::chrono::milliseconds(1));
            throw std::runtime_error("broken");
        });
        QString caught;
        auto run = [&]() -> QCoro::Task<> {
            try {
                co_await command.ExecuteAsync();
            } catch (const std::runtime_error& error) {
                caught = QString::fromUtf8(error.what());
            }
        };
        // waitFor drives an event loop until the wrapper finishes. The wrapper catches the error
        // that ExecuteAsync passes on.
        QCoro::waitFor(run());
        QCOMPARE(caught, QStringLiteral("broken"));
        // The failed run still clears the running state.
        QVERIFY(command.CanExecute());
    }
};

QTEST_GUILESS_MAIN(ViewModelSupportTest)
#include "tst_viewmodelsupport.moc"
