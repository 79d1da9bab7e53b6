/*
 * Tests run NetworkHttpClient against a loopback server that answers by request path, and log the
 * client's signals in order. A good transfer must signal begin with the announced size, rising
 * work counts, end and finished. Each failure must end with end then failed and give a non-empty
 * reason. The requests cover redirects, size limits, a time-out, a cut-off body, a refused
 * connection and a file URL. Abort and a second get() are checked through the server's count of
 * open stalled connections, which drops to zero once the client hangs up.
 */
#include "platform/networkhttpclient.h"

#include "support/loopbackhttpserver.h"

#include <QTcpServer>
#include <QtTest>

using platform::HttpClient;
using platform::NetworkHttpClient;

namespace {

constexpr int patienceMs = 10000; // order matters, not time

// Large enough to arrive in several pieces.
QByteArray fileBody()
{
    // Numbers and spaces are appended until the body reaches 100000 bytes, and the result is the
    // same on every call.
    QByteArray body;
    for (int i = 0; body.size() < 100000; ++i)
        body += QByteArray::number(i) + ' ';
    return body;
}

// The answers of the tests' server, by path.
LoopbackHttpServer::Answer answerFor(const QByteArray& path, quint16 port)
{
    // moved builds a 302 with an empty body that closes the connection, so only the Location
    // header matters.
    const auto moved = [](const QByteArray& location) -> QByteArray {
        return "HTTP/1.1 302 Found\r\nLocation: " + location + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    };
    // ok adds just one CRLF after the headers, so each headers argument must end in its own CRLF
    // for the blank line to close the header block.
    const auto ok = [](const QByteArray& headers, const QByteArray& body) -> QByteArray {
        return "HTTP/1.1 200 OK\r\n" + headers + "\r\n" + body;
    };
    const QByteArray at = QByteArray::number(port);
    if (path == "/file")
        return {LoopbackHttpServer::ok(fileBody())};
    if (path == "/missing")
        return {LoopbackHttpServer::notFound()};
    if (path == "/moved")
        return {moved("http://127.0.0.1:" + at + "/file")};
    if (path == "/moved-relative")
        return {moved("/file")};
    if (path == "/moved-away")
        return {moved("http://localhost:" + at + "/file")};
    if (path == "/loop")
        return {moved("/loop")};
    // /huge sends no Content-Length and closes the connection, so its size shows only as bytes
    // arrive. Its 2000 bytes exceed the 1000-byte limit used with it.
    if (path == "/huge")
        return {ok("Connection: close\r\n", QByteArray(2000, 'x'))};
    // /cut declares 1000 bytes but sends 10 and then ends.
    if (path == "/cut")
        return {ok("Content-Length: 1000\r\n", QByteArray(10, 'x'))};
    // The true flag marks answers that the stall tests count in openStalls. The connection stays
    // open until the client hangs up.
    if (path == "/stall")
        return {ok("Content-Length: 1000\r\n", QByteArray(10, 'x')), true};
    if (path == "/huge-declared")
        return {ok("Content-Length: 1000000\r\n", QByteArray(10, 'x')), true};
    // Any other path gets a default Answer.
    return {};
}

// The tests' server, answering by answerFor().
class TinyServer : public LoopbackHttpServer {
public:
    // port() is read on each request, so the redirects name the port the server actually listens
    // on.
    TinyServer()
        : LoopbackHttpServer([this](const QByteArray& path) { return answerFor(path, port()); })
    {
    }
};

// The client's signals in order: "begin <expected>", "work <received>", "end", "finished", "failed".
struct SignalLog {
    explicit SignalLog(HttpClient& client)
    {
        // Using the client as the connection context ties each connection's lifetime to the
        // client.
        QObject::connect(&client, &HttpClient::workBegin, &client,
                         [this](qint64 n) { events << u"begin %1"_qs.arg(n); });
        QObject::connect(&client, &HttpClient::work, &client, [this](qint64 n) { events << u"work %1"_qs.arg(n); });
        QObject::connect(&client, &HttpClient::workEnd, &client, [this] { events << u"end"_qs; });
        QObject::connect(&client, &HttpClient::finished, &client, [this](const QByteArray& b) {
            events << u"finished"_qs;
            body = b;
        });
        QObject::connect(&client, &HttpClient::failed, &client, [this](const QString& r) {
            events << u"failed"_qs;
            reason = r;
        });
    }
    bool done() const { return !events.isEmpty() && (events.last() == u"finished" || events.last() == u"failed"); }

    QStringList events;
    QByteArray body;
    QString reason;
};

// Returns whether `events` are one whole transfer of `size` announced bytes: begin, rising work
// up to the size, end, finished.
bool isDelivery(const QStringList& events, qint64 size)
{
    // A delivery needs at least four events: begin with the size, one or more work events, end and
    // finished.
    if (events.size() < 4 || events.first() != u"begin %1"_qs.arg(size)
        || events.mid(events.size() - 2) != QStringList{"end", "finished"})
        return false;
    qint64 received = 0;
    // Only the events between begin and the last two are walked. For "begin 10, work 4, work 10,
    // end, finished" that is work 4 and work 10.
    for (const QString& event : events.mid(1, events.size() - 3)) {
        const qint64 now = event.sliced(5).toLongLong();
        // Work counts are running totals, so each one must be strictly larger than the one before.
        if (!event.startsWith(u"work ") || now <= received)
            return false;
        received = now;
    }
    // The last total must reach the announced size, so a transfer that stops short is rejected.
    return received == size;
}

} // namespace

