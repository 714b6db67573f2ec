// The archive layer as the game and the platform see it: the three set-up
// calls made right after the platform starts, and the platform's start-up
// and shut-down hooks. Every asset file (images, sounds, music) is then
// opened through the file-access table: from the archive named after its
// folder ("Image.hal" beside "Image") when one holds it, else loose.
#pragma once

// 1 (the default) routes file access through the archive layer, 0 through
// plain files. Returns 0.
int set_use_archives(int flag);
// The archive extension: 1 to 63 characters (the game's code page) take
// effect, an empty or longer text restores the default "ARC". Returns 0.
int set_archive_extension(const char* text);
// The key string archives are unscrambled with; null or empty means no key,
// and of a longer text only the first 12 bytes count. Returns 0.
int set_archive_key(const char* text);

// Called by the platform's start-up: starts the layer, installs the table's
// built-in set and routes the asset streams through the table.
int archive_kit_start();
// Called by the platform's shut-down: restores the directory current at
// start-up and ends the layer.
int archive_kit_shutdown();
