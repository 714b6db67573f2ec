// "save.dat": layout, round trip, damaged files and failed writes.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "actors/deer.h"
#include "actors/save_layout.h"

namespace {

namespace fs = std::filesystem;
using bytes_t = std::vector<uint8_t>;

// Every test runs inside its own fresh temporary folder, made the current directory, so the
// relative names save.dat, save.dat.tmp and save.dat.bad used by the code under test all land
// there and never meet another test's files.
class ActorsSave : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old directory is kept so TearDown can step back out before the folder is deleted.
    previous_ = fs::current_path();
    std::string templ = (fs::temp_directory_path() / "qm-save-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates the folder, so
    // templ is copied to root_ only after the call. A null result stops the test before it touches
    // the real working directory.
    ASSERT_NE(::mkdtemp(templ.data()), nullptr);
    root_ = templ;
    fs::current_path(root_);
  }
  void TearDown() override {
    fs::current_path(previous_);
    // Several tests take write or search rights off the folder, and remove_all could not delete
    // its entries without them, so full owner rights come back first.
    fs::permissions(root_, fs::perms::owner_all);
    fs::remove_all(root_);
  }

  static bytes_t read_file(const char* path) {
    // A file that is missing or cannot be opened gives an empty vector rather than an error.
    std::ifstream in(path, std::ios::binary);
    return bytes_t(std::istreambuf_iterator<char>(in), {});
  }
  static void write_file(const char* path, const bytes_t& bytes) {
    // trunc replaces whatever was there, so a shorter damaged copy never keeps the tail of the
    // longer original.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }

  // A progress with a distinct value in every kind of field.
  static deer varied_player() {
    deer p;
    // Techniques alternate 0, 1 and skills cycle 0, 1, 2. Skill 23 is cleared so the round trip
    // can show the load setting it again from cell 57.
    for (std::size_t i = 0; i < p.techniques.size(); ++i) p.techniques[i] = static_cast<int32_t>(i % 2);
    for (std::size_t i = 0; i < p.skills.size(); ++i) p.skills[i] = static_cast<int32_t>(i % 3);
    p.skills[23] = 0;
    p.weapons_owned[5] = p.weapons_owned[21] = 1;
    p.mari_weapons_owned[6] = 1;
    p.flying_weapons_owned[1] = 1;
    for (int32_t cell = 0; cell < deer::cell_count; ++cell) {
      const auto c = static_cast<std::size_t>(cell);
      // Result 3 is mapped to 2, giving 0, 1, 2, 2, 4 across each five cells, because a stored 3
      // comes back as 1 and would break the round trip's equality. Cell 57, which the formula
      // makes 2, is then set to 4; its times are 1057 and 200057.
      p.stage_results[c] = cell % 5 == 3 ? 2 : cell % 5;
      p.best_times[c] = 1000 + cell;
      p.best_great_times[c] = 200000 + cell;
    }
    p.stage_results[57] = 4;
    // Each slot holds a weapon index or -1 for empty, and the indices match the weapons marked
    // owned above: normal 5 and 21, Mari 6, flying 1.
    p.normal_slots = {5, -1, 21};
    p.mari_slots = {-1, 6, -1};
    p.flying_slots = {1, -1, -1};
    // 12345 differs from what these results count to, so a load that took the stored stars instead
    // of recounting them would be caught.
    p.stars = 12345;
    p.map_row = 5;
    p.map_col = 7;
    return p;
  }

  fs::path previous_;
  fs::path root_;
};

// Runs body as a user without the superuser's rights over files (in a child
// process when the tests run as root) and gives its result, -1 on failure.
int as_plain_user(const std::function<int()>& body) {
  // Without root, the body runs in this process. Under root, the child sets the group before the
  // user, since after setuid it has no right left to change its group, and it exits 255 if either
  // step fails. The result travels as an exit status, so only its low eight bits survive.
  if (::geteuid() != 0) return body();
  const pid_t child = ::fork();
  if (child == 0) {
    constexpr uid_t nobody = 65534;
    if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) ::_exit(255);
    ::_exit(body());
  }
  int status = 0;
  // A failed fork, a wait that does not reap this child, or a child that did not exit normally all
  // give -1.
  if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

// Reads the 32-bit value at byte offset at through save_layout. bytes must hold at least file_size
// bytes, since that many are copied.
int32_t int_at(const bytes_t& bytes, std::size_t at) {
  save_layout::record r{};
  std::copy(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(save_layout::file_size), r.begin());
  return save_layout::get_int(r, at);
}

// Puts a value into a written file and keeps its integrity words right.
void put_sealed(bytes_t& bytes, std::size_t at, int32_t value) {
  // bytes must be exactly one record long, since all of it is copied into r. After the edit both
  // integrity words are recomputed and stored, so the damaged files this builds fail only on the
  // edited value, not on the integrity check.
  save_layout::record r{};
  std::copy(bytes.begin(), bytes.end(), r.begin());
  save_layout::put_int(r, at, value);
  const auto words = save_layout::integrity_words(r);
  save_layout::put_int(r, save_layout::integrity_at, words[0]);
  save_layout::put_int(r, save_layout::integrity_at + 4, words[1]);
  bytes.assign(r.begin(), r.end());
}

// The same file with its integrity words stored as the plain checksums.
void put_plain_words(bytes_t& bytes) {
  save_layout::record r{};
  std::copy(bytes.begin(), bytes.end(), r.begin());
  // The checksums are stored without the complement the written format uses, so a file made here
  // must be rejected even though its checksums are right.
  const auto sums = save_layout::checksums(r);
  save_layout::put_int(r, save_layout::integrity_at, static_cast<int32_t>(sums[0]));
  save_layout::put_int(r, save_layout::integrity_at + 4, static_cast<int32_t>(sums[1]));
  bytes.assign(r.begin(), r.end());
}

void expect_new_game(const deer& p) {
  // A new game has only cell 0 open (result 1), every best time at 215999 (one below the 216000
  // the damaged-file cases reject), empty skills and techniques, empty normal slots, the map at 0,
  // 0 and no stars.
  std::array<int32_t, 100> results{};
  results[0] = 1;
  std::array<int32_t, 100> no_times{};
  no_times.fill(215999);
  EXPECT_EQ(p.stage_results, results);
  EXPECT_EQ(p.best_times, no_times);
  EXPECT_EQ(p.best_great_times, no_times);
  EXPECT_EQ(p.skills, (std::array<int32_t, 35>{}));
  EXPECT_EQ(p.techniques, (std::array<int32_t, 20>{}));
  EXPECT_EQ(p.normal_slots, (std::array<int32_t, 3>{-1, -1, -1}));
  EXPECT_EQ(p.map_row, 0);
  EXPECT_EQ(p.map_col, 0);
  EXPECT_EQ(p.get_stars(), 0);
}

// The line that tells the player where a save that did not load went.
std::string kept_line(const std::string& kept_name, const char* what_next = "starting fresh") {
  // what_next is "starting fresh" when a read fails and "saving anew" when a write finds a bad
  // save. The line ends with a newline, as the captured output does.
  return "quillmere: save.dat could not be read; kept as " + kept_name + ", " + what_next + "\n";
}

// The error output of one read of the save into a new player.
std::string read_save_says() {
  testing::internal::CaptureStderr();
  deer loaded;
  // A return of 1 is the not-loaded result, so this helper suits only files the read must reject.
  EXPECT_EQ(loaded.read_save(), 1);
  return testing::internal::GetCapturedStderr();
}

// Offsets follow from the record. An 11-byte magic comes first, then 20 techniques from 11 and 35
// skills from 91. Next come 30, 10 and 5 ownership flags from 231, 351 and 391, then ten rows of
// 120 bytes from 411, each holding ten results, ten best times and ten great times. Cell 57 is row
// 5, column 7, so its result is at 411 + 600 + 28 = 1039 and its time 40 bytes later. Slots,
// stars, map row and map column follow from 1611, and the two integrity words end the 1667 bytes.
TEST_F(ActorsSave, LayoutOfTheWrittenRecord) {
  const deer p = varied_player();
  ASSERT_EQ(p.write_save(), 0);
  // A successful save leaves no temporary file behind.
  EXPECT_FALSE(fs::exists("save.dat.tmp"));
  const bytes_t file = read_file("save.dat");
  ASSERT_EQ(file.size(), 1667u);
  const std::string magic(file.begin(), file.begin() + 11);
  // The magic's eleventh byte is a zero, so the expected string is built with an explicit length
  // to keep that zero.
  EXPECT_EQ(magic, std::string("quorvelin2\0", 11));

  struct field { std::size_t at; int32_t value; };
  const field fields[] = {
      {11, p.techniques[0]},      {87, p.techniques[19]},  {91, p.skills[0]},
      {95, p.skills[1]},          {227, p.skills[34]},     {251, 1},  // weapons_owned[5]
      {315, 1},                   {375, 1},                {395, 1},
      {411, p.stage_results[0]},  {451, 1000},             {491, 200000},
      {411 + 600 + 28, 4},        {411 + 600 + 40 + 28, 1057},
      {411 + 600 + 80 + 28, 200057}, {411 + 1080 + 36, p.stage_results[99]},
      {411 + 1080 + 116, 200099}, {1611, 5},               {1615, -1},
      {1619, 21},                 {1627, 6},               {1635, 1},
      {1647, 12345},              {1651, 5},               {1655, 7},
  };
  // Streaming f.at labels each failure with its offset.
  for (const field& f : fields) EXPECT_EQ(int_at(file, f.at), f.value) << f.at;

  // Each integrity word is stored as the complement of its checksum.
  save_layout::record r{};
  std::copy(file.begin(), file.end(), r.begin());
  const auto sums = save_layout::checksums(r);
  EXPECT_EQ(static_cast<uint32_t>(int_at(file, 1659)), ~sums[0]);
  EXPECT_EQ(static_cast<uint32_t>(int_at(file, 1663)), ~sums[1]);
}

TEST_F(ActorsSave, RoundTripRestoresEveryFieldAndRecountsStars) {
  const deer saved = varied_player();
  ASSERT_EQ(saved.write_save(), 0);
  deer loaded;
  // money is not in the record, so the load must leave the in-memory value alone.
  loaded.money = 777;  // not saved, left alone
  ASSERT_EQ(loaded.read_save(), 0);
  EXPECT_EQ(loaded.techniques, saved.techniques);
  EXPECT_EQ(loaded.weapons_owned, saved.weapons_owned);
  EXPECT_EQ(loaded.mari_weapons_owned, saved.mari_weapons_owned);
  EXPECT_EQ(loaded.flying_weapons_owned, saved.flying_weapons_owned);
  EXPECT_EQ(loaded.stage_results, saved.stage_results);
  EXPECT_EQ(loaded.best_times, saved.best_times);
  EXPECT_EQ(loaded.best_great_times, saved.best_great_times);
  EXPECT_EQ(loaded.normal_slots, saved.normal_slots);
  EXPECT_EQ(loaded.mari_slots, saved.mari_slots);
  EXPECT_EQ(loaded.flying_slots, saved.flying_slots);
  EXPECT_EQ(loaded.map_row, 5);
  EXPECT_EQ(loaded.map_col, 7);
  EXPECT_EQ(loaded.money, 777);
  // Cell 57 is great, so skill 23 comes with the load.
  auto skills = saved.skills;
  skills[23] = 1;
  EXPECT_EQ(loaded.skills, skills);
  // Stars are recounted from the loaded results rather than read from offset 1647, so they match
  // count_stars and not the stored 12345.
  EXPECT_EQ(loaded.get_stars(), saved.count_stars());
  EXPECT_NE(loaded.get_stars(), 12345);
}

TEST_F(ActorsSave, ShownCellIsReadAsOpen) {
  deer saved;
  // The cell index is ten times get_stage_result's first argument plus its second, so cells 34 and
  // 35 are (3, 4) and (3, 5). A stored 3 loads as 1, while 2 is kept.
  saved.stage_results[34] = 3;
  saved.stage_results[35] = 2;
  ASSERT_EQ(saved.write_save(), 0);
  deer loaded;
  ASSERT_EQ(loaded.read_save(), 0);
  EXPECT_EQ(loaded.get_stage_result(3, 4), 1);
  EXPECT_EQ(loaded.get_stage_result(3, 5), 2);
}

TEST_F(ActorsSave, LongerFileIsReadUpToItsRecord) {
  ASSERT_EQ(varied_player().write_save(), 0);
  bytes_t file = read_file("save.dat");
  // Five bytes past the record are ignored, and best time 1099 for cell 99, from the record's last
  // row, shows the record itself was still read whole.
  file.insert(file.end(), {1, 2, 3, 4, 5});
  write_file("save.dat", file);
  deer loaded;
  EXPECT_EQ(loaded.read_save(), 0);
  EXPECT_EQ(loaded.best_times[99], 1099);
}

TEST_F(ActorsSave, DamagedFileResetsProgressAndIsKeptAside) {
  struct damage {
    const char* name;
    std::function<void(bytes_t&)> apply;
  };
  // The offsets name single fields: 415 is cell 1's result, 451 cell 0's best time and 491 its
  // great time. 231 is the first normal weapon flag, 1623 the first Mari slot, 1643 the last
  // flying slot, and 1647 the stars, edited there without resealing.
  const damage cases[] = {
      {"short by one byte", [](bytes_t& b) { b.pop_back(); }},
      {"only part of the magic", [](bytes_t& b) { b.resize(5); }},
      {"empty", [](bytes_t& b) { b.clear(); }},
      {"magic's last character", [](bytes_t& b) { b[9] = '3'; }},
      {"eleventh byte not zero", [](bytes_t& b) { b[10] = 1; }},
      {"integrity word 1", [](bytes_t& b) { b[1659] ^= 1; }},
      {"integrity word 2", [](bytes_t& b) { b[1666] ^= 0x80; }},
      {"integrity words not complemented", put_plain_words},
      {"field edited, words kept", [](bytes_t& b) { b[1647] ^= 4; }},
      {"cell result 5", [](bytes_t& b) { put_sealed(b, 411 + 4, 5); }},
      {"cell result -1", [](bytes_t& b) { put_sealed(b, 411 + 4, -1); }},
      {"best time 216000", [](bytes_t& b) { put_sealed(b, 451, 216000); }},
      {"best great time -1", [](bytes_t& b) { put_sealed(b, 491, -1); }},
      {"skill 3", [](bytes_t& b) { put_sealed(b, 91, 3); }},
      {"technique 2", [](bytes_t& b) { put_sealed(b, 11, 2); }},
      {"weapon owned 2", [](bytes_t& b) { put_sealed(b, 231, 2); }},
      {"normal slot 30", [](bytes_t& b) { put_sealed(b, 1611, 30); }},
      {"Mari slot 10", [](bytes_t& b) { put_sealed(b, 1623, 10); }},
      {"flying slot 5", [](bytes_t& b) { put_sealed(b, 1643, 5); }},
      {"slot -2", [](bytes_t& b) { put_sealed(b, 1615, -2); }},
      {"map row 10", [](bytes_t& b) { put_sealed(b, 1651, 10); }},
      {"map column -1", [](bytes_t& b) { put_sealed(b, 1655, -1); }},
  };
  ASSERT_EQ(varied_player().write_save(), 0);
  const bytes_t good = read_file("save.dat");
  for (const damage& c : cases) {
    SCOPED_TRACE(c.name);
    // The kept name is removed each round, so every case expects the plain save.dat.bad rather
    // than a numbered one.
    fs::remove("save.dat.bad");
    bytes_t bad = good;
    c.apply(bad);
    write_file("save.dat", bad);
    // Loading into the varied progress rather than a new one makes the reset to a new game
    // visible.
    deer loaded = varied_player();
    testing::internal::CaptureStderr();
    EXPECT_EQ(loaded.read_save(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kept_line("save.dat.bad"));
    expect_new_game(loaded);
    // The damaged file is moved, not copied: save.dat is gone and save.dat.bad holds the damaged
    // bytes unchanged.
    EXPECT_FALSE(fs::exists("save.dat"));
    EXPECT_EQ(read_file("save.dat.bad"), bad);
  }
}

TEST_F(ActorsSave, MissingFileStartsANewGameAndKeepsNothing) {
  deer loaded = varied_player();
  testing::internal::CaptureStderr();
  EXPECT_EQ(loaded.read_save(), 1);
  // Unlike a damaged save, an absent one prints no line and leaves no kept copy.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  expect_new_game(loaded);
  EXPECT_FALSE(fs::exists("save.dat.bad"));
}

TEST_F(ActorsSave, SaveThatCannotBeOpenedIsKeptAsideBeforeAnyWrite) {
  ASSERT_EQ(varied_player().write_save(), 0);
  const bytes_t progress = read_file("save.dat");
  // Read and write as the game does; 10 is "reset, then written".
  auto start_and_save = [] {
    deer player;
    // The read's 0 or 1 goes in the tens and the write's in the ones, so 10 is a failed read
    // followed by a successful write.
    return player.read_save() * 10 + player.write_save();
  };

  // No read permission for the player.
  fs::permissions("save.dat", fs::perms::none);
  fs::permissions(root_, fs::perms::all);
  testing::internal::CaptureStderr();
  EXPECT_EQ(as_plain_user(start_and_save), 10);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kept_line("save.dat.bad"));
  // Owner read is given back so the kept copy can be compared with the saved progress.
  fs::permissions("save.dat.bad", fs::perms::owner_read);
  EXPECT_EQ(read_file("save.dat.bad"), progress);
  deer fresh;
  EXPECT_EQ(fresh.read_save(), 0);  // the new game's save
  expect_new_game(fresh);

  // A link that leads nowhere but to itself.
  fs::remove("save.dat");
  // A link to itself cannot be opened, since resolving it never ends. It is moved aside as the
  // link itself, under save.dat.bad.2 because save.dat.bad is taken, and the write then puts a
  // regular file in its place.
  fs::create_symlink("save.dat", "save.dat");
  testing::internal::CaptureStderr();
  EXPECT_EQ(start_and_save(), 10);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kept_line("save.dat.bad.2"));
  ASSERT_TRUE(fs::is_symlink("save.dat.bad.2"));
  EXPECT_EQ(fs::read_symlink("save.dat.bad.2"), "save.dat");
  EXPECT_EQ(read_file("save.dat.bad"), progress);
  EXPECT_TRUE(fs::is_regular_file("save.dat"));
}