class TestNetworkHttpClient : public QObject {
    Q_OBJECT

private slots:
    void delivers_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<qint64>("maxBytes");
        QTest::newRow("plain") << "/file" << qint64(0);
        // Guards an off-by-one in the size limit.
        QTest::newRow("exactly at the size limit") << "/file" << qint64(fileBody().size());
        QTest::newRow("redirect to the same host") << "/moved" << qint64(0);
        QTest::newRow("relative redirect") << "/moved-relative" << qint64(0);
    }
    void delivers()
    {
        QFETCH(QString, path);
        QFETCH(qint64, maxBytes);
        NetworkHttpClient client(u"1.2"_qs);
        SignalLog log(client);
        // The rows that pass maxBytes 0 still receive the whole 100000 bytes.
        client.get({.url = m_server.url(path), .maxBytes = maxBytes});
        QVERIFY(log.events.isEmpty()); // get() returns before anything is signalled
        QTRY_VERIFY_WITH_TIMEOUT(log.done(), patienceMs);
        QVERIFY2(isDelivery(log.events, fileBody().size()), qPrintable(log.events.join(u", ") + u' ' + log.reason));
        QCOMPARE(log.body, fileBody());
        // The "1.2" given to the constructor shows up in the User-Agent header.
        QCOMPARE(m_server.userAgent, "Pelorin/1.2");
        QCOMPARE(m_server.accept, "text/html, */*");
    }

    void fails_data()
    {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<qint64>("maxBytes");
        QTest::addColumn<int>("transferTimeoutMs");
        // A port is taken and then released, so the URL points at a local port where nothing is
        // listening and the connection is refused.
        QTcpServer closed;
        closed.listen(QHostAddress::LocalHost);
        const QUrl refused(u"http://127.0.0.1:%1/file"_qs.arg(closed.serverPort()));
        closed.close();

        QTest::newRow("not found") << m_server.url("/missing") << qint64(0) << 0;
        QTest::newRow("connection refused") << refused << qint64(0) << 0;
        // /stall never completes, so only the 300 ms transfer time-out can end this fetch.
        QTest::newRow("stalled past the time-out") << m_server.url("/stall") << qint64(0) << 300;
        // Without the Content-Length check this one would wait for ever.
        QTest::newRow("declared too large") << m_server.url("/huge-declared") << qint64(1000) << 0;
        QTest::newRow("grown too large") << m_server.url("/huge") << qint64(1000) << 0;
        QTest::newRow("cut off") << m_server.url("/cut") << qint64(0) << 0;
        QTest::newRow("redirect to another host") << m_server.url("/moved-away") << qint64(0) << 0;
        QTest::newRow("redirect loop") << m_server.url("/loop") << qint64(0) << 0;
        // The test program's own executable is used as a file URL, and this row expects it to fail
        // like the network errors.
        QTest::newRow("local file") << QUrl::fromLocalFile(QCoreApplication::applicationFilePath()) << qint64(0) << 0;
    }
    void fails()
    {
        QFETCH(QUrl, url);
        QFETCH(qint64, maxBytes);
        QFETCH(int, transferTimeoutMs);
        NetworkHttpClient client(u"1.2"_qs);
        SignalLog log(client);
        client.get({.url = url, .maxBytes = maxBytes, .transferTimeoutMs = transferTimeoutMs});
        QVERIFY(log.events.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(log.done(), patienceMs);
        // Failures also close with end, and always before failed.
        QCOMPARE(log.events.mid(log.events.size() - 2), QStringList({"end", "failed"}));
        QVERIFY(!log.events.contains(u"finished"));
        QVERIFY(!log.reason.isEmpty());
    }

    void abortSignalsNothingMore()
    {
        NetworkHttpClient client(u"1.2"_qs);
        SignalLog log(client);
        startStalled(client, log);
        client.abort();
        // Once the server sees the connection go, the abandoned transfer cannot signal any more.
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openStalls, 0, patienceMs);
        // After abort() only the two events seen before it remain, with no end and no failed.
        QCOMPARE(log.events, QStringList({"begin 1000", "work 10"}));
    }

    void newGetAbandonsThePrevious()
    {
        NetworkHttpClient client(u"1.2"_qs);
        SignalLog log(client);
        startStalled(client, log);
        client.get({.url = m_server.url("/file")});
        QTRY_VERIFY_WITH_TIMEOUT(log.done(), patienceMs);
        // The first two events belong to the abandoned stall, and everything after them must be
        // one whole delivery of /file.
        QCOMPARE(log.events.mid(0, 2), QStringList({"begin 1000", "work 10"}));
        QVERIFY2(isDelivery(log.events.mid(2), fileBody().size()), qPrintable(log.events.join(u", ")));
        QTRY_COMPARE_WITH_TIMEOUT(m_server.openStalls, 0, patienceMs);
    }

private:
    // Starts a fetch whose server sends part of the body and falls silent. It has no time-out, so
    // only the client hanging up closes the connection.
    void startStalled(NetworkHttpClient& client, const SignalLog& log)
    {
        client.get({.url = m_server.url("/stall")});
        // It waits for begin and the first work, so the transfer is known to be stalled in
        // mid-body before the caller acts.
        QTRY_COMPARE_WITH_TIMEOUT(log.events.size(), 2, patienceMs);
    }

    // The tests share this server. userAgent, accept and openStalls are read from it after
    // requests.
    TinyServer m_server;
};

QTEST_GUILESS_MAIN(TestNetworkHttpClient)
#include "tst_networkhttpclient.moc"
