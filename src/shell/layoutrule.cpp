#include "layoutrule.h"

#include "mainwindownames.h"

#include <functional>

namespace shell {

namespace {

using namespace names;

// Reads and writes single edges and sizes; a missing control reads as an empty box at 0,0.
class Edges {
public:
    Edges(Boxes& boxes, QSize window)
        : W(window.width())
        , H(window.height())
        , m_boxes(boxes)
    {
    }

    const int W;
    const int H;

    int left(const char* name) const { return get(name).left(); }
    int top(const char* name) const { return get(name).top(); }
    int width(const char* name) const { return get(name).width(); }
    int height(const char* name) const { return get(name).height(); }

    void setLeft(const char* name, int v)
    {
        change(name, [v](QRect& r) { r.moveLeft(v); });
    }
    void setTop(const char* name, int v)
    {
        change(name, [v](QRect& r) { r.moveTop(v); });
    }
    void setWidth(const char* name, int v)
    {
        change(name, [v](QRect& r) { r.setWidth(v); });
    }
    void setHeight(const char* name, int v)
    {
        change(name, [v](QRect& r) { r.setHeight(v); });
    }

private:
    QRect get(const char* name) const { return m_boxes.box(QString::fromLatin1(name)).value_or(QRect()); }
    void change(const char* name, const std::function<void(QRect&)>& edit)
    {
        const QString control = QString::fromLatin1(name);
        if (auto box = m_boxes.box(control)) {
            edit(*box);
            m_boxes.setBox(control, *box);
        }
    }

