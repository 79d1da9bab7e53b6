#pragma once

class QObject;

namespace platform {

class HttpClient;

/// Makes HTTP clients: each user of the network keeps its own, so one fetch never abandons another.
class HttpClients {
public:
    virtual ~HttpClients() = default;
    /// Returns a new client owned by `parent`.
    virtual HttpClient* create(QObject* parent) = 0;
};

} // namespace platform
