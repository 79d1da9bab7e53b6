#pragma once

#include "app/services.h"
#include "support/fakehttpclients.h"
#include "support/fakemediaplayer.h"
#include "support/fixedlanguage.h"
#include "support/fixedonlinecheck.h"
#include "support/recordinganimationviews.h"
#include "support/recordingcues.h"
#include "support/recordingfiledialogs.h"
#include "support/recordinghelpviewer.h"
#include "support/recordingmessageboxes.h"
#include "support/recordingurlopener.h"

/// Every outside service of a window as a recording double; a test makes a fresh set for each case.
struct FakeServices {
    RecordingMessageBoxes messages;
    FakeMediaPlayer player;
    RecordingCues cues;
    FixedLanguage language;
    RecordingFileDialogs fileDialogs;
    FakeHttpClients http;
    FixedOnlineCheck online;
    RecordingAnimationViews animations;
    RecordingUrlOpener urls;
    RecordingHelpViewer help;

    app::Services services()
    {
        return {messages, player, cues, language, fileDialogs, http, online, animations, urls, help};
    }
};
