#include "menucolumn.h"

#include "layoutrule.h"
#include "mainwindownames.h"
#include "menutables.h"
#include "shell/widgetboxes.h"
#include "widgets/mouse.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QFrame>
#include <QLabel>

namespace shell {

namespace {

QString name(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

QLabel* caption(const char* objectName, const QString& text, const QRect& box, QWidget* parent)
{
    auto* label = widgets::captioned<QLabel>(objectName, text, parent, box);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

MenuColumn::MenuColumn(QWidget* window, Navigation& navigation)
    : QObject(window)
    , m_window(window)
    , m_navigation(navigation)
{
    // The frame of the menu column lies behind the bars and panels.
    auto* shape = new QFrame(window);
    shape->setObjectName(name(names::menu::columnFrame));
    shape->setGeometry(37, 87, 125, 500);
    shape->setStyleSheet(u'#' + shape->objectName()
                         + u" { border: 1px solid #C9C2B2; border-radius: 6px; background: #FFFDF8; }");

    // The version bar at the foot of the column; the level bars below the open level stand on it.
    auto* versionBar = new widgets::PictureBox(name(names::menu::versionBar), QStringLiteral("image23"), window);
    versionBar->setGeometry(27, 617, 145, 29);
    widgets::captioned<QLabel>(names::menu::versionCaption, QStringLiteral("Ver:"), window, {40, 625, 28, 14});
    m_version = widgets::named<QLabel>(names::menu::version, window, {70, 625, 90, 14});

    QFont captionFont(QStringLiteral("MS Song"));
    captionFont.setPixelSize(16);

    const QList<LevelBar>& bars = levelBars();
    for (int level = 1; level <= 3; ++level) {
        const LevelBar& bar = bars[level - 1];
        auto* picture = new widgets::PictureBox(name(bar.bar), QStringLiteral("levelbar"), window);
        picture->setGeometry(27, 0, 145, 29);
        QLabel* label = caption(bar.label, QString::fromUtf8(bar.caption), {40, 0, 121, 16}, window);
        label->setFont(captionFont);
        for (QWidget* control : {static_cast<QWidget*>(picture), static_cast<QWidget*>(label)})
            widgets::onMouse(control, {.click = [this, level] { m_navigation.levelClick(level); }});

        auto* panel = new QFrame(window);
        panel->setObjectName(name(bar.panel));
        panel->setGeometry(bar.panelBox);
        panel->setAutoFillBackground(true);
        QPalette white = panel->palette();
        white.setColor(QPalette::Window, Qt::white);
        panel->setPalette(white);
        widgets::onMouse(panel, {.move = [this, level] { m_navigation.panelHover(level - 1); }});
        m_panels[size_t(level - 1)] = panel;

        auto* arrow = new widgets::PictureBox(name(bar.arrow), QStringLiteral("jiantou"), panel);
        arrow->setGeometry(bar.arrowLeft, 0, 12, 17);
        m_arrows[size_t(level - 1)] = arrow;
    }

    for (const MenuEntry& entry : menuEntries()) {
        QFrame* panel = m_panels[size_t(entry.panel)];
        auto* picture = new widgets::PictureBox(name(entry.picture), name(entry.normal), panel);
        picture->setGeometry(entry.pictureBox);
        QLabel* label = caption(entry.label, QString::fromUtf8(entry.caption), entry.labelBox, panel);
        label->setFont(captionFont);
        m_pictures.insert(picture->objectName(), picture);
        m_captions.insert(label->objectName(), label);
        for (QWidget* control : {static_cast<QWidget*>(picture), static_cast<QWidget*>(label)}) {
            const QString controlName = control->objectName();
            widgets::onMouse(control, {.move = [this, controlName] { m_navigation.entryHover(controlName); },
                                       .click = [this, controlName] { m_navigation.entryClick(controlName); }});
        }
    }

    auto* frame = new QFrame(window);
    frame->setObjectName(name(names::bottomBar::hintFrame));
    frame->setGeometry(16, 679, 318, 22);
    frame->setStyleSheet(u'#' + frame->objectName()
                         + u" { border: 1px solid #C9C2B2; border-radius: 10px; background: #FFFDF8; }");
    m_hint = widgets::captioned<QLabel>(names::bottomBar::hint, QStringLiteral("Wellcome to use Pelorin"), window,
                                        {26, 684, 300, 14});
    for (const ToolButton& tool : toolButtons()) {
        const QString button = name(tool.name);
        auto* picture = new widgets::PictureBox(button, name(tool.normal), window);
        picture->setGeometry(tool.left, 673, 33, 33);
        picture->setCursor(Qt::PointingHandCursor);
        m_pictures.insert(button, picture);
        widgets::onMouse(picture, {.move = [this, button] { m_navigation.toolHover(button); },
                                   .click = [this, button] { emit toolClicked(button); }});
    }

    connect(&m_navigation, &Navigation::changed, this, &MenuColumn::show);
    connect(&m_navigation, &Navigation::hintShown, m_hint, &QLabel::setText);
    connect(&m_navigation, &Navigation::levelEntered, this, &MenuColumn::showLevel);
    showLevel(m_navigation.curLevel().toInt());
    show();
}

void MenuColumn::showLevel(int level)
{
    shell::WidgetBoxes boxes(m_window);
    placeLevelBars(boxes, level);
    for (int i = 0; i < 3; ++i)
        m_panels[size_t(i)]->setVisible(i == level - 1);
}

void MenuColumn::show()
{
    for (auto it = m_pictures.cbegin(); it != m_pictures.cend(); ++it)
        it.value()->setPicture(m_navigation.picture(it.key()));
    for (auto it = m_captions.cbegin(); it != m_captions.cend(); ++it) {
        QPalette palette = it.value()->palette();
        palette.setColor(QPalette::WindowText, m_navigation.isBlue(it.key()) ? Qt::blue : Qt::black);
        it.value()->setPalette(palette);
    }
    for (int panel = 0; panel < 3; ++panel)
        m_arrows[size_t(panel)]->move(m_arrows[size_t(panel)]->x(), m_navigation.arrowTop(panel));
}

} // namespace shell
