// Every picture of the game: the files in load order, their cell layout and
// the slot each file's group takes in image_handles. Other code names an
// image by its file and cell: images("Image\\efect01.png")[2].
#pragma once

#include <array>
#include <string_view>

#include "platform/platform.h"

// One picture file. cells 0 means a single picture; otherwise a sheet of
// cells cut across x down, each cell_width x cell_height.
struct image_file {
  // Exact key for images() and image_group_slots; both compare the whole string, backslash
  // included, and image_file_index returns the first match, so every name must be unique.
  std::string_view name;
  // Cells actually used, which can be fewer than across times down: efect59.png fills 7 of its 5 x
  // 2 grid and mari01.png 21 of 3 x 7. Here 0 and 1 both give a group of one slot.
  int cells = 0;
  // Nothing in this header reads across, down or the cell size; the slot layout depends only on
  // cells and the name.
  int across = 0;
  int down = 0;
  int cell_width = 0;
  int cell_height = 0;
};

// Slot order follows this array: each group starts where the previous one ends, so inserting,
// removing or reordering an entry moves every later group, the ending pictures included. The 287
// must equal the number of entries; with fewer initializers the rest would be value-initialized
// with empty names, and each would still take one slot.
inline constexpr std::array<image_file, 287> image_files{{
    {"Image\\senseimapchara.png", 4, 3, 3, 30, 30},
    {"Image\\marimapchara.png", 4, 3, 3, 30, 30},
    {"Image\\mapchara.png", 4, 3, 3, 30, 30},
    {"Image\\messe.png", 18, 18, 1, 50, 50},
    {"Image\\nextmenu.png", 5, 5, 1, 15, 15},
    {"Image\\object.png", 2, 2, 1, 20, 20},
    {"Image\\weakpoint.png", 3, 1, 3, 100, 20},
    {"Image\\resistpoint.png", 0, 0, 0, 0, 0},
    {"Image\\blockpoint.png", 0, 0, 0, 0, 0},
    {"Image\\whitedot.png", 0, 0, 0, 0, 0},
    {"Image\\blackdot.png", 0, 0, 0, 0, 0},
    {"Image\\reddot.png", 0, 0, 0, 0, 0},
    {"Image\\door.png", 0, 0, 0, 0, 0},
    {"Image\\enemylife.png", 0, 0, 0, 0, 0},
    {"Image\\stetus.png", 0, 0, 0, 0, 0},
    {"Image\\treasure.png", 0, 0, 0, 0, 0},
    {"Image\\face.png", 30, 30, 1, 90, 90},
    {"Image\\messewindow.png", 0, 0, 0, 0, 0},
    {"Image\\darkback.png", 0, 0, 0, 0, 0},
    {"Image\\redback.png", 0, 0, 0, 0, 0},
    {"Image\\back1.png", 0, 0, 0, 0, 0},
    {"Image\\back1B.png", 0, 0, 0, 0, 0},
    {"Image\\back1Y.png", 0, 0, 0, 0, 0},
    {"Image\\back2.png", 0, 0, 0, 0, 0},
    {"Image\\back3.png", 0, 0, 0, 0, 0},
    {"Image\\back3B.png", 0, 0, 0, 0, 0},
    {"Image\\back4.png", 0, 0, 0, 0, 0},
    {"Image\\back5.png", 0, 0, 0, 0, 0},
    {"Image\\back6.png", 0, 0, 0, 0, 0},
    {"Image\\back7.png", 0, 0, 0, 0, 0},
    {"Image\\back8.png", 0, 0, 0, 0, 0},
    {"Image\\back8B.png", 0, 0, 0, 0, 0},
    {"Image\\back9.png", 0, 0, 0, 0, 0},
    {"Image\\back10.png", 0, 0, 0, 0, 0},
    {"Image\\back11.png", 0, 0, 0, 0, 0},
    {"Image\\back12.png", 0, 0, 0, 0, 0},
    {"Image\\back13.png", 0, 0, 0, 0, 0},
    {"Image\\title1.png", 0, 0, 0, 0, 0},
    {"Image\\title2.png", 0, 0, 0, 0, 0},
    {"Image\\title3.png", 0, 0, 0, 0, 0},
    {"Image\\title4.png", 0, 0, 0, 0, 0},
    {"Image\\title5.png", 0, 0, 0, 0, 0},
    {"Image\\titleback.png", 0, 0, 0, 0, 0},
    {"Image\\step.png", 2, 2, 1, 50, 6},
    {"Image\\step3.png", 0, 0, 0, 0, 0},
    {"Image\\stageclear.png", 4, 1, 4, 300, 60},
    {"Image\\charge.png", 2, 2, 1, 96, 96},
    {"Image\\tyougauge.png", 2, 2, 1, 11, 52},
    {"Image\\hukidasi.png", 0, 0, 0, 0, 0},
    {"Image\\equip.png", 0, 0, 0, 0, 0},
    {"Image\\mskill.png", 22, 22, 1, 50, 50},
    {"Image\\mariskill.png", 10, 10, 1, 50, 50},
    {"Image\\senseiskill.png", 5, 5, 1, 50, 50},
    {"Image\\fieldback.png", 4, 2, 2, 50, 50},
    {"Image\\fieldmap.png", 0, 0, 0, 0, 0},
    {"Image\\stalker.png", 0, 0, 0, 0, 0},
    {"Image\\fieldblack.png", 0, 0, 0, 0, 0},
    {"Image\\efect01.png", 3, 1, 3, 60, 30},
    {"Image\\efect02.png", 2, 2, 1, 30, 30},
    {"Image\\efect03.png", 3, 3, 1, 130, 80},
    {"Image\\efect04.png", 2, 2, 1, 96, 96},
    {"Image\\efect05.png", 2, 2, 1, 25, 25},
    {"Image\\efect06.png", 2, 2, 1, 178, 123},
    {"Image\\efect07.png", 4, 4, 1, 30, 30},
    {"Image\\efect08.png", 2, 2, 1, 30, 30},
    {"Image\\efect09.png", 2, 2, 1, 30, 30},
    {"Image\\efect10.png", 2, 2, 1, 80, 80},
    {"Image\\efect11.png", 4, 4, 1, 50, 95},
    {"Image\\efect12.png", 3, 1, 3, 60, 60},
    {"Image\\efect13.png", 3, 3, 1, 50, 50},
    {"Image\\efect14.png", 3, 3, 1, 60, 120},
    {"Image\\efect15.png", 2, 2, 1, 30, 30},
    {"Image\\efect16.png", 3, 3, 1, 40, 50},
    {"Image\\efect17.png", 3, 3, 1, 100, 100},
    {"Image\\efect18.png", 2, 2, 1, 100, 100},
    {"Image\\efect19.png", 2, 2, 1, 20, 20},
    {"Image\\efect20.png", 8, 8, 1, 100, 100},
    {"Image\\efect21.png", 2, 2, 1, 30, 30},
    {"Image\\efect22.png", 1, 1, 1, 300, 100},
    {"Image\\efect23.png", 1, 1, 1, 40, 40},
    {"Image\\efect24.png", 3, 3, 1, 100, 200},
    {"Image\\efect25.png", 2, 2, 1, 30, 30},
    {"Image\\efect26.png", 4, 4, 1, 60, 120},
    {"Image\\efect27.png", 3, 3, 1, 30, 30},
    {"Image\\efect28.png", 2, 2, 1, 40, 40},
    {"Image\\efect29.png", 2, 1, 2, 200, 100},
    {"Image\\efect30.png", 3, 3, 1, 30, 30},
    {"Image\\efect31.png", 4, 4, 1, 50, 200},
    {"Image\\efect32.png", 1, 1, 1, 150, 30},
    {"Image\\efect32b.png", 4, 4, 1, 50, 30},
    {"Image\\efect33.png", 1, 1, 1, 30, 30},
    {"Image\\efect34.png", 1, 1, 1, 40, 40},
    {"Image\\efect35.png", 5, 5, 1, 112, 112},
    {"Image\\efect36.png", 6, 2, 3, 150, 150},
    {"Image\\efect37.png", 8, 4, 2, 200, 300},
    {"Image\\efect38.png", 1, 1, 1, 30, 30},
    {"Image\\efect39.png", 2, 2, 1, 100, 100},
    {"Image\\efect40.png", 3, 3, 1, 50, 50},
    {"Image\\efect41.png", 3, 3, 1, 30, 30},
    {"Image\\efect42.png", 2, 2, 1, 30, 30},
    {"Image\\efect43.png", 3, 3, 1, 50, 50},
    {"Image\\efect44.png", 2, 2, 1, 50, 50},
    {"Image\\efect45.png", 2, 2, 1, 50, 100},
    {"Image\\efect46.png", 2, 2, 1, 150, 150},
    {"Image\\efect47.png", 1, 1, 1, 200, 200},
    {"Image\\efect48.png", 1, 1, 1, 40, 40},
    {"Image\\efect49.png", 1, 1, 1, 30, 30},
    {"Image\\efect50.png", 2, 2, 1, 100, 100},
    {"Image\\efect52.png", 3, 3, 1, 10, 20},
    {"Image\\efect53.png", 2, 2, 1, 50, 50},
    {"Image\\efect54.png", 1, 1, 1, 200, 200},
    {"Image\\efect55.png", 2, 2, 1, 20, 20},
    {"Image\\efect56.png", 2, 2, 1, 60, 60},
    {"Image\\efect57.png", 4, 4, 1, 100, 100},
    {"Image\\efect58.png", 2, 2, 1, 60, 120},
    {"Image\\efect59.png", 7, 5, 2, 54, 54},
    {"Image\\efect60.png", 1, 1, 1, 30, 30},
    {"Image\\efect61.png", 2, 2, 1, 30, 30},
    {"Image\\efect62.png", 2, 2, 1, 45, 45},
    {"Image\\efect63.png", 10, 10, 1, 100, 100},
    {"Image\\efect64.png", 2, 2, 1, 96, 96},
    {"Image\\efect65.png", 2, 2, 1, 60, 120},
    {"Image\\efect66.png", 2, 2, 1, 10, 10},
    {"Image\\efect67.png", 2, 2, 1, 20, 20},
    {"Image\\efect68.png", 2, 2, 1, 20, 20},
    {"Image\\efect69.png", 2, 2, 1, 30, 30},
    {"Image\\efect70.png", 2, 2, 1, 60, 60},
    {"Image\\efect71.png", 2, 2, 1, 30, 60},
    {"Image\\efect72.png", 2, 2, 1, 50, 50},
    {"Image\\efect73.png", 2, 2, 1, 10, 10},
    {"Image\\efect74.png", 1, 1, 1, 150, 400},
    {"Image\\efect75.png", 3, 1, 3, 60, 120},
    {"Image\\efect76.png", 6, 6, 1, 96, 11},
    {"Image\\efect77.png", 16, 5, 4, 96, 96},
    {"Image\\efect78.png", 1, 1, 1, 40, 40},
    {"Image\\efect79.png", 1, 1, 1, 70, 25},
    {"Image\\efect80.png", 5, 5, 1, 120, 30},
    {"Image\\efect81.png", 8, 2, 4, 20, 20},
    {"Image\\efect82.png", 1, 1, 1, 50, 50},
    {"Image\\efect83.png", 1, 1, 1, 300, 300},
    {"Image\\efect84.png", 15, 5, 3, 96, 96},
    {"Image\\efect85.png", 3, 3, 1, 70, 200},
    {"Image\\efect86.png", 2, 2, 1, 20, 20},
    {"Image\\efect87.png", 1, 1, 1, 50, 50},
    {"Image\\efect88.png", 2, 2, 1, 150, 150},
    {"Image\\efect89.png", 2, 2, 1, 150, 150},
    {"Image\\wing.png", 1, 1, 1, 100, 70},
    {"Image\\alt.png", 3, 3, 1, 100, 100},
    {"Image\\alt2.png", 3, 3, 1, 200, 200},
    {"Image\\target.png", 2, 2, 1, 30, 30},
    {"Image\\gorozo01.png", 3, 3, 1, 100, 100},
    {"Image\\gorozo02.png", 3, 3, 1, 100, 100},
    {"Image\\gorozo03.png", 2, 2, 1, 600, 600},
    {"Image\\change.png", 8, 8, 1, 80, 80},
    {"Image\\kibaku.png", 3, 3, 1, 50, 50},
    {"Image\\nukenuke.png", 3, 3, 1, 50, 150},
    {"Image\\nukenuke2.png", 3, 3, 1, 50, 150},
    {"Image\\nukezonbi.png", 4, 4, 1, 50, 150},
    {"Image\\father.png", 6, 3, 2, 100, 100},
    {"Image\\banuan.png", 2, 2, 1, 50, 50},
    {"Image\\banuan2.png", 2, 2, 1, 50, 50},
    {"Image\\monban.png", 2, 2, 1, 150, 150},
    {"Image\\pei.png", 2, 2, 1, 50, 100},
    {"Image\\seikisi.png", 5, 5, 1, 50, 50},
    {"Image\\barumu.png", 2, 2, 1, 250, 250},
    {"Image\\hit01.png", 8, 8, 1, 96, 96},
    {"Image\\hit02.png", 4, 4, 1, 60, 60},
    {"Image\\hit03.png", 2, 2, 1, 60, 70},
    {"Image\\hit04.png", 2, 2, 1, 60, 60},
    {"Image\\hit05.png", 2, 2, 1, 60, 60},
    {"Image\\hit06.png", 5, 5, 1, 96, 96},
    {"Image\\hit07.png", 5, 5, 1, 96, 96},
    {"Image\\hit08.png", 2, 2, 1, 60, 60},
    {"Image\\hit09.png", 8, 8, 1, 96, 96},
    {"Image\\hit10.png", 5, 5, 1, 112, 112},
    {"Image\\bnum.png", 10, 10, 1, 26, 30},
    {"Image\\gnum.png", 10, 10, 1, 26, 30},
    {"Image\\rnum.png", 10, 10, 1, 26, 30},
    {"Image\\num.png", 10, 10, 1, 26, 30},
    {"Image\\num2.png", 10, 10, 1, 20, 34},
    {"Image\\num3.png", 10, 10, 1, 10, 17},
    {"Image\\laly.png", 2, 2, 1, 50, 50},
    {"Image\\laly2.png", 2, 2, 1, 50, 50},
    {"Image\\laly3.png", 2, 2, 1, 50, 50},
    {"Image\\laly4.png", 2, 2, 1, 50, 50},
    {"Image\\akusan.png", 3, 3, 1, 50, 50},
    {"Image\\akusan2.png", 3, 3, 1, 50, 50},
    {"Image\\akusan3.png", 3, 3, 1, 50, 50},
    {"Image\\akusan4.png", 3, 3, 1, 50, 50},
    {"Image\\sensei.png", 4, 4, 1, 200, 200},
    {"Image\\nochi01.png", 5, 3, 3, 50, 50},
    {"Image\\nochi02.png", 5, 3, 3, 50, 50},
    {"Image\\nochi00.png", 4, 4, 1, 50, 150},
    {"Image\\nochi03.png", 4, 4, 1, 200, 200},
    {"Image\\nochi07.png", 4, 4, 1, 200, 200},
    {"Image\\nochi08.png", 5, 3, 3, 50, 50},
    {"Image\\nochi09.png", 5, 3, 3, 50, 50},
    {"Image\\tintara01.png", 3, 3, 1, 50, 100},
    {"Image\\purutin.png", 4, 4, 1, 50, 50},
    {"Image\\purutin2.png", 4, 4, 1, 50, 100},
    {"Image\\purutin3.png", 3, 3, 1, 200, 200},
    {"Image\\purutin4.png", 2, 2, 1, 150, 150},
    {"Image\\hetoro.png", 4, 4, 1, 50, 50},
    {"Image\\hetoro2.png", 4, 4, 1, 50, 50},
    {"Image\\mimizu01.png", 8, 2, 4, 100, 50},
    {"Image\\mimizu02.png", 8, 2, 4, 100, 50},
    {"Image\\mimizu03.png", 8, 2, 4, 100, 50},
    {"Image\\goal.png", 3, 3, 1, 50, 50},
    {"Image\\mari01.png", 21, 3, 7, 30, 30},
    {"Image\\mari02.png", 21, 3, 7, 30, 30},
    {"Image\\godmari.png", 6, 6, 1, 100, 100},
    {"Image\\gaburahamu.png", 2, 1, 2, 100, 50},
    {"Image\\gaburahamu2.png", 2, 1, 2, 100, 50},
    {"Image\\upeperobo.png", 2, 2, 1, 225, 300},
    {"Image\\mother.png", 4, 4, 1, 100, 100},
    {"Image\\mandf.png", 5, 5, 1, 100, 150},
    {"Image\\ban.png", 6, 2, 3, 100, 50},
    {"Image\\ban2.png", 6, 2, 3, 100, 50},
    {"Image\\ban22.png", 2, 2, 1, 100, 150},
    {"Image\\gan.png", 2, 2, 1, 50, 100},
    {"Image\\ganura.png", 2, 2, 1, 50, 100},
    {"Image\\paper.png", 2, 2, 1, 50, 100},
    {"Image\\paper2.png", 2, 2, 1, 50, 100},
    {"Image\\sanme.png", 2, 2, 1, 50, 50},
    {"Image\\sanmeura.png", 2, 2, 1, 50, 50},
    {"Image\\himoq.png", 2, 2, 1, 100, 100},
    {"Image\\canon.png", 0, 0, 0, 0, 0},
    {"Image\\torisu01.png", 3, 3, 1, 50, 50},
    {"Image\\torisu02.png", 3, 3, 1, 50, 50},
    {"Image\\torisu03.png", 3, 3, 1, 50, 50},
    {"Image\\mentai01.png", 2, 2, 1, 100, 100},
    {"Image\\master.png", 4, 4, 1, 200, 200},
    {"Image\\tower.png", 2, 2, 1, 200, 100},
    {"Image\\mekani01.png", 3, 3, 1, 50, 50},
    {"Image\\mekani02.png", 3, 3, 1, 50, 50},
    {"Image\\daban.png", 4, 4, 1, 100, 100},
    {"Image\\matosu.png", 3, 3, 1, 200, 400},
    {"Image\\zanasaru.png", 5, 5, 1, 100, 100},
    {"Image\\siramu.png", 9, 9, 1, 50, 100},
    {"Image\\ningenking.png", 5, 5, 1, 100, 150},
    {"Image\\ningenking2.png", 2, 2, 1, 200, 400},
    {"Image\\tantan.png", 3, 3, 1, 100, 100},
    {"Image\\senseihit.png", 3, 3, 1, 8, 8},
    {"Image\\linekun1.png", 3, 3, 1, 50, 50},
    {"Image\\ai1.png", 4, 4, 1, 200, 200},
    {"Image\\ai2.png", 4, 4, 1, 200, 200},
    {"Image\\ai3.png", 2, 2, 1, 200, 200},
    {"Image\\hono01.png", 2, 2, 1, 100, 100},
    {"Image\\wota01.png", 2, 2, 1, 100, 100},
    {"Image\\wind01.png", 3, 3, 1, 100, 100},
    {"Image\\earth01.png", 2, 2, 1, 100, 100},
    {"Image\\meka1.png", 3, 3, 1, 50, 100},
    {"Image\\majin2.png", 3, 3, 1, 150, 150},
    {"Image\\majin3.png", 3, 3, 1, 100, 100},
    {"Image\\death.png", 4, 4, 1, 200, 200},
    {"Image\\dulvaq_r.png", 2, 2, 1, 100, 100},
    {"Image\\dulvaq_l.png", 2, 2, 1, 100, 100},
    {"Image\\dulvaq.png", 2, 2, 1, 200, 200},
    {"Image\\horigod3.png", 7, 5, 2, 200, 200},
    {"Image\\hari.png", 0, 0, 0, 0, 0},
    {"Image\\hari2.png", 0, 0, 0, 0, 0},
    {"Image\\hari3.png", 0, 0, 0, 0, 0},
    {"Image\\noroi.png", 2, 2, 1, 250, 200},
    {"Image\\ningenking3.png", 0, 0, 0, 0, 0},
    {"Image\\ulvaqsensei.png", 6, 3, 2, 30, 30},
    {"Image\\ulvaq01.png", 4, 3, 3, 30, 30},
    {"Image\\ulvaq02.png", 4, 1, 4, 42, 30},
    {"Image\\ulvaq03.png", 9, 3, 3, 30, 30},
    {"Image\\backf.png", 8, 3, 3, 600, 300},
    {"Image\\scutin0.png", 0, 0, 0, 0, 0},
    {"Image\\scutin1.png", 0, 0, 0, 0, 0},
    {"Image\\scutin2.png", 0, 0, 0, 0, 0},
    {"Image\\unify_ulvaq.png", 0, 0, 0, 0, 0},
    {"Image\\unify_mari.png", 0, 0, 0, 0, 0},
    {"Image\\unify_sensei.png", 0, 0, 0, 0, 0},
    {"Image\\cutin.png", 16, 1, 16, 450, 150},
    {"Image\\map00.png", 1, 1, 1, 50, 50},
    {"Image\\map01.png", 16, 4, 4, 25, 25},
    {"Image\\map02.png", 16, 4, 4, 25, 25},
    {"Image\\map03.png", 1, 1, 1, 50, 50},
    {"Image\\map04.png", 2, 2, 1, 50, 50},
    {"Image\\map05.png", 16, 4, 4, 25, 25},
    {"Image\\map06.png", 1, 1, 1, 50, 50},
    {"Image\\map07.png", 16, 4, 4, 25, 25},
    {"Image\\great.png", 3, 2, 2, 10, 11},
    {"Image\\maristatus.png", 2, 2, 1, 80, 80},
    {"Image\\senseistatus.png", 2, 2, 1, 80, 80},
}};

