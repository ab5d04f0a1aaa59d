/*
 * Ties the disk layer to the encoder and decoder for one record. Load reads the bytes, decodes
 * them against class_ and sets aside what it cannot use; Save encodes first and then replaces the
 * file. They share unreadable_: a failed read sets it, and Save refuses until another Load gets a
 * different result. Without a data folder Path is empty, and loading, saving and deleting end
 * before touching a file.
 */
#include "template/save/SaveFile.h"

#include "engine/core/app/Application.h"
#include "engine/core/log/Logger.h"
#include "engine/core/storage/FileSystem.h"
#include "template/save/NrbfReader.h"
#include "template/save/NrbfRecords.h"
#include "template/save/NrbfWriter.h"

namespace PlayframeNamespace {

SaveFile::SaveFile(std::string fileName, SaveClass saveClass)
    : fileName_(std::move(fileName)), class_(std::move(saveClass)) {}

std::string SaveFile::Path() const {
  const std::string& folder = engine::Application::PersistentDataPath();
  if (folder.empty()) return {};
  return engine::FileSystem::PathJoin(folder, fileName_);
}

std::optional<SaveValues> SaveFile::Load() {
  const std::string path = Path();
  if (path.empty()) return std::nullopt;
  SaveFileRead read = files.read(path, Nrbf::kMaxStreamBytes);
  // Each read decides this anew, so a later Load that succeeds lets Save write again.
  unreadable_ = false;
  switch (read.status) {
    case SaveFileRead::Status::Missing: return std::nullopt;
    case SaveFileRead::Status::Failed:
      // It may hold everything the player owns: it must survive this run untouched.
      unreadable_ = true;
      engine::Log::Error("SaveFile: cannot read '" + path + "' (" + read.reason +
                         "); it is not written over in this run and a new record is kept in memory");
      return std::nullopt;
    case SaveFileRead::Status::TooLarge:
    case SaveFileRead::Status::NotRegular:
      engine::Log::Error("SaveFile: '" + path + "' is not read (" + read.reason + "); a new record is used");
      MoveAside(path);
      return std::nullopt;
    case SaveFileRead::Status::Ok: break;
  }
  DecodedSaveRecord decoded = DecodeSaveRecord(class_, read.bytes);
  if (decoded.Ok()) return std::move(decoded.values);
  engine::Log::Error("SaveFile: '" + path + "' is not a " + class_.name + " (" + decoded.error +
                     "); a new record is used");
  KeepCorruptCopy(path, read.bytes);
  return std::nullopt;
}

// With "configuration.dat.corrupt-1" present, the result ends in ".corrupt-2". It is empty when
// all 1000 names are taken, and the callers then only log.
std::string SaveFile::FreeCorruptName(const std::string& path) const {
  for (int n = 1; n <= maxCorruptCopies; ++n) {
    std::string copy = path + ".corrupt-" + std::to_string(n);
    if (!files.exists(copy)) return copy;
  }
  return {};
}

void SaveFile::MoveAside(const std::string& path) {
  // Too big to copy, or not a file at all: the entry itself moves.
  const std::string aside = FreeCorruptName(path);
  if (aside.empty()) {
    engine::Log::Error("SaveFile: no free name to keep '" + path + "' aside");
  } else if (files.rename(path, aside)) {
    engine::Log::Warning("SaveFile: '" + path + "' is kept as '" + aside + "'");
  } else {
    engine::Log::Error("SaveFile: cannot keep '" + path + "' aside as '" + aside + "'");
  }
}

// writeAtomic replaces what has the target name, so the copy goes to a name found free; a fixed
// name would lose an earlier copy. A failure is only logged, and Load still returns nothing.
void SaveFile::KeepCorruptCopy(const std::string& path, const std::vector<uint8_t>& bytes) {
  const std::string copy = FreeCorruptName(path);
  if (copy.empty()) {
    engine::Log::Error("SaveFile: no free name to keep the unreadable bytes of '" + path + "'");
  } else if (files.writeAtomic(copy, bytes)) {
    engine::Log::Warning("SaveFile: the unreadable bytes of '" + path + "' are kept in '" + copy + "'");
  } else {
    engine::Log::Error("SaveFile: cannot keep the unreadable bytes of '" + path + "' in '" + copy + "'");
  }
}

bool SaveFile::Save(const SaveValues& values) {
  const std::string path = Path();
  // Without a data folder, keeping the record in memory counts as success.
  if (path.empty()) return true;
  if (unreadable_) return false;  // logged once, when the read failed
  const std::vector<uint8_t> bytes = EncodeSaveRecord(class_, values);
  // The encoder has logged why; this adds the path. Returning here keeps an empty stream from
  // replacing the stored file.
  if (bytes.empty()) {
    engine::Log::Error("SaveFile: '" + path + "' is not written; the previous file is kept");
    return false;
  }
  if (!files.writeAtomic(path, bytes)) {
    engine::Log::Error("SaveFile: cannot write '" + path + "'; the previous file is kept");
    return false;
  }
  return true;
}

// Does not look at unreadable_, so a file that could not be read can still be deleted; it does not
// clear the flag either.
bool SaveFile::Delete() {
  const std::string path = Path();
  if (path.empty()) return true;
  return files.remove(path);
}

}  // namespace PlayframeNamespace
