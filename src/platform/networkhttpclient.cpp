#include "networkhttpclient.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <utility>

namespace platform {

namespace {

// A web site may move a file once or twice; more hops than this is a loop.
constexpr int maxRedirects = 5;

QString address(const QUrl& url)
{
    return url.toDisplayString();
}

QString tooLarge(const QUrl& url, qint64 maxBytes)
{
    return QStringLiteral("The file at %1 is larger than %2 bytes.").arg(address(url)).arg(maxBytes);
}

} // namespace

NetworkHttpClient::NetworkHttpClient(const QString& version, QObject* parent)
    : HttpClient(parent)
    , m_userAgent(QStringLiteral("Pelorin/%1").arg(version).toUtf8())
{
}

NetworkHttpClient::~NetworkHttpClient()
{
    // The manager deletes a running reply after this object's slots are gone: cut it loose first.
    drop();
}

void NetworkHttpClient::get(const Request& request)
{
    drop();
    m_request = request;
    const QString scheme = request.url.scheme();
    if (scheme != u"http" && scheme != u"https") {
        // The manager would also read file: and qrc: addresses. Failing from the event loop keeps
        // the promise that get() returns before anything is signalled.
        QTimer::singleShot(0, this, [this, fetch = m_fetch] {
            if (fetch == m_fetch)
                fail(QStringLiteral("Cannot fetch \"%1\": only http and https addresses can be fetched.")
                         .arg(address(m_request.url)));
        });
        return;
    }

    QNetworkRequest networkRequest(request.url);
    networkRequest.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    networkRequest.setRawHeader("Accept", "text/html, */*"); // what the update server expects of us
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    networkRequest.setMaximumRedirectsAllowed(maxRedirects);
    networkRequest.setTransferTimeout(request.transferTimeoutMs);
    m_reply = m_manager.get(networkRequest);
    connect(m_reply, &QNetworkReply::redirected, this, &NetworkHttpClient::onRedirected);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, &NetworkHttpClient::begin);
    connect(m_reply, &QNetworkReply::readyRead, this, &NetworkHttpClient::onReadyRead);
    connect(m_reply, &QNetworkReply::finished, this, &NetworkHttpClient::onFinished);
}

void NetworkHttpClient::abort()
{
    drop();
}

// Checks the response once its headers are in; returns whether its body may be taken. Fails a
// response other than 200.
bool NetworkHttpClient::begin()
{
    if (m_begun)
        return true;
    const int status = m_reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // The headers of a redirect arrive too; onRedirected() decides on those.
    if (m_reply->isRunning() && status / 100 == 3 && m_reply->hasRawHeader("Location"))
        return false;
    if (status != 200) {
        fail(QStringLiteral("The server answered %1 %2 for %3.")
                 .arg(status)
                 .arg(m_reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString(),
                      address(m_reply->url())));
        return false;
    }
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    const qint64 expected = length.isValid() ? length.toLongLong() : -1;
    if (m_request.maxBytes > 0 && expected > m_request.maxBytes) {
        fail(tooLarge(m_reply->url(), m_request.maxBytes));
        return false;
    }
    m_begun = true;
    emit workBegin(expected);
    return true;
}

void NetworkHttpClient::onRedirected(const QUrl& target)
{
    const QUrl& from = m_request.url;
    const QUrl to = m_reply->url().resolved(target);
    // A file moved within its site is fine; a redirect elsewhere could hand us anything.
    if (to.scheme() != from.scheme() || to.host() != from.host()) {
        fail(QStringLiteral("The server sent the request for %1 on to %2, which is another site.")
                 .arg(address(from), address(to)));
        return;
    }
    emit m_reply->redirectAllowed();
}

void NetworkHttpClient::onReadyRead()
{
    if (begin())
        take();
}

// Moves the data that arrived into the body; returns false after failing a body grown too large.
bool NetworkHttpClient::take()
{
    if (m_reply->bytesAvailable() == 0)
        return true;
    m_body += m_reply->readAll();
    if (m_request.maxBytes > 0 && m_body.size() > m_request.maxBytes) {
        fail(tooLarge(m_reply->url(), m_request.maxBytes));
        return false;
    }
    emit work(m_body.size());
    return true;
}

void NetworkHttpClient::onFinished()
{
    switch (m_reply->error()) {
    case QNetworkReply::NoError:
        break;
    case QNetworkReply::OperationCanceledError: // our own aborts are cut loose first: this is the transfer time-out
    case QNetworkReply::TimeoutError:
        fail(QStringLiteral("The server at %1 sent nothing for %2 ms.")
                 .arg(address(m_reply->url()))
                 .arg(m_request.transferTimeoutMs));
        return;
    default:
        fail(m_reply->errorString());
        return;
    }
    if (!begin() || !take())
        return;
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() != m_body.size()) {
        fail(QStringLiteral("The transfer of %1 ended before the whole file arrived.").arg(address(m_reply->url())));
        return;
    }
    const QByteArray body = std::exchange(m_body, {});
    drop();
    const quint64 fetch = m_fetch;
    emit workEnd();
    if (fetch == m_fetch) // a handler of workEnd() may have started another fetch
        emit finished(body);
}

void NetworkHttpClient::fail(const QString& reason)
{
    drop();
    const quint64 fetch = m_fetch;
    emit workEnd();
    if (fetch == m_fetch)
        emit failed(reason);
}

// Abandons the fetch in progress without a further signal.
void NetworkHttpClient::drop()
{
    ++m_fetch;
    m_begun = false;
    m_body.clear();
    if (QNetworkReply* reply = std::exchange(m_reply, nullptr)) {
        disconnect(reply, nullptr, this, nullptr);
        // The manager may have an error of its own queued for the reply (a 404 is dropped while its
        // headers are read); aborting it before that error lands only draws a warning.
        reply->deleteLater();
    }
}

} // namespace platform

namespace platform {

HttpClient* NetworkHttpClients::create(QObject* parent)
{
    return new NetworkHttpClient(QCoreApplication::applicationVersion(), parent);
}

} // namespace platform