// Slots after stetus.png's own picture, so its group is 15 slots and status_parts covers the last
// 14.
inline constexpr int status_part_count = 14;
// Slots of cutin.png's group, though its sheet has 16 cells; move_portraits spans all 40, while
// images() reaches only the first 16.
inline constexpr int move_portrait_count = 40;
// Spread over three files: scutin0.png and scutin1.png take one slot each and scutin2.png takes 9
// - 2 = 7, so special_portraits, starting at scutin0.png, covers 1 + 1 + 7 = 9.
inline constexpr int special_portrait_count = 9;
// Every file whose name starts with Image\map0 takes 16 slots whatever its cells, so map00.png, a
// single picture, still reserves 16. The eight such files sit next to each other in the array,
// which tile_image's arithmetic depends on.
inline constexpr int tile_slots_per_code = 16;
// Slots after the last file's group, with no entry of their own in image_files.
inline constexpr int ending_picture_count = 24;

// Slots a file's group takes: its cells, plus the tables that live right
// after some files (status parts, the blank image, the portrait tables).
constexpr int image_group_slots(const image_file& file) {
  const std::string_view n = file.name;
  // Exact-name cases are tested first; stetus.png gets 1 + 14 = 15.
  if (n == "Image\\stetus.png") return 1 + status_part_count;
  // tyougauge.png has 2 cells, so 3 slots, the third being blank_image_slot.
  if (n == "Image\\tyougauge.png") return file.cells + 1;  // then blank_image
  if (n == "Image\\scutin2.png") return special_portrait_count - 2;
  if (n == "Image\\cutin.png") return move_portrait_count;
  // A prefix test, reached only after the exact names: any file added with a name starting
  // Image\map0 would also take 16 slots and shift the tile table.
  if (n.starts_with("Image\\map0")) return tile_slots_per_code;
  // Files with cells 0 or 1 take one slot.
  return file.cells > 0 ? file.cells : 1;
}