TEST_F(ActorsSave, EachDamagedSaveIsKeptUnderItsOwnName) {
  // An existing kept file is never replaced. The first kept name has no number, the second is .2,
  // and the numbering then skips the taken 3 and goes on to 4 and 5.
  write_file("save.dat.bad.3", {7, 7, 7});  // kept by an earlier run
  const char* const kept_names[] = {"save.dat.bad", "save.dat.bad.2", "save.dat.bad.4",
                                    "save.dat.bad.5"};
  for (uint8_t damaged = 1; damaged <= 4; ++damaged) {
    SCOPED_TRACE(static_cast<int>(damaged));
    // bytes_t(n, n) is n bytes, each of value n, and every one is far shorter than a record, so
    // each read rejects it and the kept copies can be told apart by size.
    write_file("save.dat", bytes_t(damaged, damaged));
    EXPECT_EQ(read_save_says(), kept_line(kept_names[damaged - 1]));
  }
  EXPECT_EQ(read_file("save.dat.bad"), bytes_t(1, 1));
  EXPECT_EQ(read_file("save.dat.bad.2"), bytes_t(2, 2));
  EXPECT_EQ(read_file("save.dat.bad.3"), (bytes_t{7, 7, 7}));
  EXPECT_EQ(read_file("save.dat.bad.4"), bytes_t(3, 3));
  EXPECT_EQ(read_file("save.dat.bad.5"), bytes_t(4, 4));
  EXPECT_FALSE(fs::exists("save.dat"));
}

