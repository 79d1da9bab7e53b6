#include "shell/layoutrule.h"

#include <QtTest>

namespace {

// The frame and menu-column controls at their design geometry.
class MapBoxes final : public shell::Boxes {
public:
    MapBoxes()
    {
        boxes = {
            {"Imgd11", {0, 0, 769, 55}},    {"Imgd13", {769, 0, 10, 55}},   {"Imgd12", {986, 0, 30, 508}},
            {"Img201", {0, 55, 207, 456}},  {"Img401", {0, 511, 207, 10}},  {"Img402", {986, 508, 30, 10}},
            {"Img21", {0, 651, 769, 58}},   {"Img203", {769, 651, 10, 58}}, {"Img22", {986, 651, 30, 58}},
            {"Image23", {27, 600, 145, 29}}, {"lbl_ver", {60, 608, 40, 13}}, {"TntLabel10", {35, 608, 20, 13}},
            {"Image1", {27, 60, 145, 29}},  {"Image2", {27, 88, 145, 29}},  {"Image3", {27, 116, 145, 29}},
            {"lbl_cj", {40, 67, 121, 16}},  {"lbl_zj", {40, 95, 121, 16}},  {"lbl_gj", {40, 121, 121, 16}},
            {"Shape1", {37, 87, 125, 500}}, {"Notebook1", {207, 55, 784, 596}}, {"img0", {0, 0, 789, 596}},
            {"img1", {0, 0, 789, 596}},     {"img_close", {974, 11, 24, 24}}, {"ComboBox1", {582, 12, 113, 24}},
            {"Img_sz", {344, 673, 33, 33}}, {"lbl_hint", {20, 684, 300, 13}},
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

} // namespace

class TestLayoutRule : public QObject {
    Q_OBJECT

private slots:
    void restoredWindow()
    {
        MapBoxes b;
        shell::layOut(b, {800, 600}, QStringLiteral("1"));
        QCOMPARE(b.boxes["img_close"].left(), 758);
        QCOMPARE(b.boxes["Notebook1"].width(), 568); // 800 - 207 - 30 + 5
        QCOMPARE(b.boxes["img0"].width(), 573);
        QCOMPARE(b.boxes["img1"].width(), 573);
        QCOMPARE(b.boxes["Notebook1"].height(), 600 - 55 - 58);
        QCOMPARE(b.boxes["Img21"].top(), 542);
        QCOMPARE(b.boxes["Imgd12"].left(), 770);
        QCOMPARE(b.boxes["Imgd13"].width(), 800 - 769 - 30);
        QCOMPARE(b.boxes["Img401"].height(), 600 - 55 - 456 - 58);
        QCOMPARE(b.boxes["Img_sz"].top(), 564);
        QCOMPARE(b.boxes["ComboBox1"].left(), 583);
        QCOMPARE(b.boxes["Image23"].top(), 542 - 29 - 5);
        QCOMPARE(b.boxes["Image3"].top(), 508 - 56);
        QCOMPARE(b.boxes["Image2"].top(), 508 - 56 - 28);
        QCOMPARE(b.boxes["lbl_zj"].top(), 508 - 56 - 28 + 6);
        QCOMPARE(b.boxes["Shape1"].height(), 508 - 70);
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
