#include "shell/layoutrule.h"

#include <QtTest>

namespace {

// The frame and menu-column controls at their design geometry.
class MapBoxes final : public shell::Boxes {
public:
    MapBoxes()
    {
        boxes = {
            {"Imgd11", {0, 0, 769, 55}},     {"Imgd13", {769, 0, 10, 55}},       {"Imgd12", {986, 0, 30, 508}},
            {"Img201", {0, 55, 207, 456}},   {"Img401", {0, 511, 207, 10}},      {"Img402", {986, 508, 30, 10}},
            {"Img21", {0, 651, 769, 58}},    {"Img203", {769, 651, 10, 58}},     {"Img22", {986, 651, 30, 58}},
            {"Image23", {27, 600, 145, 29}}, {"lbl_ver", {60, 608, 40, 13}},     {"TntLabel10", {35, 608, 20, 13}},
            {"Image1", {27, 60, 145, 29}},   {"Image2", {27, 88, 145, 29}},      {"Image3", {27, 116, 145, 29}},
            {"lbl_cj", {40, 67, 121, 16}},   {"lbl_zj", {40, 95, 121, 16}},      {"lbl_gj", {40, 121, 121, 16}},
            {"Shape1", {37, 87, 125, 500}},  {"Notebook1", {207, 55, 784, 596}}, {"img0", {0, 0, 789, 596}},
            {"img1", {0, 0, 789, 596}},      {"img_close", {974, 11, 24, 24}},   {"ComboBox1", {582, 12, 113, 24}},
            {"Img_sz", {344, 673, 33, 33}},  {"lbl_hint", {20, 684, 300, 13}},
        };
    }
    std::optional<QRect> box(const QString& name) const override
    {
        const auto it = boxes.find(name);
        return it == boxes.end() ? std::nullopt : std::optional<QRect>(*it);
    }
    void setBox(const QString& name, const QRect& box) override
    {
        if (boxes.contains(name))
            boxes[name] = box;
    }
    QHash<QString, QRect> boxes;
};

// The smallest window, the window at start and a large screen.
const QList<QSize> sizes = {{800, 600}, {1016, 709}, {1920, 1080}};

// The controls after level `level` opened in a window of size `window`, or, when `resized`, opened in
// the window at start which then took that size.
MapBoxes laidOut(QSize window, int level, bool resized)
{
    MapBoxes b;
    const QString curLevel = QString::number(level);
    shell::layOut(b, resized ? sizes[1] : window, curLevel);
    shell::placeLevelBars(b, level);
    if (resized)
        shell::layOut(b, window, curLevel);
    return b;
}

// Verifies that `pieces` follow each other along `orientation` without gap or overlap, from 0 to `length`.
void verifyTiles(const QList<QRect>& pieces, Qt::Orientation orientation, int length)
{
    int next = 0;
    for (const QRect& piece : pieces) {
        const bool across = orientation == Qt::Horizontal;
        QCOMPARE(across ? piece.left() : piece.top(), next);
        next = (across ? piece.right() : piece.bottom()) + 1;
    }
    QCOMPARE(next, length);
}

} // namespace

