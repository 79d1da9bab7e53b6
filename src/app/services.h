#pragma once

namespace platform {
class AnimationViews;
class CuePlayer;
class FileDialogs;
class HelpViewer;
class HttpClients;
class MediaPlayer;
class MessageBoxes;
class OnlineCheck;
class SystemLanguage;
class UrlOpener;
} // namespace platform

namespace app {

/// The outside services a window works through; the application owns the real ones, tests pass
/// recording doubles.
struct Services {
    platform::MessageBoxes& messages;
    platform::MediaPlayer& player;
    platform::CuePlayer& cues;
    const platform::SystemLanguage& systemLanguage;
    platform::FileDialogs& fileDialogs;
    platform::HttpClients& http;
    platform::OnlineCheck& online;
    platform::AnimationViews& animations;
    platform::UrlOpener& urls;
    platform::HelpViewer& help;
};

} // namespace app
