/*
 * Checks the stream layer that opens a file from the archive of its folder, falls back to the
 * loose file, or fails. Archive handles carry archive_handle_bits, and the same calls for read,
 * seek, tell, eof, idle and close serve both archive and loose handles. Compressed entries are
 * served from a decoded copy, stored ones are read from the archive. The asset_ calls on top are
 * checked to return the same bytes either way. Tests rewrite an archive and then call
 * archive_close_unused so that the next open reads the new file.
 */
#include <dirent.h>

#include <atomic>
#include <thread>

#include "archive/file_access.h"
#include "archive/layer.h"
#include "archive/streams.h"
#include "archive_sandbox.h"

namespace {

class ArchiveStreams : public ArchiveSandbox {
 protected:
  // Opens with the flags most tests use; the asynchronous test passes 1 as the last argument
  // instead.
  kit_file open(const std::u16string& path) { return archive_file_open(path.c_str(), 0, 1, 0); }

  // Reads in chunk-sized pieces with an item size of 1 until a read returns 0 or a negative count,
  // and joins the pieces.
  std::vector<uint8_t> read_all(kit_file file, size_t chunk) {
    std::vector<uint8_t> bytes;
    std::vector<uint8_t> buffer(chunk);
    for (;;) {
      const int64_t got = archive_file_read(buffer.data(), 1, chunk, file);
      if (got <= 0) break;
      bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + got);
    }
    return bytes;
  }
};

// Counts the entries of /proc/self/fd. The count includes "." and ".." and the descriptor of the
// listing itself, so only differences between two counts mean anything.
int open_descriptors() {
  int count = 0;
  if (DIR* dir = ::opendir("/proc/self/fd")) {
    while (::readdir(dir)) ++count;
    ::closedir(dir);
  }
  return count;
}

// Gathers every message passed to capture_log once it is set as the archive log sink.
std::vector<std::u16string> logged;
void capture_log(std::u16string_view text) { logged.emplace_back(text); }

}  // namespace

TEST_F(ArchiveStreams, ArchiveFirstThenLooseThenNothing) {
  write_archive("Image.hal", {{"messe.png", text("from archive"), -1, 0, 0}});
  write_file("Image/messe.png", text("loose messe"));
  write_file("Image/object.png", text("loose object"));
  const kit_file in_archive = open(u"Image\\messe.png");
  ASSERT_NE(in_archive, 0);
  // Only archive handles have all of archive_handle_bits set; the loose handle below is checked
  // the other way.
  EXPECT_EQ(static_cast<uint64_t>(in_archive) & archive_handle_bits, archive_handle_bits);
  EXPECT_TRUE(archive_file_in_archive(in_archive));
  // The archive copy wins over the loose Image/messe.png that exists as well.
  EXPECT_EQ(read_all(in_archive, 64), text("from archive"));
  const kit_file loose = open(u"Image\\object.png");
  ASSERT_NE(loose, 0);
  EXPECT_FALSE(archive_file_in_archive(loose));
  EXPECT_EQ(read_all(loose, 64), text("loose object"));
  const int files = archive_open_file_count();
  EXPECT_EQ(open(u"Image\\missing.png"), 0);
  // A failed open must not take a slot in the open file table.
  EXPECT_EQ(archive_open_file_count(), files);
  EXPECT_EQ(archive_file_close(in_archive), 0);
  EXPECT_EQ(archive_file_close(loose), 0);
}

