#include "stages/stage_roster.h"

#include <algorithm>

#include "stages/stage00.h"
#include "stages/stage00B.h"
#include "stages/stage00C.h"
#include "stages/stage01.h"
#include "stages/stage02.h"
#include "stages/stage03.h"
#include "stages/stage03B.h"
#include "stages/stage04.h"
#include "stages/stage04B.h"
#include "stages/stage05.h"
#include "stages/stage06.h"
#include "stages/stage07.h"
#include "stages/stage10.h"
#include "stages/stage10B.h"
#include "stages/stage12.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage15.h"
#include "stages/stage15B.h"
#include "stages/stage16.h"
#include "stages/stage20.h"
#include "stages/stage20B.h"
#include "stages/stage21.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/stage27.h"
#include "stages/stage27B.h"
#include "stages/stage30.h"
#include "stages/stage31.h"
#include "stages/stage32.h"
#include "stages/stage33.h"
#include "stages/stage33B.h"
#include "stages/stage35.h"
#include "stages/stage36.h"
#include "stages/stage36B.h"
#include "stages/stage36C.h"
#include "stages/stage36D.h"
#include "stages/stage36E.h"
#include "stages/stage37.h"
#include "stages/stage37B.h"
#include "stages/stage40.h"
#include "stages/stage41.h"
#include "stages/stage42.h"
#include "stages/stage43.h"
#include "stages/stage43B.h"
#include "stages/stage44.h"
#include "stages/stage44B.h"
#include "stages/stage44C.h"
#include "stages/stage45.h"
#include "stages/stage46.h"
#include "stages/stage46B.h"
#include "stages/stage46C.h"
#include "stages/stage46D.h"
#include "stages/stage47.h"
#include "stages/stage50.h"
#include "stages/stage50B.h"
#include "stages/stage51.h"
#include "stages/stage52.h"
#include "stages/stage53.h"
#include "stages/stage54.h"
#include "stages/stage55.h"
#include "stages/stage57.h"
#include "stages/stage57B.h"
#include "stages/stage60.h"
#include "stages/stage61.h"
#include "stages/stage62.h"
#include "stages/stage63.h"
#include "stages/stage64.h"
#include "stages/stage65.h"
#include "stages/stage65B.h"
#include "stages/stage66E.h"
#include "stages/stage67.h"
#include "stages/stage70.h"
#include "stages/stage70B.h"
#include "stages/stage71B.h"
#include "stages/stage73.h"
#include "stages/stage80C.h"
#include "stages/stage81.h"
#include "stages/stage81B.h"
#include "stages/stage85.h"
#include "stages/stage85B.h"
#include "stages/stage87E.h"
#include "stages/stage90.h"
#include "stages/stage90B.h"
#include "stages/stage91C.h"
#include "stages/stage96E.h"