TEST_F(ActorsSave, SaveDamagedWhileTheGameRunsIsKeptAsideAndSaidSoBeforeSaving) {
  const deer player = varied_player();
  const bytes_t damaged{1, 2, 3};
  // Before writing, write_save checks the file already there. One that does not load is moved to
  // the next free name, here .bad.2, with "saving anew" printed, and the save then goes ahead and
  // returns 0.
  write_file("save.dat.bad", {7, 7, 7});  // kept by an earlier run
  write_file("save.dat", damaged);
  testing::internal::CaptureStderr();
  EXPECT_EQ(player.write_save(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), kept_line("save.dat.bad.2", "saving anew"));
  EXPECT_EQ(read_file("save.dat.bad.2"), damaged);
  EXPECT_EQ(read_file("save.dat.bad"), (bytes_t{7, 7, 7}));
  deer loaded;
  ASSERT_EQ(loaded.read_save(), 0);
  EXPECT_EQ(loaded.stage_results, player.stage_results);
}

// A FIFO or folder under the save's name gives a new game on read and a failed write, with nothing
// kept aside and no temporary file left. symlink_status checks the entry itself to show the FIFO
// or folder is left as it was.
TEST_F(ActorsSave, FifoOrFolderNamedLikeTheSaveIsMissingAndNeverReplaced) {
  struct odd_file {
    const char* name;
    std::function<void()> make;
    fs::file_type type;
  };
  const odd_file cases[] = {
      {"FIFO", [] { ASSERT_EQ(::mkfifo("save.dat", 0644), 0); }, fs::file_type::fifo},
      {"folder", [] { fs::create_directory("save.dat"); }, fs::file_type::directory},
  };
  for (const odd_file& c : cases) {
    SCOPED_TRACE(c.name);
    c.make();
    deer loaded = varied_player();
    EXPECT_EQ(loaded.read_save(), 1);  // at once: a FIFO is not waited on
    expect_new_game(loaded);
    EXPECT_EQ(varied_player().write_save(), 1);
    EXPECT_EQ(fs::symlink_status("save.dat").type(), c.type);
    EXPECT_FALSE(fs::exists("save.dat.bad"));
    EXPECT_FALSE(fs::exists("save.dat.tmp"));
    // remove works on the empty folder and the FIFO alike, so the next case starts with no
    // save.dat.
    fs::remove("save.dat");
  }
}