TEST_F(ArchiveStreams, ReadEndSeekAndItemsOnStoredAndCompressedFiles) {
  for (int compress : {0, 1}) {
    pack::archive_options options;
    options.force_compress = compress == 1;
    write_archive("Data.hal", {{"ten.bin", text("0123456789"), compress, 0, 0}}, options);
    archive_close_unused();
    const kit_file file = open(u"Data/ten.bin");
    ASSERT_NE(file, 0);
    std::array<uint8_t, 16> buffer{};
    EXPECT_EQ(archive_file_tell(file), 0);
    // The read asks for 16 bytes and gets the 10 that exist, for both the stored and the
    // compressed entry.
    EXPECT_EQ(archive_file_read(buffer.data(), 1, 16, file), 10) << compress;
    EXPECT_EQ(archive_file_eof(file), 0);
    EXPECT_EQ(archive_file_read(buffer.data(), 1, 16, file), 0);
    // End of file is reported only after a read returns 0, not as soon as the last byte is read.
    EXPECT_EQ(archive_file_eof(file), -1);
    EXPECT_EQ(archive_file_seek(file, 0, 0), 0);
    EXPECT_EQ(archive_file_eof(file), 0);

    const struct {
      int64_t offset;
      int whence;
      int64_t position;
    } seeks[] = {{-5, 0, 0}, {50, 0, 10}, {-1, 2, 9}, {3, 7, 3}, {2, 1, 5}, {-100, 1, 0}, {INT64_MAX, 1, 10}};
    for (const auto& s : seeks) {
      // Positions are clamped to 0..10. Traced: -1 from the end gives 9; whence 7 is treated like
      // the start and gives 3; +2 from there gives 5; -100 gives 0; INT64_MAX from 0 stops at 10.
      ASSERT_EQ(archive_file_seek(file, s.offset, s.whence), 0);
      EXPECT_EQ(archive_file_tell(file), s.position) << s.offset << " whence " << s.whence;
    }
    // Items of 4 with 10 bytes left: 2 whole items, the partial one passed over.
    archive_file_seek(file, 0, 0);
    EXPECT_EQ(archive_file_read(buffer.data(), 4, 3, file), 2);
    // The two bytes of the partial third item are still consumed, so the position ends at 10.
    EXPECT_EQ(archive_file_tell(file), 10);
    // An item size of 0 reads nothing.
    EXPECT_EQ(archive_file_read(buffer.data(), 0, 3, file), 0);
    archive_file_close(file);
  }
}

TEST_F(ArchiveStreams, ReadsAcrossChunksAndFromTheMiddleInEveryVersion) {
  const auto stored = noise(70001);
  const auto packed = patterned(90001);
  for (int version = 0; version <= 6; ++version) {
    pack::archive_options options;
    options.version = version;
    write_archive("V.hal", {{"stored.bin", stored, 0, 0, 0}, {"packed.bin", packed, 1, 0, 0}}, options);
    archive_close_unused();
    for (const char16_t* name : {u"V/stored.bin", u"V/packed.bin"}) {
      // name[2] is "s" only in V/stored.bin.
      const auto& expected = name[2] == u's' ? stored : packed;
      // Chunks of 7, 4099 and 65536 bytes cross the archive's internal boundaries at different
      // points.
      for (size_t chunk : {size_t{7}, size_t{4099}, size_t{65536}}) {
        const kit_file file = open(name);
        ASSERT_NE(file, 0) << version;
        EXPECT_TRUE(read_all(file, chunk) == expected) << version << " chunk " << chunk;
        // From position 100 onward.
        archive_file_seek(file, 100, 0);
        std::vector<uint8_t> middle(37);
        EXPECT_EQ(archive_file_read(middle.data(), 1, middle.size(), file), 37);
        EXPECT_TRUE(std::equal(middle.begin(), middle.end(), expected.begin() + 100)) << version;
        archive_file_close(file);
      }
    }
  }
}

TEST_F(ArchiveStreams, CompressedFilesAreServedFromTheirDecodedCopy) {
  const auto stored = noise(5000);
  const auto packed = patterned(50000);
  write_archive("Cut.hal", {{"a_packed.bin", packed, 1, 0, 0}, {"b_stored.bin", stored, 0, 0, 0}});
  const kit_file compressed = open(u"Cut/a_packed.bin");
  const kit_file plain = open(u"Cut/b_stored.bin");
  ASSERT_NE(compressed, 0);
  ASSERT_NE(plain, 0);
  EXPECT_EQ(archive_file_tell(compressed), 0);
  // Cut the archive on disk: the stored file's reads come up short and say
  // so; the compressed file never touches the archive again.
  std::filesystem::resize_file(root_ / "Cut.hal", 100);
  // The compressed file was opened before the cut and has not been read yet, so its decoded copy
  // must have been made when it was opened.
  EXPECT_TRUE(read_all(compressed, 1000) == packed);
  std::vector<uint8_t> buffer(stored.size());
  EXPECT_EQ(archive_file_read(buffer.data(), 1, buffer.size(), plain), 0);
  // The short read leaves the position where it was.
  EXPECT_EQ(archive_file_tell(plain), 0);
  archive_file_close(compressed);
  archive_file_close(plain);
}

