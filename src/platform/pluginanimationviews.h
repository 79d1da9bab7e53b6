#pragma once

#include "core/programfolder.h"
#include "platform/animationview.h"

#include <QPluginLoader>

namespace platform {

/// Makes animation views through the plug-in plugins/pelorin_ruffleview of the program folder, which
/// it loads on the first create() and keeps loaded; the views play with the files of ruffle/.
class PluginAnimationViews final : public AnimationViews {
public:
    /// Views of the plug-in and player under `folder`; nothing is loaded yet.
    explicit PluginAnimationViews(core::ProgramFolder folder);

    /// Returns a new view on `parent`, owned by it; throws core::Error naming the player's page or the
    /// plug-in when either is missing or the plug-in cannot be loaded.
    AnimationView* create(QWidget* parent) override;

private:
    core::ProgramFolder m_folder;
    QPluginLoader m_loader;
    AnimationViewPlugin* m_plugin = nullptr;
};

} // namespace platform
