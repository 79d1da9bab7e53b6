#include "navigation.h"

#include "hints.h"
#include "mainwindownames.h"
#include "menutables.h"

#include <optional>

namespace shell {

namespace {

const QString levelCue = QStringLiteral("data\\mp3\\sound1.wav");
const QString entryCue = QStringLiteral("data\\mp3\\sound2.wav");

QString name(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

} // namespace

Navigation::Navigation(std::function<QString()> interfaceValue, QObject* parent)
    : QObject(parent)
    , m_interfaceValue(std::move(interfaceValue))
{
    const QList<MenuEntry>& entries = menuEntries();
    for (int i = 0; i < entries.size(); ++i)
        setPicture(i, i == m_selected[0]);
    for (const ToolButton& button : toolButtons())
        m_pictures[name(button.name)] = name(button.normal);
    for (int panel = 0; panel < 3; ++panel)
        m_arrowTop[size_t(panel)] = entries[levelBars()[panel].defaultEntry].arrowTop;
}

void Navigation::setPicture(int entry, bool hover)
{
    const MenuEntry& e = menuEntries()[entry];
    m_pictures[name(e.picture)] = name(hover ? e.hover : e.normal);
}

void Navigation::showHint(const std::optional<QString>& text)
{
    if (text)
        emit hintShown(*text);
}

void Navigation::blackenCaptions(int panel)
{
    for (const MenuEntry& e : menuEntries()) {
        if (panel < 0 || e.panel == panel)
            m_blue[name(e.label)] = false;
    }
}

void Navigation::levelClick(int level)
{
    if (m_curLevel == QString::number(level)) {
        if (level != 1)
            emit browsersCleared(true, true);
        return;
    }
    m_curLevel = QString::number(level);
    emit levelEntered(level);
    emit cue(levelCue);
    selectDefaultEntry(level);
    emit changed();
    if (level == 1)
        emit moduleEntered(ModuleWork::FocusInitials);
    if (level == 3) {
        entryClick(name(names::menu::dialoguesEntry));
        emit moduleEntered(ModuleWork::ChooseFirstDialogue);
    }
    if (level != 1)
        emit browsersCleared(true, true);
}

void Navigation::selectDefaultEntry(int level)
{
    const int panel = level - 1;
    const int chosen = levelBars()[panel].defaultEntry;
    const QList<MenuEntry>& entries = menuEntries();
    for (int i = 0; i < entries.size(); ++i) {
        if (entries[i].panel == panel)
            setPicture(i, i == chosen);
    }
    m_selected[size_t(panel)] = chosen;
    m_arrowTop[size_t(panel)] = entries[chosen].arrowTop;
    emit pageShown(name(entries[chosen].page));
}

void Navigation::entryClick(const QString& control)
{
    const int clicked = entryIndexOf(control);
    if (clicked < 0)
        return;
    const MenuEntry& entry = menuEntries()[clicked];
    const auto panel = size_t(entry.panel);
    const int previous = m_selected[panel];
    // The intermediate panel resets its selected entry even when it is clicked again.
    if (previous >= 0 && (previous != clicked || entry.panel == 1))
        setPicture(previous, false);
    m_hoverCode = name(entry.code);
    m_selected[panel] = clicked;
    m_arrowTop[panel] = entry.arrowTop;
    emit changed();
    emit pageShown(name(entry.page));
    emit cue(entryCue);
    if (entry.work)
        emit moduleEntered(*entry.work);
    if (entry.panel == 0) {
        const bool initials = clicked == 0;
        const bool finals = clicked == 1;
        emit browsersCleared(!initials, !finals);
    }
}

void Navigation::entryHover(const QString& control)
{
    if (control == QLatin1String(names::menu::exercisesCaption)) {
        // This caption has a handler of its own that only colours it.
        m_blue[control] = true;
        emit changed();
        return;
    }
    const int hovered = entryIndexOf(control);
    if (hovered < 0)
        return;
    const MenuEntry& entry = menuEntries()[hovered];
    const QString code = name(entry.code);
    blackenCaptions(entry.panel);
    m_blue[name(entry.label)] = true;
    showHint(hintFor(m_interfaceValue(), entry.hintIndex, name(entry.englishHint)));

    const int selected = m_selected[size_t(entry.panel)];
    const auto resetOthers = [&] {
        const QList<MenuEntry>& entries = menuEntries();
        for (int i = 0; i < entries.size(); ++i) {
            if (entries[i].panel == entry.panel && i != hovered && i != selected)
                setPicture(i, false);
        }
    };
    switch (entry.panel) {
    case 0:
        if (hovered != selected && m_hoverCode != code) {
            setPicture(hovered, true);
            m_hoverCode = code;
        }
        break;
    case 1:
        setPicture(hovered, true);
        if (m_hoverCode != code) {
            m_hoverCode = code;
            resetOthers();
        }
        break;
    default:
        if (m_hoverCode != code) {
            setPicture(hovered, true);
            resetOthers();
            m_hoverCode = code;
        }
        break;
    }
    emit changed();
}

void Navigation::panelHover(int panel)
{
    blackenCaptions(panel);
    if (m_hoverCode != u"0") {
        const QList<MenuEntry>& entries = menuEntries();
        for (int i = 0; i < entries.size(); ++i) {
            if (m_hoverCode == QLatin1String(entries[i].code) && m_selected[size_t(entries[i].panel)] != i)
                setPicture(i, false);
        }
        m_hoverCode = QStringLiteral("0");
    }
    emit changed();
}

void Navigation::toolHover(const QString& buttonName)
{
    for (const ToolButton& button : toolButtons()) {
        if (buttonName != QLatin1String(button.name))
            continue;
        showHint(
            hintFor(m_interfaceValue(), button.hintIndex, name(button.englishHint), name(button.japaneseEnglishHint)));
        if (m_hoverCode != QLatin1String(button.code))
            m_pictures[buttonName] = name(button.hover);
        m_hoverCode = name(button.code);
        emit changed();
        return;
    }
}

void Navigation::bottomBarHover()
{
    for (const ToolButton& button : toolButtons())
        m_pictures[name(button.name)] = name(button.normal);
    m_hoverCode = QStringLiteral("0");
    emit changed();
}

void Navigation::titleBarHover()
{
    blackenCaptions(-1);
    if (m_hoverCode != u"0") {
        for (const ToolButton& button : toolButtons())
            m_pictures[name(button.name)] = name(button.normal);
        panelHover(-1);
    }
    showHint(welcomeHint(m_interfaceValue()));
    m_hoverCode = QStringLiteral("0");
    emit changed();
}

} // namespace shell
