// Archives read from bytes in memory instead of on demand from their file:
// a caller's image (copied, descrambled in place and restored at release,
// or kept scrambled and descrambled as it is read), or a whole-file load
// whose descrambling may be deferred to the first use.
#pragma once

#include <cstdint>

#include "archive/state.h"

// 0, or -1 (the caller's bytes are then as given).
int archive_open_memory(ArchiveState& state, uint8_t* image, uint64_t size, int copy,
                        int keep_scrambled, const char* key_string, const char16_t* path);
int archive_open_file_whole(ArchiveState& state, const char16_t* path, const char* key_string,
                            int deferred);
// 1 when no whole-file load is pending (finishing one whose read is done), 0 while it runs.
int archive_finish_whole_load(ArchiveState& state);
// Waits until a pending whole-file load is finished.
void archive_wait_whole_load(ArchiveState& state);
// XOR every file's stored bytes below the directory, from position `size`;
// -1 when the archive is not in memory. Each acts on its own version only.
int archive_image_xor_files_v5(ArchiveState& state, uint64_t dir_offset);
int archive_image_xor_files_v6(ArchiveState& state, uint64_t dir_offset);
// The image when the archive is in memory, else null.
uint8_t* archive_image_pointer(ArchiveState& state);
int archive_state_clear(ArchiveState& state);
int archive_state_close(ArchiveState& state);

// Restores a caller's image that was descrambled in place (used by release).
void archive_restore_caller_image(ArchiveState& state);