class TestLayoutRule : public QObject {
    Q_OBJECT

private slots:
    // The frame, the page area and the menu column fit together at every size and open level.
    void fitsTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("resized");
        for (const QSize window : sizes) {
            for (int level = 1; level <= 3; ++level) {
                for (const bool resized : {false, true}) {
                    QTest::addRow("%dx%d, level %d%s", window.width(), window.height(), level,
                                  resized ? ", then resized" : "")
                        << window << level << resized;
                }
            }
        }
    }
    void fitsTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, level);
        QFETCH(bool, resized);
        const MapBoxes b = laidOut(window, level, resized);
        const auto box = [&b](const char* name) { return b.boxes.value(QString::fromLatin1(name)); };

        for (auto it = b.boxes.begin(); it != b.boxes.end(); ++it)
            QVERIFY2(QRect(QPoint(), window).contains(*it), qPrintable(it.key()));

        // The frame pieces meet without gap or overlap along all four window edges.
        verifyTiles({box("Imgd11"), box("Imgd13"), box("Imgd12")}, Qt::Horizontal, window.width());
        verifyTiles({box("Img21"), box("Img203"), box("Img22")}, Qt::Horizontal, window.width());
        verifyTiles({box("Imgd11"), box("Img201"), box("Img401"), box("Img21")}, Qt::Vertical, window.height());
        verifyTiles({box("Imgd12"), box("Img402"), box("Img22")}, Qt::Vertical, window.height());
        QCOMPARE(box("Img402").left(), box("Imgd12").left());

        // The page area fills the frame's opening, and its backgrounds cover it.
        const QRect page = box("Notebook1");
        QCOMPARE(page.left(), box("Img201").right() + 1);
        QCOMPARE(page.top(), box("Imgd11").bottom() + 1);
        QCOMPARE(page.bottom(), box("Img21").top() - 1);
        QVERIFY(page.right() >= box("Imgd12").left() - 1);
        for (const char* background : {"img0", "img1"}) {
            QVERIFY(box(background).width() >= page.width());
            QCOMPARE(box(background).height(), page.height());
        }

        // The level bars and the version bar, top to bottom, touching at most along a shared border
        // line, each with its caption inside, all above the bottom frame.
        const char* bars[][2] = {
            {"Image1", "lbl_cj"}, {"Image2", "lbl_zj"}, {"Image3", "lbl_gj"}, {"Image23", "lbl_ver"}};
        for (size_t i = 0; i < std::size(bars); ++i) {
            QVERIFY2(box(bars[i][0]).contains(box(bars[i][1])), bars[i][1]);
            QVERIFY(box(bars[i][0]).right() < page.left());
            if (i > 0)
                QVERIFY2(box(bars[i - 1][0]).bottom() <= box(bars[i][0]).top(), bars[i][0]);
        }
        QVERIFY(box("Image23").contains(box("TntLabel10")));
        QVERIFY(!box("TntLabel10").intersects(box("lbl_ver")));
        QVERIFY(box("Image23").bottom() < box("Img21").top());

        // The title-bar controls lie in the top frame, the bottom-bar controls in the bottom frame.
        QVERIFY(box("ComboBox1").bottom() <= box("Imgd11").bottom());
        QVERIFY(box("img_close").bottom() <= box("Imgd11").bottom());
        QVERIFY(box("ComboBox1").right() < box("img_close").left());
        for (const char* control : {"Img_sz", "lbl_hint"})
            QVERIFY2(box(control).top() >= box("Img21").top(), control);
        QVERIFY(!box("Img_sz").intersects(box("lbl_hint")));
    }

    // Every edge either stays or moves with the window's right or bottom edge; the controls anchored
    // there keep their distance from it.
    void edgesFollowTheWindow_data()
    {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<int>("level");
        for (const QSize window : sizes.mid(1)) {
            for (int level = 1; level <= 3; ++level)
                QTest::addRow("%dx%d, level %d", window.width(), window.height(), level) << window << level;
        }
    }
    void edgesFollowTheWindow()
    {
        QFETCH(QSize, window);
        QFETCH(int, level);
        const MapBoxes small = laidOut(sizes.first(), level, true);
        const MapBoxes large = laidOut(window, level, true);
        const int dx = window.width() - sizes.first().width();
        const int dy = window.height() - sizes.first().height();
        for (auto it = small.boxes.begin(); it != small.boxes.end(); ++it) {
            const QRect before = *it;
            const QRect after = large.boxes.value(it.key());
            const QByteArray name = it.key().toLatin1();
            for (const int moved : {after.left() - before.left(), after.right() - before.right()})
                QVERIFY2(moved == 0 || moved == dx, name.constData());
            for (const int moved : {after.top() - before.top(), after.bottom() - before.bottom()})
                QVERIFY2(moved == 0 || moved == dy, name.constData());
        }
        for (const char* right : {"Imgd12", "Img402", "Img22", "img_close", "ComboBox1", "Notebook1", "img0"})
            QVERIFY2(large.boxes[right].right() - small.boxes[right].right() == dx, right);
        for (const char* bottom : {"Img21", "Img203", "Img22", "Img401", "Img402", "Notebook1", "Image23", "lbl_ver",
                                   "TntLabel10", "Img_sz", "lbl_hint"})
            QVERIFY2(large.boxes[bottom].bottom() - small.boxes[bottom].bottom() == dy, bottom);
    }

    void barsOfTheOpenLevelStayAtTheTop_data()
    {
        QTest::addColumn<QString>("level");
        QTest::addColumn<int>("image2");
        QTest::addColumn<int>("image3");
        const int foot = 1080 - 58 - 29 - 5 - 56;
        QTest::newRow("beginner") << "1" << foot - 28 << foot;
        QTest::newRow("intermediate") << "2" << 88 << foot;
        QTest::newRow("advanced") << "3" << 88 << 116;
    }
    void barsOfTheOpenLevelStayAtTheTop()
    {
        QFETCH(QString, level);
        QFETCH(int, image2);
        QFETCH(int, image3);
        MapBoxes b;
        shell::layOut(b, {1920, 1080}, level);
        shell::placeLevelBars(b, level.toInt());
        shell::layOut(b, {1920, 1080}, level); // a resize after the level change keeps them
        QCOMPARE(b.boxes["Image1"].top(), 60);
        QCOMPARE(b.boxes["Image2"].top(), image2);
        QCOMPARE(b.boxes["Image3"].top(), image3);
    }

    void missingControlsAreSkipped()
    {
        MapBoxes b;
        b.boxes.remove("img0");
        shell::layOut(b, {800, 600}, QStringLiteral("1"));
        QVERIFY(!b.boxes.contains("img0"));
        QCOMPARE(b.boxes["img1"].width(), 0); // follows the missing background's width
    }
};

QTEST_GUILESS_MAIN(TestLayoutRule)
#include "tst_layoutrule.moc"
