#include "characters/dictionarypage.h"
#include "support/recordingmessageboxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QToolButton>
#include <QtTest>

class TestDictionaryPage : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_dictionary = QStringLiteral("汉英词典\r\n大 [dà] big\r\n中 [zhōng] middle\r\n中国 [Zhōng guó] China\r\n"
                                      "中文 [Zhōng wén] Chinese\r\n大学 [dà xué] university\r\n");
        m_page = std::make_unique<QWidget>();
        m_page->resize(800, 600);
        m_boxes.shown.clear();
        new characters::DictionaryPage(m_page.get(), m_dictionary, m_boxes);
    }

    void searchFillsTheFieldsAndTheRows_data()
    {
        QTest::addColumn<QString>("start");
        QTest::newRow("search button") << "button";
        QTest::newRow("Return in the input") << "return";
        QTest::newRow("Enter in the input") << "enter";
    }
    void searchFillsTheFieldsAndTheRows()
    {
        QFETCH(QString, start);
        input()->setText("中国");
        if (start == u"button")
            QTest::mouseClick(m_page->findChild<QToolButton*>("search"), Qt::LeftButton);
        else
            QTest::keyClick(input(), start == u"return" ? Qt::Key_Return : Qt::Key_Enter);
        QCOMPARE(fields(), (QStringList{"中国", "Zhōng guó", "China"}));
        QCOMPARE(rows(), (QStringList{"1|中|zhōng|middle", "2|中国|Zhōng guó|China", "3|中文|Zhōng wén|Chinese"}));
        QVERIFY(m_boxes.shown.isEmpty());
    }

    void inputThatBeginsNoLine_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("its first character begins lines")
            << "中华" << QStringList{"1|中|zhōng|middle", "2|中国|Zhōng guó|China", "3|中文|Zhōng wén|Chinese"};
        QTest::newRow("nothing begins with it") << "日本" << QStringList{};
    }
    void inputThatBeginsNoLine()
    {
        QFETCH(QString, word);
        QFETCH(QStringList, rows);
        findWord("大学");
        findWord(word);
        QCOMPARE(fields(), (QStringList{word, "", ""}));
        QCOMPARE(this->rows(), rows);
    }

    void emptyInputAsksForAWord()
    {
        findWord("中国");
        findWord("");
        QCOMPARE(m_boxes.shown.size(), 1);
        QCOMPARE(m_boxes.shown[0].text, QStringLiteral("Please input a Chinese word."));
        QCOMPARE(m_boxes.shown[0].icon, platform::MessageBoxes::Icon::Information);
        QCOMPARE(m_boxes.shown[0].buttons, platform::MessageBoxes::Buttons(platform::MessageBoxes::Ok));
        QCOMPARE(fields(), (QStringList{"", "Zhōng guó", "China"}));
        QCOMPARE(rows(), (QStringList{"1|中|zhōng|middle", "2|中国|Zhōng guó|China", "3|中文|Zhōng wén|Chinese"}));
    }

    void selectingARowFillsTheFields_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Down key") << "down";
        QTest::newRow("current cell") << "cell";
    }
    void selectingARowFillsTheFields()
    {
        QFETCH(QString, how);
        findWord("中");
        QCOMPARE(fields(), (QStringList{"中", "zhōng", "middle"}));
        QTableWidget* list = table();
        if (how == u"click") {
            m_page->show();
            QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1, 1)).center());
        } else if (how == u"down") {
            list->setFocus();
            list->setCurrentCell(0, 1);
            QTest::keyClick(list, Qt::Key_Down);
        } else {
            list->setCurrentCell(1, 0);
        }
        QCOMPARE(list->currentRow(), 1);
        QCOMPARE(fields(), (QStringList{"中国", "Zhōng guó", "China"}));
    }

    void firstAndThirdRowsAreGrey()
    {
        findWord("中");
        for (int column = 0; column < 4; ++column) {
            const QBrush first = table()->item(0, column)->background();
            QVERIFY(first.style() != Qt::NoBrush);
            QVERIFY(first.color() != QColor(Qt::white));
            QCOMPARE(table()->item(2, column)->background(), first);
            const QBrush second = table()->item(1, column)->background();
            QVERIFY(second.style() == Qt::NoBrush || second.color() == QColor(Qt::white));
        }
    }

    void newSearchReplacesTheRows()
    {
        findWord("中");
        table()->setCurrentCell(1, 0);
        findWord("大");
        QCOMPARE(fields(), (QStringList{"大", "dà", "big"}));
        QCOMPARE(rows(), (QStringList{"1|大|dà|big", "2|大学|dà xué|university"}));
        QVERIFY(table()->selectedItems().isEmpty());
    }

private:
    QLineEdit* input() { return m_page->findChild<QLineEdit*>("chineseword"); }
    QTableWidget* table() { return m_page->findChild<QTableWidget*>("TntListView1"); }
    void findWord(const QString& word)
    {
        input()->setText(word);
        m_page->findChild<QToolButton*>("search")->click();
    }
    // The input, the pinyin and the English.
    QStringList fields()
    {
        return {input()->text(), m_page->findChild<QLineEdit*>("TntEdit3")->text(),
                m_page->findChild<QPlainTextEdit*>("TntMemo5")->toPlainText()};
    }
    // The rows as "number|word|pinyin|English".
    QStringList rows()
    {
        QStringList result;
        for (int row = 0; row < table()->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table()->columnCount(); ++column)
                cells << table()->item(row, column)->text();
            result << cells.join(u'|');
        }
        return result;
    }

    QString m_dictionary;
    std::unique_ptr<QWidget> m_page;
    RecordingMessageBoxes m_boxes;
};

QTEST_MAIN(TestDictionaryPage)
#include "tst_dictionarypage.moc"
