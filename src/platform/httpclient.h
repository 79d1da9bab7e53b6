#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

namespace platform {

/// Fetches one web page or file at a time over HTTP. A fetch signals, after get() has returned:
/// workBegin() once a successful response starts, work() as its body arrives, then workEnd() and
/// exactly one of finished() or failed(). A fetch that is abandoned signals nothing more.
class HttpClient : public QObject {
    Q_OBJECT

public:
    struct Request {
        QUrl url;
        qint64 maxBytes = 0;       ///< a body larger than this fails; 0: no limit
        int transferTimeoutMs = 0; ///< 0: none; otherwise the fetch fails after this long without any data arriving
    };

    using QObject::QObject;

    /// Starts fetching `request` and returns at once; a fetch in progress is abandoned first (it signals nothing more).
    virtual void get(const Request& request) = 0;
    /// Abandons the fetch in progress; it signals nothing more.
    virtual void abort() = 0;

signals:
    /// The response started; `expected` is its Content-Length, or -1 when the server did not say.
    void workBegin(qint64 expected);
    /// `received` bytes of the body have arrived so far.
    void work(qint64 received);
    /// The transfer ended, whatever its outcome; sent before finished() or failed().
    void workEnd();
    /// The server answered with status 200 and this whole body.
    void finished(const QByteArray& body);
    /// The fetch failed; `reason` says why, in words for the user.
    void failed(const QString& reason);
};

} // namespace platform
