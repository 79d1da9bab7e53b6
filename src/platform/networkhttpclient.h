#pragma once

#include "httpclient.h"

#include <QNetworkAccessManager>

class QNetworkReply;

namespace platform {

/// The HTTP client on Qt's network access manager. It fetches only http and https addresses,
/// follows at most a few redirects and only to the same scheme and host, and delivers a body only
/// when the server answered 200 and the whole body arrived.
class NetworkHttpClient final : public HttpClient {
    Q_OBJECT

public:
    /// Makes a client that introduces itself to servers as "Pelorin/<version>" and accepts
    /// "text/html, */*".
    explicit NetworkHttpClient(const QString& version, QObject* parent = nullptr);
    ~NetworkHttpClient() override;

    void get(const Request& request) override;
    void abort() override;

private:
    bool begin();
    void onRedirected(const QUrl& target);
    void onReadyRead();
    bool take();
    void onFinished();
    void fail(const QString& reason);
    void drop();

    QNetworkAccessManager m_manager;
    QByteArray m_userAgent;
    QNetworkReply* m_reply = nullptr; ///< the fetch in progress, a child of m_manager
    Request m_request;
    bool m_begun = false;
    QByteArray m_body;
    quint64 m_fetch = 0; ///< counts fetches, so signals queued for an abandoned one are dropped
};

} // namespace platform

#include "httpclients.h"

namespace platform {

/// Makes NetworkHttpClients that introduce themselves with the application's version.
class NetworkHttpClients final : public HttpClients {
public:
    HttpClient* create(QObject* parent) override;
};

} // namespace platform
