/*
 * Holds the display texts of normal, Mari and flying-mode weapons, of skills and of learned
 * techniques, and copies them into fixed text_line buffers. Each lookup checks its index and
 * leaves the buffers untouched when the index is out of range. copy_text cuts a text to fit its
 * buffer without splitting a two-byte code page 932 character, and always writes a terminator.
 * weapon_price answers from per-mode price tables, with 100 meaning the weapon is not for sale.
 */
#include "core/texts.h"

#include <array>
#include <cstddef>
#include <cstring>

#include "actors/deer.h"

namespace {

// A weapon's five texts: name, description, cost line, two technique lines.
struct weapon_text {
  const char* name;
  const char* description;
  const char* cost;
  const char* fourth;
  const char* fifth;
};

struct skill_text {
  const char* name;
  const char* description;
  const char* input;
};

// The price for a weapon that cannot be bought. It is also returned for any mode or index without
// a price.
constexpr int32_t not_sold = 100;

constexpr std::array<weapon_text, 22> normal_weapons{{
    {"ナイフ", "(刺)軽い投げナイフ、連射可能", "消費MS:1/6　基本威力:1",
     "「連射」 ｜ コマンド：武武武 ｜ 威力：1×4", "-"},
    {"鉄球", "(打)放物線に投げる鉄球", "消費MS:1/2　基本威力:3", "-", "-"},
    {"木片", "(打)真下に木の塊を投下", "消費MS:1/3　基本威力:3", "-", "-"},
    {"ライフストーン", "回復の石。他のマナウェポンを使っていると光を取り戻す。",
     "消費MS:1/6　回復量:1", "-", "-"},
    {"ブーメラン", "(打)もどってくる飛び道具。", "消費MS:2/3　基本威力:4", "-", "-"},
    {"ライトソード", "(斬)軽くて扱いやすい剣", "消費MS:1/2　基本威力:4", "-", "-"},
    {"打シールド", "1度だけ打攻撃を無効化する", "消費MS:1/3　基本威力:-", "-", "-"},
    {"斬シールド", "1度だけ斬攻撃を無効化する", "消費MS:1/3　基本威力:-", "-", "-"},
    {"魔シールド", "1度だけ炎水風土攻撃を無効化する", "消費MS:1/2　基本威力:-", "-", "-"},
    {"スターボウ", "(刺)敵を貫通する矢を発射する弓", "消費MS:2/3　基本威力:7",
     "「上射ち」 | コマンド：↑＋武 | 威力：7", "-"},
    {"グリーム", "(打)敵を叩くと回復する杖", "消費MS:1/5　基本威力:2",
     "「キュアコンボ」 | コマンド：武武武 | 威力：2×3", "-"},
    {"ソニックスピア", "(刺)真横に突く槍", "消費MS:2/3　基本威力:9",
     "「チャージ」 | コマンド：(ダッシュ中)武 | 威力：11", "-"},
    {"トンファー", "(打)回転して叩き込む連撃", "消費MS:2/3　基本威力:2",
     "「移動」 | コマンド：攻撃中→or← | 威力：-", "-"},
    {"飛刀", "(斬)跳ねて、斬る", "消費MS:2/3　基本威力:11", "-", "-"},
    {"トールハンマー", "(打)溜めることで非常に高い攻撃力となるハンマー", "消費MS:1　基本威力:11",
     "「溜め攻撃1」 | コマンド：光るまで武ホールド | 威力：22",
     "「溜め攻撃2」 | コマンド：2回光るまで武ホールド | 威力：33"},
    {"ストロールソー", "(斬)地面を滑り、切り刻む", "消費MS:2/3　基本威力:8",
     "「２連投」| コマンド：武武 | 威力：8×2", ""},
    {"エナジーレイピア", "(刺)気を攻撃に変換できる小剣", "消費MS:1/2　基本威力:6",
     "「気力突き」 | コマンド：↑＋武 | 威力:6×2", "「コンボ」 | コマンド：武武↑＋武 | 威力:6×4"},
    {"グラム", "(斬)切り上げ両断する破壊の剣。", "消費MS:3/2　基本威力:33",
     "「疾風」 | コマンド：(ダッシュ中)武 | 威力：33", "-"},
    {"ヤグルシ", "(打)全てを破壊する意思を持つ棍棒", "消費MS:3/2　基本威力:12×3", "-", "-"},
    {"ルーン", "(突)空を貫く破壊の槍", "消費MS:3/2　基本威力:38", "-", "-"},
    {"アイギス", "3度全属性攻撃を無効化する", "消費MS:2　基本威力:-", "", ""},
    {"エデン", "(光）浄化の光", "消費MS:2　基本威力:55", "", ""},
}};

// Same order as normal_weapons; weapons 5, 11 and 21 are not sold.
constexpr std::array<int32_t, 22> normal_prices{
    4, 4, 3, 4, 6, not_sold, 4, 4, 6, 8, 7, not_sold, 8, 9, 12, 12, 12, 25, 25, 25, 55, not_sold};

// Indexes 7 to 9 are blank entries of the Mari list.
constexpr std::array<weapon_text, 10> mari_weapons{{
    {"地獄の罠", "(斬)刃を3つ仕掛ける", "消費MS:1/2　基本威力:6×3", "-", "-"},
    {"マリアッパー", "(打)真上にアッパー！", "消費MS:1/2　基本威力:26", "-", "-"},
    {"ウェッジブルーム", "(斬)刃物を一斉に発射する", "消費MS:2/3　基本威力:3×11",
     "「方向指定」 | 発動中方向キー押し続ける", "-"},
    {"再生法", "一回だけ回復する", "消費MS:1　回復量:3", "-", "-"},
    {"破壊の鎌", "(斬)全てを破壊する鎌", "消費MS:3/2　基本威力:30", "-", "-"},
    {"ブラッディクロウ", "(刺)手を連続で突き刺す", "消費MS:3/2　基本威力:10×5", "-", "-"},
    {"ジェットキック", "(打)横に突進してキック！", "消費MS:1　基本威力:22", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "", "-"},
}};

// Only Mari weapons 0-6 are priced, so 7-9 and any other index fall to not_sold.
constexpr std::array<int32_t, 7> mari_prices{6, 7, 7, 7, 10, 10, 9};

// Indexes 4 to 9 are blank entries of the flying list.
constexpr std::array<weapon_text, 10> element_shots{{
    {"アクアショット", "(水)正面に発射する水の弾", "消費MS:0　基本威力:20", "-", "-"},
    {"ウインドショット", "(風)真横に発射する風の刃", "消費MS:0　基本威力:30", "-", "-"},
    {"アースショット", "(土)周囲を攻撃する土の衝撃", "消費MS:0　基本威力:40", "-", "-"},
    {"S・フォース", "(光)生命のマナを解放。敵の弾をかき消す。", "消費MS:3　基本威力:50", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
    {"", "", "", "-", "-"},
}};

// Indexed by the player's skill number, 0 to 33, the same numbering as player.skills.
constexpr std::array<skill_text, 34> skills{{
    {"バックキャンセル", "通常攻撃をバックステップでキャンセルする", "通常攻撃中に↓"},
    {"ダッシュ", "早く移動する", "→→or←←"},
    {"リサーチ", "敵のHPを表示する", "-"},
    {"ロージャンプ", "低いジャンプをする", "(地上)↓＋J"},
    {"二段ジャンプ", "ジャンプ中にもう一回ジャンプ", "(空中)J"},
    {"ハイジャンプ", "高いジャンプをする", "(地上で)↑＋J"},
    {"スラッシュ", "範囲の広い回転斬り", "(ダッシュジャンプ中)攻"},
    {"ロングレンジ", "通常攻撃のリーチが伸びる", "-"},
    {"トリプルウェポン", "マナウェポンを3つ装備できる", "-"},
    {"マナドレイン", "通常攻撃を当てるとマナが回復", "-"},
    {"グライド", "ダッシュし続ける", "(ダッシュ中十字キーホールド)"},
    {"空中ダッシュ", "空中でダッシュする", "(空中で)→→or←←"},
    {"ダッシュアタック", "ダッシュ中の攻撃を強化", "(ダッシュ中)攻"},
    {"ホーリーチャージ", "次に放つ通常攻撃を強化", "(地上で)↓↓"},
    {"エコノミー", "マナウェポン消費が1/6減る", "-"},
    {"急降下", "早く落ちる(二段ジャンプ後)", "(空中で)↓＋ジャンプ"},
    {"アクセラレート", "限界を超えたスピード", "アクションボタン＋移動"},
    {"ウィング", "滞空する", "(空中で)ジャンプホールド"},
    {"光剣ハイリゲヒルシュ", "(秘奥技)エレレレの光の剣。消費MS1", "(怒ゲージMAXで)↓↑↓攻"},
    {"低速移動", "", "↓ホールドしながら(←or→)"},
    {"HPアップ", "最大HPが増える", ""},
    {"HPアップ2", "最大HPが増える", ""},
    {"HPアップ3", "最大HPが増える", ""},
    {"HPアップ4", "最大HPが増える", ""},
    {"HPアップ5", "最大HPが増える", ""},
    {"MSアップ", "最大MSが増える", ""},
    {"MSアップ2", "最大MSが増える", ""},
    {"MSアップ3", "最大MSが増える", ""},
    {"MSアップ4", "最大MSが増える", ""},
    {"MSアップ5", "最大MSが増える", ""},
    {"デスラッシュ", "(マリ秘奥技)最強の鎌による一撃。消費MS2", "(怒ゲージMAXで)↓↑↓攻"},
    {"マリチャージ", "次の通常攻撃が万能属性＋威力強化", "(攻↓＋攻)or(攻攻↓＋攻)"},
    {"アップドラフト", "一気に二段ジャンプを超えるジャンプ", "(地上で)↑＋アクションボタン"},
    {"マナシャーク", "通常攻撃を当てるとマナが超回復(マナドレインと重複可)", "-"},
}};

// The line a learned technique writes over a normal weapon's texts.
struct technique_line {
  // The normal weapon number whose fourth or fifth text the line replaces.
  int32_t weapon;
  int32_t technique;  // index into the player's technique flags
  bool fifth;         // false: the fourth text
  const char* text;
};

// Each weapon appears at most once, and technique_texts acts on the first match.
constexpr std::array<technique_line, 8> technique_lines{{
    {2, 1, false, "「上投げ」 | コマンド：↑＋武 | 威力：3"},
    {5, 2, false, "「無影斬」 | コマンド：↑＋武 | 威力：8"},
    {10, 3, true, "「ヒール」 | コマンド：↑＋武 | 回復量：2"},
    {0, 4, true, "「ナイフレイン」 | コマンド：(空中で)↓＋武武武 | 威力：1×6"},
    {9, 5, true, "「ライトアロー」 | コマンド：↓＋武 | 威力：4×4"},
    {12, 6, true, "「トンファー旋風」 | コマンド：(ダッシュ中)武 | 威力：3"},
    {13, 7, false, "「燕」 | コマンド：↑＋武 | 威力：3×4"},
    {1, 8, false, "「ショットガン」 | コマンド：↑＋武 | 威力：1×8"},
}};

template <std::size_t N>
const weapon_text* entry_of(const std::array<weapon_text, N>& table, int32_t index) {
  // Out-of-range indexes give nullptr, which fill treats as nothing to copy.
  if (index < 0 || index >= static_cast<int32_t>(N)) return nullptr;
  return &table[index];
}

void fill(const weapon_text* entry, text_line& name, text_line& description,
          text_line& cost, text_line& fourth, text_line& fifth) {
  // A null entry leaves all five buffers as they were.
  if (entry == nullptr) return;
  copy_text(name, entry->name);
  copy_text(description, entry->description);
  copy_text(cost, entry->cost);
  copy_text(fourth, entry->fourth);
  copy_text(fifth, entry->fifth);
}

// Lead bytes of the two-byte characters of code page 932.
bool is_lead_byte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

}  // namespace

// Counts how many bytes of text fit within limit without splitting a two-byte character. A lead
// byte followed by the terminator counts as one byte. For "a" plus two two-byte characters with
// limit 4, it counts 1, then 3, then stops before 5 and returns 3.
std::size_t text_bytes_within(const char* text, std::size_t limit) {
  if (text == nullptr) return 0;
  std::size_t length = 0;
  while (text[length] != '\0') {
    const bool two_bytes = is_lead_byte(static_cast<unsigned char>(text[length])) &&
                           text[length + 1] != '\0';
    const std::size_t step = two_bytes ? 2 : 1;
    // Stops before a character that would cross the limit instead of taking half of it.
    if (length + step > limit) break;
    length += step;
  }
  return length;
}

void copy_text(text_line& line, const char* text) {
  // At most size - 1 bytes are copied, leaving room for the terminator; a null text gives an empty
  // line.
  const std::size_t length = text_bytes_within(text, line.size() - 1);
  if (length > 0) std::memcpy(line.data(), text, length);
  line[length] = '\0';
}

int32_t weapon_price(int32_t weapon, int32_t mode) {
  // Mode 0 reads normal prices and mode 2 reads Mari prices. Every other mode, flying included,
  // gets not_sold.
  if (mode == 0 && weapon >= 0 && weapon < static_cast<int32_t>(normal_prices.size())) {
    return normal_prices[weapon];
  }
  if (mode == 2 && weapon >= 0 && weapon < static_cast<int32_t>(mari_prices.size())) {
    return mari_prices[weapon];
  }
  return not_sold;
}

void weapon_texts(int32_t weapon, text_line& name, text_line& description,
                  text_line& cost, text_line& fourth, text_line& fifth) {
  fill(entry_of(normal_weapons, weapon), name, description, cost, fourth, fifth);
}

void mari_weapon_texts(int32_t weapon, text_line& name, text_line& description,
                       text_line& cost, text_line& fourth, text_line& fifth) {
  fill(entry_of(mari_weapons, weapon), name, description, cost, fourth, fifth);
}

void element_shot_texts(int32_t index, text_line& name, text_line& description,
                        text_line& cost, text_line& fourth, text_line& fifth) {
  fill(entry_of(element_shots, index), name, description, cost, fourth, fifth);
}

void skill_texts(int32_t skill, text_line& name, text_line& description, text_line& input) {
  if (skill < 0 || skill >= static_cast<int32_t>(skills.size())) return;
  copy_text(name, skills[skill].name);
  copy_text(description, skills[skill].description);
  copy_text(input, skills[skill].input);
}

// Only the fourth or fifth buffer can change. Calling weapon_texts afterwards would overwrite the
// technique line, so this call has to come second.
void technique_texts(int32_t weapon, text_line& /*name*/, text_line& /*description*/,
                     text_line& /*cost*/, text_line& fourth, text_line& fifth,
                     const deer& player) {
  for (const technique_line& line : technique_lines) {
    if (line.weapon != weapon) continue;
    // An unlearned technique, whose flag is not 1, ends the search and leaves the table's own line
    // in place.
    if (player.techniques[line.technique] != 1) return;
    copy_text(line.fifth ? fifth : fourth, line.text);
    return;
  }
}
