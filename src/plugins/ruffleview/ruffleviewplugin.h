#pragma once

#include "platform/animationview.h"

#include <QObject>

namespace platform {

/// The plug-in that makes Ruffle views, so that the program loads the web engine only when it first
/// shows an animation.
class RuffleViewPlugin final : public QObject, public AnimationViewPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID PELORIN_ANIMATION_VIEW_PLUGIN_IID)
    Q_INTERFACES(platform::AnimationViewPlugin)

public:
    AnimationView* create(QWidget* parent, const QString& playerFolder) override;
};

} // namespace platform
