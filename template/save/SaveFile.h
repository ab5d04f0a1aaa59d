#pragma once
#include <optional>
#include <string>

#include "template/save/SaveFileLayer.h"
#include "template/save/SaveSchema.h"

namespace PlayframeNamespace {

// One record kept whole in a file of the app's data folder, in the binary object stream format.
//   SaveFile file("configuration.dat", ShopModule::SaveData::Class());
//   if (auto values = file.Load()) record = FromValues(*values);
//   file.Save(ToValues(record));
// Saves replace the file atomically, so a crash mid-write keeps the previous record. A file that
// cannot be read is logged with its path and reason, its bytes are copied to
// "<name>.corrupt-<n>" (first free n) and Load gives nothing, so the caller starts a new record;
// the file itself stays until the next save replaces it. An oversized file, or anything but a
// regular file at the path, is moved to that name instead. A file this run cannot open or read is
// never written over in this run: Save refuses, and the new record lives in memory only. A world without a data folder keeps the
// record in memory only: nothing is read or written.
class SaveFile {
 public:
  // How many corrupt copies are looked through for a free name.
  static constexpr int maxCorruptCopies = 1000;

  SaveFile(std::string fileName, SaveClass saveClass);

  // The data folder joined with the file name; empty without a data folder.
  std::string Path() const;
  const SaveClass& Class() const { return class_; }

  // The stored values; nothing when the file is absent (silently) or unreadable (logged).
  std::optional<SaveValues> Load();
  // False, logged, when the record could not be written; the old file stays as it was. False,
  // quietly, after a Load that could not read the file.
  bool Save(const SaveValues& values);
  // Deletes the file; true when none is left.
  bool Delete();

  SaveFileLayer files = SaveFileLayer::Disk();

 private:
  void KeepCorruptCopy(const std::string& path, const std::vector<uint8_t>& bytes);
  void MoveAside(const std::string& path);
  std::string FreeCorruptName(const std::string& path) const;

  std::string fileName_;
  SaveClass class_;
  bool unreadable_ = false;
};

}  // namespace PlayframeNamespace
