/*
 * Plays the ending in two phases sharing scroll_counter as their frame clock: epilogue lines rise
 * from below the screen, then each staff page shows over its picture with a veil, side shading and
 * text that slides in, stands and slides out. The constructor fills fixed buffers with the default
 * texts and first picture set; set_epilogue may swap text and pictures before update. A closed
 * window ends either phase and becomes a quit request; ending_layout maps a page frame u to
 * positions and opacities.
 */
#include "core/ending.h"

#include <algorithm>
#include <cstring>

#include "core/draw.h"
#include "core/image_catalogue.h"
#include "core/quit.h"
#include "core/texts.h"

namespace {

constexpr int32_t screen_w = 640;
constexpr int32_t screen_h = 480;
constexpr int32_t line_spacing = 60;
constexpr int32_t shade_strips = 128;
constexpr int32_t strip_width = 5;

struct epilogue_text {
  int32_t count;
  std::array<const char*, 13> lines;
};

constexpr epilogue_text default_epilogue{12, {
    "ニンゲンの王は精霊と和平協定を結び", "戦争は終結した", "",
    "凶暴化していたニンゲンたちは", "王が倒されたと同時に", "皆、理性を取り戻した", "",
    "エレレレは戦争を終わらせた英雄として", "皆の記憶に残り続けるのであった", "", "",
    "完"}};

constexpr std::array<epilogue_text, 3> epilogue_variants{{
    {13, {"エレレレの師匠は", "世界を大体創った創造神ハローだった", "",
          "そして　戦争は", "悪しき精霊ケイオスによって", "意図的に起こされたものだった", "",
          "しかし　その野望は", "ハローによって打ち砕かれた", "",
          "二度とこのようなことが起こらないよう", "ハローは神の座を",
          "適当に見張ることにするのだった"}},
    {8, {"こうしてマリは神となった", "", "その場のノリで神になった", "", "",
         "マリは「神」という響きにハイテンションになりつつ", "",
         "最高の挑戦者の訪れを予感していた"}},
    {13, {"結局ハローが神に戻り、世界に平和が訪れた", "", "エレレレは筋肉痛になった",
          "", "", "", "完", "", "", "", "", "これでQuillmereはお終いです",
          "Thank you for playing！"}},
}};

struct staff_page {
  const char* heading;
  std::array<const char*, Ending::page_lines> lines;
};

constexpr std::array<staff_page, 6> staff_roll{{
    {"Director", {"Quillmere Team", "", "", "", ""}},
    {"STORY", {"Quillmere Team", "", "", "", ""}},
    {"PROGRAM", {"Quillmere Team", "", "", "", ""}},
    {"GRAPHIC", {"Quillmere Team", "Placeholder Art", "", "", ""}},
    {"MUSIC", {"Quillmere Team", "", "", "", ""}},
    {"SPECIAL THANKS", {"Play Testers - Testing", "Friends - Ideas", "You - Playing", "", ""}},
}};

// Always zero-terminates; longer text is cut to what text_bytes_within allows within N - 1 bytes.
template <std::size_t N>
void copy_into(std::array<char, N>& buffer, const char* text) {
  const std::size_t length = text_bytes_within(text, N - 1);
  if (length > 0) std::memcpy(buffer.data(), text, length);
  buffer[length] = '\0';
}

uint32_t black() { return make_colour(0, 0, 0); }
uint32_t white() { return make_colour(255, 255, 255); }

int32_t width_in(const char* text, kit_handle font) {
  return text_width_font(text, static_cast<int>(std::strlen(text)), font);
}

// A closed window ends every loop of the ending; the quit request carries it out.
bool window_closed() {
  if (quit_requested()) return true;
  // A nonzero result from process_messages counts as closed and becomes a quit request, so later
  // loops stop at quit_requested without pumping messages again.
  if (process_messages() == 0) return false;
  request_quit();
  return true;
}

void draw_side_shade(int32_t page, int32_t strength) {
  for (int32_t k = 0; k < shade_strips; ++k) {
    draw_image_stretched_alpha(strip_width * k, 0, strip_width * k + strip_width, screen_h,
                               images("Image\\blackdot.png"), 0,
                               ending_layout::shade_opacity(page, k, strength));
  }
}

void draw_black_veil(int32_t opacity) {
  set_blend_mode(blend_alpha, opacity);
  draw_box(0, 0, screen_w, screen_h, black(), 1);
  set_blend_mode(blend_opaque, 0);
}

}  // namespace

