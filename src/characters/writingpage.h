#pragma once

#include "core/programfolder.h"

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
    /// Creates the page's controls on `page`. `txt_ws` must outlive the page (it is loaded after the
    /// page is created). The animation view is made when the page is first entered.
    WritingPage(QWidget* page, const QString& txt_ws, core::ProgramFolder folder, platform::AnimationViews& animations,
                platform::FileDialogs& dialogs);

    /// The page entry: plays the animation of 中, resets the pen to black width 5 and moves the lesson
    /// box to the page's left edge. Throws core::Error when no animation view can be made.
    void Img_xxhzClick();
    /// Loads the chosen lesson's characters. Throws core::Error when the lesson list cannot be read
    /// or has no line for the lesson.
    void TntComboBox1Change();
    /// Plays the animation of the selected character.
    void TntListBox4Click();
    void SpinEdit1Change();
    void ColorBox1Change();
    void button_xxhz1Click();
    /// Saves the pad as a bitmap under the name chosen, with ".bmp" appended. Throws core::Error when
    /// the file cannot be written.
    void button_xxhz2Click();

private:
    void play(const QString& relativePath);

    const QString& m_txt_ws;
    core::ProgramFolder m_folder;
    platform::AnimationViews& m_animations;
    platform::FileDialogs& m_dialogs;

    QWidget* ShockwaveFlash1 = nullptr;
    QPointer<platform::AnimationView> m_view;
    QComboBox* TntComboBox1 = nullptr;
    QListWidget* TntListBox4 = nullptr;
    QListWidget* TntListBox11 = nullptr;
    DrawingPad* image_sx = nullptr;
    QSpinBox* SpinEdit1 = nullptr;
    QComboBox* ColorBox1 = nullptr;
};

} // namespace characters
