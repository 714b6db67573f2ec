// Every sound effect, in slot order, and the music numbers.
// Other code names a sound by its file: sound("Sound\\enter.wav").
#pragma once

#include <array>
#include <string_view>

#include "platform/platform.h"

// Fixes the sound effects at compile time. A file's position in this list is its slot, sound()
// turns a name into that slot during compilation, and sound_ref reads the handle from
// sound_handles only when converted. A misspelled name fails the build. Inserting a name shifts
// the slots of every later one, and names used elsewhere follow at the next build.
inline constexpr std::array<std::string_view, 115> sound_files{{
    "Sound\\menuopen.wav",
    "Sound\\stageenter.wav",
    "Sound\\page.wav",
    "Sound\\stageopen.wav",
    "Sound\\cursor.wav",
    "Sound\\equip.wav",
    "Sound\\sensei1.wav",
    "Sound\\sensei2.wav",
    "Sound\\cancel.wav",
    "Sound\\error.wav",
    "Sound\\itm00.wav",
    "Sound\\itm01.wav",
    "Sound\\itm02.wav",
    "Sound\\lvup.wav",
    "Sound\\hit_zangeki.wav",
    "Sound\\hit_mu.wav",
    "Sound\\hit_hi.wav",
    "Sound\\hit_wo.wav",
    "Sound\\hit_so.wav",
    "Sound\\hit_wi.wav",
    "Sound\\hit_li.wav",
    "Sound\\hit_dark.wav",
    "Sound\\hit_tsuki.wav",
    "Sound\\ulvaq00.wav",
    "Sound\\ulvaq01.wav",
    "Sound\\ulvaq02.wav",
    "Sound\\ulvaq03.wav",
    "Sound\\ulvaq04.wav",
    "Sound\\ulvaq05.wav",
    "Sound\\ulvaq06.wav",
    "Sound\\ulvaq07.wav",
    "Sound\\ulvaq08.wav",
    "Sound\\ulvaq09.wav",
    "Sound\\nochi00.wav",
    "Sound\\nochi01.wav",
    "Sound\\nochi02.wav",
    "Sound\\e_syuri.wav",
    "Sound\\e_swing.wav",
    "Sound\\e_wind.wav",
    "Sound\\e_bom.wav",
    "Sound\\e_ewave.wav",
    "Sound\\e_fwave.wav",
    "Sound\\e_ball.wav",
    "Sound\\e_freeze.wav",
    "Sound\\e_laser.wav",
    "Sound\\e_fathersoad.wav",
    "Sound\\e_nekko.wav",
    "Sound\\e_airr.wav",
    "Sound\\e_tumuji.wav",
    "Sound\\e_leava.wav",
    "Sound\\e_cutin.wav",
    "Sound\\e_waterg.wav",
    "Sound\\e_warp.wav",
    "Sound\\e_bom2.wav",
    "Sound\\e_bomtime.wav",
    "Sound\\e_shot.wav",
    "Sound\\e_target.wav",
    "Sound\\e_shield.wav",
    "Sound\\e_upepe.wav",
    "Sound\\e_slash.wav",
    "Sound\\e_ban2.wav",
    "Sound\\e_erere.wav",
    "Sound\\e_mari.wav",
    "Sound\\e_bommer.wav",
    "Sound\\e_dark.wav",
    "Sound\\e_born.wav",
    "Sound\\e_kingasi.wav",
    "Sound\\e_agra1.wav",
    "Sound\\e_agra2.wav",
    "Sound\\e_wood.wav",
    "Sound\\e_renkaze.wav",
    "Sound\\e_clash.wav",
    "Sound\\e_finalbom.wav",
    "Sound\\e_soad.wav",
    "Sound\\e_charge.wav",
    "Sound\\e_mekani.wav",
    "Sound\\e_hammer1.wav",
    "Sound\\e_hammer2.wav",
    "Sound\\e_pazuso.wav",
    "Sound\\e_reipia.wav",
    "Sound\\e_siramu1.wav",
    "Sound\\e_zanasaru1.wav",
    "Sound\\e_zanasaru2.wav",
    "Sound\\e_ningenking1.wav",
    "Sound\\e_ningenking2.wav",
    "Sound\\e_ban.wav",
    "Sound\\e_star.wav",
    "Sound\\e_arrow.wav",
    "Sound\\e_blade.wav",
    "Sound\\e_spear.wav",
    "Sound\\e_canon.wav",
    "Sound\\e_gung.wav",
    "Sound\\ulvaq02B.wav",
    "Sound\\ulvaq02C.wav",
    "Sound\\e_jigen.wav",
    "Sound\\e_kick.wav",
    "Sound\\e_updraft.wav",
    "Sound\\feni00.wav",
    "Sound\\feni01.wav",
    "Sound\\feni02.wav",
    "Sound\\tower1.wav",
    "Sound\\tower2.wav",
    "Sound\\tower3.wav",
    "Sound\\bmimi00.wav",
    "Sound\\bmimi01.wav",
    "Sound\\bmimi02.wav",
    "Sound\\porima1.wav",
    "Sound\\porima2.wav",
    "Sound\\fanfa.mp3",
    "Sound\\death.wav",
    "Sound\\death2.wav",
    "Sound\\death3.wav",
    "Sound\\change.wav",
    "Sound\\recovor.wav",
    "Sound\\enter.wav",
}};

// The handles, program-wide.
extern std::array<kit_handle, sound_files.size()> sound_handles;

// A linear search: "Sound\\cursor.wav" gives 4. A throw is not allowed in a constant evaluation,
// so reaching it makes the compile fail.
consteval int sound_slot(std::string_view name) {
  for (int i = 0; i < static_cast<int>(sound_files.size()); ++i) {
    if (sound_files[i] == name) return i;
  }
  throw "unknown sound file";  // stops the compile
}

// A sound named at compile time; converts to its handle when used.
struct sound_ref {
  // Only the slot is kept, so a sound_ref made before load_sounds sees the loaded handle at its
  // later conversions.
  int slot = 0;
  operator kit_handle() const { return sound_handles[slot]; }
};
// Because it is consteval, it takes only a name known at compile time.
consteval sound_ref sound(std::string_view name) { return sound_ref{sound_slot(name)}; }

// Music number that means silence.
inline constexpr int bgm_silence = 16;

// Must run before sounds are played; until then the handles in sound_handles are
// value-initialised.
void load_sounds();
// The jingles read bgm_volume at the time of this call, so a later change of music volume does not
// reach them until this runs again.
void set_effect_volume(int volume);
void play_bgm(int number);
