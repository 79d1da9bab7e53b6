#include "tabstrip.h"

#include "picturebox.h"
#include "taggedclicks.h"

namespace widgets {

TabStrip::TabStrip(QWidget* page, const char* name, const QString& stem, QRect box, const QList<Tab>& tabs)
    : QObject(page)
    , m_stem(stem)
    , m_picture(new PictureBox(QString::fromLatin1(name), stem + u'1', page))
{
    m_picture->setGeometry(box);
    for (int tab = 0; tab < tabs.size(); ++tab) {
        auto* area = new PictureBox(QString::fromLatin1(tabs[tab].name), QString(), page);
        area->setGeometry(tabs[tab].box);
        makeClickable(area, [this, tab] { choose(tab); });
    }
}

void TabStrip::setViews(const QList<QWidget*>& views)
{
    m_views = views;
    for (QWidget* view : views.mid(1))
        view->hide();
}

void TabStrip::choose(int tab)
{
    m_picture->setPicture(m_stem + QString::number(tab + 1));
    for (int each = 0; each < m_views.size(); ++each)
        m_views[each]->setVisible(each == tab);
}

} // namespace widgets
