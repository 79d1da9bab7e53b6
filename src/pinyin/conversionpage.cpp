#include "conversionpage.h"

#include "content/textloader.h"
#include "core/codepage.h"
#include "core/error.h"
#include "pinyintable.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "widgets/named.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSaveFile>
#include <QTimer>

namespace pinyin {

namespace {

// Characters converted between two turns of the event loop: about a millisecond of work.
constexpr qsizetype sliceLength = 32 * 1024;

} // namespace

ConversionPage::ConversionPage(QWidget* page, const QString& txt_py, platform::MessageBoxes& messages,
                               platform::FileDialogs& dialogs)
    : QObject(page)
    , m_txt_py(txt_py)
    , m_messages(messages)
    , m_dialogs(dialogs)
{
    TntMemo9 = widgets::named<QPlainTextEdit>("TntMemo9", page, {16, 10, 653, 96});
    auto* modes = widgets::named<QFrame>("TntPanel10", page, {16, 112, 653, 30});
    radio_pyzh1 = widgets::named<QRadioButton>("radio_pyzh1", modes, {24, 5, 150, 20});
    radio_pyzh1->setText(QStringLiteral("全拼"));
    radio_pyzh1->setChecked(true);
    auto* sideBySide = widgets::named<QRadioButton>("radio_pyzh2", modes, {200, 5, 150, 20});
    sideBySide->setText(QStringLiteral("汉拼对照"));
    TntProgressBar1 = widgets::named<QProgressBar>("TntProgressBar1", page, {16, 112, 653, 30});
    TntProgressBar1->hide();
    TntMemo10 = widgets::named<QPlainTextEdit>("TntMemo10", page, {16, 148, 653, 374});
    QFont result(QStringLiteral("MS Song"));
    result.setPixelSize(16);
    TntMemo10->setFont(result);
    widgets::named<QFrame>("TntPanel13", page, {16, 519, 240, 60});
    auto* chineseFont = widgets::named<QRadioButton>("TntRadioButton2", page, {24, 527, 200, 20});
    chineseFont->setText(QStringLiteral("Chinese Font"));
    chineseFont->setChecked(true);
    auto* englishFont = widgets::named<QRadioButton>("TntRadioButton1", page, {24, 556, 200, 20});
    englishFont->setText(QStringLiteral("English Font"));
    connect(chineseFont, &QRadioButton::clicked, this, &ConversionPage::TntRadioButton2Click);
    connect(englishFont, &QRadioButton::clicked, this, &ConversionPage::TntRadioButton1Click);

    const auto button = [page, this](const char* name, const char* caption, int top, void (ConversionPage::*handler)()) {
        auto* created = widgets::named<QPushButton>(name, page, {682, top, 88, 32});
        created->setText(QString::fromUtf8(caption));
        connect(created, &QPushButton::clicked, this, handler);
        return created;
    };
    button_pyzh1 = button("button_pyzh1", "转换", 10, &ConversionPage::button_pyzh1Click);
    button_pyzh5 = button("button_pyzh5", "取消", 10, &ConversionPage::button_pyzh5Click);
    button_pyzh5->hide();
    button("button_pyzh2", "清除", 50, &ConversionPage::button_pyzh2Click);
    button("button_pyzh3", "打开", 90, &ConversionPage::button_pyzh3Click);
    button("button_pyzh4", "保存", 130, &ConversionPage::button_pyzh4Click);
}

ConversionPage::~ConversionPage() = default;

void ConversionPage::button_pyzh1Click()
{
    if (!m_table)
        m_table = std::make_unique<PinyinTable>(m_txt_py);
    button_pyzh5->show();
    button_pyzh1->hide();
    ConversionCancelled = false;
    TntMemo10->clear();
    m_output.clear();
    m_length = TntMemo9->toPlainText().size();
    m_position = 0;
    TntProgressBar1->setRange(0, int(std::min<qsizetype>(m_length, INT_MAX)));
    TntProgressBar1->setValue(0);
    TntProgressBar1->show();
    m_converting = true;
    convertSlice();
}

void ConversionPage::convertSlice()
{
    if (ConversionCancelled) {
        TntProgressBar1->hide();
        TntMemo10->setPlainText(m_output);
        m_converting = false;
        emit conversionEnded();
        return;
    }
    // The source is read afresh for each slice, and the mode too, as the user may change either.
    const QString source = TntMemo9->toPlainText();
    qsizetype end = std::min(m_length, m_position + sliceLength);
    if (end < source.size() && end > 0 && source[end - 1].isHighSurrogate())
        ++end; // a character outside the Basic Multilingual Plane stays whole
    m_table->convert(QStringView(source).sliced(std::min(m_position, source.size()),
                                                std::max<qsizetype>(0, std::min(end, source.size()) - m_position)),
                     radio_pyzh1->isChecked(), m_output);
    m_position = end;
    TntProgressBar1->setValue(int(std::min<qsizetype>(m_position, INT_MAX)));
    if (m_position < m_length) {
        QTimer::singleShot(0, this, &ConversionPage::convertSlice);
        return;
    }
    endConversion();
}

void ConversionPage::endConversion()
{
    TntMemo10->setPlainText(m_output);
    TntProgressBar1->hide();
    button_pyzh5->hide();
    button_pyzh1->show();
    m_converting = false;
    emit conversionEnded();
}

void ConversionPage::button_pyzh5Click()
{
    ConversionCancelled = true;
    button_pyzh1->show();
    button_pyzh5->hide();
}

void ConversionPage::button_pyzh2Click()
{
    TntMemo9->clear();
    TntMemo10->clear();
}

void ConversionPage::button_pyzh3Click()
{
    const std::optional<QString> file = m_dialogs.openFileName();
    if (!file)
        return;
    try {
        TntMemo9->setPlainText(content::loadFile(*file));
    } catch (const core::Error&) {
        m_messages.showMessage(u"Can not open " + *file + u" file!");
    }
}

void ConversionPage::button_pyzh4Click()
{
    const std::optional<QString> file = m_dialogs.saveFileName({});
    if (!file)
        return;
    QString text = TntMemo10->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    QSaveFile out(*file);
    const QByteArray bytes = core::encodeCodePage(text);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        m_messages.showMessage(u"Can not save " + *file + u" file!");
}

void ConversionPage::TntRadioButton1Click()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    TntMemo10->setFont(font);
}

void ConversionPage::TntRadioButton2Click()
{
    QFont font(QStringLiteral("Ms Song"));
    font.setPointSize(12);
    TntMemo10->setFont(font);
}

} // namespace pinyin
