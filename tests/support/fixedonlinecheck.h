#pragma once

#include "platform/onlinecheck.h"

/// An online check answering what the test set; it counts how often it was asked.
class FixedOnlineCheck final : public platform::OnlineCheck {
public:
    bool isOnline() override
    {
        ++asked;
        return online;
    }

    bool online = true;
    int asked = 0;
};