// Sums the slots of all earlier files, walking the array on each call; it runs at compile time for
// the constants below. Traced from the start: senseimapchara.png 0, marimapchara.png 4,
// mapchara.png 8, messe.png 12, nextmenu.png 30, object.png 35, weakpoint.png 37.
constexpr int image_group_first(int file_index) {
  int slot = 0;
  for (int i = 0; i < file_index; ++i) slot += image_group_slots(image_files[i]);
  return slot;
}

// Passing the array size sums every file's group, so the ending pictures start right after
// senseistatus.png's group.
inline constexpr int ending_first_slot = image_group_first(static_cast<int>(image_files.size()));
// Total handles: every file group plus the 24 ending pictures.
inline constexpr int image_slot_count = ending_first_slot + ending_picture_count;

// The handles, program-wide, zero until load_images runs.
extern std::array<kit_handle, image_slot_count> image_handles;

// A file's group of slots; reading outside the group gives 0 (no picture).
struct image_group {
  // Slot of cell 0 in image_handles.
  int first = 0;
  // Cells reachable through this group; with 0, every read returns 0.
  int count = 0;
  // Bounds are checked against count, so an index past a sheet's last cell gives 0 instead of the
  // next file's handle.
  kit_handle operator[](int cell) const {
    if (cell < 0 || cell >= count) return 0;
    return image_handles[first + cell];
  }
  // Cell 0, which for a single-picture file is the whole picture.
  kit_handle handle() const { return (*this)[0]; }
  // Implicit, so a single picture can be passed where a kit_handle is expected, as the draw calls
  // do with images(name).
  operator kit_handle() const { return handle(); }
};

