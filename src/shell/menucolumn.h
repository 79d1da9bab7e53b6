#pragma once

#include "navigation.h"

#include <QHash>
#include <QObject>

#include <array>

class QFrame;
class QLabel;
class QWidget;

namespace widgets {
class PictureBox;
}

namespace shell {

/// The menu column and the bottom bar of the main window: the level bars with their panels of
/// module entries and arrows, the tool buttons and the hint line. It shows the Navigation state and
/// binds the controls' mouse handlers to it.
class MenuColumn final : public QObject {
    Q_OBJECT

public:
    /// Creates the controls on `window` (their owner), showing the navigation `navigation`.
    MenuColumn(QWidget* window, Navigation& navigation);

    /// Returns the version label `lbl_ver`.
    QLabel* versionLabel() const { return m_version; }

signals:
    /// A tool button was clicked (its control name).
    void toolClicked(const QString& button);

private:
    void show();
    void showLevel(int level);

    QWidget* m_window;
    Navigation& m_navigation;
    std::array<QFrame*, 3> m_panels{};
    std::array<widgets::PictureBox*, 3> m_arrows{};
    QHash<QString, widgets::PictureBox*> m_pictures; ///< entries and tool buttons
    QHash<QString, QLabel*> m_captions;
    QLabel* m_hint = nullptr;
    QLabel* m_version = nullptr;
};

} // namespace shell