TEST_F(ActorsSave, LinkPlantedUnderTheTemporaryNameIsNeverWrittenThrough) {
  ASSERT_EQ(varied_player().write_save(), 0);
  const bytes_t progress = read_file("save.dat");
  // A second temporary folder outside root_ holds the link targets, so anything written through a
  // link would show up outside the test folder.
  std::string outside_templ = (fs::temp_directory_path() / "qm-outside-XXXXXX").string();
  ASSERT_NE(::mkdtemp(outside_templ.data()), nullptr);
  const fs::path outside = outside_templ;
  const bytes_t precious{'k', 'e', 'e', 'p'};
  struct planted_case {
    const char* name;
    fs::path target;
  };
  const planted_case cases[] = {
      {"a link to a file outside", outside / "victim"},
      {"a dangling link", outside / "absent"},
  };
  for (const planted_case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove("save.dat");
    // The victim is rewritten every round, so each case starts with the same four bytes.
    write_file((outside / "victim").c_str(), precious);
    // The link takes save.dat.tmp, the temporary name write_save writes through.
    fs::create_symlink(c.target, "save.dat.tmp");
    testing::internal::CaptureStderr();
    // The save still succeeds silently: the victim is unchanged, no file appears at the dangling
    // target, and save.dat is a regular file holding the same bytes as an ordinary save.
    EXPECT_EQ(varied_player().write_save(), 0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(read_file((outside / "victim").c_str()), precious);
    EXPECT_FALSE(fs::exists(outside / "absent"));
    EXPECT_EQ(fs::symlink_status("save.dat").type(), fs::file_type::regular);
    EXPECT_EQ(read_file("save.dat"), progress);
    // symlink_status looks at the link itself, so a leftover dangling link counts as existing
    // here, while fs::exists on the plain path would miss it.
    EXPECT_FALSE(fs::exists(fs::symlink_status("save.dat.tmp")));
  }
  fs::remove_all(outside);
}

TEST_F(ActorsSave, FailedSaveSaysWhyOnTheErrorOutput) {
  ASSERT_EQ(varied_player().write_save(), 0);
  const bytes_t progress = read_file("save.dat");
  // The player may write in the folder unless a case takes that away.
  fs::permissions(root_, fs::perms::all);
  constexpr fs::perms read_only =
      fs::perms::all & ~(fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write);
  struct failing_case {
    const char* name;
    std::function<void()> block;
    std::string line;
  };
  const failing_case cases[] = {
      {"a folder under the temporary name", [] { fs::create_directory("save.dat.tmp"); },
       "quillmere: could not save save.dat: save.dat.tmp: Is a directory\n"},
      {"a read-only folder",
       [this] { fs::permissions(root_, read_only); },
       "quillmere: could not save save.dat: save.dat.tmp: Permission denied\n"},
      {"an unreadable save that cannot be moved aside",
       [this] {
         // An unreadable save counts as not loading, and the read-only folder then stops it from
         // being moved aside, so the save fails with its own line.
         fs::permissions("save.dat", fs::perms::none);
         fs::permissions(root_, read_only);
       },
       "quillmere: could not save save.dat: the file there does not load and could not be "
       "moved aside\n"},
  };
  for (const failing_case& c : cases) {
    SCOPED_TRACE(c.name);
    c.block();
    testing::internal::CaptureStderr();
    // Running as the plain user lets the permission cases block even when the tests run as root.
    // The returned 1 comes back through the child's exit status.
    EXPECT_EQ(as_plain_user([] { return varied_player().write_save(); }), 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.line);
    // Rights are restored and the temporary name cleared before the check, so each case starts
    // alike and the setup's save must still hold the same bytes.
    fs::permissions(root_, fs::perms::all);
    fs::permissions("save.dat", fs::perms::owner_read | fs::perms::owner_write |
                                    fs::perms::group_read | fs::perms::others_read);
    fs::remove("save.dat.tmp");
    EXPECT_EQ(read_file("save.dat"), progress);
  }

  // Something other than a file under the save's own name.
  fs::remove("save.dat");
  // A folder under the save's own name fails with its own line. It is checked after the loop
  // because it replaces the save the cases compare against.
  fs::create_directory("save.dat");
  testing::internal::CaptureStderr();
  EXPECT_EQ(varied_player().write_save(), 1);
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "quillmere: could not save save.dat: not a regular file\n");
}

