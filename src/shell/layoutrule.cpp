#include "layoutrule.h"

#include <functional>

namespace shell {

namespace {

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

    void setLeft(const char* name, int v) { change(name, [v](QRect& r) { r.moveLeft(v); }); }
    void setTop(const char* name, int v) { change(name, [v](QRect& r) { r.moveTop(v); }); }
    void setWidth(const char* name, int v) { change(name, [v](QRect& r) { r.setWidth(v); }); }
    void setHeight(const char* name, int v) { change(name, [v](QRect& r) { r.setHeight(v); }); }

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
    e.setTop("Img21", e.H - e.height("Img21"));
    e.setTop("Img22", e.top("Img21"));
    e.setLeft("Imgd12", e.W - e.width("Imgd12"));
    e.setLeft("Img22", e.left("Imgd12"));
    const int middle = e.W - e.width("Imgd11") - e.width("Imgd12");
    e.setLeft("Imgd13", e.width("Imgd11"));
    e.setWidth("Imgd13", middle);
    e.setTop("Img203", e.top("Img21"));
    e.setLeft("Img203", e.width("Imgd11"));
    e.setWidth("Img203", middle);
    e.setTop("Img401", e.height("Imgd11") + e.height("Img201"));
    e.setHeight("Img401", e.H - e.height("Imgd11") - e.height("Img201") - e.height("Img21"));
    e.setTop("Img402", e.height("Imgd12"));
    e.setHeight("Img402", e.H - e.height("Imgd12") - e.height("Img22"));
    e.setLeft("Img402", e.left("Imgd12"));
}

void layOutPageArea(Edges& e)
{
    e.setHeight("Notebook1", e.H - e.height("Imgd11") - e.height("Img21"));
    e.setWidth("Notebook1", e.W - e.width("Img201") - e.width("Imgd12") + 5);
    e.setWidth("img0", e.width("Notebook1") + 5);
    // The backgrounds also follow the page's height, so a taller window shows no bare strip below.
    e.setHeight("img0", e.height("Notebook1"));
    for (const char* background :
         {"img1", "Img2", "img4", "img5", "img6", "img7", "img8", "img9", "Img10", "img11", "img12", "imgdh"}) {
        e.setWidth(background, e.width("img0"));
        e.setHeight(background, e.height("img0"));
    }
}

void layOutBottomAndTitleBars(Edges& e)
{
    for (const char* button : {"Img_sz", "Img_sj", "Img_zy", "Img_email", "Img_about", "img_help"})
        e.setTop(button, e.H - 36);
    e.setTop("lbl_hint", e.H - 25);
    e.setTop("TntShape1", e.H - 30);
    e.setLeft("img_zhx", e.W - 96);
    e.setLeft("img_zdh", e.W - 69);
    e.setLeft("img_close", e.W - 42);
    e.setLeft("ComboBox1", e.W - 217);
}

void layOutMenuColumn(Edges& e, const QString& curLevel)
{
    e.setTop("Image23", e.top("Img21") - e.height("Image23") - 5);
    e.setTop("lbl_ver", e.top("Image23") + 8);
    e.setTop("TntLabel10", e.top("lbl_ver"));
    if (curLevel != u"3") {
        e.setTop("Image3", e.top("Image23") - 56);
        e.setTop("lbl_gj", e.top("Image3") + 6);
    }
    if (curLevel != u"2") {
        e.setTop("Image2", e.top("Image3") - 28);
        e.setTop("lbl_zj", e.top("Image2") + 6);
    }
    e.setHeight("Shape1", e.top("Image23") - 70);
}

// The size-dependent controls of the module pages, page by page. A module adds its rows here.
void layOutPages(Edges& e)
{
    // initials and finals
    for (const auto& [grid, memo, button, panel, image, progress] :
         {std::array{"TntStringGrid1", "TntMemo2", "TntBtnWeb", "TntPanel1", "TntImage12", "ProbarJdt"},
          std::array{"TntStringGrid2", "memo_ym", "TntBtnYunmu", "TntPanel2", "TntImage14", "ProbarYunmu"}}) {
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
    e.setHeight("TntStringGrid3", e.H - 138);
    e.setHeight("TntListBox2", e.height("TntStringGrid3"));
    e.setWidth("TntShape2", e.W - 488);
    // pinyin conversion
    e.setWidth("TntMemo9", e.W - 363);
    for (const char* control : {"TntProgressBar1", "TntPanel10", "TntMemo10"})
        e.setWidth(control, e.width("TntMemo9"));
    e.setHeight("TntMemo10", e.H - 335);
    e.setTop("TntPanel13", e.H - 190);
    e.setTop("TntRadioButton2", e.top("TntPanel13") + 8);
    e.setTop("TntRadioButton1", e.top("TntRadioButton2") + 29);
    // HSK
    e.setWidth("TntShape3", e.W - 560);
    e.setWidth("group_hsk1", e.width("TntShape3") - 18);
    for (const char* group : {"group_hsk2", "group_hsk3", "group_hsk4"})
        e.setWidth(group, e.width("group_hsk1"));
    // reading corner
    e.setWidth("mem_rkl", e.W - 250);
    e.setHeight("mem_rkl", e.H - 185);
    for (const char* list : {"TntListBox5", "kwyd", "TntListBox3", "TntListBox6"})
        e.setHeight(list, e.height("mem_rkl"));
    e.setWidth("kwyd", e.W - 380);
    // exercises
    for (const char* list : {"TntListBox7", "TntListBox9", "TntListBox10"})
        e.setHeight(list, e.H - 185);
    // dictionary
    e.setWidth("Shape3", e.W - 255);
    e.setHeight("Shape3", e.H - 200);
    e.setWidth("TntListView1", e.W - 285);
    e.setHeight("TntListView1", e.H - 300);
    // lessons
    e.setWidth("TntScrollBox1", e.W - 259);
    e.setHeight("TntScrollBox1", e.H - 185);
    for (const char* view : {"Memo_bj", "ScrollBox_sc", "Tntbox_write"}) {
        e.setWidth(view, e.width("TntScrollBox1"));
        e.setHeight(view, e.height("TntScrollBox1"));
    }
    e.setLeft("Cmb_selectlesson", e.W - 422);
    // dialogues
    e.setHeight("list_dh", e.H - 160);
    e.setWidth("dh_nr", e.W - 415);
    e.setHeight("dh_nr", e.H - 187);
    e.setWidth("dh_sc", e.width("dh_nr"));
    e.setHeight("dh_sc", e.height("dh_nr"));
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
    const Bar bars[] = {{"Image1", "lbl_cj", 60, 67}, {"Image2", "lbl_zj", 88, 95}, {"Image3", "lbl_gj", 116, 121}};
    for (int i = 0; i < level; ++i) {
        e.setTop(bars[i].bar, bars[i].top);
        e.setTop(bars[i].label, bars[i].labelTop);
    }
    // Below the open level, from the foot upwards: the advanced bar above the version bar, the
    // intermediate one 28 above it.
    int top = e.top("Image23") - 56;
    for (int i = 2; i >= level; --i) {
        e.setTop(bars[i].bar, top);
        e.setTop(bars[i].label, top + 6);
        top -= 28;
    }
}

} // namespace shell