namespace ending_layout {

int32_t page_centre(int32_t page) { return page % 2 == 0 ? 170 : 470; }

// Slides in from -50 to 45 over frames 0..19, stands at 50, then rises by 5 per frame from 160;
// the pieces meet at u 20 and 160.
int32_t heading_y(int32_t u) {
  if (u < 20) return 5 * u - 50;
  if (u < 160) return 50;
  return 850 - 5 * u;
}

int32_t line_y(int32_t u, int32_t line) {
  // Lines start at y 480 + 50 * line, below the screen, climb 16 per frame to 160 + 50 * line at u
  // 20, and fall 16 per frame from u 160.
  if (u < 20) return 16 * (30 - u) + 50 * line;
  if (u < 160) return 160 + 50 * line;
  return 16 * u - 2400 + 50 * line;
}

int32_t box_opacity(int32_t u) {
  // -1 means no veil; opacity ramps to 40 by u 40 and falls back to 0 at u 180, turning negative
  // and so skipped after it.
  if (u < 20) return -1;
  if (u < 40) return 2 * u - 40;
  if (u < 160) return 40;
  return 360 - 2 * u;
}

int32_t shade_strength(int32_t u) {
  if (u < 20) return -1;
  if (u < 40) return u - 20;
  if (u < 160) return 20;
  return 180 - u;
}

int32_t shade_opacity(int32_t page, int32_t strip, int32_t strength) {
  // Even pages, whose text sits left at 170, shade strongest on the left strip; odd pages on the
  // right. Example: page 0, strip 28, strength 10 gives (128 - 28) * 10 / 20 = 50.
  const int32_t full = page % 2 == 0 ? shade_strips - strip : strip;
  return full * strength / 20;
}

}  // namespace ending_layout

Ending::Ending() {
  for (int32_t i = 0; i < default_epilogue.count; ++i) copy_into(lines[i], default_epilogue.lines[i]);
  line_count = default_epilogue.count;
  for (std::size_t p = 0; p < staff_roll.size(); ++p) {
    copy_into(page_headings[p], staff_roll[p].heading);
    for (int32_t i = 0; i < page_lines; ++i) copy_into(staff_lines[p][i], staff_roll[p].lines[i]);
  }
  page_count = static_cast<int32_t>(staff_roll.size());
  take_pictures(0);
}

void Ending::take_pictures(int32_t first) {
  // Variant v of set_epilogue takes set v + 1; set 0 is the default.
  for (int32_t p = 0; p < pictures_per_variant; ++p) page_pictures[p] = ending_pictures[first + p];
}

void Ending::set_epilogue(int32_t variant) {
  if (variant < 0 || variant >= static_cast<int32_t>(epilogue_variants.size())) return;
  const epilogue_text& text = epilogue_variants[variant];
  // Lines past the new count keep what they held; they are not drawn.
  for (int32_t i = 0; i < text.count; ++i) copy_into(lines[i], text.lines[i]);
  line_count = text.count;
  take_pictures((variant + 1) * pictures_per_variant);
}

int32_t Ending::update(deer& /*player*/) {
  bool running = run_epilogue();
  // The two fonts live for this call only and are freed even when a closed window cut the ending
  // short; the result is 0 either way.
  const kit_handle title_font = create_font(nullptr, 40, 3);
  const kit_handle text_font = create_font(nullptr, 20, 2);
  const int32_t pages = std::clamp(page_count, 0, max_pages);
  for (int32_t p = 0; p < pages && running; ++p) running = run_page(p, title_font, text_font);
  delete_font(title_font);
  delete_font(text_font);
  return 0;
}

bool Ending::run_epilogue() {
  // Continues from the current scroll_counter instead of resetting it.
  while (scroll_counter < epilogue_frames()) {
    if (window_closed()) return false;
    draw_epilogue();
    ++scroll_counter;
    flip_screen();
  }
  return true;
}

void Ending::draw_epilogue() const {
  draw_box(0, 0, screen_w, screen_h, black(), 1);
  const int32_t shown = std::clamp(line_count, 0, max_lines);
  for (int32_t k = 0; k < shown; ++k) {
    const char* text = lines[k].data();
    // An empty line only keeps its place in the scroll.
    if (text[0] == '\0') continue;
    const int32_t width = text_width(text, static_cast<int>(std::strlen(text)));
    draw_text_format(320 - width / 2, screen_h + line_spacing * k - scroll_counter, white(),
                     "%s", text);
  }
}

bool Ending::run_page(int32_t page, kit_handle title_font, kit_handle text_font) {
  using namespace ending_layout;
  const int32_t centre = page_centre(page);
  const char* heading = page_headings[page].data();
  // Positions are worked out once per page, since heading, lines and fonts do not change between
  // its frames.
  const int32_t heading_x = centre - width_in(heading, title_font) / 2;
  std::array<int32_t, page_lines> line_x{};
  for (int32_t i = 0; i < page_lines; ++i) {
    line_x[i] = centre - width_in(staff_lines[page][i].data(), text_font) / 2;
  }

  // Resets the shared counter so the layout functions see u from 0 on every page.
  for (scroll_counter = 0; scroll_counter < page_frames; ++scroll_counter) {
    if (window_closed()) return false;
    const int32_t u = scroll_counter;
    // A missing picture leaves a black page rather than the last frame.
    if (draw_image(0, 0, page_pictures[page], 0) != 0) {
      draw_box(0, 0, screen_w, screen_h, black(), 1);
    }
    // Drawn in this order so the veil and shading darken only the picture and the text stays on
    // top.
    if (box_opacity(u) >= 0) draw_black_veil(box_opacity(u));
    if (shade_strength(u) >= 0) draw_side_shade(page, shade_strength(u));
    if (heading[0] != '\0') draw_text_font(heading_x, heading_y(u), heading, white(), title_font);
    for (int32_t i = 0; i < page_lines; ++i) {
      const char* text = staff_lines[page][i].data();
      if (text[0] != '\0') draw_text_font(line_x[i], line_y(u, i), text, white(), text_font);
    }
    flip_screen();
  }
  return true;
}
