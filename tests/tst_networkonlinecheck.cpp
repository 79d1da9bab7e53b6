#include "platform/networkonlinecheck.h"

#include <QtTest>

using platform::InterfaceState;

class TestNetworkOnlineCheck : public QObject {
    Q_OBJECT

private slots:
    void fallbackRule_data()
    {
        QTest::addColumn<QNetworkInterface::InterfaceFlags>("flags");
        QTest::addColumn<QStringList>("addresses");
        QTest::addColumn<bool>("online");
        const QNetworkInterface::InterfaceFlags running = QNetworkInterface::IsUp | QNetworkInterface::IsRunning;
        QTest::newRow("running with a private address") << running << QStringList{"192.168.1.5"} << true;
        QTest::newRow("running with a global IPv6 address") << running << QStringList{"fe80::1", "2001:db8::5"} << true;
        QTest::newRow("loopback") << (running | QNetworkInterface::IsLoopBack) << QStringList{"127.0.0.1"} << false;
        QTest::newRow("up, cable out") << QNetworkInterface::InterfaceFlags(QNetworkInterface::IsUp)
                                       << QStringList{"192.168.1.5"} << false;
        QTest::newRow("link-local addresses only") << running << QStringList{"169.254.3.4", "fe80::1"} << false;
    }
    void fallbackRule()
    {
        QFETCH(QNetworkInterface::InterfaceFlags, flags);
        QFETCH(QStringList, addresses);
        QFETCH(bool, online);
        InterfaceState state{flags, {}};
        for (const QString& address : addresses)
            state.addresses << QHostAddress(address);
        const InterfaceState loopback{QNetworkInterface::IsUp | QNetworkInterface::IsRunning
                                          | QNetworkInterface::IsLoopBack,
                                      {QHostAddress(QHostAddress::LocalHost)}};
        QCOMPARE(platform::anyInterfaceOnline({loopback, state}), online);
    }
};

QTEST_GUILESS_MAIN(TestNetworkOnlineCheck)
#include "tst_networkonlinecheck.moc"
