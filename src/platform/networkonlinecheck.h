#pragma once

#include "onlinecheck.h"

#include <QHostAddress>
#include <QList>
#include <QNetworkInterface>

namespace platform {

/// What the fallback rule knows of one network interface.
struct InterfaceState {
    QNetworkInterface::InterfaceFlags flags;
    QList<QHostAddress> addresses;
};

/// Returns whether one of `interfaces` is up and running, is not the loopback and has an address
/// that is neither loopback nor link-local.
bool anyInterfaceOnline(const QList<InterfaceState>& interfaces);

/// The online check on the system's network information (NetworkManager, else GLib's network
/// monitor): only full reachability counts. Without either it falls back to the interfaces.
class NetworkOnlineCheck final : public OnlineCheck {
public:
    bool isOnline() override;
};

} // namespace platform
