#pragma once

#include "platform/httpclient.h"

#include <QList>

#include <utility>

/// An HTTP client the test answers by hand. It records the requests it got; answer() and fail()
/// signal the way a real fetch ends. Both return false, signalling nothing, when no fetch is in
/// progress (none was started, or it was answered, abandoned by abort() or replaced by get()).
class FakeHttpClient final : public platform::HttpClient {
public:
    void get(const Request& request) override
    {
        requests << request;
        m_active = true;
    }
    void abort() override
    {
        ++aborts;
        m_active = false;
    }

    /// Answers with status 200 and `body`: workBegin(size), work at half and at the whole size, workEnd, finished.
    bool answer(const QByteArray& body)
    {
        if (!std::exchange(m_active, false))
            return false;
        emit workBegin(body.size());
        if (body.size() > 1)
            emit work(body.size() / 2);
        emit work(body.size());
        emit workEnd();
        emit finished(body);
        return true;
    }
    /// Fails before any response started: workEnd, failed.
    bool fail(const QString& reason)
    {
        if (!std::exchange(m_active, false))
            return false;
        emit workEnd();
        emit failed(reason);
        return true;
    }
    /// Fails after `received` bytes of an undeclared length: workBegin(-1), work, workEnd, failed.
    bool failMidway(qint64 received, const QString& reason)
    {
        if (!std::exchange(m_active, false))
            return false;
        emit workBegin(-1);
        emit work(received);
        emit workEnd();
        emit failed(reason);
        return true;
    }
    /// Returns whether a fetch is in progress.
    bool isActive() const { return m_active; }

    QList<Request> requests;
    int aborts = 0;

private:
    bool m_active = false;
};
