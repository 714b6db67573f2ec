#include "stages/stage_roster.h"

#include <algorithm>

#include "stages/stage00.h"
#include "stages/stage00C.h"
#include "stages/stage01.h"
#include "stages/stage03B.h"
#include "stages/stage05.h"
#include "stages/stage06.h"
#include "stages/stage07.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/stage32.h"
#include "stages/stage33.h"
#include "stages/stage36.h"
#include "stages/stage36B.h"
#include "stages/stage36C.h"
#include "stages/stage36D.h"
#include "stages/stage37.h"
#include "stages/stage43.h"
#include "stages/stage44.h"
#include "stages/stage44B.h"
#include "stages/stage46.h"
#include "stages/stage46B.h"
#include "stages/stage46C.h"
#include "stages/stage50.h"
#include "stages/stage57.h"
#include "stages/stage63.h"
#include "stages/stage70.h"
#include "stages/stage81.h"
#include "stages/stage85.h"
#include "stages/stage90.h"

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
    {2, "stage02", nullptr},
    {3, "stage03", nullptr},
    {4, "stage04", nullptr},
    {5, "stage05", &make<stage05>},
    {6, "stage06", &make<stage06>},
    {7, "stage07", &make<stage07>},
    {8, "stage08", nullptr},
    {10, "stage10", nullptr},
    {11, "stage11", nullptr},
    {12, "stage12", nullptr},
    {13, "stage13", &make<stage13>},
    {14, "stage14", &make<stage14>},
    {15, "stage15", nullptr},
    {16, "stage16", nullptr},
    {17, "stage17", nullptr},
    {18, "stage18", nullptr},
    {20, "stage20", nullptr},
    {21, "stage21", nullptr},
    {22, "stage22", &make<stage22>},
    {23, "stage23", &make<stage23>},
    {24, "stage24", &make<stage24>},
    {25, "stage25", &make<stage25>},
    {26, "stage26", nullptr},
    {27, "stage27", nullptr},
    {28, "stage28", nullptr},
    {30, "stage30", nullptr},
    {31, "stage31", nullptr},
    {32, "stage32", &make<stage32>},
    {33, "stage33", &make<stage33>},
    {34, "stage34", nullptr},
    {35, "stage35", nullptr},
    {36, "stage36", &make<stage36>},
    {37, "stage37", &make<stage37>},
    {38, "stage38", nullptr},
    {40, "stage40", nullptr},
    {41, "stage41", nullptr},
    {42, "stage42", nullptr},
    {43, "stage43", &make<stage43>},
    {44, "stage44", &make<stage44>},
    {45, "stage45", nullptr},
    {46, "stage46", &make<stage46>},
    {47, "stage47", nullptr},
    {48, "stage48", nullptr},
    {50, "stage50", &make<stage50>},
    {51, "stage51", nullptr},
    {52, "stage52", nullptr},
    {53, "stage53", nullptr},
    {54, "stage54", nullptr},
    {55, "stage55", nullptr},
    {56, "stage56", nullptr},
    {57, "stage57", &make<stage57>},
    {58, "stage58", nullptr},
    {60, "stage60", nullptr},
    {61, "stage61", nullptr},
    {62, "stage62", nullptr},
    {63, "stage63", &make<stage63>},
    {64, "stage64", nullptr},
    {65, "stage65", nullptr},
    {66, "stage66", nullptr},
    {67, "stage67", nullptr},
    {68, "stage68", nullptr},
    {70, "stage70", &make<stage70>},
    {71, "stage71", nullptr},
    {72, "stage72", nullptr},
    {73, "stage73", nullptr},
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
    {101, "stage20B", nullptr},
    {102, "stage00B", nullptr},
    {103, "stage33B", nullptr},
    {104, "stage43B", nullptr},
    {105, "stage04B", nullptr},
    {106, "stage44B", &make<stage44B>},
    {107, "stage50B", nullptr},
    {108, "stage15B", nullptr},
    {109, "stage70B", nullptr},
    {110, "stage71B", nullptr},
    {111, "stage27B", nullptr},
    {112, "stage27C", nullptr},
    {113, "stage37B", nullptr},
    {114, "stage46B", &make<stage46B>},
    {115, "stage46C", &make<stage46C>},
    {116, "stage46D", nullptr},
    {117, "stage57B", nullptr},
    {118, "stage65B", nullptr},
    {119, "stage65C", nullptr},
    {120, "stage76B", nullptr},
    {121, "stage66B", nullptr},
    {122, "stage66C", nullptr},
    {123, "stage66D", nullptr},
    {124, "stage66E", nullptr},
    {125, "stage80B", nullptr},
    {126, "stage80C", nullptr},
    {127, "stage81B", nullptr},
    {128, "stage82B", nullptr},
    {129, "stage82C", nullptr},
    {130, "stage82D", nullptr},
    {131, "stage83B", nullptr},
    {132, "stage87B", nullptr},
    {133, "stage87C", nullptr},
    {134, "stage87D", nullptr},
    {135, "stage87E", nullptr},
    {136, "stage44C", nullptr},
    {137, "stage02B", nullptr},
    {138, "stage10B", nullptr},
    {139, "stage85B", nullptr},
    {140, "stage36B", &make<stage36B>},
    {141, "stage36C", &make<stage36C>},
    {142, "stage36D", &make<stage36D>},
    {143, "stage36E", nullptr},
    {144, "stage90B", nullptr},
    {145, "stage91B", nullptr},
    {146, "stage91C", nullptr},
    {147, "stage96B", nullptr},
    {148, "stage96C", nullptr},
    {149, "stage96D", nullptr},
    {150, "stage96E", nullptr},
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
