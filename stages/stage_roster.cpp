/*
 * Maps each stage number to its class through one compile-time table whose entries carry the
 * number, the class name as text and a factory function. Each factory is an instance of make,
 * which allocates the concrete stage class, runs its build and hands it back owned as a STAGE. A
 * static_assert proves the table ascending by number, which is what lets find_stage look a number
 * up by binary search. make_stage goes through find_stage and falls back to stage 0 when a number
 * is absent, while stage_roster exposes the whole table read-only.
 */
#include "stages/stage_roster.h"

#include <algorithm>

#include "stages/stage00.h"
#include "stages/stage00B.h"
#include "stages/stage00C.h"
#include "stages/stage01.h"
#include "stages/stage02.h"
#include "stages/stage02B.h"
#include "stages/stage03.h"
#include "stages/stage03B.h"
#include "stages/stage04.h"
#include "stages/stage04B.h"
#include "stages/stage05.h"
#include "stages/stage06.h"
#include "stages/stage07.h"
#include "stages/stage08.h"
#include "stages/stage10.h"
#include "stages/stage10B.h"
#include "stages/stage11.h"
#include "stages/stage12.h"
#include "stages/stage13.h"
#include "stages/stage14.h"
#include "stages/stage15.h"
#include "stages/stage15B.h"
#include "stages/stage16.h"
#include "stages/stage17.h"
#include "stages/stage18.h"
#include "stages/stage20.h"
#include "stages/stage20B.h"
#include "stages/stage21.h"
#include "stages/stage22.h"
#include "stages/stage23.h"
#include "stages/stage24.h"
#include "stages/stage25.h"
#include "stages/stage26.h"
#include "stages/stage27.h"
#include "stages/stage27B.h"
#include "stages/stage27C.h"
#include "stages/stage28.h"
#include "stages/stage30.h"
#include "stages/stage31.h"
#include "stages/stage32.h"
#include "stages/stage33.h"
#include "stages/stage33B.h"
#include "stages/stage34.h"
#include "stages/stage35.h"
#include "stages/stage36.h"
#include "stages/stage36B.h"
#include "stages/stage36C.h"
#include "stages/stage36D.h"
#include "stages/stage36E.h"
#include "stages/stage37.h"
#include "stages/stage37B.h"
#include "stages/stage38.h"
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
#include "stages/stage48.h"
#include "stages/stage50.h"
#include "stages/stage50B.h"
#include "stages/stage51.h"
#include "stages/stage52.h"
#include "stages/stage53.h"
#include "stages/stage54.h"
#include "stages/stage55.h"
#include "stages/stage56.h"
#include "stages/stage57.h"
#include "stages/stage57B.h"
#include "stages/stage58.h"
#include "stages/stage60.h"
#include "stages/stage61.h"
#include "stages/stage62.h"
#include "stages/stage63.h"
#include "stages/stage64.h"
#include "stages/stage65.h"
#include "stages/stage65B.h"
#include "stages/stage65C.h"
#include "stages/stage66.h"
#include "stages/stage66B.h"
#include "stages/stage66C.h"
#include "stages/stage66D.h"
#include "stages/stage66E.h"
#include "stages/stage67.h"
#include "stages/stage68.h"
#include "stages/stage70.h"
#include "stages/stage70B.h"
#include "stages/stage71.h"
#include "stages/stage71B.h"
#include "stages/stage72.h"
#include "stages/stage73.h"
#include "stages/stage74.h"
#include "stages/stage75.h"
#include "stages/stage76.h"
#include "stages/stage76B.h"
#include "stages/stage77.h"
#include "stages/stage78.h"
#include "stages/stage80.h"
#include "stages/stage80B.h"
#include "stages/stage80C.h"
#include "stages/stage81.h"
#include "stages/stage81B.h"
#include "stages/stage82.h"
#include "stages/stage82B.h"
#include "stages/stage82C.h"
#include "stages/stage82D.h"
#include "stages/stage83.h"
#include "stages/stage83B.h"
#include "stages/stage84.h"
#include "stages/stage85.h"
#include "stages/stage85B.h"
#include "stages/stage86.h"
#include "stages/stage87.h"
#include "stages/stage87B.h"
#include "stages/stage87C.h"
#include "stages/stage87D.h"
#include "stages/stage87E.h"
#include "stages/stage88.h"
#include "stages/stage90.h"
#include "stages/stage90B.h"
#include "stages/stage91.h"
#include "stages/stage91B.h"
#include "stages/stage91C.h"
#include "stages/stage92.h"
#include "stages/stage93.h"
#include "stages/stage94.h"
#include "stages/stage95.h"
#include "stages/stage96.h"
#include "stages/stage96B.h"
#include "stages/stage96C.h"
#include "stages/stage96D.h"
#include "stages/stage96E.h"
#include "stages/stage96F.h"
#include "stages/stage97.h"
#include "stages/stage98.h"