    Boxes& m_boxes;
};

void layOutFrame(Edges& e)
{
    e.setTop(frame::bottomLeft, e.H - e.height(frame::bottomLeft));
    e.setTop(frame::bottomRight, e.top(frame::bottomLeft));
    e.setLeft(frame::rightUpper, e.W - e.width(frame::rightUpper));
    e.setLeft(frame::bottomRight, e.left(frame::rightUpper));
    const int middle = e.W - e.width(frame::titleLeft) - e.width(frame::rightUpper);
    e.setLeft(frame::titleMiddle, e.width(frame::titleLeft));
    e.setWidth(frame::titleMiddle, middle);
    e.setTop(frame::bottomMiddle, e.top(frame::bottomLeft));
    e.setLeft(frame::bottomMiddle, e.width(frame::titleLeft));
    e.setWidth(frame::bottomMiddle, middle);
    e.setTop(frame::leftLower, e.height(frame::titleLeft) + e.height(frame::leftUpper));
    e.setHeight(frame::leftLower,
                e.H - e.height(frame::titleLeft) - e.height(frame::leftUpper) - e.height(frame::bottomLeft));
    e.setTop(frame::rightLower, e.height(frame::rightUpper));
    e.setHeight(frame::rightLower, e.H - e.height(frame::rightUpper) - e.height(frame::bottomRight));
    e.setLeft(frame::rightLower, e.left(frame::rightUpper));
}

void layOutPageArea(Edges& e)
{
    e.setHeight(pages::area, e.H - e.height(frame::titleLeft) - e.height(frame::bottomLeft));
    e.setWidth(pages::area, e.W - e.width(frame::leftUpper) - e.width(frame::rightUpper) + 5);
    e.setWidth(backgrounds::initials, e.width(pages::area) + 5);
    // The backgrounds also follow the page's height, so a taller window shows no bare strip below.
    e.setHeight(backgrounds::initials, e.height(pages::area));
    for (const char* background :
         {backgrounds::finals, backgrounds::spelling, backgrounds::characters, backgrounds::writing, backgrounds::hsk,
          backgrounds::conversion, backgrounds::reading, backgrounds::exercises, backgrounds::cards,
          backgrounds::dictionary, backgrounds::lessons, backgrounds::dialogues}) {
        e.setWidth(background, e.width(backgrounds::initials));
        e.setHeight(background, e.height(backgrounds::initials));
    }
}

void layOutBottomAndTitleBars(Edges& e)
{
    for (const char* button : {tools::options, tools::update, tools::webSite, tools::email, tools::about, tools::help})
        e.setTop(button, e.H - 36);
    e.setTop(bottomBar::hint, e.H - 25);
    e.setTop(bottomBar::hintFrame, e.H - 30);
    e.setLeft(titleBar::minimise, e.W - 96);
    e.setLeft(titleBar::maximise, e.W - 69);
    e.setLeft(titleBar::close, e.W - 42);
    e.setLeft(titleBar::languageBox, e.W - 217);
}

void layOutMenuColumn(Edges& e, const QString& curLevel)
{
    e.setTop(menu::versionBar, e.top(frame::bottomLeft) - e.height(menu::versionBar) - 5);
    e.setTop(menu::version, e.top(menu::versionBar) + 8);
    e.setTop(menu::versionCaption, e.top(menu::version));
    if (curLevel != u"3") {
        e.setTop(menu::advancedBar, e.top(menu::versionBar) - 56);
        e.setTop(menu::advancedCaption, e.top(menu::advancedBar) + 6);
    }
    if (curLevel != u"2") {
        e.setTop(menu::intermediateBar, e.top(menu::advancedBar) - 28);
        e.setTop(menu::intermediateCaption, e.top(menu::intermediateBar) + 6);
    }
    e.setHeight(menu::columnFrame, e.top(menu::versionBar) - 70);
}

// The size-dependent controls of the module pages, page by page. A module adds its rows here.
void layOutPages(Edges& e)
{
    // initials and finals
    for (const auto& [grid, memo, button, panel, image, progress] :
         {std::array{initials::grid, initials::description, initials::lessonButton, initials::panel, initials::picture,
                     initials::lessonProgress},
          std::array{finals::grid, finals::description, finals::lessonButton, finals::panel, finals::picture,
                     finals::lessonProgress}}) {
        e.setHeight(grid, e.H - 168);
        e.setHeight(memo, e.H - 355);
        e.setWidth(memo, e.W - 400);
        e.setWidth(button, e.W - 257);
        e.setTop(button, e.height(grid) + 20);
        e.setWidth(panel, e.width(memo));
        e.setLeft(image, e.width(panel) - 125);
        e.setTop(progress, e.height(grid) + 12);
        e.setWidth(progress, e.width(button));
    }
    // spelling
    e.setHeight(spelling::grid, e.H - 138);
    e.setHeight(spelling::syllables, e.height(spelling::grid));
    e.setWidth(spelling::frame, e.W - 488);
    // pinyin conversion
    e.setWidth(conversion::sourceText, e.W - 363);
    for (const char* control : {conversion::progress, conversion::modes, conversion::result})
        e.setWidth(control, e.width(conversion::sourceText));
    e.setHeight(conversion::result, e.H - 335);
    e.setTop(conversion::fontPanel, e.H - 190);
    e.setTop(conversion::chineseFont, e.top(conversion::fontPanel) + 8);
    e.setTop(conversion::englishFont, e.top(conversion::chineseFont) + 29);
    // HSK
    e.setWidth(hsk::frame, e.W - 560);
    e.setWidth(hsk::orderGroup, e.width(hsk::frame) - 18);
    for (const char* group : {hsk::readingGroup, hsk::modeGroup, hsk::shownGroup})
        e.setWidth(group, e.width(hsk::orderGroup));
    // reading corner
    e.setWidth(reading::tongueTwisters, e.W - 250);
    e.setHeight(reading::tongueTwisters, e.H - 185);
    for (const char* list : {reading::jokeTitles, reading::text, reading::idiomTitles, reading::poemTitles})
        e.setHeight(list, e.height(reading::tongueTwisters));
    e.setWidth(reading::text, e.W - 380);
    // exercises
    for (const char* list : {exercises::contrastList, exercises::discriminationList, exercises::polyphonicList})
        e.setHeight(list, e.H - 185);
    // dictionary
    e.setWidth(dictionary::frame, e.W - 255);
    e.setHeight(dictionary::frame, e.H - 200);
    e.setWidth(dictionary::rows, e.W - 285);
    e.setHeight(dictionary::rows, e.H - 300);
    // lessons
    e.setWidth(lessons::text, e.W - 259);
    e.setHeight(lessons::text, e.H - 185);
    for (const char* view : {lessons::background, lessons::newWords, lessons::writing}) {
        e.setWidth(view, e.width(lessons::text));
        e.setHeight(view, e.height(lessons::text));
    }
    e.setLeft(lessons::lessonChoice, e.W - 422);
    // dialogues
    e.setHeight(dialogues::list, e.H - 160);
    e.setWidth(dialogues::sentences, e.W - 415);
    e.setHeight(dialogues::sentences, e.H - 187);
    e.setWidth(dialogues::newWords, e.width(dialogues::sentences));
    e.setHeight(dialogues::newWords, e.height(dialogues::sentences));
}

} // namespace

void layOut(Boxes& boxes, QSize window, const QString& curLevel)
{
    Edges e(boxes, window);
    layOutFrame(e);
    layOutPageArea(e);
    layOutBottomAndTitleBars(e);
    layOutMenuColumn(e, curLevel);
    layOutPages(e);
}

void placeLevelBars(Boxes& boxes, int level)
{
    Edges e(boxes, QSize());
    struct Bar {
        const char* bar;
        const char* label;
        int top;
        int labelTop;
    };
    const Bar bars[] = {{menu::beginnerBar, menu::beginnerCaption, 60, 67},
                        {menu::intermediateBar, menu::intermediateCaption, 88, 95},
                        {menu::advancedBar, menu::advancedCaption, 116, 121}};
    for (int i = 0; i < level; ++i) {
        e.setTop(bars[i].bar, bars[i].top);
        e.setTop(bars[i].label, bars[i].labelTop);
    }
    // Below the open level, from the foot upwards: the advanced bar above the version bar, the
    // intermediate one 28 above it.
    int top = e.top(menu::versionBar) - 56;
    for (int i = 2; i >= level; --i) {
        e.setTop(bars[i].bar, top);
        e.setTop(bars[i].label, top + 6);
        top -= 28;
    }
}

} // namespace shell
