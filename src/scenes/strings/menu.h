/*
 * Words the main menu and what opens from it: the player's record and name, the characters, the
 * hints and the credits. Captions such as those of the record hold no placeholder, so their
 * figures are shown separately. The tales and the hints are arrays, and the tales are looked up by
 * skin, so their order matters. The hints quote the rules of both tables and have to agree with
 * them.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kPlay{"Play", "开始游戏", "Играть", "Oyna"};
// Starts in lower case because it continues another caption rather than standing alone. Three
// puppets and the player make four at the table.
constexpr Translated kAgainstPuppets{"offline, against three puppets", "离线对战三个木偶",
                                     "без сети, против трёх кукол", "çevrimdışı, üç kuklaya karşı"};
constexpr Translated kRooms{"Rooms", "房间", "Комнаты", "Odalar"};
constexpr Translated kCharacters{"Characters", "角色", "Персонажи", "Karakterler"};
constexpr Translated kCredits{"Credits", "制作名单", "Титры", "Jenerik"};
constexpr Translated kQuit{"Quit", "退出", "Выход", "Çıkış"};
constexpr Translated kMoreFun{"More Fun", "更多精彩", "Ещё игры", "Daha Fazla"};
constexpr Translated kPrivacy{"Privacy", "隐私政策", "Приватность", "Gizlilik"};

// The four captions from here to kToNextTitle are kept to a word or two, to leave room for a
// number beside each.
constexpr Translated kWins{"Wins", "胜场", "Победы", "Galibiyet"};
constexpr Translated kLosses{"Losses", "败场", "Неудачи", "Yenilgi"};
constexpr Translated kExperience{"XP", "经验", "Опыт", "Puan"};
// What is still missing until the next rank, as the Chinese and Russian texts spell out.
constexpr Translated kToNextTitle{"To go", "升级还需", "До ранга", "Kalan"};

constexpr Translated kYourName{"Your Name", "你的名字", "Ваше имя", "Adın"};
// The question put to the player; kTypeName is the shorter instruction that goes with it.
constexpr Translated kAskName{"What shall the table call you?", "牌桌上该怎么称呼你？",
                              "Как вас называть за столом?", "Masada sana ne diyelim?"};
constexpr Translated kTypeName{"Type a name", "输入名字", "Введите имя", "Bir ad yaz"};

constexpr Translated kDragToTurn{"Drag to turn", "拖动以旋转", "Потяните, чтобы повернуть",
                                 "Çevirmek için sürükle"};
/// By skin.
constexpr Translated kCharacterTales[] = {
    {"Has sunk three ships and never lost an argument. Swears that the patch is over his lying eye.",
     "沉过三条船，吵架却从没输过。他发誓，眼罩遮住的正是会说谎的那只眼。",
     "Потопил три корабля и не проиграл ни одного спора. Клянётся, что лживый глаз у него под повязкой.",
     "Üç gemi batırdı, tek bir tartışma kaybetmedi. Yalan söyleyen gözünün bandın altında olduğuna yemin "
     "eder."},
    {"The pearls are paste and so is the title. She has never been known to blink first.",
     "珍珠是假的，头衔也是。可从没有人见她先眨过眼。",
     "Жемчуг поддельный, титул тоже. Ещё никто не видел, чтобы она моргнула первой.",
     "İncileri sahte, unvanı da. Gözünü ilk kırpanın o olduğu hiç görülmedi."},
    {"His grin is painted on, so it tells you nothing. Listen for the bells instead.",
     "他的笑脸是画上去的，什么也看不出来。不如听听他的铃铛。",
     "Улыбка нарисована, по ней ничего не поймёшь. Лучше слушайте бубенцы.",
     "Sırıtışı boyadan, hiçbir şey ele vermez. Sen en iyisi çıngırakları dinle."},
    {"Forty years on the bench taught him every lie there is. Now he puts them to use.",
     "四十年的审判生涯让他听遍了所有谎言。如今正好派上用场。",
     "За сорок лет в суде выучил всю ложь на свете. Теперь пускает её в дело.",
     "Kürsüde geçen kırk yıl ona bütün yalanları öğretti. Şimdi hepsini kullanıyor."},
    {"Told a whole crew it was chicken for eleven years. The poison is his own recipe.",
     "整整十一年，他都让全船人相信那是鸡肉。毒药也是他的独门配方。",
     "Одиннадцать лет уверял команду, что это курица. Яд сварен по его рецепту.",
     "On bir yıl boyunca tayfaya bunun tavuk olduğunu söyledi. Zehir de kendi tarifi."},
    {"She has seen how this game ends. For a coin, she will tell you something else.",
     "她早已看见这局的结局。给她一枚硬币，她会告诉你另一个。",
     "Она уже видела, чем кончится игра. За монетку расскажет вам совсем другое.",
     "Bu oyunun sonunu çoktan gördü. Bir sikkeye sana bambaşka bir şey anlatır."},
};

// The figures follow from the rules. The deck has 6 cards of each rank and 2 Jokers, so 6 + 2 = 8
// of its 20 cards can pass as the table card. With one bullet in six chambers the first pull kills
// in 1 case of 6, the next in 1 of 5, then 1 of 4. Ones count only as ones, so each face has the
// same chance of 1 in 6. A change to the deck, the revolver or the dice has to be carried over to
// these texts.
constexpr Translated kHints[] = {
    {"A Joker always counts as the table card.", "小丑牌永远算作桌面牌。",
     "Джокер всегда считается картой стола.", "Joker her zaman masa kartı sayılır."},
    {"Only eight cards in the deck can be honest. Count them.", "整副牌里只有八张是真话。数一数吧。",
     "Честных карт в колоде всего восемь. Считайте их.",
     "Destede yalnızca sekiz dürüst kart var. Say onları."},
    {"Every empty chamber makes the next pull worse.", "每躲过一枪，下一枪就更危险。",
     "С каждым холостым щелчком следующий опаснее.", "Her boş tetik, bir sonrakini daha tehlikeli yapar."},
    {"About one die in six shows any given face.", "平均每六颗骰子，才有一颗是你要的点数。",
     "Нужная грань выпадает примерно на одной кости из шести.",
     "Her yüz, aşağı yukarı altı zardan birinde gelir."},
    {"Ones are not wild at this table.", "在这张桌上，一点不是万能点。",
     "Единицы за этим столом не заменяют другие грани.", "Bu masada birler joker değildir."},
    {"Lie early, while nobody dares to call.", "趁没人敢质疑，早点说谎。",
     "Лгите пораньше, пока никто не решается проверить.",
     "Kimse itiraza cesaret edemezken, erkenden blöf yap."},
};

// The captions from here on are headings and closing words of the credits; the names that belong
// under the headings are not part of the table.
constexpr Translated kMadeBy{"Game, puppets and tunes", "游戏、木偶与音乐", "Игра, куклы и мелодии",
                             "Oyun, kuklalar ve ezgiler"};
// The game's name stays in Latin letters in all four languages.
constexpr Translated kMakers{"The makers of Quibbet", "Quibbet 制作组", "Создатели Quibbet", "Quibbet ekibi"};
constexpr Translated kStarring{"Starring", "主演", "В ролях", "Oyuncular"};
constexpr Translated kTypefaces{"Typefaces", "字体", "Шрифты", "Yazı tipleri"};
// Reads like kDialogueVolume in the settings except in Turkish, where the two differ. That is why
// the entries cannot be merged.
constexpr Translated kVoices{"Voices", "语音", "Голоса", "Sesler"};
constexpr Translated kInstruments{"Instruments", "乐器音色", "Инструменты", "Çalgılar"};
constexpr Translated kBuiltWith{"Built with", "使用的程序库", "Библиотеки", "Kitaplıklar"};
constexpr Translated kThanks{"Thank you for playing. Honestly.", "感谢游玩。这句是真话。",
                             "Спасибо за игру. Честно.", "Oynadığın için teşekkürler. Gerçekten."};

}  // namespace quibbet::scenes::strings
