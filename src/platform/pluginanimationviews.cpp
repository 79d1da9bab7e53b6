#include "pluginanimationviews.h"

#include "core/error.h"

#include <QFileInfo>

namespace platform {

PluginAnimationViews::PluginAnimationViews(core::ProgramFolder folder)
    : m_folder(std::move(folder))
{
}

AnimationView* PluginAnimationViews::create(QWidget* parent)
{
    const QString playerFolder = m_folder.path(u"ruffle");
    const QString page = m_folder.path(u"ruffle\\player.html");
    if (!QFileInfo::exists(page))
        throw core::Error(QStringLiteral("The animation player is missing: \"%1\" does not exist.").arg(page));
    if (m_plugin == nullptr) {
        const QString file = m_folder.path(u"plugins\\pelorin_ruffleview.so");
        m_loader.setFileName(file);
        m_plugin = qobject_cast<AnimationViewPlugin*>(m_loader.instance());
        if (m_plugin == nullptr)
            throw core::Error(QStringLiteral("The animation player plug-in \"%1\" cannot be loaded. %2")
                                  .arg(file, m_loader.errorString()));
    }
    AnimationView* view = m_plugin->create(parent, playerFolder);
    // The plug-in takes the view's meta-object from the program (animationview.dynlist); this check
    // also links that meta-object into every program that loads the plug-in.
    if (!view->metaObject()->inherits(&AnimationView::staticMetaObject)) {
        delete view;
        throw core::Error(
            QStringLiteral("The animation player plug-in \"%1\" does not fit this program.").arg(m_loader.fileName()));
    }
    return view;
}

} // namespace platform
