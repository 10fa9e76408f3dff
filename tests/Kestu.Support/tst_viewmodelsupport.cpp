#include "Kestu.Support/AsyncCommand.h"
#include "Kestu.Support/Command.h"
#include "Kestu.Support/ViewModelBase.h"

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
    void SetCount(int value) { SetProperty(m_count, value, "Count"); }
signals:
    void countChanged();

private:
    int m_count = 0;
};

} // namespace

class ViewModelSupportTest : public QObject {
    Q_OBJECT
private slots:
    void settingANewValueAnnouncesBothSidesOfTheStore() {
        Sample sample;
        QStringList events;
        connect(&sample, &ViewModelBase::propertyChanging, this, [&](const QString& name) {
            events << "changing " + name + " " + QString::number(sample.Count());
        });
        connect(&sample, &ViewModelBase::propertyChanged, this, [&](const QString& name) {
            events << "changed " + name + " " + QString::number(sample.Count());
        });
        QSignalSpy notify(&sample, &Sample::countChanged);

        sample.SetCount(5);

        QCOMPARE(events, (QStringList{"changing Count 0", "changed Count 5"}));
        QCOMPARE(notify.count(), 1);
    }

    void settingTheSameValueAnnouncesNothing() {
        Sample sample;
        sample.SetCount(3);
        QSignalSpy changing(&sample, &ViewModelBase::propertyChanging);
        QSignalSpy changed(&sample, &ViewModelBase::propertyChanged);
        QSignalSpy notify(&sample, &Sample::countChanged);

        sample.SetCount(3);

        QCOMPARE(changing.count(), 0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(notify.count(), 0);
    }

    void commandRunsOnlyWhileItsRuleAllows() {
        bool allowed = false;
        int runs = 0;
        Command command([&] { ++runs; }, [&] { return allowed; });
        QSignalSpy changed(&command, &Command::canExecuteChanged);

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
        QObject gate;
        int started = 0;
        AsyncCommand command([&]() -> QCoro::Task<> {
            ++started;
            co_await qCoro(&gate, &QObject::objectNameChanged);
        });
        QSignalSpy changed(&command, &AsyncCommand::canExecuteChanged);

        command.execute();
        QCOMPARE(started, 1);
        QVERIFY(command.IsRunning());
        QVERIFY(!command.CanExecute());
        command.execute(); // refused while the first run is pending
        QCOMPARE(started, 1);

        gate.setObjectName(QStringLiteral("open"));
        QTRY_VERIFY(!command.IsRunning());
        QVERIFY(command.CanExecute());
        QCOMPARE(changed.count(), 2);
    }

    void asyncCommandRuleIsConsultedBesidesTheRunningState() {
        bool allowed = false;
        AsyncCommand command([]() -> QCoro::Task<> { co_return; }, [&] { return allowed; });
        QVERIFY(!command.CanExecute());
        allowed = true;
        QVERIFY(command.CanExecute());
    }

    void asyncCommandErrorReachesTheAwaiterAndFreesTheCommand() {
        AsyncCommand command([]() -> QCoro::Task<> {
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
        QCoro::waitFor(run());
        QCOMPARE(caught, QStringLiteral("broken"));
        QVERIFY(command.CanExecute());
    }
};

QTEST_GUILESS_MAIN(ViewModelSupportTest)
#include "tst_viewmodelsupport.moc"
