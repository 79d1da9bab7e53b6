#pragma once

#include "core/programfolder.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QToolButton;

namespace pinyin {
class PinyinSpeaker;
}

namespace characters {

/// The picture-card page: one card of a category large with its number, word, English and pinyin,
/// a strip of eight numbered thumbnails paged eight at a time, and the pinyin read aloud whenever a
/// card is shown.
class PictureCardPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`; a click on the word label runs `reenterPage`.
    PictureCardPage(QWidget* page, core::ProgramFolder folder, pinyin::PinyinSpeaker& speaker,
                    std::function<void()> reenterPage);

    /// Fills the category box and the card lines read at start, and shows the first eight cards of
    /// the first category as the page first appears (card 1, nothing marked, nothing read). Missing
    /// pictures are left empty.
    void fillAtStart(const QStringList& categories, const QStringList& cards);

    /// Loads the chosen category. Throws core::Error when its list or first picture is missing.
    void cmb_lbChange();
    /// Shows the next card. Throws core::Error when its picture is missing.
    void btn_ktsz_nextClick();
    /// Shows the previous card. Throws core::Error when its picture is missing.
    void btn_ktsz_preClick();
    void btn_small_nextClick();
    void btn_small_preClick();
    /// A click on thumbnail `k` (1 to 8).
    void img_smallClick(int k);
    void TntImage8Click();

    /// The number of the card shown.
    int cardNumber() const;

private:
    int stripNumber(int k) const;
    void setStrip(int first);
    void fillCard(int n);
    void readCard();
    QString category() const;
    QString picturePath(int n) const;

    core::ProgramFolder m_folder;
    pinyin::PinyinSpeaker& m_speaker;

    QComboBox* cmb_lb = nullptr;
    QLabel* img_tp = nullptr;
    QLabel* lbl_tpmc = nullptr;
    QLabel* lbl_js = nullptr;
    QLabel* lbl_english = nullptr;
    QLabel* lbl_pinyin = nullptr;
    QLabel* img_small[8] = {};
    QLabel* lbl_small[8] = {};
    QFrame* sap_wk = nullptr;
    QToolButton* btn_small_pre = nullptr;
    QToolButton* btn_small_next = nullptr;
    QPushButton* btn_ktsz_pre = nullptr;
    QPushButton* btn_ktsz_next = nullptr;
    QListWidget* lst_js = nullptr;
};

} // namespace characters
