#pragma once

#include "platform/animationview.h"

#include <QUrl>

#include <optional>

class QWebEngineView;

namespace platform {

class PlayerPage;

/// The animation view of the plug-in: one web page that keeps one compiled Ruffle player, into which
/// each file is loaded. While the view is hidden its movie is paused and its page frozen, so that it
/// costs no processor time.
class RuffleView final : public AnimationView {
    Q_OBJECT

public:
    /// A view on `parent` whose page plays with the player files in the native folder `playerFolder`.
    RuffleView(QWidget* parent, const QString& playerFolder);
    ~RuffleView() override;

    void play(const QString& path) override;
    void clear() override;

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void loadPage();
    void loadPending();
    void onPlayerEvent(int id, QStringView event);
    void pauseAndFreeze();

    QUrl m_pageUrl;
    QWebEngineView* m_web = nullptr;
    PlayerPage* m_page = nullptr;
    bool m_pageReady = false;
    // The file that play() named and that waits for the view to be shown and the page to be ready.
    std::optional<QString> m_pending;
    // The load whose events count; events of older loads arrive late and are ignored.
    int m_loadId = 0;
    bool m_begun = false;
    bool m_completed = true;
};

} // namespace platform
