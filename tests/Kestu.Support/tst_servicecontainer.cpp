/*
 * Checks that the container builds each registered singleton on its first Get and returns that
 * same instance afterwards. A factory may Get its own dependencies, and Get of an unregistered
 * type throws std::logic_error.
 */
#include "Kestu.Support/ServiceContainer.h"

#include <QTest>

using namespace Kestu::Support;

namespace {
struct IClock {
    virtual ~IClock() = default;
};
struct Clock : IClock {};
struct Alarm {
    explicit Alarm(std::shared_ptr<IClock> clock)
        : Clock(std::move(clock)) {}
    std::shared_ptr<IClock> Clock;
};
} // namespace

class ServiceContainerTest : public QObject {
    Q_OBJECT
private slots:
    void makesEachServiceOnceOnFirstRequest() {
        ServiceContainer services;
        int clocksMade = 0;
        // The factory counts its runs, so the test can see when and how often the clock is made.
        services.AddSingleton<IClock>([&](ServiceContainer&) {
            ++clocksMade;
            return std::make_shared<Clock>();
        });
        services.AddSingleton<Alarm>(
            [](ServiceContainer& c) { return std::make_shared<Alarm>(c.Get<IClock>()); });
        QCOMPARE(clocksMade, 0);

        // Getting the alarm runs its factory, which gets the clock. Later Gets of either service
        // make nothing new, so the count stays at 1.
        auto alarm = services.Get<Alarm>();
        QCOMPARE(clocksMade, 1);
        QCOMPARE(alarm->Clock, services.Get<IClock>());
        QCOMPARE(services.Get<Alarm>(), alarm);
        QCOMPARE(clocksMade, 1);
    }

    void unregisteredTypeIsAnError() {
        ServiceContainer services;
        QVERIFY_THROWS_EXCEPTION(std::logic_error, services.Get<IClock>());
    }
};

QTEST_GUILESS_MAIN(ServiceContainerTest)
#include "tst_servicecontainer.moc"
