#pragma once

#include "core/programfolder.h"

#include <QObject>
#include <QStringList>

#include <functional>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QToolButton;

namespace speech {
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
    PictureCardPage(QWidget* page, core::ProgramFolder folder, speech::PinyinSpeaker& speaker,
                    std::function<void()> reenterPage);

    /// Fills the category box and the card lines read at start, and shows the first eight cards of
    /// the first category as the page first appears (card 1, nothing marked, nothing read). Missing
    /// pictures are left empty.
    void fillAtStart(const QStringList& categories, const QStringList& cards);

    /// Loads the chosen category (design: cmb_lbChange). Throws core::Error when its list or first
    /// picture is missing.
    void loadCategory();
    /// Shows the next card (design: btn_ktsz_nextClick). Throws core::Error when its picture is missing.
    void showNextCard();
    /// Shows the previous card (design: btn_ktsz_preClick). Throws core::Error when its picture is
    /// missing.
    void showPreviousCard();
    /// Moves the strip on to the next eight cards and shows the first of them
    /// (design: btn_small_nextClick).
    void showNextEight();
    /// Moves the strip back to the previous eight cards; the card shown stays (design: btn_small_preClick).
    void showPreviousEight();
    /// Shows the card of thumbnail `k` (1 to 8); an empty thumbnail other than the first does nothing
    /// (design: img_smallClick).
    void chooseThumbnail(int k);
    /// Reads the pinyin of the card shown aloud (design: TntImage8Click).
    void readCard();

    /// Returns the number of the card shown.
    int cardNumber() const;

private:
    int stripNumber(int k) const;
    void setStrip(int first);
    void fillCard(int n);
    QString category() const;
    QString picturePath(int n) const;

    core::ProgramFolder m_folder;
    speech::PinyinSpeaker& m_speaker;
    QStringList m_cards; ///< the lines of the category's cards: word, English, pinyin (design: lst_js)

    QComboBox* m_categories = nullptr;      ///< (design: cmb_lb)
    QLabel* m_picture = nullptr;            ///< the card's picture, large (design: img_tp)
    QLabel* m_word = nullptr;               ///< (design: lbl_tpmc)
    QLabel* m_number = nullptr;             ///< (design: lbl_js)
    QLabel* m_english = nullptr;            ///< (design: lbl_english)
    QLabel* m_pinyin = nullptr;             ///< (design: lbl_pinyin)
    QLabel* m_thumbnails[8] = {};           ///< (design: img_small1 to 8)
    QLabel* m_thumbnailNumbers[8] = {};     ///< the card under each thumbnail (design: lbl_small1 to 8)
    QFrame* m_thumbnailFrame = nullptr;     ///< marks the thumbnail shown large (design: sap_wk)
    QToolButton* m_previousEight = nullptr; ///< (design: btn_small_pre)
    QToolButton* m_nextEight = nullptr;     ///< (design: btn_small_next)
    QPushButton* m_previousCard = nullptr;  ///< (design: btn_ktsz_pre)
    QPushButton* m_nextCard = nullptr;      ///< (design: btn_ktsz_next)
};

} // namespace characters
