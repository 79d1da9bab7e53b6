#include "optionsdialog.h"

#include "automation.h"
#include "content/settings.h"
#include "core/error.h"
#include "language/captions.h"
#include "platform/messageboxes.h"
#include "platform/systemlanguage.h"
#include "widgets/draghandle.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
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

    m_title = widgets::named<QLabel>("option_bt", this, {27, 5, 300, 24});
    QFont titleFont = m_title->font();
    titleFont.setPixelSize(16);
    titleFont.setBold(true);
    m_title->setFont(titleFont);
    m_title->setStyleSheet(QStringLiteral("color: #FFFDF8;"));

    auto* languages = new QGroupBox(QStringLiteral("界面语言"), this);
    languages->setObjectName(QStringLiteral("group_option3"));
    languages->setGeometry(6, 108, 368, 93);
    const struct {
        const char* name;
        const char* caption;
        QPoint at;
        int code;
    } radios[] = {{"radio_option2", "自动识别", {4, 24}, 0},
                  {"radio_option4", "简体中文", {200, 25}, 2},
                  {"radio_option6", "繁體中文", {4, 48}, 4},
                  {"radio_option5", "English", {201, 48}, 3},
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
    m_checkAtStart = new QCheckBox(QStringLiteral("启动时自动检测最新版本"), update);
    m_checkAtStart->setObjectName(QStringLiteral("chk_update"));
    m_checkAtStart->move(17, 22);

    const auto button = [this](const char* name, const char* caption, int left) {
        auto* created = new QPushButton(QString::fromUtf8(caption), this);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(left, 287, 91, 41);
        created->setFlat(true);
        return created;
    };
    connect(button("button_option1", "确定", 101), &QPushButton::clicked, this, &OptionsDialog::storeChoices);
    connect(button("button_reg2", "取消", 197), &QPushButton::clicked, this, &OptionsDialog::cancel);

    auto* maker = widgets::captioned<QLabel>("TntLabel4", QStringLiteral("Pelorin"), this);
    maker->move(8, 310);
    maker->setEnabled(false);
    showStoredChoices();
    exposeObjectNames(this);
}

void OptionsDialog::showStoredChoices()
{
    try {
        const content::Settings settings(m_folder);
        const int code = language::codeValue(settings.interfaceLanguage());
        const int system = m_services.systemLanguage.defaultLanguageId();
        const QString languageName = language::dialogLanguageName(code, system);
        if (!languageName.isEmpty()) {
            language::applyLanguageFile(this, m_folder, languageName);
            m_title->setText(language::optionsTitle(code, system));
        }
        for (const auto& [choiceCode, radio] : m_choices) {
            if (choiceCode == code)
                radio->setChecked(true);
        }
        m_checkAtStart->setChecked(settings.updateAtStart() == content::Settings::UpdateAtStart::Yes);
    } catch (const core::Error&) {
        m_services.messages.showMessage(QStringLiteral("Has an error!"));
    }
}

void OptionsDialog::storeChoices()
{
    const content::Settings settings(m_folder);
    settings.setCheckUpdatesAtStart(m_checkAtStart->isChecked());
    int code = 0;
    for (const auto& [choiceCode, radio] : m_choices) {
        if (radio->isChecked())
            code = choiceCode;
    }
    const QString text = QString::number(code);
    m_applyToMainWindow(language::operationForCode(code, m_services.systemLanguage.defaultLanguageId()), text);
    settings.setInterfaceLanguage(text);
    accept();
}

void OptionsDialog::cancel()
{
    reject();
}

} // namespace app
