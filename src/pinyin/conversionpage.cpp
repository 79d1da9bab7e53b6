#include "conversionpage.h"

#include "content/textloader.h"
#include "core/codepage.h"
#include "core/error.h"
#include "pinyintable.h"
#include "platform/filedialogs.h"
#include "platform/messageboxes.h"
#include "shell/mainwindownames.h"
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

ConversionPage::ConversionPage(QWidget* page, const QString& characterPinyin, platform::MessageBoxes& messages,
                               platform::FileDialogs& dialogs)
    : QObject(page)
    , m_characterPinyin(characterPinyin)
    , m_messages(messages)
    , m_dialogs(dialogs)
{
    m_source = widgets::named<QPlainTextEdit>(names::conversion::sourceText, page, {16, 10, 653, 96});
    auto* modes = widgets::named<QFrame>(names::conversion::modes, page, {16, 112, 653, 30});
    m_pinyinOnly = widgets::named<QRadioButton>("radio_pyzh1", modes, {24, 5, 150, 20});
    m_pinyinOnly->setText(QStringLiteral("全拼"));
    m_pinyinOnly->setChecked(true);
    auto* sideBySide = widgets::named<QRadioButton>("radio_pyzh2", modes, {200, 5, 150, 20});
    sideBySide->setText(QStringLiteral("汉拼对照"));
    m_progress = widgets::named<QProgressBar>(names::conversion::progress, page, {16, 112, 653, 30});
    m_progress->hide();
    m_result = widgets::named<QPlainTextEdit>(names::conversion::result, page, {16, 148, 653, 374});
    QFont result(QStringLiteral("MS Song"));
    result.setPixelSize(16);
    m_result->setFont(result);
    widgets::named<QFrame>(names::conversion::fontPanel, page, {16, 519, 240, 60});
    auto* chineseFont = widgets::named<QRadioButton>(names::conversion::chineseFont, page, {24, 527, 200, 20});
    chineseFont->setText(QStringLiteral("Chinese Font"));
    chineseFont->setChecked(true);
    auto* englishFont = widgets::named<QRadioButton>(names::conversion::englishFont, page, {24, 556, 200, 20});
    englishFont->setText(QStringLiteral("English Font"));
    connect(chineseFont, &QRadioButton::clicked, this, &ConversionPage::useChineseFont);
    connect(englishFont, &QRadioButton::clicked, this, &ConversionPage::useEnglishFont);

    const auto button = [page, this](const char* name, const char* caption, int top,
                                     void (ConversionPage::*handler)()) {
        auto* created = widgets::named<QPushButton>(name, page, {682, top, 88, 32});
        created->setText(QString::fromUtf8(caption));
        connect(created, &QPushButton::clicked, this, handler);
        return created;
    };
    m_convertButton = button("button_pyzh1", "转换", 10, &ConversionPage::convert);
    m_cancelButton = button("button_pyzh5", "取消", 10, &ConversionPage::cancel);
    m_cancelButton->hide();
    button("button_pyzh2", "清除", 50, &ConversionPage::clearBoth);
    button("button_pyzh3", "打开", 90, &ConversionPage::openSource);
    button("button_pyzh4", "保存", 130, &ConversionPage::saveResult);
}

ConversionPage::~ConversionPage() = default;

void ConversionPage::convert()
{
    if (!m_table)
        m_table = std::make_unique<PinyinTable>(m_characterPinyin);
    m_cancelButton->show();
    m_convertButton->hide();
    m_cancelled = false;
    m_result->clear();
    m_output.clear();
    m_length = m_source->toPlainText().size();
    m_position = 0;
    m_progress->setRange(0, int(std::min<qsizetype>(m_length, INT_MAX)));
    m_progress->setValue(0);
    m_progress->show();
    m_converting = true;
    convertSlice();
}

void ConversionPage::convertSlice()
{
    if (m_cancelled) {
        m_progress->hide();
        m_result->setPlainText(m_output);
        m_converting = false;
        emit conversionEnded();
        return;
    }
    // The source is read afresh for each slice, and the mode too, as the user may change either.
    const QString source = m_source->toPlainText();
    qsizetype end = std::min(m_length, m_position + sliceLength);
    if (end < source.size() && end > 0 && source[end - 1].isHighSurrogate())
        ++end; // a character outside the Basic Multilingual Plane stays whole
    m_table->convert(QStringView(source).sliced(std::min(m_position, source.size()),
                                                std::max<qsizetype>(0, std::min(end, source.size()) - m_position)),
                     m_pinyinOnly->isChecked(), m_output);
    m_position = end;
    m_progress->setValue(int(std::min<qsizetype>(m_position, INT_MAX)));
    if (m_position < m_length) {
        QTimer::singleShot(0, this, &ConversionPage::convertSlice);
        return;
    }
    endConversion();
}

void ConversionPage::endConversion()
{
    m_result->setPlainText(m_output);
    m_progress->hide();
    m_cancelButton->hide();
    m_convertButton->show();
    m_converting = false;
    emit conversionEnded();
}

void ConversionPage::cancel()
{
    m_cancelled = true;
    m_convertButton->show();
    m_cancelButton->hide();
}

void ConversionPage::clearBoth()
{
    m_source->clear();
    m_result->clear();
}

void ConversionPage::openSource()
{
    const std::optional<QString> file = m_dialogs.openFileName();
    if (!file)
        return;
    try {
        m_source->setPlainText(content::loadFile(*file));
    } catch (const core::Error&) {
        m_messages.showMessage(u"Can not open " + *file + u" file!");
    }
}

void ConversionPage::saveResult()
{
    const std::optional<QString> file = m_dialogs.saveFileName({});
    if (!file)
        return;
    QString text = m_result->toPlainText();
    text.replace(u'\n', QStringLiteral("\r\n"));
    QSaveFile out(*file);
    const QByteArray bytes = core::encodeCodePage(text);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        m_messages.showMessage(u"Can not save " + *file + u" file!");
}

void ConversionPage::useEnglishFont()
{
    QFont font(QStringLiteral("Times New Roman"));
    font.setPointSize(14);
    m_result->setFont(font);
}

void ConversionPage::useChineseFont()
{
    QFont font(QStringLiteral("Ms Song"));
    font.setPointSize(12);
    m_result->setFont(font);
}

void ConversionPage::adaptToLanguage(language::Operation language)
{
    switch (language) {
    case language::Operation::English:
        m_pinyinOnly->move(2, m_pinyinOnly->y());
        break;
    case language::Operation::SimplifiedChinese:
    case language::Operation::TraditionalChinese:
        m_pinyinOnly->move(24, m_pinyinOnly->y());
        break;
    case language::Operation::Japanese:
    case language::Operation::None:
        break;
    }
}

} // namespace pinyin
