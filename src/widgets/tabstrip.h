#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

class QWidget;

namespace widgets {

class PictureBox;

/// A strip of tabs drawn as one picture, `<stem>1` to `<stem>n` for tab 1 to n chosen, with a click
/// area over each tab. A click chooses its tab: the strip shows that tab's picture and view and hides
/// the other views.
class TabStrip final : public QObject {
    Q_OBJECT

public:
    /// A click area over one tab: its object name and its box on the page.
    struct Tab {
        const char* name;
        QRect box;
    };

    /// Creates on `page` the strip's picture named `name` at `box`, showing tab 1, then the click
    /// areas of `tabs` in order. The page owns them all, and the strip.
    TabStrip(QWidget* page, const char* name, const QString& stem, QRect box, const QList<Tab>& tabs);

    /// Sets the views of the tabs, one per tab in order, and hides all but the first.
    void setViews(const QList<QWidget*>& views);
    /// Chooses tab `tab` (from 0): shows its picture and its view, hides the other views.
    void choose(int tab);

private:
    QString m_stem;
    PictureBox* m_picture;
    QList<QWidget*> m_views;
};

} // namespace widgets