// Linear search at compile time. Reaching the throw inside a consteval call stops it from being a
// constant expression, so a misspelt or absent name fails the build rather than yielding a bad
// index.
consteval int image_file_index(std::string_view name) {
  for (int i = 0; i < static_cast<int>(image_files.size()); ++i) {
    if (image_files[i].name == name) return i;
  }
  throw "unknown image file";  // stops the compile
}

// images("Image\\x.png")[cell]; a single picture converts to its handle.
consteval image_group images(std::string_view name) {
  // Being consteval, every images() call resolves at compile time, so name must be a constant
  // expression.
  const int index = image_file_index(name);
  const image_file& file = image_files[index];
  // count comes from cells, not image_group_slots, so slots beyond the sheet are out of reach
  // here: images on cutin.png gives 16 of its 40 slots, on stetus.png only its own picture, on
  // map00.png one of 16. The named groups below cover those slots.
  return image_group{image_group_first(index), file.cells > 0 ? file.cells : 1};
}

// The groups with a structure of their own.
inline constexpr int tile_first_slot = image_group_first(image_file_index("Image\\map00.png"));
// Starts at weakpoint.png, slot 37: its 3 cells fill 37 to 39, then resistpoint.png at 40 and
// blockpoint.png at 41 make the 5 of hit_signs.
inline constexpr int hit_sign_first_slot = image_group_first(image_file_index("Image\\weakpoint.png"));
// The + 1 skips stetus.png's own picture to reach the 14 parts after it.
inline constexpr int status_part_first_slot = image_group_first(image_file_index("Image\\stetus.png")) + 1;
// The + 2 passes tyougauge.png's two cells.
inline constexpr int blank_image_slot = image_group_first(image_file_index("Image\\tyougauge.png")) + 2;
// The whole 40-slot group of cutin.png, beyond its 16 cells.
inline constexpr int move_portrait_first_slot = image_group_first(image_file_index("Image\\cutin.png"));
// Runs from scutin0.png through scutin2.png's 7 slots.
inline constexpr int special_portrait_first_slot = image_group_first(image_file_index("Image\\scutin0.png"));