TEST_F(ArchiveStreams, ArchiveCutAfterItsFirstCompressedReadNoLongerServesTheLostFiles) {
  const auto first = patterned(20000);
  const auto second = patterned(30000, 5);
  write_archive("Cut.hal", {{"a_first.bin", first, 1, 0, 0}, {"b_second.bin", second, 1, 0, 0}});
  const kit_file opened = open(u"Cut/a_first.bin");
  ASSERT_NE(opened, 0);
  EXPECT_TRUE(read_all(opened, 4096) == first);
  archive_file_close(opened);
  // The archive stays cached (and its bytes mapped); cut on disk, the files
  // that lay past the cut fail to open instead of faulting.
  std::filesystem::resize_file(root_ / "Cut.hal", 100);
  // Both files now fail to open, even the one read whole before the cut.
  EXPECT_EQ(open(u"Cut/b_second.bin"), 0);
  EXPECT_EQ(open(u"Cut/a_first.bin"), 0);
}

TEST_F(ArchiveStreams, BadHandlesFailEveryOperation) {
  write_file("loose.txt", text("x"));
  const kit_file closed = open(u"loose.txt");
  ASSERT_NE(closed, 0);
  archive_file_close(closed);
  std::array<uint8_t, 4> buffer{};
  // The bad handles are: zero, a handle already closed, an archive-tagged handle that was never
  // issued, and the plain values 1 and -1.
  for (kit_file bad : {kit_file{0}, closed, kit_file{archive_handle_bits | 40000u}, kit_file{1}, kit_file{-1}}) {
    EXPECT_EQ(archive_file_read(buffer.data(), 1, 4, bad), -1) << bad;
    EXPECT_EQ(archive_file_seek(bad, 0, 0), -1) << bad;
    EXPECT_EQ(archive_file_tell(bad), -1) << bad;
    EXPECT_EQ(archive_file_eof(bad), -1) << bad;
    EXPECT_EQ(archive_file_idle(bad), -1) << bad;
    EXPECT_EQ(archive_file_close(bad), -1) << bad;
  }
}

TEST_F(ArchiveStreams, DamagedArchivesFallBackToTheLooseFile) {
  const pack::damage kinds[] = {
      pack::damage::bad_magic,          pack::damage::version_too_new,
      pack::damage::table_outside_file, pack::damage::file_table_outside,
      pack::damage::dir_table_outside,  pack::damage::name_outside,
      pack::damage::entry_count_too_big, pack::damage::data_outside_file,
      pack::damage::directory_cycle,    pack::damage::corrupt_block,
      pack::damage::truncated,
  };
  write_file("Image/messe.png", text("the loose picture"));
  const std::vector<pack::pack_file> files = {
      {"messe.png", patterned(4000), 1, 0, 0},
      {"Sub/other.png", patterned(3000, 9), 1, 0, 0},
  };
  for (int version : {3, 5, 6}) {
    // Undamaged, the archive serves the file.
    pack::archive_options sound;
    sound.version = version;
    write_archive("Image.hal", files, sound);
    archive_close_unused();
    const kit_file served = open(u"Image\\messe.png");
    EXPECT_TRUE(archive_file_in_archive(served)) << version;
    EXPECT_TRUE(read_all(served, 64) == patterned(4000)) << version;
    archive_file_close(served);
    for (pack::damage kind : kinds) {
      pack::archive_options options;
      options.version = version;
      options.fault = kind;
      write_archive("Image.hal", files, options);
      archive_close_unused();
      const kit_file file = open(u"Image\\messe.png");
      ASSERT_NE(file, 0) << "version " << version << " damage " << static_cast<int>(kind);
      // Each kind of damage makes the layer reject the archive and open the loose file instead of
      // failing.
      EXPECT_FALSE(archive_file_in_archive(file)) << static_cast<int>(kind);
      EXPECT_EQ(read_all(file, 64), text("the loose picture")) << static_cast<int>(kind);
      archive_file_close(file);
    }
  }
}

