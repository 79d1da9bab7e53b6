#include "hints.h"

namespace shell {

const QStringList& simplifiedHints()
{
    static const QStringList hints = {
        QStringLiteral("欢迎您使用Pelorin软件"),    // 0 welcome
        QStringLiteral("进行系统设置"),             // 1 options
        QStringLiteral("在线升级"),                 // 2 update
        QStringLiteral("注册软件"),                 // 3
        QStringLiteral("登录Pelorin服务网站"),      // 4 web site
        QStringLiteral("发送Email给服务人员"),      // 5 e-mail
        QStringLiteral("关于软件窗口"),             // 6 about
        QStringLiteral("学习声母的发音方法"),       // 7 initials
        QStringLiteral("学习韵母的发音方法"),       // 8 finals
        QStringLiteral("学习声母和韵母的拼读方法"), // 9 spelling
        QStringLiteral("学习汉语拼音"),             // 10
        QStringLiteral("学习3500个常用字"),         // 11 single characters
        QStringLiteral("掌握汉字的书写方法"),       // 12 writing
        QStringLiteral("掌握HSK中3000余条词汇"),    // 13 HSK
        QStringLiteral("进行朗读练习"),             // 14 exercises
        QStringLiteral("将汉字转换成拼音"),         // 15 pinyin conversion
        QStringLiteral("读古诗和中国成语故事"),     // 16 reading corner
        QStringLiteral("查看帮助"),                 // 17 help
        QStringLiteral("通过看图来认识汉字"),       // 18 picture cards
        QStringLiteral("将中文翻译成英语"),         // 19 dictionary
        QStringLiteral("学习近200课日常对话"),      // 20 dialogues
        QStringLiteral("初级、中级、高级课程"),     // 21
        QStringLiteral("选择界面语言"),             // 22
        QStringLiteral("中文学习课程"),             // 23 lessons
        QStringLiteral("退出软件"),                 // 24
    };
    return hints;
}

const QStringList& traditionalHints()
{
    static const QStringList hints = {
        QStringLiteral("歡迎您使用Pelorin軟體"),    // 0
        QStringLiteral("進行系統設置"),             // 1
        QStringLiteral("線上升級"),                 // 2
        QStringLiteral("註冊軟體"),                 // 3
        QStringLiteral("登錄Pelorin服務網站"),      // 4
        QStringLiteral("發送Email給服務人員"),      // 5
        QStringLiteral("關於軟體視窗"),             // 6
        QStringLiteral("學習聲母的發音方法"),       // 7
        QStringLiteral("學習韻母的發音方法"),       // 8
        QStringLiteral("學習聲母和韻母的拼讀方法"), // 9
        QStringLiteral("學習漢語拼音"),             // 10
        QStringLiteral("學習3500個常用字"),         // 11
        QStringLiteral("掌握漢字的書寫方法"),       // 12
        QStringLiteral("掌握HSK中3000餘條辭彙"),    // 13
        QStringLiteral("進行朗讀練習"),             // 14
        QStringLiteral("將漢字轉換成拼音"),         // 15
        QStringLiteral("讀古詩和中國成語故事"),     // 16
        QStringLiteral("查看幫助"),                 // 17
        QStringLiteral("通過看圖來認識漢字"),       // 18
        QStringLiteral("將中文翻譯成英語"),         // 19
        QStringLiteral("學習近200課日常對話"),      // 20
        QStringLiteral("初級、中級、高級課程"),     // 21
        QStringLiteral("選擇介面語言"),             // 22
        QStringLiteral("中文學習課程"),             // 23
    };
    return hints;
}

std::optional<QString> hintFor(const QString& interfaceCode, int index, const QString& english,
                               const QString& japaneseEnglish)
{
    if (interfaceCode == u"1")
        return japaneseEnglish.isEmpty() ? english : japaneseEnglish;
    if (interfaceCode == u"3")
        return english;
    if (interfaceCode == u"2")
        return simplifiedHints().value(index);
    if (interfaceCode == u"4")
        return traditionalHints().value(index);
    return std::nullopt;
}

std::optional<QString> welcomeHint(const QString& interfaceCode)
{
    if (interfaceCode == u"1" || interfaceCode == u"2")
        return simplifiedHints().value(0);
    if (interfaceCode == u"3")
        return QStringLiteral("Welcome to use Pelorin");
    if (interfaceCode == u"4")
        return traditionalHints().value(0);
    return std::nullopt;
}

} // namespace shell
