#include "archive/name_index.h"

namespace {

// The sum and the key name together: a record matches a search key when
// both are equal (the name's length is the key name's).
std::string index_key(uint16_t key_sum, std::string_view key_name) {
  std::string key;
  key.reserve(2 + key_name.size());
  key += static_cast<char>(key_sum & 0xFF);
  key += static_cast<char>(key_sum >> 8);
  key += key_name;
  return key;
}

}  // namespace

ArchiveNameIndex::folder ArchiveNameIndex::index_of(const ArchiveTables& tables,
                                                    uint64_t dir_offset) {
  folder found;
  ArchiveDirRecord dir;
  if (!tables.dir_record(dir_offset, dir)) return found;
  for (uint64_t i = 0; i < dir.entry_count; ++i) {
    ArchiveFileEntry entry;
    // A walk stops at an entry outside the table; none after it is reached.
    if (!tables.dir_entry(dir, i, entry)) break;
    ArchiveNameView name;
    if (!tables.name(entry.name_offset, name)) continue;
    const std::string_view key_name(reinterpret_cast<const char*>(name.key_name),
                                    size_t{name.key_units} * 4);
    auto& names = entry.is_directory() ? found.directories : found.files;
    names.try_emplace(index_key(name.key_sum, key_name), entry);  // the first one wins
  }
  return found;
}

std::optional<ArchiveFileEntry> ArchiveNameIndex::find(const ArchiveTables& tables,
                                                       uint64_t dir_offset, uint16_t key_sum,
                                                       std::string_view key_name,
                                                       bool directory) {
  std::lock_guard guard(lock_);
  auto at = folders_.find(dir_offset);
  if (at == folders_.end()) at = folders_.emplace(dir_offset, index_of(tables, dir_offset)).first;
  const auto& names = directory ? at->second.directories : at->second.files;
  const auto entry = names.find(index_key(key_sum, key_name));
  if (entry == names.end()) return std::nullopt;
  return entry->second;
}
