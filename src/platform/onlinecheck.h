#pragma once

namespace platform {

/// Whether the computer is connected, asked before going to the web.
class OnlineCheck {
public:
    virtual ~OnlineCheck() = default;
    /// Returns whether the system reports a network connection that can reach the Internet.
    virtual bool isOnline() = 0;
};

} // namespace platform