TEST_F(ArchiveStreams, OpenFileTableIsFullAtThirtyTwoThousandSevenHundredSixtyEight) {
  write_archive("Many.hal", {{"one.txt", text("1"), 0, 0, 0}});
  logged.clear();
  set_archive_log_sink(capture_log);
  const int descriptors = open_descriptors();
  std::vector<kit_file> files;
  const int already = archive_open_file_count();
  // Starts from the count already open so that the loop fills the table exactly to
  // archive_open_file_slots.
  for (int i = already; i < archive_open_file_slots; ++i) {
    const kit_file file = open(u"Many/one.txt");
    ASSERT_NE(file, 0) << i;
    files.push_back(file);
  }
  // Streams share their archive's descriptor.
  EXPECT_LT(open_descriptors(), descriptors + 8);
  // One open past the limit fails and writes exactly one message to the log sink.
  EXPECT_EQ(open(u"Many/one.txt"), 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0], u"同時に開けるファイルの数が限界を超えました\n");
  const kit_file freed = files[100];
  archive_file_close(freed);
  // The slot freed by closing files[100] is handed out again under the same handle value.
  EXPECT_EQ(open(u"Many/one.txt"), freed);
  for (kit_file file : files) archive_file_close(file);
  EXPECT_EQ(archive_open_file_count(), already);
  // The log sink is reset so that later tests do not write into logged.
  set_archive_log_sink(nullptr);
}

TEST_F(ArchiveStreams, AssetStreamsReadTheSameBytesFromArchivesAsFromLooseFiles) {
  const auto picture = patterned(30000);
  const auto sound = noise(12345);
  write_file("Image/messe.png", picture);
  write_file("Sound/se1.wav", sound);
  set_use_archives(1);
  std::vector<uint8_t> loose_picture;
  std::vector<uint8_t> loose_sound;
  ASSERT_TRUE(asset_read_all("Image\\messe.png", loose_picture));
  ASSERT_TRUE(asset_read_all("Sound\\se1.wav", loose_sound));

  // The archives are packed from the same folders that were just read loose, and then the folders
  // are removed, so the second reads can come only from the archives.
  write_archive("Image.hal", pack::collect_folder(at("Image")));
  write_archive("Sound.hal", pack::collect_folder(at("Sound")));
  std::filesystem::remove_all(root_ / "Image");
  std::filesystem::remove_all(root_ / "Sound");
  std::vector<uint8_t> archived_picture;
  std::vector<uint8_t> archived_sound;
  ASSERT_TRUE(asset_read_all("Image\\messe.png", archived_picture));
  ASSERT_TRUE(asset_read_all("Sound\\se1.wav", archived_sound));
  EXPECT_TRUE(archived_picture == loose_picture && loose_picture == picture);
  EXPECT_TRUE(archived_sound == loose_sound && loose_sound == sound);

  const asset_file file = asset_open("Image\\messe.png");
  ASSERT_NE(file, 0);
  EXPECT_EQ(asset_seek(file, -10, SEEK_END), 0);
  // Traced: 30000 bytes, seeked 10 back from the end, gives 29990.
  EXPECT_EQ(asset_tell(file), 29990);
  std::array<uint8_t, 16> tail{};
  EXPECT_EQ(asset_read(tail.data(), tail.size(), file), 10u);
  EXPECT_EQ(asset_read(tail.data(), tail.size(), file), 0u);
  // Unlike archive_file_eof, which reports -1, asset_eof reports 1 at the end.
  EXPECT_EQ(asset_eof(file), 1);
  EXPECT_EQ(asset_close(file), 0);

  set_use_archives(0);
  std::vector<uint8_t> plain;
  // With archives turned off and the loose folder gone, the read fails; archives are turned on
  // again for later tests.
  EXPECT_FALSE(asset_read_all("Image\\messe.png", plain));
  set_use_archives(1);
}