// Tile code 1..8, piece 0..15; anything else gives 0.
inline kit_handle tile_image(int code, int piece) {
  // Codes outside 1..8 and pieces outside 0..15 give 0.
  if (code < 1 || code > 8 || piece < 0 || piece >= tile_slots_per_code) return 0;
  // Code c picks the (c - 1)th map0 file in array order: code 3, piece 5 is tile_first_slot + 2 *
  // 16 + 5, the sixth slot of map02.png's group.
  return image_handles[tile_first_slot + (code - 1) * tile_slots_per_code + piece];
}
// Five slots that cross from weakpoint.png's cells into the two single pictures after it.
inline constexpr image_group hit_signs{hit_sign_first_slot, 5};
inline constexpr image_group status_parts{status_part_first_slot, status_part_count};
inline constexpr image_group move_portraits{move_portrait_first_slot, move_portrait_count};
inline constexpr image_group special_portraits{special_portrait_first_slot, special_portrait_count};
// After every file group, from ending_first_slot.
inline constexpr image_group ending_pictures{ending_first_slot, ending_picture_count};
// No bounds check: reads the slot right after tyougauge.png's two cells.
inline kit_handle blank_image() { return image_handles[blank_image_slot]; }

// Loads every picture into its slots (start-up and after a window-mode switch).
void load_images();
