#pragma once

#include "fakehttpclient.h"
#include "platform/httpclients.h"

#include <QPointer>

/// Makes FakeHttpClients and keeps them for the test to answer.
class FakeHttpClients final : public platform::HttpClients {
public:
    platform::HttpClient* create(QObject* parent) override
    {
        auto* client = new FakeHttpClient;
        client->setParent(parent);
        clients << client;
        return client;
    }

    QList<QPointer<FakeHttpClient>> clients;
};
