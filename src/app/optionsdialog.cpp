#include "optionsdialog.h"

#include "automation.h"
#include "core/error.h"
#include "language/captions.h"
#include "language/languagefile.h"
#include "platform/messageboxes.h"
#include "platform/systemlanguage.h"
#include "widgets/draghandle.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace app {

OptionsDialog::OptionsDialog(core::ProgramFolder folder, Services services, MainWindowLanguage applyToMainWindow,
                       QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    , m_folder(std::move(folder))
    , m_services(services)
    , m_applyToMainWindow(std::move(applyToMainWindow))
{
    setObjectName(QStringLiteral("tntoption"));
    setWindowTitle(QStringLiteral("Option"));
    setFixedSize(380, 337);

    auto* background = new widgets::PictureBox(QStringLiteral("TntImage2"), QStringLiteral("optionbg"), this);
    background->setGeometry(0, 0, 380, 337);
    auto* shape = new QFrame(this);
    shape->setObjectName(QStringLiteral("TntShape1"));
    shape->setGeometry(1, 106, 379, 231);
    shape->setStyleSheet(QStringLiteral("#TntShape1 { background: palette(button); }"));
    for (QWidget* handle : {static_cast<QWidget*>(background), static_cast<QWidget*>(shape)})
        widgets::makeDragHandle(handle, this);

    option_bt = widgets::named<QLabel>("option_bt", this, {27, 5, 300, 24});
    QFont titleFont = option_bt->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    option_bt->setFont(titleFont);
    option_bt->setStyleSheet(QStringLiteral("color: #FFFDF8;"));

    auto* languages = new QGroupBox(QStringLiteral("界面语言"), this);
    languages->setObjectName(QStringLiteral("group_option3"));
    languages->setGeometry(6, 108, 368, 93);
    const struct {
        const char* name;
        const char* caption;
        QPoint at;
        int code;
    } radios[] = {{"radio_option2", "自动识别", {4, 24}, 0}, {"radio_option4", "简体中文", {200, 25}, 2},
                  {"radio_option6", "繁體中文", {4, 48}, 4},  {"radio_option5", "English", {201, 48}, 3},
                  {"radio_option3", "日本語", {4, 71}, 1}};
    for (const auto& radio : radios) {
        auto* button = new QRadioButton(QString::fromUtf8(radio.caption), languages);
        button->setObjectName(QString::fromLatin1(radio.name));
        button->move(radio.at);
        m_choices.append({radio.code, button});
    }
    m_choices.first().second->setChecked(true);

    auto* update = new QGroupBox(QStringLiteral("检测新版本"), this);
    update->setObjectName(QStringLiteral("group_option2"));
    update->setGeometry(6, 210, 368, 57);
    chk_update = new QCheckBox(QStringLiteral("启动时自动检测最新版本"), update);
    chk_update->setObjectName(QStringLiteral("chk_update"));
    chk_update->move(17, 22);

    const auto button = [this](const char* name, const char* caption, int left) {
        auto* created = new QPushButton(QString::fromUtf8(caption), this);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(left, 287, 91, 41);
        created->setFlat(true);
        return created;
    };
    connect(button("button_option1", "确定", 101), &QPushButton::clicked, this, &OptionsDialog::button_option1Click);
    connect(button("button_reg2", "取消", 197), &QPushButton::clicked, this, &OptionsDialog::button_reg2Click);

    TntListBox2 = new QListWidget(this);
    TntListBox2->setObjectName(QStringLiteral("TntListBox2"));
    TntListBox2->addItems({QStringLiteral("设置"), QStringLiteral("設置"), QStringLiteral("Option")});
    TntListBox2->hide();
    auto* maker = widgets::captioned<QLabel>("TntLabel4", QStringLiteral("Pelorin"), this);
    maker->move(8, 310);
    maker->setEnabled(false);
    for (const char* name : {"memlang", "langbak"}) {
        auto* buffer = new QPlainTextEdit(this);
        buffer->setObjectName(QString::fromLatin1(name));
        buffer->hide();
    }

    TntFormCreate();
    exposeObjectNames(this);
}

void OptionsDialog::ApplyLanguage(const QString& name)
{
    const language::LanguageFile file = language::LanguageFile::load(m_folder, name);
    findChild<QPlainTextEdit*>(QStringLiteral("memlang"))->setPlainText(file.text());
    language::applyCaptions(this, file);
}

void OptionsDialog::TntFormCreate()
{
    try {
        const core::IniFile options = settings();
        const int code = language::codeValue(
            options.read(QStringLiteral("language"), QStringLiteral("language"), QStringLiteral("0")));
        const int system = m_services.systemLanguage.defaultLanguageId();
        const QString languageName = language::dialogLanguageName(code, system);
        if (!languageName.isEmpty()) {
            ApplyLanguage(languageName);
            option_bt->setText(TntListBox2->item(language::optionsTitleEntry(code, system))->text());
        }
        for (const auto& [choiceCode, radio] : m_choices) {
            if (choiceCode == code)
                radio->setChecked(true);
        }
        const QString update = options.read(QStringLiteral("start"), QStringLiteral("update"), QStringLiteral("0"));
        chk_update->setChecked(update == u"1");
    } catch (const core::Error&) {
        m_services.messages.showMessage(QStringLiteral("Has an error!"));
    }
}

void OptionsDialog::button_option1Click()
{
    const core::IniFile options = settings();
    options.write(QStringLiteral("start"), QStringLiteral("update"),
                  chk_update->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    int code = 0;
    for (const auto& [choiceCode, radio] : m_choices) {
        if (radio->isChecked())
            code = choiceCode;
    }
    const QString text = QString::number(code);
    m_applyToMainWindow(language::operationForCode(code, m_services.systemLanguage.defaultLanguageId()), text);
    options.write(QStringLiteral("language"), QStringLiteral("language"), text);
    accept();
}

void OptionsDialog::button_reg2Click()
{
    reject();
}

} // namespace app
