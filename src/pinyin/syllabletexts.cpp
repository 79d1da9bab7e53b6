#include "syllabletables.h"

// The fixed syllable tables of the spelling page, as the page holds them in its hidden controls.

namespace pinyin {

const QString& syllableLists()
{
    // One row per line: "@", the key, "@" and the row's syllables, each followed by a space (the row
    // of o has none after its last). The rows of ch, sh and zh come after those of h, s and z, so a
    // search for "h@" finds the row of h.
    static const QString text = QStringLiteral(
        "@a@a ai an ang ao \r\n"
        "@e@e en eng er \r\n"
        "@o@o ou\r\n"
        "@b@ba bai ban bang bao bei ben beng bi bian biao bie bin bing bo bu \r\n"
        "@c@ca cai can cang cao ce cen ceng ci cong cou cu cuan cui cun cuo \r\n"
        "@d@da dai dan dang dao de dei deng di dian diao die ding diu dong dou du duan dui dun duo \r\n"
        "@f@fa fan fang fei fen feng fo fou fu \r\n"
        "@g@ga gai gan gang gao ge gei gen geng gong gou gu gua guai guan guang gui gun guo \r\n"
        "@h@ha hai han hang hao he hei hen heng hong hou hu hua huai huan huang hui hun huo \r\n"
        "@j@ji jia jian jiang jiao jie jin jing jiu ju juan jue jun \r\n"
        "@k@ka kai kan kang kao ke ken keng kong kou ku kua kuai kuan kuang kui kun kuo \r\n"
        "@l@la lai lan lang lao le lei leng li lia lian liang liao lie lin ling liu long lou lu lü luan lüe lun luo "
        "\r\n"
        "@m@ma mai man mang mao me mei men meng mi mian miao mie min ming mo mou mu \r\n"
        "@n@na nai nan nang nao ne nei nen neng ni nian niang niao nie nin ning niu nong nu nü nuan nuo \r\n"
        "@p@pa pai pan pang pao pei pen peng pi pian piao pie pin ping po pou pu \r\n"
        "@q@qi qia qian qiang qiao qie qin qing qiong qiu qu quan que qun \r\n"
        "@r@ran rang rao re ren reng ri rong rou ru ruan rui run ruo \r\n"
        "@s@sa sai san sang sao se sen si song sou su suan sui sun suo \r\n"
        "@t@ta tai tan tang tao te teng ti tian tiao tie ting tong tou tu tuan tui tun tuo \r\n"
        "@w@wa wai wan wang wei wen weng wo wu \r\n"
        "@x@xi xia xian xiang xiao xie xin xing xiong xiu xu xuan xue xun \r\n"
        "@y@ya yan yang yao ye yi yin ying yo yong you yu yuan yue yun \r\n"
        "@z@za zai zan zang zao ze zei zen zeng zi zong zou zu zuan zui zun zuo \r\n"
        "@ch@cha chai chan chang chao che chen cheng chi chong chou chu chuan chuang chui chun \r\n"
        "@sh@sha shai shan shang shao she shei shen sheng shi shou shu shua shuai shuang shui shun shuo \r\n"
        "@zh@zha zhai zhan zhang zhao zhe zhei zhen zheng zhi zhong zhou zhu zhua zhuai zhuan zhuang zhui zhun zhuo @");
    return text;
}

const QString& syllableCharTable()
{
    // 414 entries: a space, the syllable, its character and its tone digit; a space at the very end.
    static const QString text =
        QStringLiteral(" a阿1 ai哀1 an安1 ang肮1 ao凹1 ba巴1 bai掰1 ban班1 bang帮1 bao包1"
                       " bei杯1 ben奔1 beng崩1 bi逼1 bian边1 biao标1 bie憋1 bin宾1 bing兵1 bo玻1"
                       " bu不4 ca擦1 cai猜1 can餐1 cang苍1 cao操1 ce册4 cen参1 ceng噌1 cha插1"
                       " chai拆1 chan搀1 chang昌1 chao抄1 che车1 chen琛1 cheng撑1 chi吃1 chong充1 chou抽1"
                       " chu出1 chua欻1 chuai揣3 chuan穿1 chuang窗1 chui吹1 chun春1 chuo戳1 ci疵1 cong聪1"
                       " cou凑4 cu粗1 cuan撺1 cui摧1 cun村1 cuo搓1 da搭1 dai呆1 dan丹1 dang当1"
                       " dao刀1 de德2 dei得3 den扽4 deng登1 di低1 dia嗲1 dian颠1 diao雕1 die爹1"
                       " ding丁1 diu丢1 dong东1 dou兜1 du督1 duan端1 dui堆1 dun蹲1 duo多1 e鹅2"
                       " en恩1 eng鞥1 er儿2 ê诶1 fa发1 fan翻1 fang方1 fei飞1 fen分1 feng风1"
                       " fiao覅4 fo佛2 fou否3 fu夫1 ga嘎1 gai该1 gan甘1 gang刚1 gao高1 ge哥1"
                       " gei给3 gen根1 geng耕1 gong工1 gou沟1 gu姑1 gua瓜1 guai乖1 guan官1 guang光1"
                       " gui归1 gun棍4 guo锅1 ha哈1 hai咳1 han酣1 hang夯1 hao蒿1 he喝1 hei黑1"
                       " hen很3 heng亨1 hm噷0 hong轰1 hou后4 hu忽1 hua花1 huai怀2 huan欢1 huang荒1"
                       " hui挥1 hun婚1 huo豁1 ji机1 jia家1 jian间1 jiang江1 jiao交1 jie街1 jin今1"
                       " jing京1 jiong窘3 jiu纠1 ju居1 juan娟1 jue撅1 jun军1 ka卡3 kai开1 kan刊1"
                       " kang康1 kao考3 ke科1 kei克 ken肯3 keng坑1 kong空1 kou抠1 ku哭1 kua夸1"
                       " kuai快4 kuan宽1 kuang匡1 kui亏1 kun昆1 kuo阔4 la拉1 lai来2 lan篮2 lang郎2"
                       " lao捞1 le乐4 lei勒1 leng冷3 li李3 lia俩3 lian连2 liang亮4 liao撩1 lie咧1"
                       " lin林2 ling零2 liu溜1 lo咯 long龙2 lou楼2 lu噜1 lü旅3 luan峦2 lüe略4"
                       " lun轮2 luo落4 m呣2 ma妈1 mai买3 man慢4 mang忙2 mao猫1 me么0 mei妹4"
                       " men闷1 meng蒙2 mi咪1 mian棉2 miao喵1 mie咩1 min民2 ming明2 miu谬4 mo摸1"
                       " mou谋2 mu木4 n嗯2 na拿2 nai奶3 nan南2 nang囔1 nao脑3 ne呢1 nei内4"
                       " nen嫩4 neng能2 ng嗯2 ni泥2 nian年2 niang娘2 niao鸟3 nie捏1 nin您2 ning宁2"
                       " niu妞1 nong农2 nou耨4 nu奴2 nü女3 nuan暖3 nüe虐4 nuo挪2 o哦1 ou欧1"
                       " pa趴1 pai拍1 pan潘1 pang滂1 pao抛1 pei胚1 pen喷1 peng烹1 pi批1 pian篇1"
                       " piao飘1 pie撇1 pin拼1 ping乒1 po坡1 pou剖1 pu铺1 qi七1 qia掐1 qian千1"
                       " qiang枪1 qiao敲1 qie切1 qin亲1 qing清1 qiong穷2 qiu秋1 qu区1 quan圈1 que缺1"
                       " qun群2 ran然2 rang攘3 rao饶2 re热4 ren人2 reng扔1 ri日4 rong容2 rou柔2"
                       " ru如2 ruan软3 rui锐4 run润4 ruo若4 sa撒1 sai腮1 san三1 sang丧1 sao搔1"
                       " se色4 sen森1 seng僧1 sha沙1 shai筛1 shan山1 shang商1 shao烧1 she奢1 shei谁2"
                       " shen身1 sheng生1 shi失1 shou收1 shu书1 shua刷1 shuai摔1 shuan栓1 shuang双1 shui水3"
                       " shun顺4 shuo说1 si司1 song松1 sou搜1 su苏1 suan酸1 sui虽1 sun孙1 suo缩1"
                       " ta他1 tai胎1 tan贪1 tang汤1 tao涛1 te特4 teng疼2 ti梯1 tian天1 tiao挑1"
                       " tie贴1 ting听1 tong通1 tou偷1 tu秃1 tuan团2 tui推1 tun吞1 tuo脱1 wa蛙1"
                       " wai歪1 wan湾1 wang汪1 wei威1 wen温1 weng翁1 wo窝1 wu屋1 xi西1 xia瞎1"
                       " xian先1 xiang乡1 xiao消1 xie些1 xin心1 xing星1 xiong兄1 xiu修1 xu须1 xuan宣1"
                       " xue靴1 xun勋1 ya鸭1 yan烟1 yang央1 yao腰1 ye耶1 yi衣1 yin音1 ying英1"
                       " yo唷1 yong佣1 you优1 yu迂1 yuan冤1 yue约1 yun晕1 za扎1 zai灾1 zan簪1"
                       " zang脏1 zao糟1 ze则2 zei贼2 zen怎3 zeng增1 zha渣1 zhai摘1 zhan沾1 zhang张1"
                       " zhao招1 zhe遮1 zhei这4 zhen真1 zheng争1 zhi知1 zhong中1 zhou周1 zhu朱1 zhua抓1"
                       " zhuai拽1 zhuan专1 zhuang装1 zhui追1 zhun谆1 zhuo桌1 zi资1 zong宗1 zou邹1 zu租1"
                       " zuan钻1 zui嘴3 zun尊1 zuo做4"
                       " ");
    return text;
}

} // namespace pinyin
