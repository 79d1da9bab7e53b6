#include "updatedialog.h"

#include "automation.h"
#include "content/settings.h"
#include "core/error.h"
#include "language/captions.h"
#include "language/languagechoice.h"
#include "platform/httpclient.h"
#include "platform/httpclients.h"
#include "platform/messageboxes.h"
#include "platform/onlinecheck.h"
#include "platform/systemlanguage.h"
#include "platform/urlopener.h"
#include "update/versioncheck.h"
#include "widgets/named.h"
#include "widgets/picturebox.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QStackedWidget>
#include <QToolButton>

namespace app {

namespace {

const QColor navy(0x00, 0x00, 0x80);
const QColor grey(0x80, 0x80, 0x80);

QLabel* colouredLabel(const char* name, const QString& caption, QWidget* parent, QPoint at, const QColor& colour)
{
    auto* label = widgets::captioned<QLabel>(name, caption, parent);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->move(at);
    label->adjustSize();
    return label;
}

QToolButton* speedButton(const char* name, const QString& caption, QWidget* parent, QRect box)
{
    auto* button = widgets::captioned<QToolButton>(name, caption, parent, box);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// Puts `value` 5 pixels after `caption`, which has taken the size of its text.
void placeAfter(QLabel* value, QLabel* caption)
{
    caption->adjustSize();
    value->move(caption->x() + caption->width() + 5, value->y());
}

} // namespace

UpdateDialog::UpdateDialog(core::ProgramFolder folder, platform::HttpClients& http, platform::OnlineCheck& online,
                           platform::MessageBoxes& messages, platform::UrlOpener& urls,
                           const platform::SystemLanguage& systemLanguage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint)
    , m_folder(std::move(folder))
    , m_online(online)
    , m_messages(messages)
    , m_urls(urls)
    , m_systemLanguage(systemLanguage)
{
    setObjectName(QStringLiteral("TAutoUpdate"));
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(false);
    setWindowTitle(QStringLiteral("Update"));
    setFixedSize(417, 269);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());

    auto* picture = new widgets::PictureBox(QStringLiteral("TntImage1"), QStringLiteral("sj1"), this);
    picture->setGeometry(8, 8, 121, 313);
    picture->setStretch(false);

    auto* steps = widgets::named<QStackedWidget>("Notebook_step", this, {133, 7, 276, 162});
    auto* page = widgets::named<QWidget>("nextpage", steps);
    steps->addWidget(page);
    auto* panel = widgets::named<QFrame>("TntPanel1", page, {0, 0, 276, 162});
    auto* step = colouredLabel("lbl_bz1", QStringLiteral("登录升级网站查找升级版本"), panel, {10, 28}, navy);
    step->setEnabled(false);
    step->resize(256, step->height()); // room for the step text of every language
    widgets::captioned<QGroupBox>("TntGroupBox2", QString(), panel, {10, 56, 256, 7});
    m_currentCaption = colouredLabel("lbl_ver1", QStringLiteral("当前版本："), panel, {16, 77}, grey);
    m_currentVersion = colouredLabel("oldver", QString(), panel, {100, 77}, grey);
    m_newestCaption = colouredLabel("lbl_ver2", QStringLiteral("最新版本："), panel, {16, 110}, grey);
    m_newestVersion = colouredLabel("newver", QString(), panel, {101, 109}, grey);
    m_newestVersion->setFixedSize(33, 18);
    m_newestVersion->hide();

    widgets::captioned<QGroupBox>("TntGroupBox1", QString(), this, {133, 186, 276, 7});
    m_checkButton = speedButton("btn_next", QStringLiteral("检测"), this, {152, 208, 113, 49});
    connect(m_checkButton, &QToolButton::clicked, this, &UpdateDialog::startCheck);
    connect(speedButton("btn_update3", QStringLiteral("取消"), this, {280, 208, 113, 49}), &QToolButton::clicked, this,
            &UpdateDialog::cancel);

    m_download = http.create(this);
    m_download->setObjectName(QStringLiteral("IdHTTP1"));
    connect(m_download, &platform::HttpClient::finished, this, &UpdateDialog::pageArrived);
    connect(m_download, &platform::HttpClient::failed, this, &UpdateDialog::downloadFailed);
    // Sent however the dialog closes: Cancel, the close button or Escape.
    connect(this, &QDialog::finished, this, &UpdateDialog::abortDownload);

    showCurrentVersion();
    exposeObjectNames(this);
}

void UpdateDialog::showCurrentVersion()
{
    try {
        const content::Settings settings(m_folder);
        m_currentVersion->setText(settings.updateDialogVersion());
        m_currentVersion->adjustSize();
        const int code = language::codeValue(settings.interfaceLanguage());
        const QString languageName = language::dialogLanguageName(code, m_systemLanguage.defaultLanguageId());
        if (!languageName.isEmpty())
            language::applyLanguageFile(this, m_folder, languageName);
        placeAfter(m_currentVersion, m_currentCaption);
        placeAfter(m_newestVersion, m_newestCaption);
    } catch (const core::Error& error) {
        // The dialog still works with its own captions.
        m_messages.showError(error.text());
    }
}

void UpdateDialog::abortDownload()
{
    m_download->abort();
}

void UpdateDialog::startCheck()
{
    if (!m_online.isOnline()) {
        m_messages.show(QStringLiteral("Please connect to the network first!"), QStringLiteral("info"),
                        platform::MessageBoxes::Icon::Information, platform::MessageBoxes::Ok);
        return;
    }
    // One check at a time: a second click would only abandon the first download.
    m_checkButton->setEnabled(false);
    m_download->get({update::updateServerUrl(m_folder, update::DialogPagePath), update::MaxPageBytes, 0});
}

void UpdateDialog::cancel()
{
    close();
}

void UpdateDialog::downloadFailed()
{
    m_download->abort();
    m_checkButton->setEnabled(true);
    m_messages.show(QStringLiteral("Download update info file failed."), QStringLiteral("error"),
                    platform::MessageBoxes::Icon::Error, platform::MessageBoxes::Ok);
}

void UpdateDialog::pageArrived(const QByteArray& body)
{
    const update::VersionFile file(m_folder);
    try {
        file.store(body);
    } catch (const core::Error&) {
        downloadFailed();
        return;
    }
    const QString latest = file.latestVersion();
    for (QLabel* label : {m_currentCaption, m_newestCaption, m_currentVersion, m_newestVersion})
        label->show();
    m_newestVersion->setText(latest);
    try {
        file.deleteVersionSection();
    } catch (const core::Error& error) {
        // Shown here rather than thrown through the network code to the application's boundary.
        m_messages.showError(error.text());
        m_checkButton->setEnabled(true);
        return;
    }

    if (update::isNewerVersion(latest, m_currentVersion->text())) {
        const QString question =
            QStringLiteral("Current version:%1 ,Newest version:%2\r\nDo you update from website now ?")
                .arg(m_currentVersion->text(), latest);
        if (m_messages.show(question, QStringLiteral("license"), platform::MessageBoxes::Icon::Question,
                            platform::MessageBoxes::Yes | platform::MessageBoxes::No)
            == platform::MessageBoxes::Yes) {
            hide();
            platform::openOrShowAddress(m_urls, m_messages,
                                        update::updateServerUrl(m_folder, update::DialogDownloadPath),
                                        QStringLiteral("license"));
        }
    } else {
        m_messages.show(QStringLiteral("You are using a newest version."), QStringLiteral("Update"),
                        platform::MessageBoxes::Icon::Information, platform::MessageBoxes::Ok);
        m_download->abort();
    }
    close();
}

} // namespace app
