#pragma once

#include "core/programfolder.h"
#include "language/languagechoice.h"

#include <QObject>
#include <QPointer>

class QComboBox;
class QListWidget;
class QSpinBox;
class QWidget;

namespace platform {
class AnimationView;
class AnimationViews;
class FileDialogs;
} // namespace platform

namespace characters {

class DrawingPad;

/// The writing page: on the left the stroke-order animation of a character chosen from ten
/// lessons; on the right a pad to write on with the mouse, with pen width and colour, clear and
/// save as a bitmap.
class WritingPage final : public QObject {
    Q_OBJECT

public:
    /// Creates the page's controls on `page`. `soundNames` (each character followed by the name of
    /// its recording and animation) must outlive the page (it is loaded after the page is created).
    /// The animation view is made when the page is first entered.
    WritingPage(QWidget* page, const QString& soundNames, core::ProgramFolder folder,
                platform::AnimationViews& animations, platform::FileDialogs& dialogs);

    /// The page entry (design: Img_xxhzClick): plays the animation of 中, resets the pen to black width
    /// 5 and moves the lesson box to the page's left edge. Throws core::Error when no animation view
    /// can be made.
    void enter();
    /// Loads the chosen lesson's characters (design: TntComboBox1Change). Throws core::Error when the
    /// lesson list cannot be read or has no line for the lesson.
    void loadLesson();
    /// Plays the animation of the selected character (design: TntListBox4Click).
    void playSelectedCharacter();
    /// Gives the pen the width chosen (design: SpinEdit1Change).
    void applyPenWidth();
    /// Gives the pen the colour chosen (design: ColorBox1Change).
    void applyPenColour();
    /// Wipes the pad white (design: button_xxhz1Click).
    void clearPad();
    /// Saves the pad as a bitmap under the name chosen, with ".bmp" appended
    /// (design: button_xxhz2Click). Throws core::Error when the file cannot be written.
    void savePad();

public slots:
    /// Refills the lesson box for `language`: "Lesson 1" to "Lesson 10" for English, the first chosen;
    /// the other languages leave it as it is.
    void adaptToLanguage(language::Operation language);

private:
    void play(const QString& relativePath);

    const QString& m_soundNames;
    core::ProgramFolder m_folder;
    platform::AnimationViews& m_animations;
    platform::FileDialogs& m_dialogs;

    QWidget* m_animationArea = nullptr; ///< where the animation view is shown (design: ShockwaveFlash1)
    QPointer<platform::AnimationView> m_view;
    QComboBox* m_lessons = nullptr;      ///< (design: TntComboBox1)
    QListWidget* m_characters = nullptr; ///< the lesson's characters (design: TntListBox4)
    DrawingPad* m_pad = nullptr;         ///< (design: image_sx)
    QSpinBox* m_penWidth = nullptr;      ///< (design: SpinEdit1)
    QComboBox* m_penColour = nullptr;    ///< (design: ColorBox1)
};

} // namespace characters