namespace {

// The whole object first, then its build: the build is the class's own.
template <class Stage>
std::unique_ptr<STAGE> make() {
  std::unique_ptr<STAGE> stage = std::make_unique<Stage>();
  stage->build();
  return stage;
}

// Every stage number of the game, in ascending order. A class not written
// yet has no maker and plays as a bare stage.
constexpr std::array<roster_entry, roster_size> roster{{
    {0, "stage00", &make<stage00>},
    {1, "stage01", &make<stage01>},
    {2, "stage02", &make<stage02>},
    {3, "stage03", &make<stage03>},
    {4, "stage04", &make<stage04>},
    {5, "stage05", &make<stage05>},
    {6, "stage06", &make<stage06>},
    {7, "stage07", &make<stage07>},
    {8, "stage08", nullptr},
    {10, "stage10", &make<stage10>},
    {11, "stage11", nullptr},
    {12, "stage12", &make<stage12>},
    {13, "stage13", &make<stage13>},
    {14, "stage14", &make<stage14>},
    {15, "stage15", &make<stage15>},
    {16, "stage16", &make<stage16>},
    {17, "stage17", nullptr},
    {18, "stage18", nullptr},
    {20, "stage20", &make<stage20>},
    {21, "stage21", &make<stage21>},
    {22, "stage22", &make<stage22>},
    {23, "stage23", &make<stage23>},
    {24, "stage24", &make<stage24>},
    {25, "stage25", &make<stage25>},
    {26, "stage26", nullptr},
    {27, "stage27", &make<stage27>},
    {28, "stage28", nullptr},
    {30, "stage30", &make<stage30>},
    {31, "stage31", &make<stage31>},
    {32, "stage32", &make<stage32>},
    {33, "stage33", &make<stage33>},
    {34, "stage34", nullptr},
    {35, "stage35", &make<stage35>},
    {36, "stage36", &make<stage36>},
    {37, "stage37", &make<stage37>},
    {38, "stage38", nullptr},
    {40, "stage40", &make<stage40>},
    {41, "stage41", &make<stage41>},
    {42, "stage42", &make<stage42>},
    {43, "stage43", &make<stage43>},
    {44, "stage44", &make<stage44>},
    {45, "stage45", &make<stage45>},
    {46, "stage46", &make<stage46>},
    {47, "stage47", &make<stage47>},
    {48, "stage48", nullptr},
    {50, "stage50", &make<stage50>},
    {51, "stage51", &make<stage51>},
    {52, "stage52", &make<stage52>},
    {53, "stage53", &make<stage53>},
    {54, "stage54", &make<stage54>},
    {55, "stage55", &make<stage55>},
    {56, "stage56", nullptr},
    {57, "stage57", &make<stage57>},
    {58, "stage58", nullptr},
    {60, "stage60", &make<stage60>},
    {61, "stage61", &make<stage61>},
    {62, "stage62", &make<stage62>},
    {63, "stage63", &make<stage63>},
    {64, "stage64", &make<stage64>},
    {65, "stage65", &make<stage65>},
    {66, "stage66", nullptr},
    {67, "stage67", &make<stage67>},
    {68, "stage68", nullptr},
    {70, "stage70", &make<stage70>},
    {71, "stage71", nullptr},
    {72, "stage72", nullptr},
    {73, "stage73", &make<stage73>},
    {74, "stage74", nullptr},
    {75, "stage75", nullptr},
    {76, "stage76", nullptr},
    {77, "stage77", nullptr},
    {78, "stage78", nullptr},
    {80, "stage80", nullptr},
    {81, "stage81", &make<stage81>},
    {82, "stage82", nullptr},
    {83, "stage83", nullptr},
    {84, "stage84", nullptr},
    {85, "stage85", &make<stage85>},
    {86, "stage86", nullptr},
    {87, "stage87", nullptr},
    {88, "stage88", nullptr},
    {90, "stage90", &make<stage90>},
    {91, "stage91", nullptr},
    {92, "stage92", nullptr},
    {93, "stage93", nullptr},
    {94, "stage94", nullptr},
    {95, "stage95", nullptr},
    {96, "stage96", nullptr},
    {97, "stage97", nullptr},
    {98, "stage98", nullptr},
    {100, "stage03B", &make<stage03B>},
    {101, "stage20B", &make<stage20B>},
    {102, "stage00B", &make<stage00B>},
    {103, "stage33B", &make<stage33B>},
    {104, "stage43B", &make<stage43B>},
    {105, "stage04B", &make<stage04B>},
    {106, "stage44B", &make<stage44B>},
    {107, "stage50B", &make<stage50B>},
    {108, "stage15B", &make<stage15B>},
    {109, "stage70B", &make<stage70B>},
    {110, "stage71B", &make<stage71B>},
    {111, "stage27B", &make<stage27B>},
    {112, "stage27C", nullptr},
    {113, "stage37B", &make<stage37B>},
    {114, "stage46B", &make<stage46B>},
    {115, "stage46C", &make<stage46C>},
    {116, "stage46D", &make<stage46D>},
    {117, "stage57B", &make<stage57B>},
    {118, "stage65B", &make<stage65B>},
    {119, "stage65C", nullptr},
    {120, "stage76B", nullptr},
    {121, "stage66B", nullptr},
    {122, "stage66C", nullptr},
    {123, "stage66D", nullptr},
    {124, "stage66E", &make<stage66E>},
    {125, "stage80B", nullptr},
    {126, "stage80C", &make<stage80C>},
    {127, "stage81B", &make<stage81B>},
    {128, "stage82B", nullptr},
    {129, "stage82C", nullptr},
    {130, "stage82D", nullptr},
    {131, "stage83B", nullptr},
    {132, "stage87B", nullptr},
    {133, "stage87C", nullptr},
    {134, "stage87D", nullptr},
    {135, "stage87E", &make<stage87E>},
    {136, "stage44C", &make<stage44C>},
    {137, "stage02B", nullptr},
    {138, "stage10B", &make<stage10B>},
    {139, "stage85B", &make<stage85B>},
    {140, "stage36B", &make<stage36B>},
    {141, "stage36C", &make<stage36C>},
    {142, "stage36D", &make<stage36D>},
    {143, "stage36E", &make<stage36E>},
    {144, "stage90B", &make<stage90B>},
    {145, "stage91B", nullptr},
    {146, "stage91C", &make<stage91C>},
    {147, "stage96B", nullptr},
    {148, "stage96C", nullptr},
    {149, "stage96D", nullptr},
    {150, "stage96E", &make<stage96E>},
    {151, "stage96F", nullptr},
    {200, "stage00C", &make<stage00C>},
}};

static_assert(std::is_sorted(roster.begin(), roster.end(),
                             [](const roster_entry& a, const roster_entry& b) {
                               return a.number < b.number;
                             }));

}  // namespace

std::span<const roster_entry> stage_roster() { return roster; }

const roster_entry* find_stage(int32_t number) {
  const auto it = std::lower_bound(
      roster.begin(), roster.end(), number,
      [](const roster_entry& e, int32_t n) { return e.number < n; });
  return it != roster.end() && it->number == number ? &*it : nullptr;
}

std::unique_ptr<STAGE> make_stage(int32_t number) {
  const roster_entry* entry = find_stage(number);
  // A number the game does not know leads to the first town.
  if (entry == nullptr) entry = find_stage(0);
  if (entry->make == nullptr) return std::make_unique<STAGE>();
  return entry->make();
}
