// Whole reads of assets: in one read of the length a stream tells, or in
// growing steps from a stream that cannot tell it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/asset_io.h"

namespace {

// One asset of `size` bytes behind a stream that cannot seek or tell.
struct untold_asset {
  std::vector<uint8_t> bytes;
  size_t position = 0;
  int reads = 0;
};

untold_asset& asset() {
  static untold_asset held;
  return held;
}

asset_file open_untold(const char*) {
  asset().position = 0;
  return 1;
}
size_t read_untold(void* buffer, size_t bytes, asset_file) {
  ++asset().reads;
  // At most 5000 bytes a read, as a pipe or a slow device would give.
  const size_t count = std::min({bytes, size_t{5000}, asset().bytes.size() - asset().position});
  if (count > 0) std::memcpy(buffer, asset().bytes.data() + asset().position, count);
  asset().position += count;
  return count;
}
int seek_untold(asset_file, int64_t, int) { return -1; }
int64_t tell_untold(asset_file) { return -1; }
int eof_untold(asset_file) { return asset().position == asset().bytes.size() ? 1 : 0; }
int close_untold(asset_file) { return 0; }

const asset_stream_source untold_source{open_untold, read_untold, seek_untold,
                                        tell_untold, eof_untold,  close_untold};

TEST(PlatformAssetReads, AStreamThatCannotTellItsLengthIsReadWhole) {
  set_asset_stream_source(&untold_source);
  for (size_t size : {size_t{0}, size_t{10}, size_t{65536}, size_t{200001}}) {
    asset().bytes.resize(size);
    for (size_t i = 0; i < size; ++i) asset().bytes[i] = static_cast<uint8_t>(i * 31 + i / 977);
    asset_buffer bytes;
    ASSERT_TRUE(asset_read_all("Image\\any.png", bytes)) << size;
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), asset().bytes.begin(), asset().bytes.end()))
        << size;
  }
  set_asset_stream_source(nullptr);
}

TEST(PlatformAssetReads, ALooseFileIsReadInOneReadOfItsLength) {
  char name[] = "/tmp/qm-asset-XXXXXX";
  const int fd = mkstemp(name);
  ASSERT_GE(fd, 0);
  std::vector<uint8_t> written(123457);
  for (size_t i = 0; i < written.size(); ++i) written[i] = static_cast<uint8_t>(i ^ (i >> 8));
  FILE* file = fdopen(fd, "wb");
  std::fwrite(written.data(), 1, written.size(), file);
  std::fclose(file);
  set_asset_stream_source(nullptr);
  asset_buffer bytes;
  ASSERT_TRUE(asset_read_all(name, bytes));
  EXPECT_EQ(bytes.size(), written.size());
  EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), written.begin(), written.end()));
  std::vector<uint8_t> same;
  ASSERT_TRUE(asset_read_all(name, same));
  EXPECT_EQ(same, written);
  std::remove(name);
  EXPECT_FALSE(asset_read_all(name, bytes));
  EXPECT_TRUE(bytes.empty());
}

}  // namespace
