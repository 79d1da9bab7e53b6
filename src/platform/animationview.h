#pragma once

#include <QString>
#include <QWidget>
#include <QtPlugin>

namespace platform {

/// A view that plays one animation file (.swf) at a time. Each file that play() loads reports
/// downloadBegin() and then downloadComplete(), also when it is missing or cannot be played.
/// The view is made by a plug-in: its moc code lives in the program, which exports it to the
/// plug-in (animationview.dynlist), so both share one meta-object.
class AnimationView : public QWidget {
    Q_OBJECT

public:
    using QWidget::QWidget;

    /// Plays the animation file at the native path `path` (a missing file shows nothing), once the
    /// view is visible.
    virtual void play(const QString& path) = 0;
    /// Stops the animation and empties the view.
    virtual void clear() = 0;

signals:
    /// The view began loading the file that play() named.
    void downloadBegin();
    /// The view finished loading that file, or gave up on it.
    void downloadComplete();
};

/// Makes the animation views of the program.
class AnimationViews {
public:
    virtual ~AnimationViews() = default;
    /// Returns a new view on `parent`, owned by it; throws core::Error when no view can be made
    /// (plugin or its files missing), with a text that says what is missing.
    virtual AnimationView* create(QWidget* parent) = 0;
};

/// The interface of the plug-in that makes the views.
class AnimationViewPlugin {
public:
    virtual ~AnimationViewPlugin() = default;
    /// Returns a new view on `parent`, owned by it, playing with the player files in the native
    /// folder `playerFolder`.
    virtual AnimationView* create(QWidget* parent, const QString& playerFolder) = 0;
};

} // namespace platform

#define PELORIN_ANIMATION_VIEW_PLUGIN_IID "pelorin.AnimationViewPlugin/1"
Q_DECLARE_INTERFACE(platform::AnimationViewPlugin, PELORIN_ANIMATION_VIEW_PLUGIN_IID)