TEST_F(ActorsSave, FailedWriteIsReportedAndKeepsTheOldFile) {
  deer first;
  // Cell 12 is row 1, column 2, which get_stage_result(1, 2) reads back at the end.
  first.stage_results[12] = 2;
  ASSERT_EQ(first.write_save(), 0);
  const bytes_t old_file = read_file("save.dat");
  const deer second = varied_player();

  fs::create_directory("save.dat.tmp");  // the temporary file cannot be made
  EXPECT_EQ(second.write_save(), 1);
  EXPECT_EQ(read_file("save.dat"), old_file);
  fs::remove("save.dat.tmp");

  if (::geteuid() != 0) {  // permissions do not bind the superuser
    // With only owner read and search, the folder's entries can be read but none created, so the
    // temporary file cannot be made.
    fs::permissions(root_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(second.write_save(), 1);
    EXPECT_EQ(read_file("save.dat"), old_file);
    fs::permissions(root_, fs::perms::owner_all);
  }
  EXPECT_EQ(second.stage_results[57], 4);  // the progress in memory is untouched
  deer loaded;
  ASSERT_EQ(loaded.read_save(), 0);
  // The file left after both failures still holds the first save's progress, not the second's.
  EXPECT_EQ(loaded.get_stage_result(1, 2), 2);
}

}  // namespace