namespace {

// The whole object first, then its build: the build is the class's own.
template <class Stage>
std::unique_ptr<STAGE> make() {
  // make_unique value-initializes the concrete class, and the pointer converts to STAGE at once.
  // If either the construction or the build below throws, the unique_ptr destroys the stage while
  // unwinding, so a failed make leaves no allocation behind.
  std::unique_ptr<STAGE> stage = std::make_unique<Stage>();
  stage->build();
  // Returning the local moves the pointer out, so the caller becomes the sole owner of a stage
  // whose build has already run.
  return stage;
}

// Every stage number of the game, in ascending order, with its class.
constexpr std::array<roster_entry, roster_size> roster{{
    {0, "stage00", &make<stage00>},
    {1, "stage01", &make<stage01>},
    {2, "stage02", &make<stage02>},
    {3, "stage03", &make<stage03>},
    {4, "stage04", &make<stage04>},
    {5, "stage05", &make<stage05>},
    {6, "stage06", &make<stage06>},
    {7, "stage07", &make<stage07>},
    {8, "stage08", &make<stage08>},
    {10, "stage10", &make<stage10>},
    {11, "stage11", &make<stage11>},
    {12, "stage12", &make<stage12>},
    {13, "stage13", &make<stage13>},
    {14, "stage14", &make<stage14>},
    {15, "stage15", &make<stage15>},
    {16, "stage16", &make<stage16>},
    {17, "stage17", &make<stage17>},
    {18, "stage18", &make<stage18>},
    {20, "stage20", &make<stage20>},
    {21, "stage21", &make<stage21>},
    {22, "stage22", &make<stage22>},
    {23, "stage23", &make<stage23>},
    {24, "stage24", &make<stage24>},
    {25, "stage25", &make<stage25>},
    {26, "stage26", &make<stage26>},
    {27, "stage27", &make<stage27>},
    {28, "stage28", &make<stage28>},
    {30, "stage30", &make<stage30>},
    {31, "stage31", &make<stage31>},
    {32, "stage32", &make<stage32>},
    {33, "stage33", &make<stage33>},
    {34, "stage34", &make<stage34>},
    {35, "stage35", &make<stage35>},
    {36, "stage36", &make<stage36>},
    {37, "stage37", &make<stage37>},
    {38, "stage38", &make<stage38>},
    {40, "stage40", &make<stage40>},
    {41, "stage41", &make<stage41>},
    {42, "stage42", &make<stage42>},
    {43, "stage43", &make<stage43>},
    {44, "stage44", &make<stage44>},
    {45, "stage45", &make<stage45>},
    {46, "stage46", &make<stage46>},
    {47, "stage47", &make<stage47>},
    {48, "stage48", &make<stage48>},
    {50, "stage50", &make<stage50>},
    {51, "stage51", &make<stage51>},
    {52, "stage52", &make<stage52>},
    {53, "stage53", &make<stage53>},
    {54, "stage54", &make<stage54>},
    {55, "stage55", &make<stage55>},
    {56, "stage56", &make<stage56>},
    {57, "stage57", &make<stage57>},
    {58, "stage58", &make<stage58>},
    {60, "stage60", &make<stage60>},
    {61, "stage61", &make<stage61>},
    {62, "stage62", &make<stage62>},
    {63, "stage63", &make<stage63>},
    {64, "stage64", &make<stage64>},
    {65, "stage65", &make<stage65>},
    {66, "stage66", &make<stage66>},
    {67, "stage67", &make<stage67>},
    {68, "stage68", &make<stage68>},
    {70, "stage70", &make<stage70>},
    {71, "stage71", &make<stage71>},
    {72, "stage72", &make<stage72>},
    {73, "stage73", &make<stage73>},
    {74, "stage74", &make<stage74>},
    {75, "stage75", &make<stage75>},
    {76, "stage76", &make<stage76>},
    {77, "stage77", &make<stage77>},
    {78, "stage78", &make<stage78>},
    {80, "stage80", &make<stage80>},
    {81, "stage81", &make<stage81>},
    {82, "stage82", &make<stage82>},
    {83, "stage83", &make<stage83>},
    {84, "stage84", &make<stage84>},
    {85, "stage85", &make<stage85>},
    {86, "stage86", &make<stage86>},
    {87, "stage87", &make<stage87>},
    {88, "stage88", &make<stage88>},
    {90, "stage90", &make<stage90>},
    {91, "stage91", &make<stage91>},
    {92, "stage92", &make<stage92>},
    {93, "stage93", &make<stage93>},
    {94, "stage94", &make<stage94>},
    {95, "stage95", &make<stage95>},
    {96, "stage96", &make<stage96>},
    {97, "stage97", &make<stage97>},
    {98, "stage98", &make<stage98>},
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
    {112, "stage27C", &make<stage27C>},
    {113, "stage37B", &make<stage37B>},
    {114, "stage46B", &make<stage46B>},
    {115, "stage46C", &make<stage46C>},
    {116, "stage46D", &make<stage46D>},
    {117, "stage57B", &make<stage57B>},
    {118, "stage65B", &make<stage65B>},
    {119, "stage65C", &make<stage65C>},
    {120, "stage76B", &make<stage76B>},
    {121, "stage66B", &make<stage66B>},
    {122, "stage66C", &make<stage66C>},
    {123, "stage66D", &make<stage66D>},
    {124, "stage66E", &make<stage66E>},
    {125, "stage80B", &make<stage80B>},
    {126, "stage80C", &make<stage80C>},
    {127, "stage81B", &make<stage81B>},
    {128, "stage82B", &make<stage82B>},
    {129, "stage82C", &make<stage82C>},
    {130, "stage82D", &make<stage82D>},
    {131, "stage83B", &make<stage83B>},
    {132, "stage87B", &make<stage87B>},
    {133, "stage87C", &make<stage87C>},
    {134, "stage87D", &make<stage87D>},
    {135, "stage87E", &make<stage87E>},
    {136, "stage44C", &make<stage44C>},
    {137, "stage02B", &make<stage02B>},
    {138, "stage10B", &make<stage10B>},
    {139, "stage85B", &make<stage85B>},
    {140, "stage36B", &make<stage36B>},
    {141, "stage36C", &make<stage36C>},
    {142, "stage36D", &make<stage36D>},
    {143, "stage36E", &make<stage36E>},
    {144, "stage90B", &make<stage90B>},
    {145, "stage91B", &make<stage91B>},
    {146, "stage91C", &make<stage91C>},
    {147, "stage96B", &make<stage96B>},
    {148, "stage96C", &make<stage96C>},
    {149, "stage96D", &make<stage96D>},
    {150, "stage96E", &make<stage96E>},
    {151, "stage96F", &make<stage96F>},
    {200, "stage00C", &make<stage00C>},
}};

// find_stage's lower_bound only works on a table ascending by number, so an entry put out of order
// fails the compile here instead of making lookups miss. The array also holds exactly roster_size
// entries; a shorter initializer list leaves default entries with number 0 after 200, and this
// check rejects that too.
static_assert(std::is_sorted(roster.begin(), roster.end(),
                             [](const roster_entry& a, const roster_entry& b) {
                               // The strict less-than lets equal neighbours pass, so a duplicated
                               // number compiles; find_stage then always returns the first of the
                               // duplicates.
                               return a.number < b.number;
                             }));

}  // namespace

