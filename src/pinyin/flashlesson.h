#pragma once

#include "core/programfolder.h"

#include <QObject>
#include <QPointer>

class QProgressBar;
class QPushButton;
class QTableWidget;
class QWidget;

namespace platform {
class AnimationView;
class AnimationViews;
class HttpClient;
class HttpClients;
class MessageBoxes;
class OnlineCheck;
} // namespace platform

namespace pinyin {

/// The animated lesson of an initial or a final: kept in data\pinyin, fetched once from the web
/// site when it is not there, and shown in an animation view over the page's description box.
class FlashLesson final : public QObject {
    Q_OBJECT

public:
    /// The platform services a lesson works through.
    struct Services {
        platform::HttpClients& http;
        platform::OnlineCheck& online;
        platform::AnimationViews& animations;
        platform::MessageBoxes& messages;
    };
    /// The controls of a sound page the lesson works with; the page owns them.
    struct Controls {
        QWidget* page;          ///< the parent of the animation view
        QTableWidget* grid;     ///< its current cell names the lesson
        QWidget* description;   ///< the view covers it
        QPushButton* button;    ///< shows the lesson; its caption reports the view's download
        QProgressBar* progress; ///< follows a fetch
    };
    enum class Kind { Initials, Finals };

    /// Serves the sound page of `kind` whose controls are `controls`, and answers its button. The
    /// animation view is made when the first lesson is shown.
    FlashLesson(Kind kind, const Controls& controls, core::ProgramFolder folder, Services services);

    /// Shows the lesson of the grid's current cell, fetching it first when it is not stored
    /// (design: TntBtnWebClick, TntBtnYunmuClick). Throws core::Error when no animation view can be made.
    void showLesson();
    /// Closes the lesson shown: the view is emptied and shrinks to nothing. A fetch under way goes on,
    /// but its lesson is not shown.
    void close();

    /// Returns the name of the lesson of the grid's current cell ("ve" for üe on the finals page).
    QString lessonName() const;
    /// Returns whether a lesson is being fetched.
    bool fetching() const { return m_fetching; }

private:
    void show(const QString& path);
    void fetched(const QByteArray& body);
    void fetchEnded();
    void workBegin(qint64 expected);
    void work(qint64 received);
    void workEnd();
    void downloadBegin();
    void downloadComplete();
    QString localPath(const QString& name) const;
    platform::HttpClient& http();

    Kind m_kind;
    core::ProgramFolder m_folder;
    Services m_services;
    Controls m_controls;
    platform::HttpClient* m_http = nullptr;
    QPointer<platform::AnimationView> m_view;
    bool m_fetching = false;
    bool m_closedWhileFetching = false;
    QString m_fetchedPath;
};

} // namespace pinyin