TEST_F(ArchiveStreams, TwoThreadsReadDifferentFilesAtOnce) {
  const auto music = patterned(200000, 5);
  const auto picture = noise(150000, 8);
  write_archive("Sound.hal", {{"bgm1.mp3", music, 0, 0, 0}});
  write_archive("Image.hal", {{"face.png", picture, 1, 0, 0}});
  // Both threads bump one atomic counter, so the main thread sees every failure after join.
  std::atomic<int> failures{0};
  // One thread streams the music in small pieces while the other keeps
  // opening, reading and closing pictures.
  std::thread streamer([&] {
    for (int round = 0; round < 20; ++round) {
      const kit_file file = archive_file_open(u"Sound/bgm1.mp3", 0, 1, 0);
      if (file == 0 || read_all(file, 4096) != music) ++failures;
      // Closing is done even when the open failed; a zero handle just gives -1, as
      // BadHandlesFailEveryOperation shows.
      archive_file_close(file);
    }
  });
  for (int round = 0; round < 40; ++round) {
    const kit_file file = open(u"Image/face.png");
    if (file == 0 || read_all(file, 65536) != picture) ++failures;
    archive_file_close(file);
  }
  streamer.join();
  EXPECT_EQ(failures.load(), 0);
}

TEST_F(ArchiveStreams, AsynchronousReadsFinishBeforeTheBytesAreUsed) {
  const auto stored = noise(9000);
  const auto packed = patterned(20000);
  for (int version : {4, 6}) {
    pack::archive_options options;
    options.version = version;
    write_archive("Async.hal", {{"s.bin", stored, 0, 0, 0}, {"p.bin", packed, 1, 0, 0}}, options);
    archive_close_unused();
    for (const char16_t* name : {u"Async/s.bin", u"Async/p.bin"}) {
      // name[6] is "s" only in Async/s.bin.
      const auto& expected = name[6] == u's' ? stored : packed;
      const kit_file file = archive_file_open(name, 0, 1, 1);
      ASSERT_NE(file, 0);
      std::vector<uint8_t> bytes(expected.size());
      size_t done = 0;
      while (done < bytes.size()) {
        // The read returns its count at once, but the bytes may still be arriving.
        const int64_t got = archive_file_read(bytes.data() + done, 1, 1000, file);
        ASSERT_GT(got, 0);
        // The test waits until archive_file_idle is non-zero before it moves past the bytes just
        // asked for.
        while (archive_file_idle(file) == 0) {
        }
        done += static_cast<size_t>(got);
      }
      // Once every read is done, idle reports 1.
      EXPECT_EQ(archive_file_idle(file), 1);
      EXPECT_TRUE(bytes == expected) << version;
      archive_file_close(file);
    }
  }
}

TEST_F(ArchiveStreams, EmptyFilesOpenStoredOrCompressed) {
  write_archive("Empty.hal", {{"stored.txt", {}, 0, 0, 0}, {"packed.txt", {}, 1, 0, 0}});
  for (const char16_t* name : {u"Empty/stored.txt", u"Empty/packed.txt"}) {
    const kit_file file = open(name);
    ASSERT_NE(file, 0);
    EXPECT_TRUE(archive_file_in_archive(file));
    std::array<uint8_t, 4> buffer{};
    EXPECT_EQ(archive_file_read(buffer.data(), 1, 4, file), 0);
    // An empty file reports end of file straight after its first read, which returns 0.
    EXPECT_EQ(archive_file_eof(file), -1);
    archive_file_close(file);
  }
}

