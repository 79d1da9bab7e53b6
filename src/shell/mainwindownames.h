#pragma once

/// The object names the main window's files share: a control is made in one file (a page, the
/// window chrome, the menu column) and placed, found or compared in another (the layout rule, the
/// menu tables, the navigation), and all of them take its name from here. The language files and
/// the automation key on these values, so a value never changes; the C++ name says what the
/// control is. A name only one file uses stays in that file.
namespace names {

/// The frame pictures around the window.
namespace frame {
inline constexpr char titleLeft[] = "Imgd11";   ///< the title bar's left part, which drags the window
inline constexpr char titleMiddle[] = "Imgd13"; ///< stretches between the title bar's ends
inline constexpr char rightUpper[] = "Imgd12";  ///< the right edge from the top, beside the title bar
inline constexpr char rightLower[] = "Img402";
inline constexpr char leftUpper[] = "Img201"; ///< behind the menu column
inline constexpr char leftLower[] = "Img401";
inline constexpr char bottomLeft[] = "Img21";    ///< behind the hint line and the tool buttons
inline constexpr char bottomMiddle[] = "Img203"; ///< stretches between the bottom bar's ends
inline constexpr char bottomRight[] = "Img22";
} // namespace frame

/// The controls at the right end of the title bar.
namespace titleBar {
inline constexpr char minimise[] = "img_zhx";
inline constexpr char maximise[] = "img_zdh";
inline constexpr char close[] = "img_close";
inline constexpr char languageBox[] = "ComboBox1"; ///< the interface language
} // namespace titleBar

/// The page set and the captions of its module pages, which are the pages' object names.
namespace pages {
inline constexpr char area[] = "Notebook1"; ///< holds the module pages, one visible at a time
inline constexpr char initials[] = "smxx";
inline constexpr char finals[] = "ymxx";
inline constexpr char spelling[] = "pd";
inline constexpr char characters[] = "dzxx";
inline constexpr char writing[] = "xxhz";
inline constexpr char hsk[] = "hsk";
inline constexpr char conversion[] = "pyzh";
inline constexpr char reading[] = "kyyd";
inline constexpr char exercises[] = "pylx";
inline constexpr char cards[] = "ktsz";
inline constexpr char dictionary[] = "zd";
inline constexpr char lessons[] = "kecheng";
inline constexpr char dialogues[] = "dh";
} // namespace pages

/// The background pictures of the module pages, by page.
namespace backgrounds {
inline constexpr char initials[] = "img0"; ///< sized by the page area; the others follow it
inline constexpr char finals[] = "img1";
inline constexpr char spelling[] = "Img2";
inline constexpr char characters[] = "img4";
inline constexpr char writing[] = "img5";
inline constexpr char hsk[] = "img6";
inline constexpr char conversion[] = "img7";
inline constexpr char reading[] = "img8";
inline constexpr char exercises[] = "img9";
inline constexpr char cards[] = "Img10";
inline constexpr char dictionary[] = "img11";
inline constexpr char lessons[] = "img12";
inline constexpr char dialogues[] = "imgdh";
} // namespace backgrounds

/// The menu column: level bars, module entries and the version bar at its foot.
namespace menu {
inline constexpr char columnFrame[] = "Shape1"; ///< behind the level bars and panels
inline constexpr char beginnerBar[] = "Image1";
inline constexpr char beginnerCaption[] = "lbl_cj";
inline constexpr char intermediateBar[] = "Image2";
inline constexpr char intermediateCaption[] = "lbl_zj";
inline constexpr char advancedBar[] = "Image3";
inline constexpr char advancedCaption[] = "lbl_gj";
inline constexpr char versionBar[] = "Image23";
inline constexpr char versionCaption[] = "TntLabel10"; ///< "Ver:"
inline constexpr char version[] = "lbl_ver";
inline constexpr char initialsEntry[] = "Img_smxx";
inline constexpr char cardsEntry[] = "Img_ktsz";
inline constexpr char writingEntry[] = "Img_xxhz";
inline constexpr char dialoguesEntry[] = "TntImage4";
inline constexpr char lessonsEntry[] = "img_lesson";
inline constexpr char exercisesEntry[] = "img_pylx";
inline constexpr char exercisesCaption[] = "lbl_pylx";
} // namespace menu

/// The hint line of the bottom bar.
namespace bottomBar {
inline constexpr char hintFrame[] = "TntShape1";
inline constexpr char hint[] = "lbl_hint";
} // namespace bottomBar

/// The tool buttons of the bottom bar.
namespace tools {
inline constexpr char options[] = "Img_sz";
inline constexpr char update[] = "Img_sj";
inline constexpr char webSite[] = "Img_zy";
inline constexpr char email[] = "Img_email";
inline constexpr char about[] = "Img_about";
inline constexpr char help[] = "img_help";
} // namespace tools

/// The initials page; the finals page has the same controls in the same roles.
namespace initials {
inline constexpr char grid[] = "TntStringGrid1";
inline constexpr char panel[] = "TntPanel1";    ///< the letter, its character and picture
inline constexpr char picture[] = "TntImage12"; ///< the picture of the chosen letter
inline constexpr char description[] = "TntMemo2";
inline constexpr char lessonButton[] = "TntBtnWeb";
inline constexpr char lessonProgress[] = "ProbarJdt";
} // namespace initials

namespace finals {
inline constexpr char grid[] = "TntStringGrid2";
inline constexpr char panel[] = "TntPanel2";
inline constexpr char picture[] = "TntImage14";
inline constexpr char description[] = "memo_ym";
inline constexpr char lessonButton[] = "TntBtnYunmu";
inline constexpr char lessonProgress[] = "ProbarYunmu";
} // namespace finals

namespace spelling {
inline constexpr char grid[] = "TntStringGrid3";
inline constexpr char syllables[] = "TntListBox2"; ///< the syllables of the chosen row
inline constexpr char frame[] = "TntShape2";       ///< around the syllable and its character
} // namespace spelling

namespace conversion {
inline constexpr char sourceText[] = "TntMemo9";
inline constexpr char modes[] = "TntPanel10";         ///< the two conversion modes
inline constexpr char progress[] = "TntProgressBar1"; ///< over the modes while converting
inline constexpr char result[] = "TntMemo10";
inline constexpr char fontPanel[] = "TntPanel13"; ///< the choice of the result's font
inline constexpr char chineseFont[] = "TntRadioButton2";
inline constexpr char englishFont[] = "TntRadioButton1";
} // namespace conversion

namespace hsk {
inline constexpr char frame[] = "TntShape3"; ///< around the option groups
inline constexpr char orderGroup[] = "group_hsk1";
inline constexpr char readingGroup[] = "group_hsk2";
inline constexpr char modeGroup[] = "group_hsk3";  ///< manual or automatic steps
inline constexpr char shownGroup[] = "group_hsk4"; ///< which details show
} // namespace hsk

namespace reading {
inline constexpr char idiomTitles[] = "TntListBox3";
inline constexpr char poemTitles[] = "TntListBox6";
inline constexpr char jokeTitles[] = "TntListBox5";
inline constexpr char text[] = "kwyd"; ///< the chosen idiom story, poem or joke
inline constexpr char tongueTwisters[] = "mem_rkl";
} // namespace reading

namespace exercises {
inline constexpr char contrastList[] = "TntListBox7";
inline constexpr char discriminationList[] = "TntListBox9";
inline constexpr char polyphonicList[] = "TntListBox10";
} // namespace exercises

namespace dictionary {
inline constexpr char frame[] = "Shape3";      ///< around the search and its results
inline constexpr char rows[] = "TntListView1"; ///< the words found
} // namespace dictionary

namespace lessons {
inline constexpr char lessonChoice[] = "Cmb_selectlesson";
inline constexpr char text[] = "TntScrollBox1";
inline constexpr char background[] = "Memo_bj";
inline constexpr char newWords[] = "ScrollBox_sc";
inline constexpr char writing[] = "Tntbox_write";
} // namespace lessons

namespace dialogues {
inline constexpr char list[] = "list_dh";
inline constexpr char sentences[] = "dh_nr";
inline constexpr char newWords[] = "dh_sc";
} // namespace dialogues

} // namespace names
