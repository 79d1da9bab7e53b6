#pragma once

#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>

#include <functional>

/// A tiny HTTP/1.1 server on 127.0.0.1 for the tests. `answer` maps a request's path to the raw
/// response; the connection closes after it unless the answer stalls, which keeps it open until the
/// client or stallAll() closes it.
class LoopbackHttpServer : public QObject {
public:
    struct Answer {
        QByteArray response;
        bool stall = false;
    };

    explicit LoopbackHttpServer(std::function<Answer(const QByteArray& path)> answer)
        : m_answer(std::move(answer))
    {
        m_server.listen(QHostAddress::LocalHost);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* socket = m_server.nextPendingConnection()) {
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            }
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QUrl url(const QString& path = {}) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path));
    }

    /// Closes the connections that stall.
    void endStalls()
    {
        for (QTcpSocket* socket : m_server.findChildren<QTcpSocket*>())
            socket->disconnectFromHost();
    }

    static QByteArray ok(const QByteArray& body)
    {
        return "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
               + body;
    }
    static QByteArray notFound()
    {
        return "HTTP/1.1 404 Not Found\r\nContent-Length: 9\r\nConnection: close\r\n\r\nnot found";
    }

    QByteArray userAgent; ///< of the last request
    QByteArray accept;    ///< the Accept header of the last request
    int requests = 0;     ///< answered so far
    int openStalls = 0;   ///< stalled connections still open

private:
    void serve(QTcpSocket* socket)
    {
        QByteArray& request = m_requests[socket];
        request += socket->readAll();
        if (!request.contains("\r\n\r\n"))
            return;
        const QByteArray path = request.split(' ').value(1);
        for (const QByteArray& line : request.split('\n')) {
            if (line.startsWith("User-Agent: "))
                userAgent = line.mid(12).trimmed();
            if (line.startsWith("Accept: "))
                accept = line.mid(8).trimmed();
        }
        m_requests.remove(socket);
        ++requests;
        const Answer answer = m_answer(path);
        socket->write(answer.response);
        if (!answer.stall) {
            socket->disconnectFromHost();
            return;
        }
        ++openStalls;
        connect(socket, &QTcpSocket::disconnected, this, [this] { --openStalls; });
    }

    std::function<Answer(const QByteArray&)> m_answer;
    QTcpServer m_server;
    QHash<QTcpSocket*, QByteArray> m_requests;
};