TEST_F(ArchiveStreams, OfEntriesWithTheSameKeyTheFirstIsServed) {
  // The archive lists its entries by stored name: DUP.TXT before dup.txt.
  write_archive("Dup.hal", {{"dup.txt", text("lower"), -1, 0, 0},
                            {"DUP.TXT", text("upper"), -1, 0, 0},
                            {"other.txt", text("other"), -1, 0, 0}});
  for (const char16_t* name : {u"Dup/Dup.Txt", u"Dup/dup.txt", u"Dup/DUP.TXT"}) {
    const kit_file file = open(name);
    ASSERT_TRUE(archive_file_in_archive(file));
    // All three spellings reach the same key and get the entry listed first, which is "upper".
    EXPECT_EQ(read_all(file, 64), text("upper"));
    archive_file_close(file);
  }
}

TEST_F(ArchiveStreams, AFolderFoundWithoutAnArchiveIsLookedAtAgainOnlyWhenNeeded) {
  write_file("Image/messe.png", text("loose"));
  const kit_file before = open(u"Image\\messe.png");
  EXPECT_EQ(read_all(before, 64), text("loose"));
  archive_file_close(before);
  // The folder is remembered without an archive while its files are there.
  write_archive("Image.hal", {{"messe.png", text("archived"), -1, 0, 0},
                              {"object.png", text("only archived"), -1, 0, 0}});
  const kit_file remembered = open(u"Image\\messe.png");
  // The archive written after the first open is not looked at yet, because the wanted file exists
  // loose.
  EXPECT_FALSE(archive_file_in_archive(remembered));
  archive_file_close(remembered);
  // A file that is not there loose makes it look again, and so does the
  // layer's restart.
  const kit_file missing_loose = open(u"Image\\object.png");
  // object.png has no loose copy, so the folder is looked at again and its new archive serves the
  // file.
  EXPECT_EQ(read_all(missing_loose, 64), text("only archived"));
  archive_file_close(missing_loose);
  archive_close_unused();
  const kit_file after = open(u"Image\\messe.png");
  // After archive_close_unused, even messe.png, which still exists loose, is now served from the
  // archive.
  EXPECT_EQ(read_all(after, 64), text("archived"));
  archive_file_close(after);
}

TEST_F(ArchiveStreams, ACompressedFileGivesUpItsDecodedCopyOnceWhole) {
  const auto packed = patterned(50000);
  const auto stored = noise(3000);
  write_archive("Give.hal", {{"packed.bin", packed, 1, 0, 0}, {"stored.bin", stored, 0, 0, 0}});
  asset_buffer bytes;
  const kit_file compressed = open(u"Give/packed.bin");
  // A freshly opened compressed file hands over its whole decoded copy.
  ASSERT_TRUE(archive_file_take_contents(compressed, bytes));
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), packed.begin(), packed.end()));
  // Nothing is left in it.
  EXPECT_FALSE(archive_file_take_contents(compressed, bytes));
  std::array<uint8_t, 8> rest{};
  EXPECT_EQ(archive_file_read(rest.data(), 1, rest.size(), compressed), 0);
  EXPECT_EQ(archive_file_seek(compressed, 0, 0), 0);
  // Once the copy is taken the handle stays empty, even after seeking back to 0.
  EXPECT_EQ(archive_file_read(rest.data(), 1, rest.size(), compressed), 0);
  archive_file_close(compressed);
  // A file read from already, and a stored one, keep theirs.
  const kit_file read_from = open(u"Give/packed.bin");
  EXPECT_EQ(archive_file_read(rest.data(), 1, 1, read_from), 1);
  // Taking fails once any byte has been read, and always fails for a stored entry.
  EXPECT_FALSE(archive_file_take_contents(read_from, bytes));
  archive_file_close(read_from);
  const kit_file plain = open(u"Give/stored.bin");
  EXPECT_FALSE(archive_file_take_contents(plain, bytes));
  archive_file_close(plain);
  // Whole reads of assets get the same bytes from either kind.
  set_use_archives(1);
  ASSERT_TRUE(asset_read_all("Give\\packed.bin", bytes));
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), packed.begin(), packed.end()));
  ASSERT_TRUE(asset_read_all("Give\\stored.bin", bytes));
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), stored.begin(), stored.end()));
  // asset_read_all must have closed every handle it opened.
  EXPECT_EQ(archive_open_file_count(), 0);
}