// The span views the table in static storage, so it stays valid for the whole run. Its size is
// roster_size, and its order is the table's ascending order, which is not the 0-98, 100-151, 200
// grouping of the class names.
std::span<const roster_entry> stage_roster() { return roster; }

// Binary search over the sorted table. For example, 151 finds the stage96F entry. 9 lands on the
// entry for 10, whose number differs, so it gives null. -1 lands on entry 0 and also gives null,
// and 300 runs past the end and gives null.
const roster_entry* find_stage(int32_t number) {
  // lower_bound passes the table element first and the searched number second, which is why the
  // lambda takes its arguments in that order. It yields the first entry whose number is not below
  // the one asked for.
  const auto it = std::lower_bound(
      roster.begin(), roster.end(), number,
      [](const roster_entry& e, int32_t n) { return e.number < n; });
  // The end test must come first; dereferencing end, as happens for any number above 200, would
  // read past the array.
  return it != roster.end() && it->number == number ? &*it : nullptr;
}

// Always returns a built stage; it never returns null for an unknown number.
std::unique_ptr<STAGE> make_stage(int32_t number) {
  // A miss here covers both the gaps in the numbering (9, 19, ..., 99, 152-199) and any number
  // outside 0-200.
  const roster_entry* entry = find_stage(number);
  // A number the game does not know leads to the first town.
  if (entry == nullptr) entry = find_stage(0);
  // Entry 0 is in the table, so after the fallback entry is non-null. Every listed entry names a
  // make instance, so the call has a target.
  return entry->make();
}
