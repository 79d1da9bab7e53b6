/*
 * Decides whether the machine is online. It asks Qt's network information back end for
 * reachability, and only when neither back end loads does it look at the interfaces.
 * anyInterfaceOnline() works on plain InterfaceState values, so the fallback rule depends on no
 * live interface.
 */
#include "networkonlinecheck.h"

#include <QNetworkInformation>

#include <algorithm>

namespace platform {

bool anyInterfaceOnline(const QList<InterfaceState>& interfaces)
{
    // A link-local address is what an interface keeps when no network gave it one.
    const auto routable = [](const QHostAddress& address) { return !address.isLoopback() && !address.isLinkLocal(); };
    return std::any_of(interfaces.begin(), interfaces.end(), [&](const InterfaceState& interface) {
        // Both flags must be set: an interface that is up but not running fails.
        return interface.flags.testFlags(QNetworkInterface::IsUp | QNetworkInterface::IsRunning)
               && !interface.flags.testFlag(QNetworkInterface::IsLoopBack)
               && std::any_of(interface.addresses.begin(), interface.addresses.end(), routable);
    });
}

bool NetworkOnlineCheck::isOnline()
{
    // One back end serves the whole process; the first call loads it.
    if (!QNetworkInformation::instance() && !QNetworkInformation::loadBackendByName(u"networkmanager"))
        QNetworkInformation::loadBackendByName(u"glib");
    // Only Online counts; a reachability of Site, Local or Unknown gives false.
    if (const QNetworkInformation* information = QNetworkInformation::instance())
        return information->reachability() == QNetworkInformation::Reachability::Online;

    // Copies each interface's flags and IP addresses for the fallback rule.
    QList<InterfaceState> interfaces;
    for (const QNetworkInterface& interface : QNetworkInterface::allInterfaces()) {
        QList<QHostAddress> addresses;
        for (const QNetworkAddressEntry& entry : interface.addressEntries())
            addresses << entry.ip();
        interfaces << InterfaceState{interface.flags(), addresses};
    }
    return anyInterfaceOnline(interfaces);
}

} // namespace platform
