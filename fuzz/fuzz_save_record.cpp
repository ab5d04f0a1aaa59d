// The save reader on any bytes, for both records; what it accepts must survive a write and a
// second read unchanged.
#include <cstdint>
#include <cstdlib>
#include <span>

#include "template/gallery/GalleryModule.h"
#include "template/save/NrbfReader.h"
#include "template/save/NrbfWriter.h"
#include "template/shop/ShopModule.h"

using namespace PlayframeNamespace;

namespace {
void RoundTrip(const SaveClass& saveClass, std::span<const uint8_t> bytes) {
  DecodedSaveRecord decoded = DecodeSaveRecord(saveClass, bytes);
  if (!decoded.Ok()) return;
  // Empty when the record is too large to write back (shared strings made it grow): allowed.
  const std::vector<uint8_t> written = EncodeSaveRecord(saveClass, decoded.values);
  if (written.empty()) return;
  DecodedSaveRecord again = DecodeSaveRecord(saveClass, written);
  if (!again.Ok() || again.values != decoded.values) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::span<const uint8_t> bytes(data, size);
  RoundTrip(ShopModule::SaveData::Class(), bytes);
  RoundTrip(GalleryModule::SaveData::Class(), bytes);
  return 0;
}
